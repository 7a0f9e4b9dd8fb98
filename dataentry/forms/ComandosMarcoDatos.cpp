/*
 * Carries out the editing, filter and find commands of the data view. The same methods are reached
 * through the command table, the popup menus and, from inside a cell editor, the main window's
 * shortcuts. A command takes the frame's current grid and table, lets edicion_ change the rows,
 * refreshes the grid and then switches menu items on or off to match the outcome. The clipboard
 * commands go to the cross table instead when that page is current. Changes made on the
 * connections page also rebuild the keys.
 */
#include "dataentry/forms/ComandosMarcoDatos.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>

#include "dataentry/NucleoMarco.h"
#include "dataentry/OrdenTitulo.h"
#include "dataentry/forms/ComportamientoRejilla.h"
#include "dataentry/forms/EnchufeAsig.h"
#include "dataentry/forms/FormBuscar.h"
#include "dataentry/forms/FormDistriConex.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MenusMarcoDatos.h"
#include "dataentry/forms/PaginaAsig.h"
#include "dataentry/forms/PaginaPGA.h"
#include "model/Claves.h"
#include "model/TablaComandos.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/widgets/FilterDialog.h"
#include "platform/widgets/Grid.h"
#include "storage/ModuloDatos.h"

using zel::ClaseReplica;
using zel::EdicionFilas;

namespace {

// The Edit items of the main window whose shortcuts go to the data view's
// commands even from a cell editor (which would cut its text on Ctrl+X or
// clear it on Ctrl+U).
constexpr const char* kAtajosFilas[] = {
    "MCortar",        "MCopiar",         "MPegar",         "MBorrar", "MInsertar",
    "MSuprimirLinea", "MRecuperarLinea", "MDuplicarLinea", "MFiltro", "MBuscar"};

// Read afresh by each command, because the frame's current table can change between calls; it may
// be null, and the commands test for that before using it.
zel::dbf::Cursor* TablaActual() { return zel::Marco().TablaActual; }

}  // namespace

// The frame is the parent and so deletes this object. The object name is what ComandosEdicionDe
// searches for, and the filter sits on the whole application because key and menu events go first
// to the cell editors, not to the frame.
ComandosMarcoDatos::ComandosMarcoDatos(TMarcoDatos& marco) : QObject(&marco), marco_(marco) {
  setObjectName("ComandosMarcoDatos");
  Registrar();
  EnlazarMenu();
  qApp->installEventFilter(this);
}

ComandosMarcoDatos::~ComandosMarcoDatos() { qApp->removeEventFilter(this); }

void ComandosMarcoDatos::Registrar() {
  const auto registrar = [this](const char* nombre, zel::DestinoComando destino) {
    zel::RegistrarComando(nombre, std::move(destino), &marco_);
  };
  registrar("Cortar", [this] { Cortar(); });
  registrar("Copiar", [this] { Copiar(); });
  registrar("Pegar", [this] { Pegar(); });
  registrar("BorrarCeldas", [this] { BorrarCeldas(); });
  registrar("InsertarLinea", [this] { InsertarLinea(); });
  // Deleting through the command table always asks first; the popup item does the same.
  registrar("SuprimirLinea", [this] { SuprimirLinea(true); });
  registrar("RecuperarLinea", [this] { RecuperarLinea(); });
  registrar("MDuplicarLineaClick", [this] { MDuplicarLineaClick(); });
  registrar("FiltrarAsig", [this] { FiltrarAsig(); });
  registrar("MBuscarClick", [this] { MBuscarClick(); });
}

