#include "generation/GenerarParametros.h"

#include <algorithm>

#include "generation/EstadoGenerar.h"
#include "model/Modelo.h"

namespace zel {

namespace {

struct Niveles {
  int8_t inicio, suelo;
};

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

Niveles NivelesContiguidad(int opcion) {
  const bool moviendo = ModoMueve(ModoGenerar);
  const Niveles tabla[] = {{0, 0}, {2, static_cast<int8_t>(moviendo ? 1 : 0)}, {2, 2}};
  return tabla[Opcion(opcion, 2)];
}

int OpcionSiNo(int inicio, int suelo) { return std::clamp(inicio + suelo, 0, 2); }

}  // namespace

void AplicarParametrosGenerar(const ParametrosGenerar& p) {
  Potencia = static_cast<int8_t>(std::clamp(p.potencia, 1, 6));
  const Niveles pond = NivelesSiNo(p.ponderacion);
  Ponderacion = pond.inicio;
  PonderacionMin = pond.suelo;
  const Niveles alt = NivelesAlternancia(p.alternancia);
  Alternancia = alt.inicio;
  AlternanciaMin = alt.suelo;
  const Niveles cont = NivelesContiguidad(p.contiguidad);
  Contiguidad = cont.inicio;
  ContiguidadMin = cont.suelo;
  const Niveles pref = NivelesSiNo(p.preferencias);
  Preferencias = pref.inicio;
  PreferenciasMin = pref.suelo;
  Prohibiciones = p.prohibiciones != 0 ? 1 : 0;
  MostrarCambiosGen = p.mostrarCambios != 0 ? 1 : 0;
  const char alta = p.asigPonderacionAlta;
  AsigPonderacionAlta = (alta == 'P' || alta == 'F' || alta == 'A') ? alta : '?';
  SesionesEnMitadHora = (MediasHoras != 0 && p.sesionesEnMitadHora != 0) ? 1 : 0;
  CambioEdificioCortes = p.cambioEdificioCortes != 0 ? 1 : 0;
  MinSesionesProf = p.minSesionesProf != 0 ? 1 : 0;
  TiempoMaxSesion = std::clamp(p.tiempoMaxSesion, 0, 59);
  TiempoParada = std::max(p.tiempoParada, 0);
  GenAvanzada = (p.genAvanzada != 0 || MostrarCambiosGen != 0) ? 1 : 0;
  Parametros.PesoHuecos = p.pesoHuecos;
  Parametros.PesoProhib = p.pesoProhib;
  Parametros.PesoPrefer = p.pesoPrefer;
  Parametros.PesoPonder = p.pesoPonder;
  Parametros.PesoAlter = p.pesoAlter;
}

void LeerParametrosGenerar() {
  ParametrosGenerar p;
  if (ventanaGenerar().leerControles(p)) AplicarParametrosGenerar(p);
  if (PasadaRepaso != 0) Potencia = 1;
  if (PasadaRepaso == 2) {
    Contiguidad = 2;
    ContiguidadMin = 1;
  }
}

ParametrosGenerar ParametrosActuales() {
  ParametrosGenerar p;
  p.potencia = Potencia;
  p.ponderacion = OpcionSiNo(Ponderacion, PonderacionMin);
  if (Alternancia == 2 && AlternanciaMin == 0)
    p.alternancia = 1;
  else if (Alternancia == 2 && AlternanciaMin == 2)
    p.alternancia = 2;
  else if (Alternancia == 3 && AlternanciaMin == 3)
    p.alternancia = 3;
  else
    p.alternancia = 0;
  if (Contiguidad == 2 && ContiguidadMin == 2)
    p.contiguidad = 2;
  else if (Contiguidad == 2)
    p.contiguidad = 1;
  else
    p.contiguidad = 0;
  p.preferencias = OpcionSiNo(Preferencias, PreferenciasMin);
  p.prohibiciones = Prohibiciones;
  p.mostrarCambios = MostrarCambiosGen;
  p.asigPonderacionAlta = AsigPonderacionAlta;
  p.sesionesEnMitadHora = SesionesEnMitadHora;
  p.cambioEdificioCortes = CambioEdificioCortes;
  p.minSesionesProf = MinSesionesProf;
  p.tiempoMaxSesion = TiempoMaxSesion;
  p.tiempoParada = TiempoParada;
  p.genAvanzada = GenAvanzada;
  p.pesoHuecos = Parametros.PesoHuecos;
  p.pesoProhib = Parametros.PesoProhib;
  p.pesoPrefer = Parametros.PesoPrefer;
  p.pesoPonder = Parametros.PesoPonder;
  p.pesoAlter = Parametros.PesoAlter;
  return p;
}

}  // namespace zel
