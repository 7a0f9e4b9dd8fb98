/*
 * Builds the modal dialog that creates groups from a template of subjects. The state lives in
 * nucleo_, which must be opened before the widgets are built; handlers hand it a text or a row and
 * then refill the view with MostrarListas or MostrarGrupos. The subjects chosen for the group are
 * rows of TablaAsigTemp, which the grid edits through fuente_. Shift, level, course and letter
 * together give the abbreviation, and a change of it loads the lists again.
 */
#include "dataentry/forms/FormAnadirGrupo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dataentry/ReglasRejilla.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/widgets/ControlesNombrados.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/MaskedTextDelegate.h"
#include "platform/widgets/Navigator.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/ModuloDatos.h"

namespace {

// Same pair of conversions for this form: Pantalla for text going to a widget, Bytes for text
// going to nucleo_.
QString Pantalla(const std::string& cp1252) { return zel::cp1252::toUnicode(cp1252); }
std::string Bytes(const QString& texto) { return zel::cp1252::fromUnicode(texto); }

// Makes an empty read-only table that selects one whole row at a time, so its current row stands
// for the chosen entry.
QTableWidget* Tabla(const char* nombre, int columnas, QWidget* padre) {
  auto* tabla = new QTableWidget(0, columnas, padre);
  tabla->setObjectName(nombre);
  tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabla->setSelectionMode(QAbstractItemView::SingleSelection);
  tabla->verticalHeader()->hide();
  return tabla;
}

}  // namespace

TFormAnadirGrupo::TFormAnadirGrupo(QWidget* principal) : QDialog(principal) {
  setObjectName("FormAnadirGrupo");
  setWindowTitle(
      Pantalla("A\xF1"
               "adir grupo"));
  setProperty("HelpContext", 4003);
  // Comes before the widgets because CrearCabecera already asks nucleo_ for the templates and the
  // chosen one.
  abierto_ = nucleo_.Abrir();
  fuente_ = std::make_unique<zel::DataSource>(zel::DataMod->TablaAsigTemp);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(CrearCabecera());
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(CrearListas(), 3);
  cuerpo->addWidget(CrearGrupos(), 2);
  raiz->addLayout(cuerpo, 1);
  resize(1180, 620);
  // When opening failed the widgets exist but stay unfilled, and Ejecutar shows a message in place
  // of the dialog.
  if (!abierto_) return;
  LlenarNivCurs();
  TraducirColumnasGrupo();
  MostrarListas();
  MostrarGrupos();
}

// The base class would delete the grid as a child widget only after the member fuente_ is gone, so
// it is deleted by hand here.
TFormAnadirGrupo::~TFormAnadirGrupo() {
  // The grid goes before the source it shows.
  delete rejilla_;
}

