/*
 * Builds the template editor in code and links its widgets to the tables of zel::DataMod, while
 * nucleo_ holds the editing rules. Data runs from each cursor through a DataSource to the grids,
 * boxes and navigator; user actions come back through the handlers here, which ask nucleo_ to act
 * and then refresh what is shown. MostrarPlantilla() reloads the window whenever the template
 * changes, and the tab handlers tell nucleo_ which page is being edited. Closing goes through
 * done(), which writes pending rows, and then the destructor, which takes the widgets down before
 * their sources and tables.
 */
#include "dataentry/forms/MarcoPlanti.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dataentry/forms/MuestraColores.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/widgets/ControlesNombrados.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/FixedComboDelegate.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/LookupDialogDelegate.h"
#include "platform/widgets/MaskedTextDelegate.h"
#include "platform/widgets/Navigator.h"
#include "platform/widgets/SearchDialog.h"
#include "platform/widgets/SpinDelegate.h"
#include "platform/widgets/TraducirForm.h"
#include "printing/forms/FormColor.h"
#include "storage/Configuracion.h"
#include "storage/ModuloDatos.h"

namespace {

// Table texts, template names and translations are Windows-1252 bytes, while Qt works in Unicode,
// so texts cross between the two through this pair.
QString Pantalla(const std::string& cp1252) { return zel::cp1252::toUnicode(cp1252); }
std::string Bytes(const QString& texto) { return zel::cp1252::fromUnicode(texto); }

// The session pattern's field of a course's subjects.
constexpr const char* kSesiones = "SESIONES";

// Stored splitter positions below 200 are taken as never set.
int Divisor(int32_t guardado, int porDefecto) { return guardado < 200 ? porDefecto : guardado; }

}  // namespace

// The widgets are built even when Abrir() fails; abierto_ then tells the caller not to run the
// window. zel::DataMod must exist, since it is dereferenced here unchecked; MostrarMarcoPlanti
// tests it first.
TMarcoPlanti::TMarcoPlanti(QWidget* principal) : QDialog(principal) {
  setObjectName("MarcoPlanti");
  setProperty("HelpContext", 4020);
  setWindowTitle(Pantalla("Configuraci\xF3n de plantillas"));
  abierto_ = nucleo_.Abrir();
  zel::TDataMod& modulo = *zel::DataMod;
  fuenteNombres_ = std::make_unique<zel::DataSource>(modulo.TablaNomAsgPl);
  fuenteNombres_->setObjectName("DataSourceNomAsgPl");
  // The pick list of the course grid reads TablaNomAsgPlList, a cursor apart from the
  // TablaNomAsgPl that the names grid edits.
  fuenteNombresLista_ = std::make_unique<zel::DataSource>(modulo.TablaNomAsgPlList);
  fuenteCursos_ = std::make_unique<zel::DataSource>(modulo.TablaNivCurPl);
  fuenteCursos_->setObjectName("DatSourceNivCurPl");
  fuenteAsigCur_ = std::make_unique<zel::DataSource>(modulo.TablaAsigCurPl);
  // The name is trimmed before it is returned, so one of blanks alone arrives empty although the
  // result is true; the caller has to test both.
  PedirNombre = [this](std::string& nombre) {
    bool aceptado = false;
    const QString texto = QInputDialog::getText(
        this, Pantalla(zel::Traducir("SNombre", "Nombre")),
        Pantalla(zel::Traducir("SNombreNuevaPlantilla", "Nombre de la nueva plantilla:")),
        QLineEdit::Normal, QString(), &aceptado);
    nombre = Bytes(texto.trimmed());
    return aceptado;
  };

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(CrearCabecera());
  paginas_ = new QTabWidget(this);
  paginas_->setObjectName("PageControlPlanti");
  paginas_->addTab(CrearPaginaNombres(), "Nombres de asignaturas");
  paginas_->addTab(CrearPaginaCursos(), "Cursos");
  raiz->addWidget(paginas_, 1);
  // Connected only after both pages are in: QTabWidget emits currentChanged when its first tab is
  // added, and TabNomAsgShow() would then reach the course grid and search dialog before they
  // exist.
  connect(paginas_, &QTabWidget::currentChanged, this, [this](int pagina) {
    if (pagina == 0) {
      TabNomAsgShow();
      TabNomAsgEnter();
    } else {
      TabCursosShow();
      TabCursosEnter();
    }
  });
  // The handlers are set once the pages are built, because a data change paints the colour
  // samples, which CrearPaginaNombres() creates.
  fuenteNombres_->onDataChange = [this](const std::string&) { DataSourceNomAsgPlDataChange(); };
  fuenteCursos_->onDataChange = [this](const std::string&) { DatSourceNivCurPlDataChange(); };
  resize(980, 620);
  // The positions the planner leaves are kept as he moves the splitters
  // (a window closed before it was ever laid out keeps the opening ones).
  posicion1_ = Divisor(zel::DivisorPlanti1, 450);
  // A stored 199 opens at 540, while a stored 200 is used as it is.
  posicion2_ = Divisor(zel::DivisorPlanti2, 540);
  // QSplitter shares out its real width in proportion to these numbers, so they need not add up to
  // the width of the window.
  divisor1_->setSizes({posicion1_, 400});
  divisor2_->setSizes({posicion2_, 300});
  connect(divisor1_, &QSplitter::splitterMoved, this,
          [this] { posicion1_ = divisor1_->sizes().value(0); });
  connect(divisor2_, &QSplitter::splitterMoved, this,
          [this] { posicion2_ = divisor2_->sizes().value(0); });
  if (abierto_) MostrarPlantilla();
}