void ComandosMarcoDatos::EnlazarMenu() {
  if (QMenu* cuadro = marco_.PopupMenu2()) {
    const std::pair<const char*, void (ComandosMarcoDatos::*)()> celdas[] = {
        {"MCortar0", &ComandosMarcoDatos::Cortar},
        {"MCopiar0", &ComandosMarcoDatos::Copiar},
        {"MPegar0", &ComandosMarcoDatos::Pegar},
        {"MBorrar0", &ComandosMarcoDatos::BorrarCeldas}};
    // Items are found by object name, and one that the menu lacks is simply skipped. A renamed
    // action would therefore stop working without any message.
    for (const auto& [nombre, operacion] : celdas)
      if (auto* accion = cuadro->findChild<QAction*>(nombre))
        connect(accion, &QAction::triggered, this, operacion);
  }
  QMenu* menu = marco_.PopupMenu1();
  if (menu == nullptr) return;
  const std::pair<const char*, void (ComandosMarcoDatos::*)()> elementos[] = {
      {"MCortar", &ComandosMarcoDatos::Cortar},
      {"MCopiar", &ComandosMarcoDatos::Copiar},
      {"MPegar", &ComandosMarcoDatos::Pegar},
      {"MBorrar", &ComandosMarcoDatos::BorrarCeldas},
      {"MInsertar", &ComandosMarcoDatos::InsertarLinea},
      {"MRecuperarLinea", &ComandosMarcoDatos::RecuperarLinea},
      {"MDuplicarLinea", &ComandosMarcoDatos::MDuplicarLineaClick},
      {"MFiltro", &ComandosMarcoDatos::FiltrarAsig},
      {"MBuscar", &ComandosMarcoDatos::MBuscarClick}};
  for (const auto& [nombre, operacion] : elementos)
    if (auto* accion = menu->findChild<QAction*>(nombre))
      connect(accion, &QAction::triggered, this, operacion);
  // Connected apart from the list above because the method needs an argument and the optional
  // columns are hidden again afterwards, which the registered command does not do.
  if (auto* suprimir = menu->findChild<QAction*>("MSuprimirLinea"))
    connect(suprimir, &QAction::triggered, this, [this] {
      SuprimirLinea(true);
      zel::OcultarColumnasOpcionales();
    });
  // Sending the selection to the departments is registered by its own
  // window; until then the table says it is not available yet.
  if (auto* enviar = menu->findChild<QAction*>("MEnviaraDepart"))
    connect(enviar, &QAction::triggered, this,
            [this] { zel::EjecutarComandoDe(&marco_, "MEnviaraDepartClick"); });
  if (auto* profes = menu->findChild<QAction*>("MReplicarLineaProfes"))
    connect(profes, &QAction::triggered, this, [this] { ReplicarLinea(ClaseReplica::Profesores); });
  if (auto* grupos = menu->findChild<QAction*>("MReplicarLineaGrupos"))
    connect(grupos, &QAction::triggered, this, [this] { ReplicarLinea(ClaseReplica::Grupos); });
}

void ComandosMarcoDatos::Habilitar(const char* nombre, bool habilitado) {
  HabilitarEdicion(marco_, marco_.Principal(), nombre, habilitado);
}

void ComandosMarcoDatos::DesactivarEdicion() { ::DesactivarEdicion(marco_, marco_.Principal()); }

void ComandosMarcoDatos::Refrescar() {
  if (zel::Grid* rejilla = marco_.RejillaActual) {
    // The data model is refreshed before the rows, so that the rows are drawn from the current
    // data.
    rejilla->dataModel().refresh();
    rejilla->RefreshRows();
  }
}

void ComandosMarcoDatos::IrAEdificio() {
  // Does nothing on tables that are not made of lines, so the commands can call it without
  // checking the page.
  if (marco_.RejillaActual != nullptr && zel::EsTablaDeLineas(TablaActual()))
    marco_.RejillaActual->SetCurrentField("EDIFICIO");
}

// ---- the clipboard commands -------------------------------------------------

// The cross table cuts, copies, pastes and deletes one cell through its own
// clipboard; every other page works on the rows of its grid.
void ComandosMarcoDatos::Cortar() {
  if (TPaginaPGA* pga = PaginaPGAActual(marco_))
    pga->Cortar();
  else
    CortarRejilla();
}
void ComandosMarcoDatos::Copiar() {
  if (TPaginaPGA* pga = PaginaPGAActual(marco_))
    pga->Copiar();
  else
    CopiarRejilla();
}
void ComandosMarcoDatos::Pegar() {
  if (TPaginaPGA* pga = PaginaPGAActual(marco_))
    pga->Pegar();
  else
    PegarRejilla();
}
void ComandosMarcoDatos::BorrarCeldas() {
  if (TPaginaPGA* pga = PaginaPGAActual(marco_))
    pga->BorrarCeldas();
  else
    BorrarFilasRejilla();
}