QWidget* TFormAnadirGrupo::CrearCabecera() {
  auto* cabecera = new QWidget(this);
  auto* rejilla = new QGridLayout(cabecera);
  plantillas_ = new QComboBox(cabecera);
  plantillas_->setObjectName("cbPlantillas");
  // The templates and the current choice go in before the connection. Otherwise cbPlantillasChange
  // could run now and reach optativas_ and rejilla_, which are built later and are still null.
  for (const std::string& nombre : nucleo_.Plantillas()) plantillas_->addItem(Pantalla(nombre));
  plantillas_->setCurrentText(Pantalla(nucleo_.PlantillaElegida()));
  connect(plantillas_, &QComboBox::currentTextChanged, this, &TFormAnadirGrupo::cbPlantillasChange);
  nivCur_ = new QComboBox(cabecera);
  nivCur_->setObjectName("wwDBLookupComboNivCur");
  // Can be connected while still empty, since LlenarNivCurs blocks the signals when it fills the
  // box.
  connect(nivCur_, &QComboBox::currentTextChanged, this,
          &TFormAnadirGrupo::wwDBLookupComboNivCurChange);
  nivelCurso_ = zel::EtiquetaNombrada("lnivelcur", "----", cabecera);
  zel::MarcarTextoVivo(nivelCurso_);  // the level and course chosen
  turno_ = zel::CajaNombrada("EdTurno", "", 1, cabecera);
  grupo_ = zel::CajaNombrada("EdGrupo", "", 1, cabecera);
  abrev_ = zel::CajaNombrada("EdAbrev", "", 10, cabecera);
  // Shift and letter share one handler because either one changes the abbreviation, which is built
  // from both.
  connect(turno_, &QLineEdit::textChanged, this, &TFormAnadirGrupo::EdGrupoChange);
  connect(grupo_, &QLineEdit::textChanged, this, &TFormAnadirGrupo::EdGrupoChange);
  connect(abrev_, &QLineEdit::textChanged, this, &TFormAnadirGrupo::EdAbrevChange);
  rejilla->addWidget(zel::EtiquetaNombrada("LPlantilla", "Plantilla actual:", cabecera), 0, 0);
  rejilla->addWidget(plantillas_, 0, 1);
  rejilla->addWidget(zel::EtiquetaNombrada("LNivelCurso", "Nivel/Curso:", cabecera), 0, 2);
  rejilla->addWidget(nivCur_, 0, 3);
  rejilla->addWidget(nivelCurso_, 0, 4);
  rejilla->addWidget(zel::EtiquetaNombrada("LTurno", "Turno:", cabecera), 1, 0);
  rejilla->addWidget(turno_, 1, 1);
  rejilla->addWidget(zel::EtiquetaNombrada("LGrupo", "Grupo:", cabecera), 1, 2);
  rejilla->addWidget(grupo_, 1, 3);
  rejilla->addWidget(zel::EtiquetaNombrada("LAbrev", "Abreviatura:", cabecera), 1, 4);
  rejilla->addWidget(abrev_, 1, 5);
  QLabel* explica = zel::EtiquetaNombrada(
      "LExplica",
      "1-Seleccione plantilla y Nivel/Curso      2-Escriba turno(opcional) grupo y abrev. Se "
      "mostrar\xE1n las asig optativas a la izquierda y las comunes a la derecha. Ahora puede "
      "a\xF1"
      "adir las asig. optativas. 3-Pulse crear grupo",
      cabecera);
  explica->setWordWrap(true);
  rejilla->addWidget(explica, 2, 0, 1, 6);
  return cabecera;
}