TMarcoPlanti::~TMarcoPlanti() {
  // The grids, boxes and navigator go before the sources they show, and
  // the tables close after them, with the handlers that reach them quiet.
  fuenteNombres_->onDataChange = nullptr;
  fuenteCursos_->onDataChange = nullptr;
  // Qt deletes child widgets in the base class destructor, which runs after the members, and so
  // the DataSource objects, are gone. Deleting the pages here makes the grids and the navigator go
  // while their sources still live. The search dialog is a child of the window and not of the
  // pages, hence its own delete.
  delete paginas_;
  delete busqueda_;
  nucleo_.Cerrar();
}

QWidget* TMarcoPlanti::CrearCabecera() {
  auto* cabecera = new QWidget(this);
  auto* fila = new QHBoxLayout(cabecera);
  fila->setContentsMargins(0, 0, 0, 0);
  fila->addWidget(zel::EtiquetaNombrada("LPlantillaActual", "Plantilla actual:", cabecera));
  plantillas_ = new QComboBox(cabecera);
  plantillas_->setObjectName("cbPlantillas");
  plantillas_->setMinimumContentsLength(24);
  plantillas_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // This signal also fires when code refills the box, so MostrarPlantilla() blocks it while it
  // does so.
  connect(plantillas_, &QComboBox::currentTextChanged, this, &TMarcoPlanti::cbPlantillasChange);
  fila->addWidget(plantillas_);
  QPushButton* crear = zel::BotonNombrado("BCrearPlantilla", "&Crear Plantilla", cabecera);
  connect(crear, &QPushButton::clicked, this, &TMarcoPlanti::BCrearPlantillaClick);
  fila->addWidget(crear);
  fila->addStretch(1);
  QPushButton* salir = zel::BotonNombrado("BSalir", "&Salir", cabecera);
  // accept() ends in the overridden done(), so leaving by this button also writes the pending
  // rows.
  connect(salir, &QPushButton::clicked, this, &QDialog::accept);
  fila->addWidget(salir);
  return cabecera;
}

