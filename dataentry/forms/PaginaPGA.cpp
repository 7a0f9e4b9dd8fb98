/*
 * Builds the cross-table page and keeps its table and edit strip in step with the selection held
 * in PGA(). The constructor creates buttons, strip and table; Mostrar then resets the axes, fills
 * the combos and calls ConstruirTablaPGA, which refills the matrix and ends in
 * OvcTablePGAActiveCellChanged. That method loads or empties the strip, sets the cell commands and
 * puts the view's current index back on the selection. The selection counts rows and columns from
 * 1, the Qt model from 0. Texts of the lines are cp1252 and pass through Pantalla before a widget
 * shows them.
 */
#include "dataentry/forms/PaginaPGA.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "dataentry/CuadroPGA.h"
#include "dataentry/EstadoMarco.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MenusMarcoDatos.h"
#include "dataentry/forms/PanelPrefMarco.h"
#include "dataentry/forms/TablaPGA.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "platform/core/Cp1252.h"
#include "storage/ModuloDatos.h"

using zel::PaginaMarco;
using zel::PGA;
using zel::SIN_VALOR;

namespace {

// Entry i belongs to the i-th button of each axis, so 'G' at 1 goes with "Grupos". A new order
// here needs the same order in the arrays of CrearBotones.
constexpr char kClases[3] = {'P', 'G', 'A'};
// Abbreviations keep their ten characters everywhere on the strip.
constexpr int kLargoAbrev = 10;

QString Pantalla(const std::string& cp1252) { return zel::cp1252::toUnicode(cp1252); }

QToolButton* CrearBoton(QWidget* padre, const char* nombre, const char* texto, bool marcable) {
  auto* boton = new QToolButton(padre);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setText(QString::fromLatin1(texto));
  boton->setCheckable(marcable);
  boton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return boton;
}

// The abbreviations of a list table in its order.
QStringList AbreviaturasDe(zel::dbf::Cursor& tabla) {
  // A closed table gives an empty list, which leaves its combo without entries.
  QStringList abreviaturas;
  if (!tabla.isOpen()) return abreviaturas;
  // The walk moves the table's own current row, so the bookmark is taken first and restored after
  // the loop, before the controls are enabled again.
  tabla.disableControls();
  const zel::dbf::Bookmark actual = tabla.bookmark();
  for (tabla.first(); !tabla.eof(); tabla.next())
    abreviaturas << Pantalla(tabla.fieldAsString("ABREV"));
  tabla.gotoBookmark(actual);
  tabla.enableControls();
  return abreviaturas;
}

}  // namespace

TPaginaPGA::TPaginaPGA(TMarcoDatos& marco) : PaginaEnchufada(&marco), marco_(marco) {
  setObjectName("PaginaPGA");
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(2, 2, 2, 2);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(CrearBotones());
  // The strip's controls get this page as event filter before tabla_ exists, which is why
  // eventFilter tests tabla_ for null.
  arriba->addWidget(CrearTira(), 1);
  capa->addLayout(arriba);

  modelo_ = new TablaPGA(this);
  tabla_ = new QTableView(this);
  tabla_->setObjectName("OvcTablePGA");
  tabla_->setModel(modelo_);
  // The view keeps no selection of its own: the chosen cell lives in PGA() and the view only
  // carries a current index.
  tabla_->setSelectionMode(QAbstractItemView::NoSelection);
  tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Mouse events of a scroll area arrive at its viewport, so the filter has to sit there and not
  // on the table.
  tabla_->viewport()->installEventFilter(this);
  capa->addWidget(tabla_, 1);
  connect(tabla_, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
    // For a scroll area the requested point is in viewport coordinates, hence the mapping from the
    // viewport.
    if (QMenu* menu = marco_.PopupMenu2()) menu->exec(tabla_->viewport()->mapToGlobal(punto));
  });
  // setModel gives the view a new selection model, so this connection must come after it.
  connect(tabla_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& actual) {
            // An invalid index has row and column -1, which would ask for cell 0, 0.
            if (actual.isValid())
              OvcTablePGAActiveCellChanged(actual.row() + 1, actual.column() + 1);
          });
}

