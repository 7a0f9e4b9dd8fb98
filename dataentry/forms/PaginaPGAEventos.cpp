// The planner's actions on the cross-table page: the axis buttons, the two
// cell buttons, the edit strip, the press and release over the grid and the
// clipboard commands.

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include "dataentry/CuadroPGA.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MenusMarcoDatos.h"
#include "dataentry/forms/PaginaPGA.h"
#include "dataentry/forms/TablaPGA.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "platform/core/Cp1252.h"
#include "storage/ModuloDatos.h"

using zel::PGA;
using zel::SIN_VALOR;

namespace {

// Indexed by tag - 1, so tag 2 is 'G'. It must follow the ids given to the buttons in
// CrearBotones.
constexpr char kClases[3] = {'P', 'G', 'A'};

// Widget text goes back to cp1252 here, as the model's lines and searches expect it.
std::string Bytes(const QString& texto) { return zel::cp1252::fromUnicode(texto); }

// Whether an abbreviation names an entity of a kind (the teacher "*" too).
bool NombraEntidad(char tipo, const std::string& abrev) {
  // An empty text names nobody and is turned away before any search.
  if (abrev.empty()) return false;
  if (tipo == 'P') return zel::BuscaEntidad(zel::Profes, abrev.c_str(), -1) != SIN_VALOR;
  if (tipo == 'G') return zel::BuscaEntidad(zel::Grupos, abrev.c_str(), -1) != SIN_VALOR;
  return zel::BuscaNomAsig(abrev.c_str(), -1) != SIN_VALOR;
}

QString TextoDe(QWidget* control) {
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
  if (auto* edicion = qobject_cast<QLineEdit*>(control)) return edicion->text();
  return {};
}

}  // namespace

void TPaginaPGA::BFilasPGAClick(int tag) {
  // Both axes can't show the same kind. With 'G' on the columns, pressing "Grupos" for the rows
  // (tag 2) changes nothing.
  if (tag >= 1 && tag <= 3 && kClases[tag - 1] != PGA().EjeColumnasPGA)
    PGA().EjeFilasPGA = kClases[tag - 1];
  // The click has already checked the pressed button, so after a refused change this puts the
  // check back on the axis in force.
  PulsarEjes();
  ConstruirTablaPGA();
}

void TPaginaPGA::BColumPGAClick(int tag) {
  // The same guard as for the rows, compared with the row axis.
  if (tag >= 1 && tag <= 3 && kClases[tag - 1] != PGA().EjeFilasPGA)
    PGA().EjeColumnasPGA = kClases[tag - 1];
  PulsarEjes();
  ConstruirTablaPGA();
}

void TPaginaPGA::BOtraAsigClick() {
  const zel::EstadoPGA& e = PGA();
  zel::SiguienteAsigPGA(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA);
  OvcTablePGAActiveCellChanged(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA);
}

void TPaginaPGA::BNuevaAsigClick() {
  const zel::EstadoPGA& e = PGA();
  // A cell that is already empty is left alone, so what was typed in the strip for it is not
  // wiped.
  if (zel::CeldaPGA(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA) == SIN_VALOR) return;
  zel::PonerCeldaPGA(SIN_VALOR, e.FilaSeleccionPGA, e.ColumnaSeleccionPGA);
  OvcTablePGAActiveCellChanged(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA);
}