// Gives both grids the same ordering, title colour and menu behaviour. The grid is created without
// a parent; the splitter it is added to takes ownership.
zel::Grid* TMarcoPlanti::CrearRejilla(zel::DataSource& fuente, const char* nombre) {
  auto* rejilla = new zel::Grid(fuente);
  rejilla->setObjectName(nombre);
  rejilla->onTitleButtonClick = [this, rejilla](const std::string& campo) {
    DBGridPlTitleButtonClick(*rejilla, campo);
  };
  rejilla->onCalcTitleColor = [this, rejilla](const std::string& campo) {
    return DBGridPlCalcTitleAttributes(*rejilla, campo);
  };
  connect(rejilla->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TMarcoPlanti::DBGridPlCellChanged);
  // The shared pop-up menu; its keys work while the grid has the focus.
  if (menu_ == nullptr) {
    // Made by the first call and shared by the second grid. Its actions therefore don't know which
    // grid they came from, and their handlers ask RejillaActual().
    menu_ = new QMenu(this);
    menu_->setObjectName("PopupMenuPlanti");
    QAction* insertar = menu_->addAction(Pantalla("&Insertar l\xEDnea"));
    insertar->setObjectName("MInsertar");
    insertar->setShortcut(QKeySequence(Qt::Key_Insert));
    connect(insertar, &QAction::triggered, this, &TMarcoPlanti::MInsertarClick);
    QAction* suprimir = menu_->addAction(Pantalla("&Suprimir l\xEDnea"));
    suprimir->setObjectName("MSuprimirLinea");
    suprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(suprimir, &QAction::triggered, this, &TMarcoPlanti::MSuprimirLineaClick);
  }
  for (QAction* accion : menu_->actions()) {
    // Focus in a child of the grid, such as an open cell editor, counts as focus in the grid.
    // Elsewhere in the window the keys don't trigger these actions.
    accion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    rejilla->addAction(accion);
  }
  rejilla->setContextMenuPolicy(Qt::CustomContextMenu);
  // A scroll area reports this point in viewport coordinates, so it is mapped from the viewport;
  // mapping from the grid would shift the menu by the size of the headers.
  connect(rejilla, &QWidget::customContextMenuRequested, this,
          [this, rejilla](const QPoint& p) { menu_->popup(rejilla->viewport()->mapToGlobal(p)); });
  return rejilla;
}

QWidget* TMarcoPlanti::CrearPaginaNombres() {
  auto* pagina = new QWidget;
  pagina->setObjectName("TabNomAsg");
  auto* disposicion = new QVBoxLayout(pagina);
  divisor1_ = new QSplitter(Qt::Horizontal, pagina);
  divisor1_->setObjectName("SplitterPlanti1");
  rejillaNombres_ = CrearRejilla(*fuenteNombres_, "DBGridNomAsgPl");
  rejillaNombres_->SetColumns({{"N", "N\xBA", 4, /*readOnly=*/true},
                               {"ABREV", "Abrev", 6},
                               {"ABREV8", "Abrev.larga", 11},
                               {"NOMBRE", "Nombre", 40},
                               {"POND", "Pond.", 5}});
  rejillaNombres_->SetColumnDelegate("POND", new zel::SpinDelegate(1, 5, rejillaNombres_));
  divisor1_->addWidget(rejillaNombres_);

  auto* panel = new QWidget(divisor1_);
  panel->setObjectName("PanelColor");
  auto* columna = new QVBoxLayout(panel);
  QPushButton* color = zel::BotonNombrado("BColorAsig", "Color", panel);
  connect(color, &QPushButton::clicked, this, &TMarcoPlanti::BColorAsigClick);
  columna->addWidget(color, 0, Qt::AlignLeft);
  // Both samples show the same two colours, but the first also takes the subject's fill style,
  // while the second is given style 0 each time.
  muestra_ = new MuestraColores("ShapeMuestra", "LabelMuestra", panel);
  muestraSolido_ = new MuestraColores("ShapeMuestraSolido", "LabelMuestraSolido", panel);
  columna->addWidget(PanelMuestras(muestra_, muestraSolido_, panel), 0, Qt::AlignLeft);
  columna->addStretch(1);
  divisor1_->addWidget(panel);
  disposicion->addWidget(divisor1_);
  return pagina;
}

