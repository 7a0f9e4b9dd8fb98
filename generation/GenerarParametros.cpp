/*
 * Translates between the option numbers a dialog holds and the start and floor levels the planner
 * works with, in both directions. Going in, each option is clamped and looked up in a small table
 * of pairs; going out, the pair is matched back to its option, so a change to a table needs the
 * same change in ParametrosActuales. The review pass rules are laid over a local copy at each
 * read, so they end with the pass.
 */
#include "generation/GenerarParametros.h"

#include <algorithm>

#include "generation/Avanzada.h"
#include "generation/EstadoGenerar.h"
#include "generation/FuenteParametros.h"
#include "model/Modelo.h"

namespace zel {

namespace {

struct Niveles {
  int8_t inicio, suelo;
};

// Brings an out-of-range option to the nearest end, so the table lookups stay in bounds: with
// ultima 2, -1 gives 0 and 7 gives 2.
int Opcion(int valor, int ultima) { return std::clamp(valor, 0, ultima); }

// No, Si, Obligatoria of weighting and preferences.
Niveles NivelesSiNo(int opcion) {
  static constexpr Niveles tabla[] = {{0, 0}, {1, 0}, {1, 1}};
  return tabla[Opcion(opcion, 2)];
}

Niveles NivelesAlternancia(int opcion) {
  static constexpr Niveles tabla[] = {{0, 0}, {2, 0}, {2, 2}, {3, 3}};
  return tabla[Opcion(opcion, 3)];
}

// The table is rebuilt on each call because the floor of option 1 depends on the mode.
Niveles NivelesContiguidad(int opcion, ModoGeneracion modo) {
  const bool moviendo = ModoMueve(modo);
  const Niveles tabla[] = {{0, 0}, {2, static_cast<int8_t>(moviendo ? 1 : 0)}, {2, 2}};
  return tabla[Opcion(opcion, 2)];
}

// Undoes NivelesSiNo by adding the pair: (0, 0) gives 0, (1, 0) gives 1 and (1, 1) gives 2.
int OpcionSiNo(int inicio, int suelo) { return std::clamp(inicio + suelo, 0, 2); }

}  // namespace

ParametrosMotor ParametrosDeControles(const ParametrosGenerar& p, ModoGeneracion modo) {
  ParametrosMotor r;
  r.Potencia = static_cast<int8_t>(std::clamp(p.potencia, 1, 6));
  const Niveles pond = NivelesSiNo(p.ponderacion);
  r.Ponderacion = pond.inicio;
  r.PonderacionMin = pond.suelo;
  const Niveles alt = NivelesAlternancia(p.alternancia);
  r.Alternancia = alt.inicio;
  r.AlternanciaMin = alt.suelo;
  const Niveles cont = NivelesContiguidad(p.contiguidad, modo);
  r.Contiguidad = cont.inicio;
  r.ContiguidadMin = cont.suelo;
  const Niveles pref = NivelesSiNo(p.preferencias);
  r.Preferencias = pref.inicio;
  r.PreferenciasMin = pref.suelo;
  r.Prohibiciones = p.prohibiciones != 0 ? 1 : 0;
  r.MostrarCambiosGen = p.mostrarCambios != 0 ? 1 : 0;
  const char alta = p.asigPonderacionAlta;
  // Any letter other than P, F or A is stored as '?'.
  r.AsigPonderacionAlta = (alta == 'P' || alta == 'F' || alta == 'A') ? alta : '?';
  r.CambioEdificioCortes = p.cambioEdificioCortes != 0 ? 1 : 0;
  r.MinSesionesProf = p.minSesionesProf != 0 ? 1 : 0;
  r.TiempoMaxSesion = std::clamp(p.tiempoMaxSesion, 0, 59);
  r.TiempoParada = std::max(p.tiempoParada, 0);
  // Reads r.MostrarCambiosGen, so it must come after that field is set.
  r.GenAvanzada = (p.genAvanzada != 0 || r.MostrarCambiosGen != 0) ? 1 : 0;
  r.PesoHuecos = p.pesoHuecos;
  r.PesoProhib = p.pesoProhib;
  r.PesoPrefer = p.pesoPrefer;
  r.PesoPonder = p.pesoPonder;
  r.PesoAlter = p.pesoAlter;
  return r;
}

void AplicarParametrosGenerar(const ParametrosGenerar& p) {
  ParametrosDialogoGenerar().Aplicar(p, Motor.ModoGenerar);
}

ParametrosMotor LeerParametrosGenerar() {
  ParametrosMotor leidos = FuenteParametrosEnUso().Leer(Motor.ModoGenerar);
  if (Motor.PasadaRepaso != 0) leidos.Potencia = 1;
  // Pass 2 replaces the contiguity pair whatever the option was: (0, 0) is raised and (2, 2) has
  // its floor lowered.
  if (Motor.PasadaRepaso == 2) {
    leidos.Contiguidad = 2;
    leidos.ContiguidadMin = 1;
  }
  return leidos;
}

// Scores with the dialog's record, which the pass rules in LeerParametrosGenerar do not touch.
void PuntuarSolucion() { PuntuarSolucion(ParametrosDialogoGenerar().Vigentes()); }

ParametrosGenerar ParametrosActuales() {
  const ParametrosMotor& r = ParametrosDialogoGenerar().Vigentes();
  ParametrosGenerar p;
  p.potencia = r.Potencia;
  p.ponderacion = OpcionSiNo(r.Ponderacion, r.PonderacionMin);
  // Only the exact pairs of NivelesAlternancia are recognised; another one, such as (2, 1), reads
  // as 0.
  if (r.Alternancia == 2 && r.AlternanciaMin == 0)
    p.alternancia = 1;
  else if (r.Alternancia == 2 && r.AlternanciaMin == 2)
    p.alternancia = 2;
  else if (r.Alternancia == 3 && r.AlternanciaMin == 3)
    p.alternancia = 3;
  else
    p.alternancia = 0;
  // Floors 0 and 1 both read as option 1, since the mode chose between them.
  if (r.Contiguidad == 2 && r.ContiguidadMin == 2)
    p.contiguidad = 2;
  else if (r.Contiguidad == 2)
    p.contiguidad = 1;
  else
    p.contiguidad = 0;
  p.preferencias = OpcionSiNo(r.Preferencias, r.PreferenciasMin);
  p.prohibiciones = r.Prohibiciones;
  p.mostrarCambios = r.MostrarCambiosGen;
  p.asigPonderacionAlta = r.AsigPonderacionAlta;
  // Taken from the global, as the planner's record is not given this value.
  p.sesionesEnMitadHora = SesionesEnMitadHora;
  p.cambioEdificioCortes = r.CambioEdificioCortes;
  p.minSesionesProf = r.MinSesionesProf;
  p.tiempoMaxSesion = r.TiempoMaxSesion;
  p.tiempoParada = r.TiempoParada;
  p.genAvanzada = r.GenAvanzada;
  p.pesoHuecos = r.PesoHuecos;
  p.pesoProhib = r.PesoProhib;
  p.pesoPrefer = r.PesoPrefer;
  p.pesoPonder = r.PesoPonder;
  p.pesoAlter = r.PesoAlter;
  return p;
}

}  // namespace zel