bool TPaginaPGA::eventFilter(QObject* objeto, QEvent* evento) {
  if (tabla_ != nullptr && objeto == tabla_->viewport()) {
    const QEvent::Type tipo = evento->type();
    // Qt sends the second press of a double click as this event, so it starts no drag. The release
    // that follows still reaches OvcTablePGAMouseUp, which finds no drag under way.
    if (tipo == QEvent::MouseButtonDblClick) return true;
    // Moves, painting and the rest go on to the view; presses and releases are consumed below, so
    // the view's own mouse handling never moves the current index.
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonRelease) return false;
    auto* raton = static_cast<QMouseEvent*>(evento);
    // Only the left button selects and drags; the right one opens the
    // pop-up menu on the selection and must not move the grid's active cell.
    if (raton->button() != Qt::LeftButton) return true;
    if (tipo == QEvent::MouseButtonPress)
      OvcTablePGAMouseDown(raton->position().toPoint());
    else
      OvcTablePGAMouseUp(raton->position().toPoint());
    return true;
  }
  auto* control = qobject_cast<QWidget*>(objeto);
  if (control == nullptr) return false;
  // Losing the focus to a pop-up, such as the combo's own list, is not an exit: the planner is
  // still editing that control.
  if (evento->type() == QEvent::FocusIn) {
    EditValoresPGAEnter(control);
  } else if (evento->type() == QEvent::FocusOut &&
             static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason) {
    // The room combo is not among these: it is left like the plain fields.
    const bool busqueda = control == comboAsig_ || control == comboProf_ || control == comboGrup_ ||
                          control == comboActiv_;
    if (busqueda)
      wwDBLookupComboDlgPGAExit(control);
    else
      EditValoresPGAExit(control);
  }
  // The control must still handle its own focus event.
  return false;
}

void TPaginaPGA::EditValoresPGAEnter(QWidget* control) {
  // The next press and release over the grid will only end the edit in the strip, without
  // selecting or dragging.
  PGA().IgnorarClicPGA = 1;
  textoAlEntrar_ = TextoDe(control);
}

void TPaginaPGA::MarcarModificado(QWidget* control) {
  // The flags are only raised here; going back to the earlier text does not lower them.
  if (TextoDe(control) != textoAlEntrar_) zel::DatosModificados = zel::RegistrosModificados = 1;
}

void TPaginaPGA::wwDBLookupComboDlgPGAExit(QWidget* control) {
  MarcarModificado(control);
  zel::EstadoPGA& e = PGA();
  const char tercera = zel::TerceraClasePGA();
  // The text comes from the combo of the third kind whichever control was left, so leaving the
  // activity combo stores it again.
  const std::string texto = Bytes(ComboDeClase(tercera)->currentText());
  const int linea = zel::CeldaPGA(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA);
  if (linea == SIN_VALOR) {
    // Only an entity of the third kind makes a new line of an empty cell.
    if (NombraEntidad(tercera, texto)) zel::CopiaTexto(e.TextoCeldaVaciaPGA, texto);
  } else {
    // OvcTablePGADoneEdit passes on the strip without subject, teacher or group, so the third
    // entity has to be stored before that call.
    zel::CopiaTexto(zel::TextoClasePGA(zel::Lineas[linea], tercera), sizeof zel::LineaAsig{}.ASIG,
                    texto);
  }
  OvcTablePGADoneEdit();
}

void TPaginaPGA::EditValoresPGAExit(QWidget* control) {
  OvcTablePGADoneEdit();
  MarcarModificado(control);
}

void TPaginaPGA::OvcTablePGADoneEdit() {
  const zel::EstadoPGA& e = PGA();
  // Read before TerminarEdicionPGA, which can give an empty cell its line. Comparing both states
  // tells when the cell commands have to be enabled.
  const bool vacia = zel::CeldaPGA(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA) == SIN_VALOR;
  zel::TiraPGA tira;
  tira.aula = Bytes(comboAula_->currentText());
  tira.activ = Bytes(comboActiv_->currentText());
  tira.nalum = Bytes(edNAlum_->text());
  tira.nhoras = Bytes(edNHoras_->text());
  tira.sesion = Bytes(edSesion_->text());
  tira.tipo = Bytes(comboTipo_->currentText());
  tira.edificio = Bytes(edEdificio_->text());
  tira.ncon = Bytes(edNCon_->text());
  tira.nconflex = Bytes(edNConFlex_->text());
  tira.nivelcon = Bytes(comboNivel_->currentText());
  tira.sesicon = Bytes(edSesicon_->text());
  const int linea = zel::TerminarEdicionPGA(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA, tira);
  if (vacia && linea != SIN_VALOR) HabilitarComandosCelda(true);
  Repintar();
}