QWidget* TMarcoPlanti::CrearPaginaCursos() {
  auto* pagina = new QWidget;
  pagina->setObjectName("TabCursos");
  auto* disposicion = new QVBoxLayout(pagina);
  divisor2_ = new QSplitter(Qt::Horizontal, pagina);
  divisor2_->setObjectName("SplitterPlanti2");
  rejillaAsigCur_ = CrearRejilla(*fuenteAsigCur_, "DBGridAsigCurPl");
  rejillaAsigCur_->SetColumns({{"N", "N\xBA", 4, /*readOnly=*/true},
                               {"ABREV", "Asig.", 6},
                               {"NOMBRE", "Nombre", 38, /*readOnly=*/true},
                               {"BLOQUE", "Com~Opt", 5},
                               {"NHORAS", "N\xBA~Hor", 5},
                               {kSesiones, "Sesiones", 14}});
  listaNombres_ = new zel::LookupDialogDelegate(*fuenteNombresLista_,
                                                {{"ABREV", "Abrev", 6}, {"NOMBRE", "Nombre", 34}},
                                                "ABREV", rejillaAsigCur_);
  listaNombres_->setObjectName("wwDBLookupComboDlgNomAsg");
  rejillaAsigCur_->SetColumnDelegate("ABREV", listaNombres_);
  rejillaAsigCur_->SetColumnDelegate("BLOQUE",
                                     new zel::FixedComboDelegate({"C", "O"}, rejillaAsigCur_));
  rejillaAsigCur_->SetColumnDelegate("NHORAS",
                                     new zel::MaskedTextDelegate("*3[#,\xBD]", 3, rejillaAsigCur_));
  rejillaAsigCur_->SetColumnDelegate(
      kSesiones, new zel::MaskedTextDelegate("*14[#,\xBD,.]", 28, rejillaAsigCur_));
  rejillaAsigCur_->onKeyPress = &TMarcoPlanti::wwDBEditSesionesKeyPress;
  // The subject's name is the template's, looked up by its abbreviation.
  rejillaAsigCur_->dataModel().calcText = [this](int fila, const std::string&) {
    // The name is looked up from the ABREV cell of the same row, whatever field is asked for.
    return nucleo_.NombreAsignatura(rejillaAsigCur_->dataModel().cellText(fila, "ABREV"));
  };
  // Lets eventFilter() see the focus enter this grid, which is when the course has to be complete
  // and written.
  rejillaAsigCur_->installEventFilter(this);
  divisor2_->addWidget(rejillaAsigCur_);

  // The course: its level and course boxes and the navigator over the
  // template's courses.
  auto* panel = new QWidget(divisor2_);
  panel->setObjectName("PanelCurso");
  auto* columna = new QVBoxLayout(panel);
  auto* cajas = new QHBoxLayout;
  cajas->addWidget(zel::EtiquetaNombrada("LNivel", "Nivel:", panel));
  nivel_ = new zel::DbEdit(*fuenteCursos_, "NIVEL", panel);
  nivel_->setObjectName("EditNivel");
  nivel_->setMaximumWidth(80);
  cajas->addWidget(nivel_);
  cajas->addWidget(zel::EtiquetaNombrada("LCurso", "Curso:", panel));
  curso_ = new zel::DbEdit(*fuenteCursos_, "CURSO", panel);
  curso_->setObjectName("EditCurso");
  curso_->setMaximumWidth(60);
  cajas->addWidget(curso_);
  cajas->addStretch(1);
  columna->addLayout(cajas);
  navegador_ = new zel::Navigator(*fuenteCursos_, panel);
  navegador_->setObjectName("wwDBNavigatorNivCur");
  for (auto boton : {zel::Navigator::Boton::PriorPage, zel::Navigator::Boton::NextPage,
                     zel::Navigator::Boton::SetBookmark, zel::Navigator::Boton::GotoBookmark})
    navegador_->SetVisible(boton, false);
  // Its parent is the window, so deleting the pages doesn't delete it.
  busqueda_ = new zel::SearchDialog(
      *fuenteCursos_, {{"NIVCUR", "Nivel/Curso", 8}, {"NIVEL", "Nivel", 5}, {"CURSO", "Curso", 3}},
      this);
  busqueda_->setObjectName("wwSearchDialogNivCur");
  navegador_->onSearch = [this] {
    // The columns under the course boxes' labels, in the language they are in now.
    auto titulo = [this](const char* etiqueta, const char* diseno) {
      // The titles come from the labels on screen at each search. A label that is not found, or
      // gives an empty title, falls back to the design text; with both missing the first column
      // reads "Nivel/Curso".
      const auto* l = findChild<QLabel*>(QString::fromLatin1(etiqueta));
      const std::string t = l ? zel::TituloDeEtiqueta(zel::cp1252::fromUnicode(l->text())) : "";
      return t.empty() ? std::string(diseno) : t;
    };
    const std::string nivel = titulo("LNivel", "Nivel"), curso = titulo("LCurso", "Curso");
    busqueda_->SetColumns(
        {{"NIVCUR", nivel + "/" + curso, 8}, {"NIVEL", nivel, 5}, {"CURSO", curso, 3}});
    busqueda_->exec();
  };
  columna->addWidget(navegador_, 0, Qt::AlignLeft);
  columna->addStretch(1);
  divisor2_->addWidget(panel);
  disposicion->addWidget(divisor2_);
  return pagina;
}