QWidget* TFormAnadirGrupo::CrearListas() {
  auto* lado = new QWidget(this);
  auto* fila = new QHBoxLayout(lado);
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(zel::EtiquetaNombrada("LOptativas", "Optativas", lado));
  optativas_ = Tabla("SGOptativas", 2, lado);
  optativas_->horizontalHeader()->hide();
  optativas_->setColumnWidth(0, 40);
  optativas_->setColumnWidth(1, 180);
  izquierda->addWidget(optativas_, 1);
  fila->addLayout(izquierda, 1);

  auto* flechas = new QVBoxLayout;
  flechas->addStretch(1);
  // Caption first, name second: each arrow's caption and component name.
  const std::pair<const char*, const char*> botones[] = {
      {">", "SBDer"}, {">>", "SBDerTodo"}, {"<", "SBIzq"}, {"<<", "SIzqTodo"}};
  // Runs parallel to botones: entry i is the action of caption i, so i = 1 joins ">>", SBDerTodo
  // and SBDerTodoClick. A new arrow needs an entry in both arrays and a higher loop limit.
  void (TFormAnadirGrupo::*acciones[])() = {
      &TFormAnadirGrupo::SBDerClick, &TFormAnadirGrupo::SBDerTodoClick,
      &TFormAnadirGrupo::SBIzqClick, &TFormAnadirGrupo::SIzqTodoClick};
  for (int i = 0; i < 4; ++i) {
    QPushButton* flecha = zel::BotonNombrado(botones[i].second, botones[i].first, lado);
    flecha->setFixedWidth(40);
    connect(flecha, &QPushButton::clicked, this, acciones[i]);
    flechas->addWidget(flecha);
  }
  flechas->addStretch(1);
  fila->addLayout(flechas);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(zel::EtiquetaNombrada("LAsigGrupo", "Asignaturas del grupo", lado));
  // The grid edits the rows of TablaAsigTemp in place, so teacher, hours and sessions can be
  // changed before the group is created.
  rejilla_ = new zel::Grid(*fuente_, lado);
  rejilla_->setObjectName("DBGridAsigGrup");
  rejilla_->SetColumns({{"ASIG", "Asig", 10},
                        {"PROF", "Prof", 10},
                        {"NHORAS", "n\xBA Horas", 6},
                        {"SESI", "Sesiones", 14}});
  // Both masks list \xBD, the half sign in code page 1252, beside the digits; the one for sessions
  // lists the full stop too.
  rejilla_->SetColumnDelegate("NHORAS", new zel::MaskedTextDelegate("*3[#,\xBD]", 3, rejilla_));
  rejilla_->SetColumnDelegate("SESI", new zel::MaskedTextDelegate("*14[#,\xBD,.]", 28, rejilla_));
  // A typed double quote enters the half mark in hours and sessions.
  rejilla_->onKeyPress = zel::FiltrarTeclaRejilla;
  derecha->addWidget(rejilla_, 1);
  auto* navegador = new zel::Navigator(*fuente_, lado);
  navegador->setObjectName("wwDBNavigator1");
  for (auto boton : {zel::Navigator::Boton::PriorPage, zel::Navigator::Boton::NextPage,
                     zel::Navigator::Boton::SetBookmark, zel::Navigator::Boton::GotoBookmark,
                     zel::Navigator::Boton::Search})
    navegador->SetVisible(boton, false);
  derecha->addWidget(navegador);
  QPushButton* crear = zel::BotonNombrado("BCrearGrupo", "3 - Crear grupo", lado);
  connect(crear, &QPushButton::clicked, this, &TFormAnadirGrupo::BCrearGrupoClick);
  derecha->addWidget(crear);
  fila->addLayout(derecha, 2);
  return lado;
}

// The column order is a contract: MostrarGrupos fills the cells by position, and the handlers read
// the abbreviation from column 0, the shift from 1 and the letter from 4.
QWidget* TFormAnadirGrupo::CrearGrupos() {
  auto* lado = new QWidget(this);
  auto* columna = new QVBoxLayout(lado);
  columna->addWidget(zel::EtiquetaNombrada("LGruposCreados", "Grupos creados", lado));
  grupos_ = Tabla("wwDBGridGrupos", 5, lado);
  grupos_->setHorizontalHeaderLabels({"Abrev", "T", "Nivel", "Curso", "Grupo"});
  connect(grupos_, &QTableWidget::itemSelectionChanged, this,
          &TFormAnadirGrupo::wwDBGridGruposRowChanged);
  columna->addWidget(grupos_, 1);
  auto* botones = new QHBoxLayout;
  QPushButton* borrar = zel::BotonNombrado("BBorrarGrupo", "Borrar grupo", lado);
  connect(borrar, &QPushButton::clicked, this, &TFormAnadirGrupo::BBorrarGrupoClick);
  QPushButton* salir = zel::BotonNombrado("BSalir", "&Salir", lado);
  // Leaving counts as a rejection for Qt, yet the groups created so far still count, because
  // Ejecutar answers from nucleo_ and not from exec.
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
  botones->addWidget(borrar);
  botones->addStretch(1);
  botones->addWidget(salir);
  columna->addLayout(botones);
  return lado;
}

void TFormAnadirGrupo::LlenarNivCurs() {
  // Without the blocker, clear and the first addItem would each run the change handler and pass
  // nucleo_ a choice nobody made. The label is set by hand below for the same reason.
  const QSignalBlocker quieto(nivCur_);
  nivCur_->clear();
  for (const std::string& nivCur : nucleo_.NivCurs()) nivCur_->addItem(Pantalla(nivCur));
  nivCur_->setCurrentText(Pantalla(nucleo_.NivCur()));
  nivelCurso_->setText(Pantalla(nucleo_.Nivel() + " " + nucleo_.Curso()));
}

