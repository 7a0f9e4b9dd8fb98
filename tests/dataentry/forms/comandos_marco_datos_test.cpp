/*
 * Runs the data view's edit, filter and find commands on a five-line school and checks the outcome
 * in the work table, the model's arrays and the enabled state of the menu items. A command starts
 * either from an item of the pop-up menu or by name through the command table, with the frame as
 * its target, and the tests mix both routes. Work on the lines' grid needs the assignment page to
 * be made current first. Modal dialogs are answered by a zero timer queued beforehand, while the
 * find dialog stays open beside the test code.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <set>
#include <tuple>

#include "dataentry/PuenteComun.h"
#include "dataentry/forms/ComandosMarcoDatos.h"
#include "dataentry/forms/EnchufeAsig.h"
#include "dataentry/forms/FormBuscar.h"
#include "dataentry/forms/PaginaAsig.h"
#include "dataentry/forms/TraduccionMarcoDatos.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IniFile.h"
#include "platform/widgets/FilterDialog.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/SearchDialog.h"
#include "platform/widgets/TextosRejilla.h"
#include "platform/widgets/TraducirForm.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

// The data view docked in a main window reduced to its Edit items and the
// five tool buttons, on a school of subjects MAT, LEN and TUT (TUT the
// activity of line 1 only), teachers P1 to P5, groups 1A and 2B and lines
//   0 MAT 1A P1   1 LEN 1A P2   2 MAT 2B P3   3 LEN 2B P4   4 MAT 1A P5
class ComandosMarcoDatosTest : public prueba::MarcoDatosPrueba {
 protected:
  // The order matters: the window with its named items comes first because the frame is docked in
  // it, and the school is filled before the frame is built over it.
  void SetUp() override {
    MarcoDatosPrueba::SetUp();
    principal_ = std::make_unique<QWidget>();
    principal_->resize(1200, 700);
    for (const char* nombre :
         {"MCortar", "MCopiar", "MPegar", "MBorrar", "MInsertar", "MSuprimirLinea",
          "MRecuperarLinea", "MDuplicarLinea", "MFiltro", "MBuscar", "MEnviaraDepart"}) {
      auto* accion = new QAction(nombre, principal_.get());
      accion->setObjectName(nombre);
    }
    for (const char* nombre : {"SpeedButtonCorta", "SpeedButtonCopia", "SpeedButtonPega",
                               "SpeedButtonBusca", "SpeedButtonFiltro"}) {
      auto* boton = new QPushButton(nombre, principal_.get());
      boton->setObjectName(nombre);
    }
    escuela_ = std::make_unique<ConstructorEscuela>();
    ConstructorEscuela& e = *escuela_;
    e.asignatura("MAT");
    e.asignatura("LEN");
    e.asignatura("TUT");
    for (const char* p : {"P1", "P2", "P3", "P4", "P5"}) e.profesor(p);
    e.grupo("1A");
    e.grupo("2B", "2");
    e.linea("MAT", "1A", "P1", "", "2", "11");
    e.linea("LEN", "1A", "P2", "", "2", "11");
    e.linea("MAT", "2B", "P3", "", "2", "11");
    e.linea("LEN", "2B", "P4", "", "2", "11");
    e.linea("MAT", "1A", "P5", "", "2", "11");
    // TUT was the third subject added, so its index is 2; name and index are set together, before
    // claves() goes over the school.
    std::strcpy(Lineas[1].ACTIV, "TUT");
    Lineas[1].IdActiv = 2;
    ASSERT_EQ(e.claves(), 1);
    principal_->show();
    // The window is the frame's Qt parent and deletes it, although marco_ holds the same pointer.
    // Code that destroys the window must therefore release marco_ too, or the frame would be
    // deleted twice.
    marco_.reset(new TMarcoDatos(principal_.get(), 0));
    marco_->resize(1150, 600);
    marco_->show();
    Procesar();
  }
  // Giving up the pointer before the window goes leaves one owner to delete the frame, and the
  // base class then finds marco_ empty. A test that has already dropped both can still pass
  // through here, since releasing or resetting an empty pointer does nothing.
  void TearDown() override {
    marco_.release();
    principal_.reset();  // frees the frame docked in it
    escuela_.reset();
    MarcoDatosPrueba::TearDown();
  }

  // Handling one event can post further ones, so the queue is worked through three times before a
  // test looks at the result.
  static void Procesar() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  TMarcoDatos& Marco() { return *marco_; }
  TPaginaAsig& Pagina() { return *PaginaAsigDe(*marco_); }
  Grid& Rejilla() { return Pagina().DBGridAsig(); }
  TablaDatos& Asig() { return M().TablaAsig; }
  QAction* Popup(const char* nombre) { return marco_->PopupMenu1()->findChild<QAction*>(nombre); }
  // The frame's own menu is inside this window and has items of the same names; findChild prefers
  // the most direct child, so the main window's item is the one found.
  QAction* Principal(const char* nombre) { return principal_->findChild<QAction*>(nombre); }
  QWidget* Boton(const char* nombre) { return principal_->findChild<QWidget*>(nombre); }
  // Whether the command is enabled alike in the pop-up menu and the main window.
  bool Habilitado(const char* nombre) {
    // A difference between the two menus is reported here and the call still returns, so each use
    // of this helper also tests that the menus agree.
    EXPECT_EQ(Popup(nombre)->isEnabled(), Principal(nombre)->isEnabled()) << nombre;
    return Principal(nombre)->isEnabled();
  }

  // A failed ASSERT in a helper leaves the helper but not the test that called it, so the test's
  // later checks still run.
  void AAsignaturas() {
    Marco().CambiarPagina(PaginaMarco::Asig);
    Procesar();
    ASSERT_EQ(Marco().RejillaActual, &Rejilla());
  }
  int FilaDeLinea(int id) {
    DataTableModel& modelo = Rejilla().dataModel();
    // Row numbers change with the order, the filter and the commands, so a line is looked up by
    // its ID each time instead of by a fixed row.
    for (int f = 0; f < modelo.rowCount(); ++f)
      if (Asig().fieldAsStringOf(modelo.bookmarkAt(f), "ID") == std::to_string(id)) return f;
    return -1;
  }
  void Clic(int id, Qt::KeyboardModifiers teclas = {}) {
    const int fila = FilaDeLinea(id);
    ASSERT_GE(fila, 0) << "no row for line " << id;
    const int columna = Rejilla().dataModel().columnOfField("GRUP");
    const QRect celda = Rejilla().visualRect(Rejilla().model()->index(fila, columna));
    // An item view takes its mouse events on the viewport, and visualRect gives the cell in the
    // viewport's coordinates, so the click goes there and not to the grid.
    QTest::mouseClick(Rejilla().viewport(), Qt::LeftButton, teclas, celda.center());
    Procesar();
  }
  // The count follows the filter: with PROF set to P1 it is 1, although the school still has five
  // lines.
  int Filas() { return Asig().recordCount(); }
  // Lines of the model whose teacher is `prof`, each on its own record.
  int LineasDe(const char* prof) {
    int cuenta = 0;
    // A slot counts when its ID equals its own index; a suppressed line fails this test even if
    // its teacher's text is still in the slot.
    for (int i = 0; i < NumLineas; ++i)
      if (Lineas[i].ID == i && TextoDe(Lineas[i].PROF) == prof) ++cuenta;
    return cuenta;
  }

  std::unique_ptr<QWidget> principal_;
  std::unique_ptr<ConstructorEscuela> escuela_;
};

TEST_F(ComandosMarcoDatosTest, CtrlClickTwoLinesCutThemMoveAndPasteThemBack) {
  AAsignaturas();
  EXPECT_FALSE(Habilitado("MCortar"));
  Clic(0, Qt::ControlModifier);
  Clic(2, Qt::ControlModifier);
  ASSERT_EQ(Rejilla().SelectedList().size(), 2u);
  EXPECT_TRUE(Habilitado("MCortar"));
  EXPECT_TRUE(Boton("SpeedButtonCorta")->isEnabled());
  EXPECT_TRUE(Habilitado("MCopiar"));

  EXPECT_TRUE(EjecutarComandoDe(marco_.get(), "Cortar"));  // as the main window's item does
  EXPECT_EQ(Filas(), 3);
  EXPECT_FALSE(Habilitado("MCortar"));
  EXPECT_FALSE(Habilitado("MCopiar"));
  EXPECT_TRUE(Habilitado("MPegar"));
  EXPECT_TRUE(Boton("SpeedButtonPega")->isEnabled());
  // The cut rows go to a deposit table of their own, which is also a file on disk, so they can be
  // pasted more than once.
  TablaDatos* deposito = ComandosEdicionDe(Marco())->Edicion().TablaDeposito().Tabla();
  ASSERT_NE(deposito, nullptr);
  EXPECT_EQ(deposito->recordCount(), 2);
  EXPECT_TRUE(std::filesystem::exists(carpeta_ / "Deposito.dbf"));

  Clic(3);
  Popup("MPegar")->trigger();
  EXPECT_EQ(Filas(), 5);
  EXPECT_EQ(LineasDe("P1"), 1);
  EXPECT_EQ(LineasDe("P3"), 1);
  EXPECT_TRUE(Habilitado("MPegar")) << "the same rows can be pasted again";
  EXPECT_EQ(ArchivoModificado, 1);
}

TEST_F(ComandosMarcoDatosTest, CopyKeepsTheSelectionDeleteEmptiesItAndPasteEndsWithThePage) {
  AAsignaturas();
  Clic(1, Qt::ControlModifier);
  Clic(3, Qt::ControlModifier);
  Popup("MCopiar")->trigger();
  EXPECT_EQ(Rejilla().SelectedList().size(), 2u);
  EXPECT_TRUE(Habilitado("MPegar"));
  EXPECT_FALSE(Habilitado("MRecuperarLinea"));
  // The copy left both rows selected, so Delete works on the same pair and 5 - 2 = 3 rows stay.
  Popup("MBorrar")->trigger();
  EXPECT_TRUE(Rejilla().SelectedList().empty());
  EXPECT_EQ(Filas(), 3);
  EXPECT_FALSE(Habilitado("MPegar"));
  EXPECT_FALSE(Habilitado("MCortar"));

  Clic(0, Qt::ControlModifier);
  Popup("MCopiar")->trigger();
  EXPECT_TRUE(Habilitado("MPegar"));
  // Going away and straight back is enough: the page is the same again, yet the copied row can no
  // longer be pasted.
  Marco().CambiarPagina(PaginaMarco::NomAsg);
  Marco().CambiarPagina(PaginaMarco::Asig);
  EXPECT_FALSE(Habilitado("MPegar")) << "a page change disables Paste";
}

TEST_F(ComandosMarcoDatosTest, SuppressRecoverAndDuplicateALine) {
  AAsignaturas();
  Clic(2);
  EXPECT_FALSE(Habilitado("MRecuperarLinea"));
  Popup("MSuprimirLinea")->trigger();
  EXPECT_EQ(Filas(), 4);
  EXPECT_EQ(LineasDe("P3"), 0);
  EXPECT_TRUE(Habilitado("MRecuperarLinea"));
  // A suppressed line can be recovered repeatedly. The 4 rows left become 6 after the two
  // commands, and the duplicate below makes 7.
  EXPECT_TRUE(EjecutarComandoDe(marco_.get(), "RecuperarLinea"));
  Popup("MRecuperarLinea")->trigger();
  EXPECT_EQ(LineasDe("P3"), 2) << "two copies, each on its own record";

  Clic(4);
  Popup("MDuplicarLinea")->trigger();
  EXPECT_EQ(LineasDe("P5"), 2);
  EXPECT_EQ(Filas(), 7);
  EXPECT_TRUE(pantalla_.messages().empty()) << "Duplicate never asks";
}

TEST_F(ComandosMarcoDatosTest, SuppressingASubjectNameAsksWhenItIsUsedAndNeverEnablesRecovery) {
  dbf::Cursor& nombres = M().TablaNomAsg;
  // There is no page change here: the command acts on the subject names, the page the frame opens
  // on, at the row the cursor stands on.
  ASSERT_TRUE(prueba::MarcoPrueba::IrAId(nombres, 2));  // TUT, an activity only
  pantalla_.expectMessage("Hay asignaturas que usan este nombre", Answer::No);
  EXPECT_TRUE(EjecutarComandoDe(marco_.get(), "SuprimirLinea"))
      << "the main window's item asks too";
  // Answering No keeps the name in its slot; the Yes below sets the ID to SIN_VALOR. The answers
  // are scripted before the command because the question comes up while it runs.
  EXPECT_EQ(NomAsignaturas[2].ID, 2);
  pantalla_.expectMessage("Hay asignaturas que usan este nombre", Answer::Yes);
  Popup("MSuprimirLinea")->trigger();
  EXPECT_EQ(NomAsignaturas[2].ID, SIN_VALOR);
  EXPECT_FALSE(Habilitado("MRecuperarLinea"));
}

TEST_F(ComandosMarcoDatosTest, ReplicateForEveryTeacherFromTheSubmenu) {
  AAsignaturas();
  Clic(0);
  Marco().PopupMenu1()->findChild<QAction*>("MReplicarLineaProfes")->trigger();
  EXPECT_EQ(Filas(), 9);
  for (const char* p : {"P2", "P3", "P4", "P5"}) EXPECT_EQ(LineasDe(p), 2) << p;
  // The school has two groups, so there is one other group to copy to and the count goes from 9 to
  // 10.
  Marco().PopupMenu1()->findChild<QAction*>("MReplicarLineaGrupos")->trigger();
  EXPECT_EQ(Filas(), 10);
}

TEST_F(ComandosMarcoDatosTest, TheFilterDialogClosedWithoutCriteriaShowsTheFilterBar) {
  AAsignaturas();
  // The trigger does not return until the dialog is closed, so the closing call is queued first
  // and runs inside the dialog's own event loop.
  QTimer::singleShot(0, [this] { Pagina().wwFilterDialogAsig().reject(); });
  Popup("MFiltro")->trigger();
  EXPECT_EQ(Pagina().wwFilterDialogAsig().windowTitle().toStdString(), "Filtrar asignaturas");
  ASSERT_EQ(pantalla_.messages().size(), 1u);
  EXPECT_EQ(pantalla_.messages()[0].text, "Filtro desactivado");
  EXPECT_TRUE(Pagina().Draw3D8()->isVisible());
  EXPECT_FALSE(Pagina().DBGridAsigIButton()->isEnabled());
  EXPECT_EQ(Pagina().DBGridAsigIButton()->toolTip().toStdString(), "Filtro desactivado");

  QTimer::singleShot(0, [this] {
    FilterDialog& dialogo = Pagina().wwFilterDialogAsig();
    dbf::FilterCriterion criterio;
    criterio.field = "PROF";
    criterio.value = "P1";
    dialogo.Criteria().set(criterio);
    dialogo.accept();
  });
  EXPECT_TRUE(EjecutarComandoDe(marco_.get(), "FiltrarAsig"));
  EXPECT_EQ(pantalla_.messages().back().text, "Filtro activado");
  EXPECT_FALSE(Pagina().Draw3D8()->isVisible());
  EXPECT_TRUE(Pagina().DBGridAsigIButton()->isEnabled());
  EXPECT_EQ(Filas(), 1);

  // The indicator button opens the dialog again while the Filtro items are off.
  Popup("MFiltro")->setEnabled(false);
  QTimer::singleShot(0, [this] { Pagina().wwFilterDialogAsig().reject(); });
  Pagina().DBGridAsigIButton()->click();
  // Each closing of the dialog gives one message: none set, P1 accepted, and now a cancel. The
  // cancel leaves the accepted filter in force, so the text is again the one for an active filter.
  EXPECT_EQ(pantalla_.messages().size(), 3u);
  EXPECT_EQ(pantalla_.messages().back().text, "Filtro activado");
}

TEST_F(ComandosMarcoDatosTest, TheFindDialogFindsReplacesAndComesBackWithItsTexts) {
  AAsignaturas();  // ordered by ASIG: LEN 1, LEN 3, MAT 0, MAT 2, MAT 4
  Clic(1);
  Rejilla().SetCurrentField("ASIG");
  EXPECT_TRUE(EjecutarComandoDe(marco_.get(), "MBuscarClick"));
  TFormBuscar* dialogo = FormBuscar();
  ASSERT_NE(dialogo, nullptr);
  EXPECT_EQ(dialogo->parent(), principal_.get());
  EXPECT_TRUE(dialogo->isVisible());
  EXPECT_EQ(dialogo->windowTitle().toStdString(), "Buscar Asig.");
  dialogo->TextoBuscar()->setText("mat");
  dialogo->TextoReemplazar()->setText("LEN");
  dialogo->findChild<QPushButton*>("BBusca")->click();
  EXPECT_EQ(Asig().fieldAsInt("ID"), 0);

  dialogo->findChild<QCheckBox*>("CBPalabraCompleta")->setChecked(true);
  dialogo->findChild<QPushButton*>("BReemplazar")->click();
  EXPECT_EQ(Asig().fieldAsString("ASIG"), "LEN") << "the matching row is replaced";
  // Posting stores the replaced row, which from now on sorts among the LEN rows, so the first row
  // is a LEN whichever line it is.
  ASSERT_TRUE(Asig().post());
  ASSERT_TRUE(Asig().first());
  const long long primera = Asig().fieldAsInt("ID");
  dialogo->findChild<QPushButton*>("BReemplazar")->click();
  EXPECT_EQ(Asig().fieldAsInt("ID"), 2) << "a row that does not match is left for the next match";
  ASSERT_TRUE(IrAId(Asig(), primera));
  EXPECT_EQ(Asig().fieldAsString("ASIG"), "LEN");
  EXPECT_TRUE(pantalla_.messages().empty());
  // The search runs forward and does not wrap: from the last row it finds nothing, although LEN
  // rows stand above it, and the end message appears.
  ASSERT_TRUE(Asig().last());
  dialogo->TextoBuscar()->setText("LEN");
  dialogo->findChild<QPushButton*>("BBusca")->click();
  ASSERT_EQ(pantalla_.messages().size(), 1u);
  EXPECT_EQ(pantalla_.messages()[0].text, "Se ha llegado al final de la lista");

  // Closing hides the dialog without freeing it, so the pointer stays valid for the checks that
  // follow and the texts are still there when it opens again.
  dialogo->close();
  EXPECT_FALSE(dialogo->isVisible());
  Popup("MBuscar")->trigger();
  EXPECT_EQ(FormBuscar(), dialogo) << "the same dialog";
  EXPECT_TRUE(dialogo->isVisible());
  EXPECT_EQ(dialogo->TextoBuscar()->text().toStdString(), "LEN");
  Marco().CambiarPagina(PaginaMarco::NomAsg);
  EXPECT_FALSE(dialogo->isVisible()) << "hidden by the page change";
  Popup("MBuscar")->trigger();
  auto* nombres = Marco().findChild<Grid*>("DBGridNomAsg");
  ASSERT_NE(nombres, nullptr);
  nombres->SetCurrentField("NOMBRE");
  EXPECT_EQ(dialogo->windowTitle().toStdString(), "Buscar Nombre") << "it follows the column";
  Marco().OcultarBuscar();
  EXPECT_FALSE(dialogo->isVisible());
  // Destroying the window deletes the docked frame, so marco_ is released and not reset; a reset
  // would delete the frame a second time.
  principal_.reset();
  marco_.release();
  EXPECT_EQ(FormBuscar(), nullptr) << "freed with the data view";
}

TEST_F(ComandosMarcoDatosTest, ReplaceAllOnTheColumnTheLinesAreOrderedByEnds) {
  AAsignaturas();  // ordered by ASIG: LEN 1, LEN 3, MAT 0, MAT 2, MAT 4
  Clic(1);
  Rejilla().SetCurrentField("ASIG");
  Popup("MBuscar")->trigger();
  TFormBuscar* dialogo = FormBuscar();
  ASSERT_NE(dialogo, nullptr);
  dialogo->TextoBuscar()->setText("MAT");
  // ZMAT sorts after MAT and also contains it. A replaced row moves towards the end of the order,
  // where a walk down the list would meet it and match it again, giving ZZMAT and so on without
  // end. The checks below want one replacement per row.
  dialogo->TextoReemplazar()->setText("ZMAT");
  dialogo->findChild<QPushButton*>("BReemplazaTodo")->click();
  // A multiset keeps repeated names and ignores the row order, which the replacement has changed.
  std::multiset<std::string> asignaturas;
  for (bool hay = Asig().first(); hay; hay = Asig().next())
    asignaturas.insert(Asig().fieldAsString("ASIG"));
  EXPECT_EQ(asignaturas, (std::multiset<std::string>{"LEN", "LEN", "ZMAT", "ZMAT", "ZMAT"}));
  for (int id : {0, 2, 4}) EXPECT_EQ(TextoDe(Lineas[id].ASIG), "ZMAT") << "line " << id;
  EXPECT_TRUE(pantalla_.messages().empty()) << "no message at the end";
}

TEST_F(ComandosMarcoDatosTest, AnInsertedLineStandsBeforeTheCurrentOne) {
  AAsignaturas();
  Clic(3);
  const long long numero = Asig().fieldAsInt("N");
  EXPECT_TRUE(EjecutarComandoDe(marco_.get(), "InsertarLinea"));
  EXPECT_EQ(Filas(), 6);
  EXPECT_EQ(Asig().fieldAsInt("N"), numero);
  const long long nueva = Asig().fieldAsInt("ID");
  // The new line gets a slot of its own: not the current line's, not one of the original 0 to 4,
  // and with an ID equal to its index.
  EXPECT_TRUE(nueva != 3 && nueva >= 5 && Lineas[nueva].ID == nueva);
  // The rows were ordered by ASIG, where a place before the current line means nothing; the
  // insertion switches to the order of N so that the new row stands there.
  EXPECT_EQ(Asig().indexName(), "N");
  EXPECT_EQ(Rejilla().CurrentField(), "EDIFICIO");
}

TEST_F(ComandosMarcoDatosTest, TheEditShortcutsAndThePopupMenuAnswerFromACellEditor) {
  // The main window's items with their shortcuts, run as the main window runs them.
  for (const auto& [item, operacion, atajo] : {std::tuple{"MCortar", "Cortar", "Ctrl+X"},
                                               std::tuple{"MBuscar", "MBuscarClick", "Ctrl+U"}}) {
    QAction* accion = Principal(item);
    accion->setShortcut(QKeySequence(QString::fromLatin1(atajo)));
    principal_->addAction(accion);
    // The lambda copies `operacion` under the same name because C++17 does not let a structured
    // binding be captured directly, and the loop's variable is gone by the time the shortcut
    // fires.
    QObject::connect(accion, &QAction::triggered, marco_.get(),
                     [this, operacion = operacion] { EjecutarComandoDe(marco_.get(), operacion); });
  }
  // Shortcuts and keyboard focus work in the active window, so the test waits for activation
  // before it sends keys.
  QApplication::setActiveWindow(principal_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(principal_.get()));
  AAsignaturas();
  Clic(0, Qt::ControlModifier);
  Clic(2, Qt::ControlModifier);
  Rejilla().setFocus();
  Rejilla().SetCurrentField("NHORAS");
  Procesar();
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor, &Rejilla()) << "a cell editor has the focus";
  QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
  Procesar();
  EXPECT_EQ(Filas(), 3) << "Ctrl+X cut the selected rows, not the cell's text";

  // The cut has changed the rows under the open editor, so the focus widget is asked for again and
  // the earlier pointer is not reused.
  editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(2, 2), editor->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(editor, &clic);
  EXPECT_TRUE(Marco().PopupMenu1()->isVisible()) << "the grid's menu, not the editor's";
  Marco().PopupMenu1()->hide();
}

TEST_F(ComandosMarcoDatosTest, TheTargetsLeaveTheTableWithTheFrame) {
  for (const char* nombre : {"Cortar", "Copiar", "Pegar", "BorrarCeldas", "InsertarLinea",
                             "SuprimirLinea", "RecuperarLinea", "MDuplicarLineaClick",
                             "FiltrarAsig", "MBuscarClick", "MEnviaraDepartClick"})
    EXPECT_TRUE(HayComandoDe(marco_.get(), nombre)) << nombre;
  // The pointer serves as the key for the lookup after the frame is gone; it is kept here because
  // marco_ can no longer be asked for it then.
  const QObject* marco = marco_.get();
  principal_.reset();
  marco_.release();
  EXPECT_FALSE(HayComandoDe(marco, "Cortar"));
}

// The shipped language files, put in force one after the other: the grids'
// filter dialog and a page's search dialog speak each of them, their fields
// are titled as the page shows them, and no label shows an access-key "&".
class DialogosEnIdioma : public ComandosMarcoDatosTest {
 protected:
  // IniIdioma points to a variable of the test body, so a test that stops halfway would leave it
  // pointing to a destroyed object. It is cleared, and the grid texts put back, before the base
  // class takes the frame down.
  void TearDown() override {
    IniIdioma = nullptr;
    textosRejilla().Restablecer();
    ComandosMarcoDatosTest::TearDown();
  }
  static void SinSignoDeAcceso(const QWidget& dialogo) {
    for (const QLabel* etiqueta : dialogo.findChildren<QLabel*>()) {
      const QString texto = etiqueta->text();
      // A QLabel turns '&' into an access key when it has a buddy and otherwise prints the sign,
      // so a label with a single '&' must have one.
      if (texto.contains(QLatin1Char('&')) && !texto.contains(QLatin1String("&&"))) {
        EXPECT_NE(etiqueta->buddy(), nullptr) << etiqueta->objectName().toStdString();
      }
    }
  }
};

TEST_F(DialogosEnIdioma, TheFilterAndSearchDialogsSpeakEveryShippedLanguage) {
  const std::string carpeta = std::string(ZEL_SOURCE_DIR) + "/resources/programa/";
  // The Spanish texts serve as a contrast: a control left untranslated would still show them.
  const IniFile espanol(carpeta + "Castellano.IDI");
  // Each control of the filter dialog with the key of its text.
  const struct {
    const char* nombre;
    const char* clave;
  } controles[] = {{"LabCampos", "SwwBuscarCar"},
                   {"PorValor", "SwwPorValor"},
                   {"PorRango", "SwwPorRango"},
                   {"LabValorCampo", "SwwValorCampo"},
                   {"CoincExacta", "SwwCoincExacta"},
                   {"ParcialComienzo", "SwwParcialComienzo"},
                   {"Parcial", "SwwParcial"},
                   {"SensiMayusc", "SwwSensiMayusc"},
                   {"LabComienzoInterv", "SwwComienzoInterv"},
                   {"LabFinalInterv", "SwwFinalInterv"},
                   {"Limpiar", "SwwLimpiar"},
                   {"VaciarMin", "SwwVaciar"},
                   {"VaciarMax", "SwwVaciar"},
                   {"OtraBusqueda", "SwwOtraBusqueda"}};
  for (const char* lengua : {"Ingles", "Frances", "Catala", "Galego", "Euskera", "Valencia"}) {
    SCOPED_TRACE(lengua);
    // The language file lives for one pass of the loop, so the global pointer to it is cleared at
    // the end of the pass, before the object goes.
    IniFile idioma(carpeta + lengua + ".IDI");
    IniIdioma = &idioma;
    auto enIdioma = [&idioma](const char* seccion, const char* clave) {
      return cp1252::toUnicode(idioma.readString(seccion, clave, "<none>")).toStdString();
    };
    TraducirFormulario(marco_.get(), carpeta + lengua + ".IDI");
    TraducirMarcoDatos(Marco());
    // The previous language ended on the teachers' page, so each pass has to come back to the
    // lines.
    AAsignaturas();

    bool visto = false;
    // The checks run inside the modal dialog's event loop. `visto` is read after the command
    // returns and proves that the dialog was really open when they ran.
    QTimer::singleShot(0, [&] {
      FilterDialog& dialogo = Pagina().wwFilterDialogAsig();
      visto = dialogo.isVisible();
      EXPECT_EQ(dialogo.windowTitle().toStdString(), enIdioma("Otros", "SFiltrarAsig"));
      for (const auto& c : controles) {
        auto* control = dialogo.findChild<QWidget*>(c.nombre);
        ASSERT_NE(control, nullptr) << c.nombre;
        // Labels, buttons and check boxes all have a Qt property called text, so one lookup serves
        // for the whole table; the group box has a title instead and is checked on its own.
        const std::string texto = control->property("text").toString().toStdString();
        EXPECT_EQ(texto, enIdioma("Otros", c.clave)) << c.nombre;
        if (std::string(lengua) != "Galego") {  // shares many words with the Spanish
          EXPECT_NE(texto,
                    cp1252::toUnicode(espanol.readString("Otros", c.clave, "")).toStdString())
              << c.nombre;
        }
      }
      EXPECT_EQ(dialogo.findChild<QGroupBox*>("TipoBusqueda")->title().toStdString(),
                enIdioma("Otros", "SwwTipoBusqueda"));
      SinSignoDeAcceso(dialogo);
      // The fields under the grid's titles, which the language gave.
      auto* campos = dialogo.findChild<QListWidget*>("Campos");
      const std::vector<GridColumn>& columnas = Rejilla().Columns();
      ASSERT_EQ(campos->count(), static_cast<int>(columnas.size()));
      for (int i = 0; i < campos->count(); ++i)
        EXPECT_EQ(campos->item(i)->text(),
                  cp1252::toUnicode(TituloEnUnaLinea(columnas[static_cast<std::size_t>(i)])));
      // The loop above compares the list with the grid, which would also pass if both were
      // untranslated; the teacher's column is therefore compared with the language file itself.
      const auto prof = std::find_if(columnas.begin(), columnas.end(),
                                     [](const GridColumn& c) { return c.field == "PROF"; });
      ASSERT_NE(prof, columnas.end());
      EXPECT_EQ(campos->item(static_cast<int>(prof - columnas.begin()))->text().toStdString(),
                enIdioma("Otros", "SProf"));
      // Closing comes last, since it ends the dialog's event loop and lets the command return.
      dialogo.reject();
    });
    EXPECT_TRUE(EjecutarComandoDe(marco_.get(), "FiltrarAsig"));
    EXPECT_TRUE(visto);

    // The teachers' search dialog, from the navigator of their page.
    Marco().CambiarPagina(PaginaMarco::Profes);
    Procesar();
    auto* lupa = Marco().findChild<QToolButton*>("wwDBNavigator1Search");
    ASSERT_NE(lupa, nullptr);
    visto = false;
    QTimer::singleShot(0, [&] {
      auto* dialogo = Marco().findChild<SearchDialog*>("wwSearchDialogProf");
      ASSERT_NE(dialogo, nullptr);
      visto = dialogo->isVisible();
      EXPECT_EQ(dialogo->findChild<QLabel*>("LabBuscarPor")->text().toStdString(),
                enIdioma("Otros", "SwwBuscarPor"));
      EXPECT_EQ(dialogo->findChild<QLabel*>("LabBuscarCar")->text().toStdString(),
                enIdioma("Otros", "SwwBuscarCar"));
      SinSignoDeAcceso(*dialogo);
      auto* por = dialogo->findChild<QComboBox*>("BuscarPor");
      ASSERT_EQ(por->count(), 2);
      // Under the record form's labels ("Abbreviation:" gives "Abbreviation").
      EXPECT_EQ(cp1252::fromUnicode(por->itemText(0)),
                TituloDeEtiqueta(idioma.readString("Datos", "LwwDBEditAbrevProf", "")));
      EXPECT_EQ(cp1252::fromUnicode(por->itemText(1)),
                TituloDeEtiqueta(idioma.readString("Datos", "LwwDBEditNomProf", "")));
      // The name label must also differ from the Spanish word, so a dialog that kept its original
      // labels fails here.
      EXPECT_NE(por->itemText(1).toStdString(), "Nombre");
      dialogo->reject();
    });
    lupa->click();
    EXPECT_TRUE(visto);
    IniIdioma = nullptr;
  }
}

}  // namespace
}  // namespace zel