void ComandosMarcoDatos::CortarRejilla() {
  zel::Grid* rejilla = marco_.RejillaActual;
  zel::dbf::Cursor* tabla = TablaActual();
  if (rejilla == nullptr || tabla == nullptr) return;
  IrAEdificio();
  // A cut that fails closes the editing commands, and pasting is then switched off by name as
  // well.
  if (!edicion_.Cortar(*tabla, rejilla->SelectedList())) {
    DesactivarEdicion();
    Habilitar("MPegar", false);
    return;
  }
  Refrescar();
  Habilitar("MPegar", true);
  // Cut, copy and row deletion all switch MRecuperarLinea off, so a line deleted before one of
  // them can no longer be brought back from the menu.
  for (const char* nombre : {"MCortar", "MCopiar", "MRecuperarLinea", "MEnviaraDepart"})
    Habilitar(nombre, false);
}

void ComandosMarcoDatos::CopiarRejilla() {
  zel::Grid* rejilla = marco_.RejillaActual;
  zel::dbf::Cursor* tabla = TablaActual();
  if (rejilla == nullptr || tabla == nullptr) return;
  // Unlike a failed cut, a failed copy leaves the menu items as they were.
  if (!edicion_.Copiar(*tabla, rejilla->SelectedList())) return;
  Habilitar("MPegar", true);
  Habilitar("MRecuperarLinea", false);
}

void ComandosMarcoDatos::PegarRejilla() {
  zel::dbf::Cursor* tabla = TablaActual();
  if (marco_.RejillaActual == nullptr || tabla == nullptr) return;
  IrAEdificio();
  // Only a negative result means failure; zero still goes on to the refresh.
  if (edicion_.Pegar(*tabla) < 0) return;
  Refrescar();
}

void ComandosMarcoDatos::BorrarFilasRejilla() {
  zel::Grid* rejilla = marco_.RejillaActual;
  zel::dbf::Cursor* tabla = TablaActual();
  if (rejilla == nullptr || tabla == nullptr) return;
  IrAEdificio();
  if (!edicion_.BorrarFilas(*tabla, rejilla->SelectedList())) {
    DesactivarEdicion();
    return;
  }
  Refrescar();
  for (const char* nombre : {"MCortar", "MCopiar", "MPegar", "MRecuperarLinea", "MEnviaraDepart"})
    Habilitar(nombre, false);
  // Tested after the deletion, since removing the selected rows may have left the table with none
  // to edit.
  if (tabla->isEmpty()) DesactivarEdicion();
}

// ---- lines ----------------------------------------------------------------------

void ComandosMarcoDatos::InsertarLinea() {
  zel::dbf::Cursor* tabla = TablaActual();
  if (marco_.RejillaActual == nullptr || tabla == nullptr) return;
  IrAEdificio();
  edicion_.Insertar(*tabla);
  Refrescar();
  // Repeated because the refresh comes in between: the current column is EDIFICIO again once the
  // grid shows the new line.
  IrAEdificio();
}

void ComandosMarcoDatos::SuprimirLinea(bool preguntar) {
  zel::Grid* rejilla = marco_.RejillaActual;
  zel::dbf::Cursor* tabla = TablaActual();
  if (rejilla == nullptr || tabla == nullptr) return;
  IrAEdificio();
  // Only Hecha goes on past the switch. An empty table also closes the editing commands, while a
  // cancelled deletion changes nothing, not even the selection.
  switch (edicion_.Suprimir(*tabla, preguntar)) {
    case EdicionFilas::Supresion::TablaVacia:
      DesactivarEdicion();
      Habilitar("MRecuperarLinea", false);
      return;
    case EdicionFilas::Supresion::Cancelada:
      return;
    case EdicionFilas::Supresion::Hecha:
      break;
  }
  // The selection holds bookmarks, and one may belong to the row just removed, so it is emptied
  // before the grid is refreshed.
  rejilla->SelectedList().clear();
  Refrescar();
  ConexionesCambiadas();
  // A subject name cannot be brought back: its references went with it.
  if (tabla != &zel::DataMod->TablaNomAsg) Habilitar("MRecuperarLinea", true);
}

