#include "storage/SolucionNueva.h"

#include "model/Apila.h"
#include "model/Modelo.h"
#include "model/Numerar.h"
#include "model/Seams.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"
#include "storage/ComandosDocumento.h"
#include "storage/MensajesAlmacen.h"

namespace zel {
namespace {

// A timetable is lost only when a solution is in memory and holds a placed
// session or a free text: a document read without its solution has none.
bool HaySolucionQuePerder() {
  if (HaySolucion == 0) return false;
  for (int s = 0; SesionesHorario && s <= UltimaSesion && s < CapSesiones; ++s)
    if (SesionesHorario[s].Celda >= 0) return true;
  for (int i = 0; TextosLibres && i < CapTextosLibres; ++i)
    if (TextoLibreEnUso(TextosLibres[i])) return true;
  return false;
}

bool ConfirmarSolucionEliminada() {
  if (!HaySolucionQuePerder()) return true;
  const std::string texto = almacen::Texto("SSolucEliminada",
                                           "La soluci\xF3n actual ser\xE1 eliminada. \xBF"
                                           "Continuar?");
  return screen().message(texto, TituloAdvertencia, Buttons::YesNo, Icon::Question) == Answer::Yes;
}

void CerrarMarcosSoluc() {
  ValidacionActiva = 0;
  serviciosShell().CerrarMarcosSoluc();
  ValidacionActiva = 1;
}

}  // namespace

void NuevaSolucClick() {
  if (!PreguntarGuardarCambios(false)) return;
  if (!ConfirmarSolucionEliminada()) return;
  CerrarMarcosSoluc();
  // The stack is built from the data the planner sees, edits not yet
  // committed included.
  serviciosDatos().GrabarTodo();
  BorraSesiones(1);
  const uint8_t comprobaciones = PreguntarComprobaciones;
  PreguntarComprobaciones = 0;
  ServiciosShell& shell = serviciosShell();
  if (Numerar() == 0) {
    PreguntarComprobaciones = comprobaciones;
    shell.MostrarMarcoDatos(0);
    return;
  }
  if (Apila() == 0) {
    PreguntarComprobaciones = comprobaciones;
    return;
  }
  PreguntarComprobaciones = 1;
  DocumentoEnCurso.SolucionLeida();
  ModeloRegenerado = 0;
  ClavesPendientes = 1;
  shell.ActualizarTitulo();
  shell.MostrarMarcoSoluc();
}

}  // namespace zel