// Shows both sides again from nucleo_ and TablaAsigTemp; the handlers call it after anything that
// may have moved subjects. The table widget owns its items, so setItem frees the ones it replaces.
void TFormAnadirGrupo::MostrarListas() {
  const auto& lista = nucleo_.Optativas();
  optativas_->setRowCount(static_cast<int>(lista.size()));
  for (int i = 0; i < static_cast<int>(lista.size()); ++i) {
    optativas_->setItem(i, 0,
                        new QTableWidgetItem(Pantalla(lista[static_cast<std::size_t>(i)].abrev)));
    optativas_->setItem(i, 1,
                        new QTableWidgetItem(Pantalla(lista[static_cast<std::size_t>(i)].nombre)));
  }
  // Preselects the top subject so that repeated clicks on ">" work down the list. With an empty
  // list the current row is -1, and SBDerClick passes that on.
  if (!lista.empty()) optativas_->selectRow(0);
  // Each refill puts the grid back on its first row, so the previous position is lost.
  zel::DataMod->TablaAsigTemp.first();
  rejilla_->RefreshRows();
}

void TFormAnadirGrupo::MostrarGrupos() {
  // Resizing the table can change the selection, which would run wwDBGridGruposRowChanged and
  // overwrite the boxes in the header.
  const QSignalBlocker quieto(grupos_);
  const auto filas = nucleo_.GruposCreados();
  grupos_->setRowCount(static_cast<int>(filas.size()));
  for (int i = 0; i < static_cast<int>(filas.size()); ++i)
    for (int c = 0; c < 5; ++c)
      grupos_->setItem(i, c,
                       new QTableWidgetItem(Pantalla(
                           filas[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)])));
}

// Needs rejilla_ and grupos_, so the constructor calls it after both exist. The shift heading "T"
// is left as it is.
void TFormAnadirGrupo::TraducirColumnasGrupo() {
  rejilla_->SetColumnTitle("ASIG", zel::Traducir("SAsig", "Asig."));
  rejilla_->SetColumnTitle("PROF", zel::Traducir("SProf", "Prof."));
  rejilla_->SetColumnTitle("NHORAS", zel::Traducir("SNHor", "N\xBA~Hor"));
  rejilla_->SetColumnTitle("SESI", zel::Traducir("SSesiones", "Sesiones"));
  grupos_->setHorizontalHeaderLabels(
      {Pantalla(zel::Traducir("SAbrev", "Abrev")), "T", Pantalla(zel::Traducir("SNivel", "Nivel")),
       Pantalla(zel::Traducir("SCurso", "Curso")), Pantalla(zel::Traducir("SGrupo", "Grupo"))});
}

// When nucleo_ does not take the template, the view stays as it was. Otherwise the levels are
// refilled first, then the subject lists.
void TFormAnadirGrupo::cbPlantillasChange() {
  if (!nucleo_.ElegirPlantilla(Bytes(plantillas_->currentText()))) return;
  LlenarNivCurs();
  MostrarListas();
}

// Level and course are part of the abbreviation, so a new choice goes on through EdGrupoChange,
// which also reloads the lists.
void TFormAnadirGrupo::wwDBLookupComboNivCurChange() {
  if (!nucleo_.ElegirNivCur(Bytes(nivCur_->currentText()))) return;
  nivelCurso_->setText(Pantalla(nucleo_.Nivel() + " " + nucleo_.Curso()));
  EdGrupoChange();
}

// Rebuilds the abbreviation from its parts, replacing one typed by hand. QLineEdit sends
// textChanged only when the text differs, so an unchanged abbreviation needs the direct call;
// without it the lists would not follow the new level or course.
void TFormAnadirGrupo::EdGrupoChange() {
  const std::string abrev = zel::AnadirGrupo::AbrevGrupo(Bytes(turno_->text()), nucleo_.Nivel(),
                                                         nucleo_.Curso(), Bytes(grupo_->text()));
  if (Bytes(abrev_->text()) != abrev)
    abrev_->setText(Pantalla(abrev));  // runs EdAbrevChange
  else
    EdAbrevChange();
}

