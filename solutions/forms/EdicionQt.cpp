/*
 * Carries out hand editing in the solution views: mouse and key events, popup and toolbar
 * commands, and the panel and dialogs they open. Cell commands first turn the view's current cell
 * into a CeldaVista and stop when there is none; the editing functions then work on that cell, and
 * a visible panel is reloaded where its data may have changed. Comando is the dispatcher for
 * command names. The session panel is a single shared form created on first need, and much of the
 * editing state, such as SesionCelda and TextoLibrePanel, is global and has to be set before the
 * code that uses it runs.
 */
#include "solutions/forms/EdicionQt.h"

#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include <algorithm>
#include <iterator>

#include "generation/EdicionOperaciones.h"
#include "model/Seams.h"
#include "model/TablaComandos.h"
#include "model/TextosLibres.h"
#include "platform/core/Screen.h"
#include "platform/widgets/TraducirForm.h"
#include "printing/forms/FormConfCelda.h"
#include "solutions/CeldasMarcadas.h"
#include "solutions/EditorSesion.h"
#include "solutions/Intercambiar.h"
#include "solutions/Permutar.h"
#include "solutions/forms/EdicionListas.h"
#include "solutions/forms/FormEditarSesion.h"
#include "solutions/forms/FormInfoSesion.h"
#include "solutions/forms/FormIntercambiar.h"
#include "solutions/forms/FormPermutar.h"
#include "solutions/forms/FormSelecAula.h"
#include "solutions/forms/MarcoSoluc.h"
#include "solutions/forms/Portapapeles.h"
#include "solutions/forms/RejillaHorario.h"