QWidget* TPaginaPGA::CrearBotones() {
  auto* panel = new QWidget(this);
  auto* rejilla = new QGridLayout(panel);
  rejilla->setContentsMargins(0, 0, 0, 0);
  auto* enFilas = new QLabel(QStringLiteral("En Filas"), panel);
  enFilas->setObjectName("LEnFilas");
  auto* enColumnas = new QLabel(QStringLiteral("En Columnas"), panel);
  enColumnas->setObjectName("LEnColumnas");
  rejilla->addWidget(enFilas, 0, 0, 1, 3);
  rejilla->addWidget(enColumnas, 2, 0, 1, 3);
  const char* filas[3] = {"BProfFilas", "BGrupFilas", "BAsigFilas"};
  const char* columnas[3] = {"BProfColum", "BGrupColum", "BAsigColum"};
  const char* textos[3] = {"Profes.", "Grupos", "Asig."};
  // One exclusive group per axis: pressing a row button releases the other row buttons and leaves
  // the column buttons alone. The ids i + 1 are the tags 1 to 3 that the click handlers receive.
  auto* grupoFilas = new QButtonGroup(panel);
  auto* grupoColumnas = new QButtonGroup(panel);
  for (int i = 0; i < 3; ++i) {
    botonesFilas_[static_cast<std::size_t>(i)] = CrearBoton(panel, filas[i], textos[i], true);
    botonesColumnas_[static_cast<std::size_t>(i)] = CrearBoton(panel, columnas[i], textos[i], true);
    grupoFilas->addButton(botonesFilas_[static_cast<std::size_t>(i)], i + 1);
    grupoColumnas->addButton(botonesColumnas_[static_cast<std::size_t>(i)], i + 1);
    rejilla->addWidget(botonesFilas_[static_cast<std::size_t>(i)], 1, i);
    rejilla->addWidget(botonesColumnas_[static_cast<std::size_t>(i)], 3, i);
  }
  // idClicked follows a user's click and not setChecked, so PulsarEjes can set the buttons without
  // starting these handlers.
  connect(grupoFilas, &QButtonGroup::idClicked, this, &TPaginaPGA::BFilasPGAClick);
  connect(grupoColumnas, &QButtonGroup::idClicked, this, &TPaginaPGA::BColumPGAClick);
  QToolButton* otra = CrearBoton(panel, "BOtraAsig", "&Otra Asig.", false);
  otra->setToolTip(QStringLiteral("Editar otra asignatura de la misma celda."));
  QToolButton* nueva = CrearBoton(panel, "BNuevaAsig", "&Nueva Asig.", false);
  nueva->setToolTip(QStringLiteral("Editar nueva asignatura en la misma celda."));
  rejilla->addWidget(otra, 4, 0, 1, 3);
  rejilla->addWidget(nueva, 5, 0, 1, 3);
  connect(otra, &QToolButton::clicked, this, &TPaginaPGA::BOtraAsigClick);
  connect(nueva, &QToolButton::clicked, this, &TPaginaPGA::BNuevaAsigClick);
  // PulsarEjes dereferences all six axis buttons, so it can run only after the loop has created
  // them.
  PulsarEjes();
  return panel;
}

QComboBox* TPaginaPGA::CrearCombo(const char* nombre, bool editable) {
  auto* combo = new QComboBox(this);
  combo->setObjectName(QString::fromLatin1(nombre));
  combo->setEditable(editable);
  // A combo that is not editable has no line edit, so the limit applies to the editable ones only.
  if (editable) combo->lineEdit()->setMaxLength(kLargoAbrev);
  // Typed text stays in the edit field and is not added to the list when Enter is pressed.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->installEventFilter(this);
  return combo;
}

QLineEdit* TPaginaPGA::CrearEdicion(const char* nombre, int longitud) {
  auto* edicion = new QLineEdit(this);
  edicion->setObjectName(QString::fromLatin1(nombre));
  if (longitud > 0) edicion->setMaxLength(longitud);
  edicion->installEventFilter(this);
  return edicion;
}