void ComandosMarcoDatos::RecuperarLinea() {
  zel::dbf::Cursor* tabla = TablaActual();
  if (marco_.RejillaActual == nullptr || tabla == nullptr) return;
  IrAEdificio();
  // With nothing brought back, neither the grid nor the connections need rebuilding.
  if (!edicion_.Recuperar(*tabla)) return;
  Refrescar();
  ConexionesCambiadas();
}

// On the connections page a line that leaves or rejoins the connection
// changes its matrix: keys and connections are rebuilt and the distribution
// panel shows the connection as it now stands.
void ComandosMarcoDatos::ConexionesCambiadas() {
  // The page is recognised by its grid's object name, so that name must stay the same here and
  // where the grid is created.
  if (marco_.RejillaActual == nullptr || marco_.RejillaActual->objectName() != "DBGridConex")
    return;
  // The order matters: the flag is raised, AsignaClav does the pending work, and only then is the
  // panel repainted, from the new connections.
  zel::ClavesPendientes = 1;
  zel::AsignaClav();
  RepintarDistriConex();
}

// Duplicates a line by taking it out without asking and bringing it back twice: one line becomes
// none and then two. The copy thus goes through the same deposit as a deleted line, and the first
// recovery must not use that deposit up.
void ComandosMarcoDatos::MDuplicarLineaClick() {
  zel::Grid* rejilla = marco_.RejillaActual;
  zel::dbf::Cursor* tabla = TablaActual();
  if (rejilla == nullptr || tabla == nullptr || tabla->isEmpty()) return;
  IrAEdificio();
  // Only a line actually taken out is put back twice: an empty table or a
  // refused deletion must not bring back an older deposit.
  if (edicion_.Suprimir(*tabla, false) != EdicionFilas::Supresion::Hecha) return;
  rejilla->SelectedList().clear();
  // The deposit still holds the line after duplicating, so it can be brought back once more,
  // except for subject names.
  if (tabla != &zel::DataMod->TablaNomAsg) Habilitar("MRecuperarLinea", true);
  edicion_.Recuperar(*tabla);
  edicion_.Recuperar(*tabla);
  if (tabla->next()) tabla->prior();
  Refrescar();
  zel::OcultarColumnasOpcionales();
}

void ComandosMarcoDatos::ReplicarLinea(ClaseReplica clase) {
  zel::dbf::Cursor* tabla = TablaActual();
  // Replication works on the assignment table alone; on any other page the command does nothing.
  if (marco_.RejillaActual == nullptr || tabla != &zel::DataMod->TablaAsig) return;
  IrAEdificio();
  edicion_.Replicar(*tabla, clase);
  Refrescar();
}

// ---- filter and find --------------------------------------------------------------

void ComandosMarcoDatos::FiltrarAsig() {
  TPaginaAsig* pagina = PaginaAsigDe(marco_);
  // Goes no further unless the assignment grid is the current one, even if the page exists.
  if (pagina == nullptr || marco_.RejillaActual != &pagina->DBGridAsig()) return;
  zel::FilterDialog& dialogo = pagina->wwFilterDialogAsig();
  dialogo.setWindowTitle(
      zel::cp1252::toUnicode(zel::Traducir("SFiltrarAsig", "Filtrar asignaturas")));
  // The fields under the grid's titles, in the language they are in now.
  dialogo.SetColumns(pagina->DBGridAsig().Columns());
  dialogo.exec();
  // The result of exec is not looked at: whatever criteria the dialog holds when it closes decide
  // between filter on and filter off.
  const bool activo = dialogo.Criteria().count() > 0;
  const std::string aviso = activo ? zel::Traducir("SFiltAct", "Filtro activado")
                                   : zel::Traducir("SFiltDesAct", "Filtro desactivado");
  if (QAbstractButton* boton = pagina->DBGridAsigIButton()) {
    boton->setToolTip(zel::cp1252::toUnicode(aviso));
    boton->setEnabled(activo);
  }
  if (activo) {
    // The filter boxes give way to the dialog's criteria: the two never
    // apply together.
    for (QComboBox* caja : pagina->Draw3D8()->findChildren<QComboBox*>()) {
      // Signals are blocked so that emptying each box does not set off its own filtering before
      // the dialog's criteria are applied.
      const QSignalBlocker quieta(caja);
      caja->setEditText({});
    }
    dialogo.Apply();
  }
  // The panel with the filter boxes is hidden while the dialog's criteria apply and comes back
  // once there are none.
  pagina->Draw3D8()->setVisible(!activo);
  zel::screen().message(aviso, zel::TituloAtencion, zel::Buttons::Ok, zel::Icon::Warning);
  // The set of rows may have changed, so they are renumbered first and the refresh then shows the
  // new numbers.
  zel::Renumerar();
  Refrescar();
}