void TMarcoPlanti::MostrarPlantilla() {
  {
    // Clearing and filling the box changes its current text. With templates A and B and B in use,
    // adding A to the empty box makes it current, and without the blocker cbPlantillasChange()
    // would switch to A. The inner block ends the silence before the pages are shown.
    const QSignalBlocker quieto(plantillas_);
    plantillas_->clear();
    for (const std::string& nombre : nucleo_.Plantillas()) plantillas_->addItem(Pantalla(nombre));
    plantillas_->setCurrentText(Pantalla(nucleo_.Plantilla()));
  }
  // setCurrentIndex(0) emits nothing when that page is already current, so in that case the two
  // handlers are called directly.
  if (paginas_->currentIndex() != 0) {
    paginas_->setCurrentIndex(0);  // runs TabNomAsgShow and TabNomAsgEnter
  } else {
    TabNomAsgShow();
    TabNomAsgEnter();
  }
  // Paints the samples for the row that is now current, even if the steps above raised no data
  // change.
  DataSourceNomAsgPlDataChange();
}

zel::Grid* TMarcoPlanti::RejillaActual() const {
  // Follows nucleo_ and not the tab index, so the menu commands act on the grid of the page that
  // nucleo_ is working on.
  return nucleo_.EnCursos() ? rejillaAsigCur_ : rejillaNombres_;
}

void TMarcoPlanti::cbPlantillasChange() {
  if (!nucleo_.ElegirPlantilla(Bytes(plantillas_->currentText()))) return;
  MostrarPlantilla();
}

void TMarcoPlanti::BCrearPlantillaClick() {
  std::string nombre;
  // Cancelling or leaving the name blank ends quietly, without a message. The first test is there
  // because calling an empty std::function throws.
  if (!PedirNombre || !PedirNombre(nombre) || nombre.empty()) return;
  switch (nucleo_.Crear(nombre)) {
    case zel::ConfigurarPlantillas::Creacion::NombreNoValido:
      zel::screen().message(
          zel::Traducir("SNombrePlantillaNoValido",
                        "El nombre de la plantilla no es v\xE1lido: debe tener de 1 a 40 "
                        "caracteres, sin '/', '\\' ni ':', y no ser '.' ni '..'."),
          zel::TituloAtencion, zel::Buttons::Ok, zel::Icon::Warning);
      return;
    case zel::ConfigurarPlantillas::Creacion::NoCreada:
      // A folder that cannot be made leaves the list as it was; the planner
      // is told, rather than left wondering where the template went.
      zel::screen().message(
          zel::Traducir("SPlantillaNoCreada",
                        "No se ha podido crear la plantilla o copiar en ella todas sus tablas."),
          zel::TituloAtencion, zel::Buttons::Ok, zel::Icon::Warning);
      return;
    case zel::ConfigurarPlantillas::Creacion::Hecha:
      // Fills the box again from nucleo_, so the new name is listed, and goes back to the names
      // page.
      MostrarPlantilla();
      return;
  }
}