QWidget* TPaginaPGA::CrearTira() {
  auto* panel = new QWidget(this);
  auto* rejilla = new QGridLayout(panel);
  rejilla->setContentsMargins(0, 0, 0, 0);
  comboAsig_ = CrearCombo("wwDBLookupComboDlgAsig2", true);
  comboProf_ = CrearCombo("wwDBLookupComboDlgProf2", true);
  comboGrup_ = CrearCombo("wwDBLookupComboDlgGrup2", true);
  comboAula_ = CrearCombo("wwDBLookupComboDlgAulas2", true);
  comboActiv_ = CrearCombo("wwDBLookupComboDlgNomActiv2", true);
  comboTipo_ = CrearCombo("wwDBComboTipoHora2", false);
  comboTipo_->addItems({" ", "G", "B"});
  comboNivel_ = CrearCombo("wwDBComboBoxNivelCon2", false);
  // The blank comes first, so the index of a level equals its number: "3" is item 3 and the blank
  // is item 0.
  comboNivel_->addItem(" ");
  for (int i = 1; i <= 9; ++i) comboNivel_->addItem(QString::number(i));
  edNAlum_ = CrearEdicion("EdNAlum", 6);
  edEdificio_ = CrearEdicion("EdEdificio", 1);
  edNHoras_ = CrearEdicion("EdNHoras", 3);
  edSesion_ = CrearEdicion("EdSesion", 14);
  edNCon_ = CrearEdicion("EdNCon", 6);
  edNConFlex_ = CrearEdicion("EdNConFlex", 6);
  edSesicon_ = CrearEdicion("EdSesicon", 14);
  const std::pair<const char*, QWidget*> controles[] = {
      {"Asignatura:", comboAsig_}, {"Profesor:", comboProf_},
      {"Grupo:", comboGrup_},      {"Aula:", comboAula_},
      {"Actividad", comboActiv_},  {"N\xBA Al.", edNAlum_},
      {"Edif.", edEdificio_},      {"N\xBA Horas", edNHoras_},
      {"Sesiones", edSesion_},     {"Tipo", comboTipo_},
      {"N. Con.", edNCon_},        {"N ConFlex", edNConFlex_},
      {"Nivel Con", comboNivel_},  {"Sesiones conectadas", edSesicon_}};
  int i = 0;
  for (const auto& [etiqueta, control] : controles) {
    // Seven controls to a band, each band taking a row of labels and a row of controls. "Tipo" is
    // i = 9: 9 / 7 * 2 gives label row 2, 9 % 7 gives column 2, and its combo goes in row 3.
    const int fila = (i / 7) * 2;
    const int columna = i % 7;
    // Named after its control, so the language file can reach it.
    auto* titulo = new QLabel(QString::fromLatin1(etiqueta), panel);
    titulo->setObjectName(QStringLiteral("L") + control->objectName());
    rejilla->addWidget(titulo, fila, columna);
    // The control was created as a child of the page; adding it to the layout moves it under the
    // panel.
    rejilla->addWidget(control, fila + 1, columna);
    ++i;
  }
  return panel;
}

void TPaginaPGA::LlenarCombos() {
  if (zel::DataMod == nullptr) return;
  zel::TDataMod& d = *zel::DataMod;
  // Subject and activity are both chosen from the subject-name list.
  const std::pair<QComboBox*, zel::dbf::Cursor*> combos[] = {{comboAsig_, &d.TablaNomAsgList},
                                                             {comboProf_, &d.TablaProfList},
                                                             {comboGrup_, &d.TablaGrupList},
                                                             {comboAula_, &d.TablaAulaList},
                                                             {comboActiv_, &d.TablaNomAsgList}};
  for (const auto& [combo, tabla] : combos) {
    const QSignalBlocker bloqueo(combo);
    combo->clear();
    combo->addItems(AbreviaturasDe(*tabla));
    // Adding items to an empty combo makes the first one current; -1 leaves the edit text blank
    // instead.
    combo->setCurrentIndex(-1);
  }
}