void ComandosMarcoDatos::MBuscarClick() {
  MostrarFormBuscar(marco_);
  BuscarEnTabla(marco_);
}

// ---- shortcuts -----------------------------------------------------------------------

bool ComandosMarcoDatos::eventFilter(QObject* objeto, QEvent* evento) {
  // This runs for every event of the application, so the cheap type tests come first and the
  // search for actions is reached only for a key pressed inside the frame.
  if (evento->type() == QEvent::ContextMenu) return MenuDesdeEditor(objeto, evento);
  if (evento->type() != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(objeto);
  QWidget* principal = marco_.Principal();
  if (widget == nullptr || principal == nullptr || !marco_.isAncestorOf(widget)) return false;
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  const QKeySequence secuencia(tecla->keyCombination());
  // Returning true keeps the event from the cell editor, which would otherwise claim the key as
  // text editing. With MCortar enabled, Ctrl+X in an editor cuts the row; with it disabled, the
  // event passes and the editor cuts its own text.
  for (const char* nombre : kAtajosFilas)
    for (QAction* accion : principal->findChildren<QAction*>(nombre))
      if (accion->isEnabled() && accion->shortcut() == secuencia)
        return true;  // left unaccepted: the menu's shortcut runs the command
  return false;
}

// Gives a cell editor the menu of its grid. It climbs from the clicked widget's parent to the
// nearest grid and emits that grid's own menu request, so the handler connected there serves both
// cases.
bool ComandosMarcoDatos::MenuDesdeEditor(QObject* objeto, QEvent* evento) {
  auto* widget = qobject_cast<QWidget*>(objeto);
  if (widget == nullptr || !marco_.isAncestorOf(widget)) return false;
  zel::Grid* rejilla = nullptr;
  for (QWidget* w = widget->parentWidget(); w != nullptr && rejilla == nullptr;
       w = w->parentWidget())
    rejilla = qobject_cast<zel::Grid*>(w);
  // The viewport is left out because a right click on it already produces the grid's request.
  // Grids without a custom menu keep the editor's own.
  if (rejilla == nullptr || widget == rejilla->viewport() ||
      rejilla->contextMenuPolicy() != Qt::CustomContextMenu)
    return false;
  // The signal carries viewport coordinates, while the event was given in those of the editor, so
  // the position is converted by way of the screen.
  const QPoint global = static_cast<QContextMenuEvent*>(evento)->globalPos();
  emit rejilla->customContextMenuRequested(rejilla->viewport()->mapFromGlobal(global));
  // Stops the event here, so the editor does not open a second menu of its own.
  return true;
}

// May be called repeatedly for one frame: a second object would connect every menu item again and
// run each command twice. The frame owns the new object, so callers must not delete the reference
// they get.
ComandosMarcoDatos& InstalarComandosEdicion(TMarcoDatos& marco) {
  if (ComandosMarcoDatos* existentes = ComandosEdicionDe(marco)) return *existentes;
  return *new ComandosMarcoDatos(marco);
}

ComandosMarcoDatos* ComandosEdicionDe(const TMarcoDatos& marco) {
  // Looks only among the frame's direct children, where the constructor places the object, and
  // gives null before installation.
  return marco.findChild<ComandosMarcoDatos*>("ComandosMarcoDatos", Qt::FindDirectChildrenOnly);
}