// Common end of every change to the abbreviation. It also runs at each key typed in that box, so
// nucleo_ loads for partial and empty texts as well.
void TFormAnadirGrupo::EdAbrevChange() {
  nucleo_.Cargar(Bytes(abrev_->text()));
  MostrarListas();
}

// The lists are drawn again only if nucleo_ reports a move, which keeps the selection when nothing
// changed.
void TFormAnadirGrupo::SBDerClick() {
  if (nucleo_.MoverDerecha(optativas_->currentRow())) MostrarListas();
}

void TFormAnadirGrupo::SBDerTodoClick() {
  nucleo_.MoverTodoDerecha();
  MostrarListas();
}

// No row is passed here, unlike SBDerClick: nucleo_ decides by itself which subject goes back.
void TFormAnadirGrupo::SBIzqClick() {
  if (nucleo_.MoverIzquierda()) MostrarListas();
}

void TFormAnadirGrupo::SIzqTodoClick() {
  nucleo_.MoverTodoIzquierda();
  MostrarListas();
}

// Checks the abbreviation, then the letter, and each failure returns before nucleo_ is asked to
// write. The letter is trimmed for the test, so a single blank counts as missing.
void TFormAnadirGrupo::BCrearGrupoClick() {
  const std::string abrev = Bytes(abrev_->text());
  if (abrev.empty()) {
    zel::screen().message(zel::Traducir("SFaltaAbrevGrupo", "Escriba la abreviatura del grupo."),
                          zel::TituloAtencion, zel::Buttons::Ok, zel::Icon::Warning);
    return;
  }
  // A group without its letter is refused by the data checks later on; it
  // is said here, where the letter is typed.
  if (Bytes(grupo_->text().trimmed()).empty()) {
    zel::screen().message(zel::Traducir("SFaltaLetraGrupo", "Escriba la letra del grupo."),
                          zel::TituloAtencion, zel::Buttons::Ok, zel::Icon::Warning);
    return;
  }
  // Nothing written (no subject chosen) leaves the list as it is.
  if (nucleo_.CrearGrupo(Bytes(turno_->text()), Bytes(grupo_->text()), abrev)) MostrarGrupos();
}

// Brings a created group back into the boxes. Their signals are blocked because EdGrupoChange
// would rebuild the abbreviation from the level and course now in nucleo_, in place of the one
// stored in the row. A single call to EdAbrevChange at the end then loads the lists once.
void TFormAnadirGrupo::wwDBGridGruposRowChanged() {
  const int fila = grupos_->currentRow();
  // The current row is -1 when no row is current, and a cell without an item gives null.
  if (fila < 0 || grupos_->item(fila, 0) == nullptr) return;
  const QSignalBlocker turno(turno_), grupo(grupo_), abrev(abrev_);
  turno_->setText(grupos_->item(fila, 1)->text());
  grupo_->setText(grupos_->item(fila, 4)->text());
  abrev_->setText(grupos_->item(fila, 0)->text());
  EdAbrevChange();
}

// Identifies the group by the abbreviation in its row, not by the row number. After a deletion the
// lists are loaded again for the abbreviation still in the box, which may belong to another group.
void TFormAnadirGrupo::BBorrarGrupoClick() {
  const int fila = grupos_->currentRow();
  if (fila < 0 || grupos_->item(fila, 0) == nullptr) return;
  if (nucleo_.BorrarGrupo(Bytes(grupos_->item(fila, 0)->text()))) {
    MostrarGrupos();
    EdAbrevChange();
  }
}

// Returns whether nucleo_ has written anything, both after the dialog closes and when no template
// could be opened and just the message appears.
bool TFormAnadirGrupo::Ejecutar() {
  if (!abierto_) {
    zel::screen().message(
        zel::Traducir("SSinPlantillas", "No hay ninguna plantilla en la carpeta Plantillas."),
        zel::TituloAtencion, zel::Buttons::Ok, zel::Icon::Warning);
    return nucleo_.Escrito();
  }
  zel::TraducirForm(this);
  exec();
  return nucleo_.Escrito();
}