void TMarcoPlanti::TabNomAsgShow() { TraducirColumnasPlanti(); }

void TMarcoPlanti::TabNomAsgEnter() {
  // Comes first, because Insertar() and the data change handler depend on which table nucleo_
  // takes as current.
  nucleo_.EntrarNombres();
  // A template without subjects opens on a new row, ready to be typed (a
  // row left untouched is dropped).
  zel::dbf::Cursor& tabla = zel::DataMod->TablaNomAsgPl;
  // The tests run left to right, so Insertar() is reached only on an open, empty table with no row
  // already being typed, and the focus moves only if the row was really started.
  if (tabla.isOpen() && tabla.isEmpty() && tabla.state() == zel::dbf::CursorState::Browse &&
      nucleo_.Insertar())
    rejillaNombres_->setFocus();
  rejillaNombres_->dataModel().refresh();
}

void TMarcoPlanti::TabCursosShow() { TraducirColumnasPlanti(); }

void TMarcoPlanti::TabCursosEnter() {
  // Switches nucleo_ to this page before the course table is examined and a first row is started.
  nucleo_.EntrarCursos();
  // A template without courses starts its first one: what is typed in the
  // level and course boxes is that course.
  zel::dbf::Cursor& cursos = zel::DataMod->TablaNivCurPl;
  // Requiring Browse keeps a second append from being made over a first course still being typed
  // when the planner comes back to this page.
  if (cursos.isOpen() && cursos.isEmpty() && cursos.state() == zel::dbf::CursorState::Browse &&
      cursos.append())
    nivel_->setFocus();
  rejillaAsigCur_->dataModel().refresh();
}

void TMarcoPlanti::DataSourceNomAsgPlDataChange() {
  zel::dbf::Cursor& tabla = zel::DataMod->TablaNomAsgPl;
  // Changes that arrive while another table is the current one, or while there is no subject to
  // read, leave the samples as they are.
  if (nucleo_.TablaPlantiActual() != &tabla || !tabla.isOpen() || tabla.isEmpty()) return;
  // A subject without colours shows black on white, not the colours of the
  // subject shown before it.
  int32_t fondo = 0xFFFFFF, letra = 0;
  // The two colours are stored as text and need converting; the fill style is read as a number.
  ColorDeTexto(tabla.fieldAsString("COLORFONDO"), fondo);
  ColorDeTexto(tabla.fieldAsString("COLORFUENT"), letra);
  muestra_->FijarFondo(fondo, static_cast<int>(tabla.fieldAsInt("ESTILOFOND")));
  muestraSolido_->FijarFondo(fondo, 0);
  muestra_->FijarLetra(letra);
  muestraSolido_->FijarLetra(letra);
}

void TMarcoPlanti::DatSourceNivCurPlDataChange() {
  // While SinRefresco is not zero, moves in the course table are not passed on to nucleo_.
  if (zel::DataMod->SinRefresco != 0) return;
  nucleo_.CambioCurso();
}

void TMarcoPlanti::DBGridPlTitleButtonClick(zel::Grid& rejilla, const std::string& campo) {
  // A click on the grid of the other page, or on a title that OrdenarPor() refuses, changes
  // nothing.
  if (&rejilla != RejillaActual() || !nucleo_.OrdenarPor(campo)) return;
  rejilla.dataModel().refresh();
  // Title colours are worked out when the headers paint, so both are repainted to move the red
  // mark along with the new order.
  rejillaNombres_->horizontalHeader()->viewport()->update();
  rejillaAsigCur_->horizontalHeader()->viewport()->update();
}

QColor TMarcoPlanti::DBGridPlCalcTitleAttributes(const zel::Grid& rejilla,
                                                 const std::string& campo) const {
  const zel::dbf::Cursor* tabla = rejilla.source().cursor();
  // A grid whose source has no cursor keeps its titles black.
  if (tabla != nullptr && nucleo_.TituloRojo(*tabla, campo)) return QColor(Qt::red);
  return QColor(Qt::black);
}

void TMarcoPlanti::DBGridPlCellChanged() { nucleo_.CeldaCambiada(); }

