/*
 * Holds the fixed settings behind each level of the generation wizard and copies the chosen one
 * into the dialog's parameters. AplicarNivelAParametros looks up the level's row, sets the options
 * common to all levels, and then writes the row's limits, depth, advanced switch and weights.
 */
#include "generation/NivelesAsistente.h"

namespace zel {

namespace {

// Windows-1252 texts; the descriptions are those of the rows that come with
// the program in confgen.DBF.
const DatosNivelAsistente kPrueba = {
    1, 0, 2, false, true, {100, 0, 0, 0, 0}, "M\xEDnimo de huecos (100,0,0,0,0)"};
// Values are matched to DatosNivelAsistente by position, so reordering its fields means reordering
// every row.
const DatosNivelAsistente kMedia1 = {1,
                                     0,
                                     3,
                                     true,
                                     false,
                                     {100, 100, 0, 0, 0},
                                     "M\xEDnimo de huecos y prohibiciones (100,100,0,0,0)"};
const DatosNivelAsistente kMedia2 = {
    0,
    0,
    4,
    true,
    false,
    {100, 80, 50, 50, 100},
    "M\xEDnimo de huecos intentando respetar las prohibiciones y teniendo en cuenta las "
    "preferencias con alternancia y ponderaci\xF3n (100,80,50,100,50)"};
const DatosNivelAsistente kAlta = {0,
                                   0,
                                   6,
                                   true,
                                   false,
                                   {100, 100, 25, 25, 100},
                                   "M\xEDnimo de huecos y prohibiciones, con preferencias, "
                                   "alternancia y ponderaci\xF3n (100,100,25,25,100)"};

}  // namespace

// The pointer refers to a constant that lives as long as the program; callers must not free it.
const DatosNivelAsistente* DatosDeNivel(NivelAsistente nivel) {
  switch (nivel) {
    case NivelAsistente::Prueba:
      return &kPrueba;
    case NivelAsistente::Media1:
      return &kMedia1;
    case NivelAsistente::Media2:
      return &kMedia2;
    case NivelAsistente::Alta:
      return &kAlta;
    case NivelAsistente::Ninguno:
      break;
  }
  return nullptr;
}

PesosPerfil PesosDe(const ParametrosGenerar& p) {
  // The order must follow PesosPerfil, with ponder before alter; as all five are int, a swap would
  // still compile.
  return {p.pesoHuecos, p.pesoProhib, p.pesoPrefer, p.pesoPonder, p.pesoAlter};
}

void PonerPesos(ParametrosGenerar& p, const PesosPerfil& pesos) {
  p.pesoHuecos = pesos.huecos;
  p.pesoProhib = pesos.prohib;
  p.pesoPrefer = pesos.prefer;
  p.pesoPonder = pesos.ponder;
  p.pesoAlter = pesos.alter;
}

bool AplicarNivelAParametros(ParametrosGenerar& p, const EleccionAsistente& eleccion) {
  // The lookup comes before any write, so that a choice without a level leaves the parameters
  // untouched.
  const DatosNivelAsistente* nivel = DatosDeNivel(eleccion.nivel);
  if (nivel == nullptr) return false;
  p.mostrarCambios = eleccion.mostrarCambios ? 1 : 0;
  p.asigPonderacionAlta = '?';
  p.sesionesEnMitadHora = 0;
  p.cambioEdificioCortes = 0;
  p.minSesionesProf = 1;
  // Only the trial row sets this flag; under the other levels these five options keep the values
  // they had in the dialog. The teachers' criterion set above stays at 1 in either case.
  if (nivel->condicionesEnNo) {
    p.ponderacion = p.alternancia = p.contiguidad = p.preferencias = p.prohibiciones = 0;
  }
  p.tiempoMaxSesion = nivel->tiempoMaxSesion;
  p.tiempoParada = nivel->tiempoParada;
  p.potencia = nivel->potencia;
  p.genAvanzada = nivel->genAvanzada ? 1 : 0;
  PonerPesos(p, nivel->pesos);
  return true;
}

}  // namespace zel