void TPaginaPGA::OvcTablePGAMouseDown(const QPoint& punto) {
  zel::EstadoPGA& e = PGA();
  if (e.IgnorarClicPGA != 0) return;
  const QModelIndex celda = tabla_->indexAt(punto);
  if (!celda.isValid()) return;
  // Origin and selection start on the same cell; the release moves the selection and needs the
  // origin to know which line to carry.
  e.FilaSeleccionPGA = e.FilaOrigenPGA = celda.row() + 1;
  e.ColumnaSeleccionPGA = e.ColumnaOrigenPGA = celda.column() + 1;
  e.ArrastrandoPGA = 0;
  tabla_->setFocus(Qt::MouseFocusReason);
  // Only a cell with a line can be dragged; a press on an empty one just selects it.
  if (zel::CeldaPGA(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA) != SIN_VALOR) {
    e.ArrastrandoPGA = 1;
    tabla_->viewport()->setCursor(Qt::DragMoveCursor);
  }
  OvcTablePGAActiveCellChanged(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA);
}

void TPaginaPGA::OvcTablePGAMouseUp(const QPoint& punto) {
  zel::EstadoPGA& e = PGA();
  zel::DatosModificados = 1;
  if (e.IgnorarClicPGA != 0) {
    // The flag is cleared on the release and not on the press, so both halves of the ignored click
    // are skipped.
    e.IgnorarClicPGA = 0;
    return;
  }
  if (e.ArrastrandoPGA == 0) return;
  // The drag ends before the target is checked, so a release outside the cells also restores the
  // cursor and leaves the selection on the origin.
  e.ArrastrandoPGA = 0;
  tabla_->viewport()->unsetCursor();
  const QModelIndex celda = tabla_->indexAt(punto);
  if (!celda.isValid()) return;
  e.FilaSeleccionPGA = celda.row() + 1;
  e.ColumnaSeleccionPGA = celda.column() + 1;
  if (zel::MoverLineaPGA(e.FilaOrigenPGA, e.ColumnaOrigenPGA, e.FilaSeleccionPGA,
                         e.ColumnaSeleccionPGA))
    OvcTablePGAActiveCellChanged(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA);
}

void TPaginaPGA::Cortar() {
  const zel::EstadoPGA& e = PGA();
  // If nothing was cut, neither the strip nor MPegar changes.
  if (!zel::CortarPGA(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA)) return;
  OvcTablePGAActiveCellChanged(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA);
  HabilitarEdicion(marco_, marco_.Principal(), QStringLiteral("MPegar"), true);
}

void TPaginaPGA::Copiar() {
  const zel::EstadoPGA& e = PGA();
  // Copying leaves the cell as it was, so the strip needs no reload.
  if (!zel::CopiarPGA(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA)) return;
  HabilitarEdicion(marco_, marco_.Principal(), QStringLiteral("MPegar"), true);
}

void TPaginaPGA::Pegar() {
  const zel::EstadoPGA& e = PGA();
  // The strip still shows the cell as it was before the paste, so a successful one reloads it.
  if (zel::PegarPGA(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA))
    OvcTablePGAActiveCellChanged(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA);
}

void TPaginaPGA::BorrarCeldas() {
  const zel::EstadoPGA& e = PGA();
  // Deleting reloads the strip as cutting does, but leaves MPegar as it stands.
  if (zel::BorrarPGA(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA))
    OvcTablePGAActiveCellChanged(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA);
}

TPaginaPGA* PaginaPGAActual(const TMarcoDatos& marco) {
  if (marco.PaginaActual() != zel::PaginaMarco::PGA) return nullptr;
  // qobject_cast passes a null page through and gives null for a page of another class, so callers
  // must test the result.
  return qobject_cast<TPaginaPGA*>(marco.Pagina(zel::PaginaMarco::PGA));
}

void EnchufarPaginaPGA(TMarcoDatos& marco) {
  marco.EnchufarPagina(zel::PaginaMarco::PGA, new TPaginaPGA(marco));
}
