/*
 * Moves the general timetable settings between the model's globals and a ValoresParaGen, and
 * applies an edited set in a fixed order. Values are clamped, options in use are ticked, the cuts
 * and half hours are checked, the plain values are stored and only then is the shape changed.
 * Refusals and the question about losing sessions go through the shared TextoMensaje buffer. The
 * document is marked as modified only when a value or the shape differs.
 */
#include "storage/ParametrosGenerales.h"

#include <algorithm>

#include "model/Cuadricula.h"
#include "model/Modelo.h"
#include "model/Redimensiona.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"
#include "storage/Configuracion.h"

namespace zel {

namespace {

// Pointers to the six separate globals, so that reading, checking and storing the cuts can use one
// index k.
int32_t* const Cortes[NUM_CORTES] = {&Corte1, &Corte2, &Corte3, &Corte4, &Corte5, &Corte6};

void Aviso(const char* clave, const char* espanol) {
  Traducir(clave, espanol, TextoMensaje);
  screen().message(TextoMensaje, TituloAtencion, Buttons::Ok, Icon::Warning);
}

// The room index the key build would give line l.
int AulaDeLinea(const LineaAsig& l) {
  const char* aulas[] = {l.AULA0, l.AULA1, l.AULA2, l.AULA3, l.AULA4};
  int conTexto = 0;
  for (const char* a : aulas) conTexto += a[0] != '\0';
  // Two or more named rooms leave the choice open: "A1" in AULA0 and "A2" in AULA1 give
  // INDETERMINADO without a search.
  if (conTexto >= 2) return INDETERMINADO;
  // CuentaBusqueda points to the count that goes with the table during the search and is cleared
  // straight after; the pointer is global, so the two must be kept in step.
  CuentaBusqueda = &NumAulas;
  const int aula = BuscaEntidad(Aulas, l.AULA0, -1);
  CuentaBusqueda = nullptr;
  return aula;
}

// Ticks the options some line needs (recomputing each line's room index).
void MarcaOpcionesEnUso(ValoresParaGen& v) {
  // Options are only ever ticked here, never cleared, so a choice the planner made stays even if
  // no line needs it.
  for (int i = 0; Lineas != nullptr && i < NumLineas && i < CapLineas; ++i) {
    LineaAsig& l = Lineas[i];
    if (l.ID == SIN_VALOR) continue;
    l.IdAula = AulaDeLinea(l);
    if (l.IdAula == INDETERMINADO) v.aulaIndet = true;
    if (l.IdProf == INDETERMINADO) v.profIndet = true;
    if (l.NCONFLEX < INDETERMINADO) v.conexFlex = true;
  }
}

// 0 when the cuts are filled from the left, strictly increasing and below
// `horas`; else the refusal's message, shown, and the first bad box put back
// to its stored value.
bool CortesValidos(ValoresParaGen& v) {
  // Once an empty cut is seen, a later positive one is refused: 2, 0, 4 fails at the 4.
  bool vacio = false;
  int anterior = 0;
  for (int k = 0; k < NUM_CORTES; ++k) {
    const int corte = v.cortes[k];
    if (vacio && corte > 0) {
      Aviso("SCortesAcumulados", "Los cortes deben estar acumulados a la izquierda");
      v.cortes[k] = *Cortes[k];
      return false;
    }
    if (corte <= 0) {
      vacio = true;
      continue;
    }
    // The limit is the new number of hours, already clamped. With 6 hours, 3, 5 passes, 3, 3 fails
    // at the second 3, and 3, 6 fails at the 6.
    if (corte <= anterior || corte >= v.horas) {
      Aviso("SCortesOrden",
            "Los cortes deben ir en orden creciente y ser menores que el n\xFAmero de horas");
      v.cortes[k] = *Cortes[k];
      return false;
    }
    anterior = corte;
  }
  return true;
}

// Whether half hours may be switched off; shows why not otherwise.
bool PuedeDejarMediasHoras() {
  // The code returned by UsaMediasHoras picks the message; a value outside 1 to 3 means nothing
  // stands in the way.
  switch (UsaMediasHoras()) {
    case 1:
      Aviso("SAsigMediasHoras",
            "Se ha encontrado alguna asignatura que utiliza medias horas.\\n No se puede cambiar "
            "esta opci\xF3n.");
      return false;
    case 2:
      Aviso("SSesEnMedio",
            "Se han encontrado sesiones puestas en medias horas.\\n No se puede cambiar esta "
            "opci\xF3n.");
      return false;
    case 3:
      Aviso("STextEnMedio",
            "Se ha encontrado textos libres puestos en medias horas.\\n No se puede cambiar esta "
            "opci\xF3n.");
      return false;
    default:
      return true;
  }
}

// Compares before storing and only ever raises `cambiado`, so one flag can gather a whole run of
// calls. Booleans are stored as 0 or 1: a global holding 2 reads as ticked and counts as changed
// when 1 is written back.
template <typename T>
void Guarda(int32_t& global, T valor, bool& cambiado) {
  const int32_t nuevo = static_cast<int32_t>(valor);
  if (global != nuevo) cambiado = true;
  global = nuevo;
}

// Stores every value but the shape; true when something changed.
bool GuardaOpciones(const ValoresParaGen& v) {
  bool cambiado = false;
  for (int k = 0; k < NUM_CORTES; ++k) Guarda(*Cortes[k], v.cortes[k], cambiado);
  Guarda(MaxHDiaDefecto, v.maxHoras, cambiado);
  Guarda(MinHDiaDefecto, v.minHoras, cambiado);
  Guarda(MediasHoras, v.mediasHoras, cambiado);
  Guarda(UsarVistaPrGrAs, v.prGrAs, cambiado);
  Guarda(UsarProfIndet, v.profIndet, cambiado);
  Guarda(UsarAulaIndet, v.aulaIndet, cambiado);
  Guarda(UsarConexFlex, v.conexFlex, cambiado);
  Guarda(UsarMacrosPref, v.macrosPref, cambiado);
  Guarda(NoNuevosNombres, v.noNuevosNombres, cambiado);
  CalculaTramos();
  return cambiado;
}

}  // namespace

// Reads NumHoras, so after a change of shape it must run once the new number is in place.
void MostrarTodasLasHoras() {
  for (ConfCelda& conf : ConfCeldas) {
    conf.HoraDesde = 1;
    conf.HoraHasta = NumHoras;
  }
}

ValoresParaGen LeerParametrosGenerales() {
  ValoresParaGen v;
  v.dias = NumDias;
  v.horas = NumHoras;
  for (int k = 0; k < NUM_CORTES; ++k) v.cortes[k] = *Cortes[k];
  v.maxHoras = MaxHDiaDefecto;
  v.minHoras = MinHDiaDefecto;
  v.mediasHoras = MediasHoras != 0;
  v.prGrAs = UsarVistaPrGrAs != 0;
  v.profIndet = UsarProfIndet != 0;
  v.aulaIndet = UsarAulaIndet != 0;
  v.conexFlex = UsarConexFlex != 0;
  v.macrosPref = UsarMacrosPref != 0;
  v.noNuevosNombres = NoNuevosNombres != 0;
  return v;
}

// Each early return leaves the later steps undone, so the order of the checks decides what has
// been stored when the dialog comes back.
int AplicarParametrosGenerales(ValoresParaGen& v) {
  v.dias = std::clamp(v.dias, 1, 7);
  v.horas = std::clamp(v.horas, 1, 20);
  // Must come before GuardaOpciones, which would otherwise store an option as off while a line
  // uses it.
  MarcaOpcionesEnUso(v);
  if (!CortesValidos(v)) return PARAMETROS_REPETIR;
  if (!v.mediasHoras && !PuedeDejarMediasHoras()) {
    v.mediasHoras = true;
    return PARAMETROS_REPETIR;
  }
  if (GuardaOpciones(v)) DocumentoEnCurso.DatosModificados();
  if (v.dias == NumDias && v.horas == NumHoras) return PARAMETROS_OK;
  // Only a shrinking side can push sessions out, so a week that grows both ways is never
  // questioned.
  if ((v.dias < NumDias || v.horas < NumHoras) && SesionesFueraDeForma(v.dias, v.horas) > 0) {
    Traducir("SQuitarSesiones", "Se han quitar\xE1n algunas sesiones.", TextoMensaje);
    if (screen().message(TextoMensaje, TituloAtencion, Buttons::OkCancel, Icon::Question) !=
        Answer::Ok)
      return PARAMETROS_CANCELAR;
  }
  // The model is laid out again while NumDias and NumHoras still hold the old shape; they take the
  // new one afterwards.
  Redimensiona(v.dias, v.horas);
  NumDias = v.dias;
  NumHoras = v.horas;
  // GuardaOpciones computed the segments with the old number of hours, so they are worked out
  // again.
  CalculaTramos();
  MostrarTodasLasHoras();
  DocumentoEnCurso.DatosModificados();
  return PARAMETROS_OK;
}

}  // namespace zel