void TMarcoPlanti::DBGridAsigCurPlEnter() {
  // A course is needed first: its level, then its course; a changed course
  // is written (its check runs) before its subjects are edited.
  if (nivel_->text().trimmed().isEmpty()) {
    nivel_->setFocus();
    return;
  }
  // Blanks count as empty. With the level filled and the course holding only a space, the focus
  // goes to the course box and nothing is written.
  if (curso_->text().trimmed().isEmpty()) {
    curso_->setFocus();
    return;
  }
  // The subjects follow the course only when its row was accepted; after a refusal CambioCurso()
  // is not called.
  if (nucleo_.GrabarCurso()) nucleo_.CambioCurso();
}

void TMarcoPlanti::MInsertarClick() {
  // The cell being left is reported before the focus and the row change.
  nucleo_.CeldaCambiada();
  zel::Grid* rejilla = RejillaActual();
  // Precedes the insertion on purpose: when the course grid gains the focus, eventFilter() runs
  // DBGridAsigCurPlEnter(), which writes a changed course before a subject is added to it.
  rejilla->setFocus();
  rejilla->InsertRow();
}

void TMarcoPlanti::MSuprimirLineaClick() {
  zel::Grid* rejilla = RejillaActual();
  // The grid is read again only if Suprimir() reports that it did its work.
  if (nucleo_.Suprimir()) rejilla->dataModel().refresh();
}

void TMarcoPlanti::BColorAsigClick() {
  zel::dbf::Cursor& tabla = zel::DataMod->TablaNomAsgPl;
  // The dialog edits the colours of the current subject, so it needs the subject table to be the
  // current one and to have a row.
  if (nucleo_.TablaPlantiActual() != &tabla || !tabla.isOpen() || tabla.isEmpty()) return;
  zel::TFormColor dialogo(this);
  zel::TraducirForm(&dialogo);
  dialogo.setWindowTitle(
      Pantalla(zel::Traducir("SColorAsigHor", "Color de la asignatura en el horario")));
  // A subject without colours opens as black on white.
  dialogo.ColorFondo = 0xFFFFFF;
  int32_t color = 0;
  // Each colour is handed over only if its text converts; otherwise the dialog keeps the white set
  // above, or its own initial font colour.
  if (ColorDeTexto(tabla.fieldAsString("COLORFONDO"), color)) dialogo.ColorFondo = color;
  if (ColorDeTexto(tabla.fieldAsString("COLORFUENT"), color)) dialogo.ColorFuente = color;
  dialogo.EstiloFondo = static_cast<int32_t>(tabla.fieldAsInt("ESTILOFOND"));
  // Cancelling leaves both the samples and the stored colours untouched.
  if (dialogo.exec() != QDialog::Accepted) return;
  muestra_->FijarFondo(dialogo.ColorFondo, dialogo.EstiloFondo);
  muestraSolido_->FijarFondo(dialogo.ColorFondo, 0);
  muestra_->FijarLetra(dialogo.ColorFuente);
  muestraSolido_->FijarLetra(dialogo.ColorFuente);
  nucleo_.GuardarColores(dialogo.ColorFondo, dialogo.EstiloFondo, dialogo.ColorFuente);
}

// A double quote typed in the hours or the sessions enters the half mark.
bool TMarcoPlanti::wwDBEditSesionesKeyPress(const std::string& campo, char& tecla) {
  // The key is changed in place and the result is true for every key, so typing 2 and then a
  // double quote in NHORAS enters 2½. Byte BD is ½ in Windows-1252, and the masks of both columns
  // list it. In other columns the quote stays a quote.
  if (tecla == '"' && (campo == "NHORAS" || campo == kSesiones)) tecla = '\xBD';
  return true;
}