QComboBox* TPaginaPGA::ComboDeClase(char tipo) const {
  if (tipo == 'P') return comboProf_;
  if (tipo == 'G') return comboGrup_;
  // Any letter other than 'P' or 'G' falls through to the subject combo.
  return comboAsig_;
}

// The checked button of an exclusive group ignores setChecked(false); it is released when the
// axis's own button receives true. This also brings back the right button after a refused click.
void TPaginaPGA::PulsarEjes() {
  const zel::EstadoPGA& e = PGA();
  for (int i = 0; i < 3; ++i) {
    botonesFilas_[static_cast<std::size_t>(i)]->setChecked(kClases[i] == e.EjeFilasPGA);
    botonesColumnas_[static_cast<std::size_t>(i)]->setChecked(kClases[i] == e.EjeColumnasPGA);
  }
}

void TPaginaPGA::Mostrar() {
  zel::Marco().TablaActual = nullptr;
  zel::Marco().TablaMaestra = nullptr;
  marco_.RejillaActual = nullptr;
  marco_.EntidadesPagina = nullptr;
  DesactivarEdicion(marco_, marco_.Principal());
  PGA().EjeFilasPGA = 'P';
  PGA().EjeColumnasPGA = 'G';
  PulsarEjes();
  // The order matters from here: the axes are built for the kinds just set, and LlenarCombos
  // blanks the combos, so it must run before ConstruirTablaPGA, whose last step loads the strip.
  zel::ConstruirEjesPGA();
  LlenarCombos();
  ConstruirTablaPGA();
  // The first press and release over the grid after showing the page are ignored; the release
  // clears the flag.
  PGA().IgnorarClicPGA = 1;
}

void TPaginaPGA::ConstruirTablaPGA() {
  const zel::EstadoPGA& e = PGA();
  // The row and the column already fix two of the three entities, so only the combo of the third
  // kind stays open to edits. With 'P' on the rows and 'G' on the columns that is comboAsig_.
  for (char tipo : kClases) ComboDeClase(tipo)->setEnabled(true);
  ComboDeClase(e.EjeFilasPGA)->setEnabled(false);
  ComboDeClase(e.EjeColumnasPGA)->setEnabled(false);
  zel::LlenarMatrizPGA();
  // This text was typed for the third kind of the former axes and may name nothing of the new one.
  std::fill(std::begin(PGA().TextoCeldaVaciaPGA), std::end(PGA().TextoCeldaVaciaPGA), '\0');
  modelo_->Reconstruir();
  const int ancho = QFontMetrics(tabla_->font()).horizontalAdvance(QStringLiteral("OOOOOOOO"));
  tabla_->horizontalHeader()->setDefaultSectionSize(ancho);
  tabla_->verticalHeader()->setFixedWidth(ancho);
  const QModelIndex actual = tabla_->currentIndex();
  // The former cell is kept if the new axes still reach it, otherwise that coordinate returns to
  // 1. A current index at row 29 gives fila 30, and with 12 rows it becomes 1.
  int fila = actual.isValid() ? actual.row() + 1 : 1;
  int columna = actual.isValid() ? actual.column() + 1 : 1;
  if (fila > zel::FilasPGA()) fila = 1;
  if (columna > zel::ColumnasPGA()) columna = 1;
  // The selection is stored before the call because OvcTablePGAActiveCellChanged reads it back to
  // place the current index.
  PGA().FilaSeleccionPGA = fila;
  PGA().ColumnaSeleccionPGA = columna;
  OvcTablePGAActiveCellChanged(fila, columna);
}