namespace zel {

namespace {

PaginaVista PaginaDe(const TMarcoSoluc* marco) {
  if (marco == nullptr) return PaginaVista::Ninguna;
  return marco->EnPaginaHorario() ? PaginaVista::Horario : PaginaVista::Otra;
}

// Whether the page on show takes the session panel: not the comments, not
// the teacher reports, and, for no session, only a single timetable.
bool PaginaConPanel(const TMarcoSoluc& marco, int sesion) {
  const QString pagina = marco.PaginaActual();
  if (pagina == QLatin1String("TabComent")) return false;
  if (pagina == QLatin1String("TabOtros")) {
    const QString otros = marco.PaginaOtrosActual();
    if (otros == QLatin1String("TabProfDisp") || otros == QLatin1String("TabInfHorProf"))
      return false;
  }
  // With -1, "TabProfe" keeps the panel but "TabProfes" does not; with a real session both do.
  if (sesion == -1) {
    return pagina == QLatin1String("TabProfe") || pagina == QLatin1String("TabGrupo") ||
           pagina == QLatin1String("TabAula");
  }
  return true;
}

}  // namespace

EdicionQt::EdicionQt(QWidget* principal, TDataMod* datos) : principal_(principal), datos_(datos) {
  // The command captures this, so it must not outlive the object: the destructor withdraws it
  // under the same owner.
  RegistrarComando(
      "AbrirEditorSesion", [this] { MostrarEditorSesion(datos_, principal_); }, principal_);
}

EdicionQt::~EdicionQt() { QuitarComando("AbrirEditorSesion", principal_); }

// On false, celda is left as the caller had it.
bool EdicionQt::CeldaDeVista(const TMarcoSoluc& marco, CeldaVista& celda) {
  int dia = 0, media = 0, entidad = 0;
  if (!marco.CeldaActual(dia, media, entidad)) return false;
  celda = {marco.EntidadesVista, entidad, dia, media};
  return true;
}

// The cell under the point of a press or a release, which the view has just
// made current in its layout record (with the half the point chose),
// whatever cell the grid's focus is on.
bool EdicionQt::CeldaDePunto(const TMarcoSoluc& marco, CeldaVista& celda) {
  if (marco.ConfVista == nullptr || marco.EntidadesVista == nullptr) return false;
  const ConfCelda& conf = *marco.ConfVista;
  // MediaFila counts only while half hours are in use: MediaHoraActual 6 with MediaFila 1 gives 7
  // then, and 6 otherwise. The cell is filled before the range check, so its contents mean nothing
  // when the result is false.
  celda = {marco.EntidadesVista, conf.EntidadActual, conf.DiaActual,
           conf.MediaHoraActual + (MediasHoras ? conf.MediaFila : 0)};
  // Times are counted in half hours, hence twice NumHoras: with 8 hours the valid values run from
  // 0 to 15.
  return celda.entidad >= 0 && celda.dia >= 0 && celda.dia < NumDias && celda.media >= 0 &&
         celda.media < 2 * NumHoras;
}

// Can be called before every use, since it returns at once when the panel exists.
void EdicionQt::CrearPanel() {
  if (FormInfoSesion != nullptr) return;
  TFormInfoSesion& panel = CrearFormInfoSesion(principal_, datos_);
  // The callbacks read the global MarcoSoluc at each call, so the panel follows the view that is
  // current then, not the one that was current when the panel was created.
  panel.FijarVista({[] { return PaginaDe(MarcoSoluc); },
                    [](CeldaVista& celda) {
                      return MarcoSoluc != nullptr && CeldaDeVista(*MarcoSoluc, celda);
                    }});
  TraducirForm(&panel);
  panel.TraducirTextosInfoSesion();
}

// A hidden panel is skipped; MostrarPanelInfoSesion prepares it afresh when it shows it again.
void EdicionQt::RecargarPanel() {
  if (FormInfoSesion != nullptr && FormInfoSesion->isVisible())
    FormInfoSesion->PrepararInfoSesion();
}

void EdicionQt::Pulsar(TMarcoSoluc& marco, QMouseEvent*) {
  CeldaVista celda;
  if (!CeldaDePunto(marco, celda)) return;
  // Must come before the last line, which passes on SesionOrigen and TextoOrigen for the cell just
  // pressed.
  AnotarOrigen(celda);
  CrearPanel();
  AnotarCeldaPanel(celda);
  MostrarPanelInfoSesion(marco, SesionOrigen, TextoOrigen);
}

void EdicionQt::Soltar(TMarcoSoluc& marco, QMouseEvent*) {
  CeldaVista destino;
  if (!CeldaDePunto(marco, destino)) return;
  // A result of -1 leaves the panel as it is.
  if (SoltarArrastre(destino) != -1) RecargarPanel();
}

void EdicionQt::SoltarTecla(TMarcoSoluc& marco, int media) {
  if (marco.ConfVista == nullptr) return;
  const ConfCelda& conf = *marco.ConfVista;
  // The half is already included in media, so MediaFila is not added as in CeldaDePunto.
  const CeldaVista celda{marco.EntidadesVista, conf.EntidadActual, conf.DiaActual, media};
  TextoOrigen = TextoEnCeldaVista(celda);
  CrearPanel();
  AnotarCeldaPanel(celda);
  MostrarPanelInfoSesion(marco, conf.SesionCeldaActual, TextoOrigen);
}

void EdicionQt::ConfigurarCelda(TMarcoSoluc& marco) {
  if (marco.ConfVista == nullptr || marco.VistaSoluc < 1 || marco.VistaSoluc > 6) return;
  {
    // The inner block destroys the dialog before the page is set up again.
    TFormConfCelda dialogo(marco.VistaSoluc, *marco.ConfVista, &marco);
    TraducirForm(&dialogo);
    dialogo.exec();
  }
  // Setting the page up again lays the grid out from the record.
  const QString pagina = marco.PaginaActual();
  marco.MostrarPagina(pagina.toLatin1().constData());
}

void EdicionQt::AbrirEditorSesion(TMarcoSoluc& marco) {
  CeldaVista celda;
  if (!CeldaDeVista(marco, celda)) return;
  // Checked before any shared state is touched, so without an editor the current session and text
  // stay as they were.
  if (!HayComando("AbrirEditorSesion")) {
    EjecutarComando("AbrirEditorSesion");  // says it is not available yet
    return;
  }
  const ObjetoEditor objeto = ObjetoParaEditor(celda);
  // The command takes no arguments, so what to edit is left in shared state before it runs.
  SesionCelda = objeto.sesion;
  TextoLibreCelda = objeto.texto;
  AnotarCeldaEditor(celda);
  // The grid waits while the editor is open, and has the focus back after
  // it, as after any modal dialog.
  QPointer<QWidget> foco = QApplication::focusWidget();
  // Qt takes the focus from a widget that is disabled, so the focus widget is noted before this
  // and restored only after the grid is enabled again. The QPointer turns null if that widget is
  // destroyed meanwhile.
  if (marco.RejillaVista != nullptr) marco.RejillaVista->setEnabled(false);
  EjecutarComando("AbrirEditorSesion");
  if (marco.RejillaVista != nullptr) marco.RejillaVista->setEnabled(true);
  if (foco) foco->setFocus();
  serviciosSoluc().ActualizarEstadoHorario();
  RecargarPanel();
}

void EdicionQt::Permutar(TMarcoSoluc& marco) {
  CeldaVista celda;
  if (!CeldaDeVista(marco, celda)) return;
  const int s = SesionParaPermutar(celda);
  if (s < 0) return;
  // Each opening of the window yields one action. Marking only repaints the grid, since the
  // timetable itself has not changed; clearing the marks refreshes the status; permuting also
  // reloads the panel.
  switch (MostrarPermutar(&marco)) {
    case PERMUTAR_LIMPIAR:
      LimpiarCeldasMarcadas();
      serviciosSoluc().ActualizarEstadoHorario();
      break;
    case PERMUTAR_MARCAR:
      MarcarParaPermutar(s, celda);
      // The grid draws the marks' numbers.
      if (marco.RejillaVista != nullptr) marco.RejillaVista->viewport()->update();
      break;
    case PERMUTAR_PERMUTAR:
      // Zero ends the command with no refresh.
      if (PermutarMarcadas() == 0) return;
      serviciosSoluc().ActualizarEstadoHorario();
      RecargarPanel();
      break;
    default:
      break;
  }
}

void EdicionQt::Intercambiar(TMarcoSoluc& marco) {
  CeldaVista celda;
  if (!CeldaDeVista(marco, celda)) return;
  int resultado = INTERCAMBIAR_CANCELAR;
  DatosIntercambioHoras horas;
  DatosIntercambioProfes lineas;
  {
    TFormIntercambiar dialogo(datos_, celda.entidades, celda.entidad, &marco);
    TraducirForm(&dialogo);
    resultado = dialogo.exec();
    // The choices are copied out while the dialog still exists, because the exchange runs after it
    // is destroyed.
    horas = dialogo.Horas();
    lineas = dialogo.Lineas();
  }
  if (resultado == INTERCAMBIAR_HORAS) {
    IntercambiarHoras(horas);
  } else if (resultado == INTERCAMBIAR_PROFES) {
    // A teacher exchange that fails the check leaves at once. Every other outcome, cancelling
    // included, goes on to the clean-up and refresh below.
    if (!ComprobarIntercambioProfes(lineas)) return;
    IntercambiarProfesores(lineas);
  }
  DepurarTextosLibres();
  serviciosSoluc().ActualizarEstadoHorario();
  RecargarPanel();
}

void EdicionQt::MostrarPanelInfoSesion(TMarcoSoluc& marco, int sesion, int texto) {
  if (principal_ != nullptr) {
    // These windows are hidden even when the page turns out not to take the panel.
    for (const char* flotante : {"FormDistriConex", "FormColorNomAsg", "FormPref"}) {
      if (auto* w = principal_->findChild<QWidget*>(flotante)) w->hide();
    }
  }
  // The panel is hidden if it exists, but not created just to be hidden.
  if (!PaginaConPanel(marco, sesion)) {
    if (FormInfoSesion != nullptr) FormInfoSesion->hide();
    return;
  }
  CrearPanel();
  FormInfoSesion->show();
  // These globals describe what the panel is to show, so they are set before PrepararInfoSesion
  // loads it.
  TextoLibrePanel = texto;
  SesionSeleccionada = sesion;
  EntidadesPanel = marco.EntidadesVista;
  FormInfoSesion->PrepararInfoSesion();
  serviciosSoluc().ActualizarEstadoHorario();
}

namespace {

// The toolbar's commands arrive under their handlers' names, the popup's
// under their items' names.
std::string NombreDeItem(const std::string& accion) {
  static const std::pair<const char*, const char*> manejadores[] = {
      {"MCopiarClick", "MCopiar"},
      {"MQuitarClick", "MQuitar"},
      {"MPonerClick", "MPoner"},
      {"MEditarClick", "MEditar"},
      {"MPermutarClick", "MPermutar"},
      {"MIntercambiarClick", "MIntercambiar"},
      {"MFijarClick", "MFijar"},
      {"MFijartodoClick", "MFijarTodo"},
      {"MFijarhorarioClick", "MFijarHorario"},
      {"MMarcarClick", "MMarcar"},
      {"MMarcartodoClick", "MMarcarTodo"},
      {"MConfCeldaClick", "MConfigurarcelda"},
      {"ConfigurarCelda", "MConfigurarcelda"}};
  // The match is exact and a name not in the table comes back unchanged, so "MCopiar" stays as it
  // is. The table is needed because dropping "Click" is not enough: "MFijartodoClick" becomes
  // "MFijarTodo", with another capital.
  for (const auto& [manejador, item] : manejadores)
    if (accion == manejador) return item;
  return accion;
}

}  // namespace

void EdicionQt::Comando(TMarcoSoluc& marco, const std::string& nombre) {
  // The list and clipboard commands are tried first, under the name as received; whichever accepts
  // it ends the dispatch.
  if (ComandoListas(marco, nombre) || ComandoPortapapeles(marco, nombre)) return;
  const std::string accion = NombreDeItem(nombre);
  using Orden = void (*)(const CeldaVista&);
  static const std::pair<const char*, Orden> ordenes[] = {{"MCopiar", CopiarCelda},
                                                          {"MQuitar", CortarCelda},
                                                          {"MFijar", FijarCelda},
                                                          {"MFijarTodo", FijarTodoCelda},
                                                          {"MFijarHorario", FijarHorarioCelda},
                                                          {"MMarcar", MarcarCelda},
                                                          {"MMarcarTodo", MarcarTodoCelda}};
  if (accion == "MConfigurarcelda") {
    ConfigurarCelda(marco);
    return;
  }
  if (accion == "MEditar") {
    AbrirEditorSesion(marco);
    return;
  }
  if (accion == "MPermutar") {
    Permutar(marco);
    return;
  }
  if (accion == "MIntercambiar") {
    Intercambiar(marco);
    return;
  }
  const auto* orden = std::find_if(std::begin(ordenes), std::end(ordenes),
                                   [&accion](const auto& o) { return accion == o.first; });
  // Tested before the cell is looked up, so an unknown command gives its message even when no cell
  // is current. "MPoner" is let through because it is absent from the table: its result decides
  // whether the panel is reloaded.
  if (accion != "MPoner" && orden == std::end(ordenes)) {
    // A command of the view whose work is not built yet (the placing and
    // moving by the engine, the list's copy and edit, the clipboard) says
    // so instead of doing nothing.
    screen().setStatusText(0, TextoNoDisponible());
    return;
  }
  CeldaVista celda;
  if (!CeldaDeVista(marco, celda)) return;
  if (accion == "MPoner") {
    if (PegarCelda(celda) != PONER_RECHAZADO) RecargarPanel();
    return;
  }
  // The pointer is valid here: the test above let only "MPoner" pass without an entry, and that
  // has already returned.
  orden->second(celda);
  RecargarPanel();
}

// Without a panel the text is dropped, not kept for a later one; this does not create the panel.
void EdicionQt::PonerEstadoHorario(const std::string& texto) {
  if (FormInfoSesion != nullptr) FormInfoSesion->PonerEstadoHorario(texto);
}

void EdicionQt::PonerTextoPanelSesion(const std::string& texto) {
  if (FormInfoSesion != nullptr) FormInfoSesion->PonerTextoSesionEditada(texto);
}

EleccionAula EdicionQt::SeleccionarAula(const PeticionAula& peticion) {
  return SeleccionarAulaQt(peticion, principal_);
}

}  // namespace zel