// Needs both pages built, as it reaches the two grids, the pick list and the search dialog. It
// runs each time a page is shown and again after the form is translated.
void TMarcoPlanti::TraducirColumnasPlanti() {
  busqueda_->setWindowTitle(Pantalla(zel::Traducir("SCurso", "Curso")));
  listaNombres_->SetTitle(zel::Traducir("SListaNomAsig", "Lista de nombres de asignaturas"));
  const std::string abrev = zel::Traducir("SAbrev", "Abrev");
  const std::string nombre = zel::Traducir("SNombre", "Nombre");
  // Sets the whole column list again, so fields and widths must match those given when the
  // delegate was created.
  listaNombres_->SetShownColumns({{"ABREV", abrev, 6}, {"NOMBRE", nombre, 34}});
  rejillaNombres_->SetColumnTitle("N", zel::Traducir("SNum", "N\xBA"));
  rejillaNombres_->SetColumnTitle("ABREV", abrev);
  rejillaNombres_->SetColumnTitle("ABREV8", zel::Traducir("SAbrevLarga", "Abrev.larga"));
  rejillaNombres_->SetColumnTitle("NOMBRE", nombre);
  rejillaNombres_->SetColumnTitle("POND", zel::Traducir("SPond", "Pond."));
  rejillaAsigCur_->SetColumnTitle("NOMBRE", nombre);
  rejillaAsigCur_->SetColumnTitle("ABREV", zel::Traducir("SAsig", "Asig."));
  rejillaAsigCur_->SetColumnTitle("NHORAS", zel::Traducir("SNHor", "N\xBA~Hor"));
  rejillaAsigCur_->SetColumnTitle(kSesiones, zel::Traducir("SSesiones", "Sesiones"));
}

bool TMarcoPlanti::eventFilter(QObject* objeto, QEvent* evento) {
  // Only watches: the event goes on to the base class, so the grid still handles its own focus.
  if (objeto == rejillaAsigCur_ && evento->type() == QEvent::FocusIn) DBGridAsigCurPlEnter();
  return QDialog::eventFilter(objeto, evento);
}

void TMarcoPlanti::GuardarDivisores() {
  // These are the settings the constructor reads, so the next window opens with them. A left pane
  // dragged to 150 is stored as 150, falls below 200 and opens at 450 next time.
  zel::DivisorPlanti1 = posicion1_;
  zel::DivisorPlanti2 = posicion2_;
}

// accept(), reject() and closing the visible window all end here. cerrado_ makes the saving happen
// once, even if done() is called again.
void TMarcoPlanti::done(int resultado) {
  if (!cerrado_) {
    cerrado_ = true;
    // What the planner typed last is kept, as on leaving a row.
    for (zel::dbf::Cursor* tabla : {&zel::DataMod->TablaNomAsgPl, &zel::DataMod->TablaAsigCurPl})
      if (tabla->isOpen() && tabla->state() != zel::dbf::CursorState::Browse) {
        // A row with typed data is posted, while one merely started, such as the blank row
        // TabNomAsgEnter() opens in an empty template, is cancelled and leaves no empty record.
        // The result of post() is ignored, so a refusal doesn't keep the window open.
        if (tabla->modified())
          (void)tabla->post();
        else
          tabla->cancel();
      }
    // A refused course row has been told by its check; the window closes
    // all the same, as on leaving the row.
    (void)nucleo_.GrabarCurso();
    GuardarDivisores();
  }
  // Comes last, because it hides the dialog and ends exec(), after which the destructor closes the
  // tables.
  QDialog::done(resultado);
}

void MostrarMarcoPlanti(QWidget* principal) {
  // The constructor uses DataMod without checking it, so without one no window is made.
  if (zel::DataMod == nullptr) return;
  // Lives on the stack, so each way out of this function runs the destructor and closes the
  // tables.
  TMarcoPlanti marco(principal);
  if (!marco.Abierto()) {
    zel::screen().message(
        zel::Traducir("SSinPlantillas", "No hay ninguna plantilla en la carpeta Plantillas."),
        zel::TituloAtencion, zel::Buttons::Ok, zel::Icon::Warning);
    return;
  }
  zel::TraducirForm(&marco);
  // Repeated after TraducirForm(), so the column titles end up with the texts this method sets,
  // whatever that pass did to the grids.
  marco.TraducirColumnasPlanti();
  marco.exec();
}