void TPaginaPGA::VaciarTira() {
  const zel::EstadoPGA& e = PGA();
  for (QComboBox* combo : {comboAsig_, comboProf_, comboGrup_, comboAula_, comboActiv_})
    combo->setEditText(QString());
  for (QLineEdit* edicion :
       {edNAlum_, edNHoras_, edEdificio_, edSesion_, edNCon_, edNConFlex_, edSesicon_})
    edicion->clear();
  comboTipo_->setCurrentIndex(-1);
  comboNivel_->setCurrentIndex(-1);
  // Entities from INDETERMINADO upwards leave the combo blank.
  const auto poner = [](QComboBox* combo, char tipo, int posicion) {
    if (zel::EntidadEjePGA(tipo, posicion) < zel::INDETERMINADO)
      combo->setEditText(Pantalla(zel::AbrevEjePGA(tipo, posicion)));
  };
  // An empty cell still shows whose row and column it is. The stored selection is used, not the
  // cell passed to OvcTablePGAActiveCellChanged.
  poner(ComboDeClase(e.EjeColumnasPGA), e.EjeColumnasPGA, e.ColumnaSeleccionPGA);
  poner(ComboDeClase(e.EjeFilasPGA), e.EjeFilasPGA, e.FilaSeleccionPGA);
}

void TPaginaPGA::CargarTira(int linea) {
  const zel::LineaAsig& l = zel::Lineas[linea];
  const zel::TiraPGA tira = zel::LeerTiraPGA(l);
  comboAsig_->setEditText(Pantalla(l.ASIG));
  comboProf_->setEditText(Pantalla(l.PROF));
  comboGrup_->setEditText(Pantalla(l.GRUP));
  comboAula_->setEditText(Pantalla(tira.aula));
  comboActiv_->setEditText(Pantalla(tira.activ));
  edNAlum_->setText(Pantalla(tira.nalum));
  edNHoras_->setText(Pantalla(tira.nhoras));
  edSesion_->setText(Pantalla(tira.sesion));
  // The field holds one character, so a blank left in it would stop the planner from typing a
  // letter.
  edEdificio_->setText(Pantalla(tira.edificio).trimmed());
  comboTipo_->setCurrentIndex(comboTipo_->findText(Pantalla(tira.tipo)));
  edNCon_->setText(Pantalla(tira.ncon));
  edNConFlex_->setText(Pantalla(tira.nconflex));
  const int nivel = comboNivel_->findText(Pantalla(tira.nivelcon));
  // "3" is found at index 3; an empty level is not in the list and takes the blank item 0; other
  // text, such as "12", gives -1.
  comboNivel_->setCurrentIndex(nivel >= 0 ? nivel : (tira.nivelcon.empty() ? 0 : -1));
  if (nivel < 0 && !tira.nivelcon.empty()) comboNivel_->setEditText(Pantalla(tira.nivelcon));
  edSesicon_->setText(Pantalla(tira.sesicon));
}

void TPaginaPGA::HabilitarComandosCelda(bool habilitados) {
  // MPegar is left out because pasting depends on an earlier cut or copy, not on the cell having a
  // line; Cortar and Copiar enable it.
  for (const char* nombre : {"MCortar", "MCopiar", "MBorrar", "MEnviaraDepart"})
    HabilitarEdicion(marco_, marco_.Principal(), QString::fromLatin1(nombre), habilitados);
}

void TPaginaPGA::OvcTablePGAActiveCellChanged(int fila, int columna) {
  if (fila < 1 || columna < 1) return;
  const int linea = zel::CeldaPGA(fila, columna);
  if (linea == SIN_VALOR) {
    VaciarTira();
  } else {
    CargarTira(linea);
  }
  HabilitarComandosCelda(linea != SIN_VALOR);
  ActualizarPref(marco_);
  const zel::EstadoPGA& e = PGA();
  const QModelIndex seleccion = modelo_->index(e.FilaSeleccionPGA - 1, e.ColumnaSeleccionPGA - 1);
  {
    // This method is connected to currentChanged, so moving the index with signals on would call
    // it again. The view misses the signal too, hence the full repaint below.
    const QSignalBlocker bloqueo(tabla_->selectionModel());
    tabla_->selectionModel()->setCurrentIndex(seleccion, QItemSelectionModel::NoUpdate);
  }
  Repintar();
}

void TPaginaPGA::Repintar() {
  modelo_->Repintar();
  tabla_->viewport()->update();
}
