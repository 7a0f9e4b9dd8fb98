// The cross-table page in the data view, offscreen: the axis buttons, the
// click that comes back from the strip, a line entered from the strip, a
// drag, the cell buttons and the clipboard commands of its pop-up menu.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include "dataentry/CuadroPGA.h"
#include "dataentry/forms/PaginaPGA.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "model/Textos.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

// Repeated passes let events posted by a page change be handled before the table is read.
void Procesar() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Subjects MAT and LEN, teachers P1 and P2, groups 1A and 2B; lines
//   0 MAT 1A P1    1 LEN 1A P1    2 MAT 2B P2
class PaginaPGATest : public prueba::MarcoDatosPrueba {
 protected:
  void SetUp() override {
    MarcoDatosPrueba::SetUp();
    escuela_ = std::make_unique<ConstructorEscuela>();
    ConstructorEscuela& e = *escuela_;
    e.asignatura("MAT");
    e.asignatura("LEN");
    e.profesor("P1");
    e.profesor("P2");
    e.grupo("1A");
    e.grupo("2B", "2");
    e.linea("MAT", "1A", "P1", "", "2", "11");
    e.linea("LEN", "1A", "P1", "", "3", "111");
    e.linea("MAT", "2B", "P2", "", "2", "11");
    ASSERT_EQ(e.claves(), 1);
    // A global switch, set before the frame is created and put back to 0 in TearDown so that other
    // tests do not inherit it.
    UsarVistaPrGrAs = 1;
    marco_ = &Crear();
    marco_->CambiarPagina(PaginaMarco::PGA);
    Procesar();
    pagina_ = qobject_cast<TPaginaPGA*>(marco_->Pagina(PaginaMarco::PGA));
    ASSERT_NE(pagina_, nullptr);
    tabla_ = pagina_->OvcTablePGA();
  }
  void TearDown() override {
    UsarVistaPrGrAs = 0;
    // The base class cleans up while the school still exists; the builder is released last.
    MarcoDatosPrueba::TearDown();
    escuela_.reset();
  }
  // Searches by both type and object name, and gives null if either does not match, so the type
  // asked for must fit the control.
  template <typename T>
  T* Control(const char* nombre) {
    return pagina_->findChild<T*>(QString::fromLatin1(nombre));
  }
  // Rows and columns count from 1 here, as in CeldaPGA, and from 0 in the Qt model, hence the
  // subtraction. visualRect() gives viewport coordinates, so the click has to go to the viewport.
  void Clic(int fila, int columna) {
    const QRect celda = tabla_->visualRect(tabla_->model()->index(fila - 1, columna - 1));
    QTest::mouseClick(tabla_->viewport(), Qt::LeftButton, {}, celda.center());
  }
  // A press in one cell and a release in another, with no movement sent in between: the page has
  // to work out the drag from those two ends.
  void Arrastrar(int fila, int columna, int filaDestino, int columnaDestino) {
    const QPoint desde = tabla_->visualRect(tabla_->model()->index(fila - 1, columna - 1)).center();
    const QPoint hasta =
        tabla_->visualRect(tabla_->model()->index(filaDestino - 1, columnaDestino - 1)).center();
    QTest::mousePress(tabla_->viewport(), Qt::LeftButton, {}, desde);
    QTest::mouseRelease(tabla_->viewport(), Qt::LeftButton, {}, hasta);
  }
  // Sends the focus event straight to the control, so its handler runs without the real focus
  // moving or the window having to be active.
  static void Foco(QWidget* control, QEvent::Type tipo) {
    QFocusEvent evento(tipo, Qt::TabFocusReason);
    QApplication::sendEvent(control, &evento);
  }
  // The column (from 1) whose heading is `abrev`; 0 for none.
  int Columna(const char* abrev) {
    for (int c = 0; c < tabla_->model()->columnCount(); ++c)
      if (tabla_->model()->headerData(c, Qt::Horizontal).toString() == abrev) return c + 1;
    return 0;
  }
  QString Texto(int fila, int columna) {
    return tabla_->model()->index(fila - 1, columna - 1).data().toString();
  }

  std::unique_ptr<ConstructorEscuela> escuela_;
  // Hides the base's marco_, which owns the frame; this one just points to it.
  TMarcoDatos* marco_ = nullptr;
  TPaginaPGA* pagina_ = nullptr;
  QTableView* tabla_ = nullptr;
};

TEST_F(PaginaPGATest, TheTableShowsTeachersByGroupsAndARefusedAxisSnapsBack) {
  ASSERT_EQ(tabla_->model()->rowCount(), 2);
  ASSERT_EQ(tabla_->model()->columnCount(), 2);
  EXPECT_EQ(tabla_->model()->headerData(1, Qt::Horizontal).toString(), "2B");
  EXPECT_EQ(tabla_->model()->headerData(0, Qt::Vertical).toString(), "P1");
  // P1 has two lines with 1A, MAT and LEN; the cell shows one of them at a time and starts with
  // LEN, although MAT was entered first.
  EXPECT_EQ(Texto(1, 1), "LEN");
  EXPECT_EQ(Texto(2, 2), "MAT");

  Control<QAbstractButton>("BGrupFilas")->click();  // groups are on the columns: refused
  EXPECT_EQ(PGA().EjeFilasPGA, 'P');
  EXPECT_TRUE(Control<QAbstractButton>("BProfFilas")->isChecked());
  // An entity cannot be on both axes, so exchanging them takes three steps: subjects free the
  // columns, groups move to the rows, and teachers then take the columns.
  Control<QAbstractButton>("BAsigColum")->click();
  Control<QAbstractButton>("BGrupFilas")->click();
  Control<QAbstractButton>("BProfColum")->click();
  EXPECT_EQ(PGA().EjeFilasPGA, 'G');
  EXPECT_EQ(PGA().EjeColumnasPGA, 'P');
  // Teachers are on the columns now, so this is refused, and the checked button must go back to
  // groups instead of staying where it was clicked.
  Control<QAbstractButton>("BProfFilas")->click();
  EXPECT_EQ(PGA().EjeFilasPGA, 'G');
  EXPECT_TRUE(Control<QAbstractButton>("BGrupFilas")->isChecked());
  EXPECT_FALSE(Control<QAbstractButton>("BProfFilas")->isChecked());
  EXPECT_EQ(tabla_->model()->headerData(0, Qt::Vertical).toString(), "1A");

  // Every showing starts again from teachers by groups.
  marco_->CambiarPagina(PaginaMarco::Grupos);
  marco_->CambiarPagina(PaginaMarco::PGA);
  Procesar();
  EXPECT_EQ(PGA().EjeFilasPGA, 'P');
  EXPECT_TRUE(Control<QAbstractButton>("BProfFilas")->isChecked());
}

TEST_F(PaginaPGATest, TheClickBackFromTheStripNeitherSelectsNorDrags) {
  Clic(2, 2);  // the release that follows showing the page is swallowed
  Clic(2, 2);
  ASSERT_EQ(PGA().FilaSeleccionPGA, 2);
  EXPECT_EQ(Control<QLineEdit>("EdNHoras")->text(), "2");
  // Entering the strip makes the next press on the table count as the way back from it, so the
  // drag below has to leave both the selection and the lines alone.
  Foco(Control<QLineEdit>("EdNHoras"), QEvent::FocusIn);
  Arrastrar(2, 2, 1, 2);
  EXPECT_EQ(PGA().FilaSeleccionPGA, 2);
  EXPECT_EQ(PGA().ColumnaSeleccionPGA, 2);
  EXPECT_EQ(CeldaPGA(2, 2), 2);
  EXPECT_EQ(CeldaPGA(1, 2), SIN_VALOR);
  // The way back has been used up by the drag, so this click selects as usual.
  Clic(1, 2);
  EXPECT_EQ(PGA().FilaSeleccionPGA, 1);
}

TEST_F(PaginaPGATest, ADraggedLineIsCommittedWithTheTeacherAndGroupOfItsNewCell) {
  // This click is the one swallowed after the page is shown; without it the drag would be lost in
  // its place.
  Clic(2, 2);
  Arrastrar(2, 2, 1, 2);  // P2 2B MAT onto P1 2B
  EXPECT_EQ(Texto(1, 2), "MAT");
  EXPECT_EQ(Texto(2, 2), "");
  EXPECT_EQ(ArchivoModificado, 1);
  // Leaving the page is what carries the moved line into the assignments, so the lines are looked
  // up after the change of page.
  marco_->CambiarPagina(PaginaMarco::Asig);
  Procesar();
  const int linea = BuscaLineaAsig("MAT", "2B", "P1");
  ASSERT_NE(linea, SIN_VALOR);
  EXPECT_EQ(Lineas[linea].IdProf, 0);
  EXPECT_EQ(BuscaLineaAsig("MAT", "2B", "P2"), SIN_VALOR);
}

TEST_F(PaginaPGATest, LeavingTheGroupComboOfAnEmptyCellEntersALine) {
  Control<QAbstractButton>("BAsigColum")->click();  // teachers by subjects
  // The column is found by its heading, so the test does not depend on the order in which the
  // subjects are shown.
  const int len = Columna("LEN");
  Clic(2, len);
  Clic(2, len);  // P2 x LEN, empty
  ASSERT_EQ(CeldaPGA(2, len), SIN_VALOR);
  auto* horas = Control<QLineEdit>("EdNHoras");
  Foco(horas, QEvent::FocusIn);
  horas->setText("4");
  Foco(horas, QEvent::FocusOut);
  // Hours alone do not make a line: with teachers by subjects the group is still missing, so the
  // cell stays empty and the count stays at 3.
  EXPECT_EQ(CeldaPGA(2, len), SIN_VALOR);
  EXPECT_EQ(NumLineas, 3);

  auto* grupo = Control<QComboBox>("wwDBLookupComboDlgGrup2");
  // The cell already fixes the teacher and the subject, so the group is the one left to choose and
  // the teacher's combo is disabled.
  ASSERT_TRUE(grupo->isEnabled());
  EXPECT_FALSE(Control<QComboBox>("wwDBLookupComboDlgProf2")->isEnabled());
  Foco(grupo, QEvent::FocusIn);
  grupo->setEditText("2B");
  Foco(grupo, QEvent::FocusOut);
  const int nueva = CeldaPGA(2, len);
  ASSERT_EQ(nueva, 3);
  EXPECT_STREQ(Lineas[nueva].PROF, "P2");
  EXPECT_STREQ(Lineas[nueva].ASIG, "LEN");
  EXPECT_STREQ(Lineas[nueva].GRUP, "2B");
  EXPECT_STREQ(Lineas[nueva].NHORAS, "4");
  EXPECT_EQ(Texto(2, len), "2B");
  EXPECT_EQ(DatosModificados, 1);
}

TEST_F(PaginaPGATest, OtherAndNewButtonsCycleAndEmptyACellWhoseLinesStay) {
  Clic(1, 1);
  Clic(1, 1);
  auto* otra = Control<QAbstractButton>("BOtraAsig");
  // The cell holds two lines, so the first click goes from LEN to MAT and the second comes round
  // to LEN again.
  otra->click();
  EXPECT_EQ(Texto(1, 1), "MAT");
  otra->click();
  EXPECT_EQ(Texto(1, 1), "LEN");
  // Empties the cell to receive another line: the strip keeps the teacher given by the row and
  // clears the hours, and the lines that were there remain.
  Control<QAbstractButton>("BNuevaAsig")->click();
  EXPECT_EQ(Texto(1, 1), "");
  EXPECT_EQ(Control<QComboBox>("wwDBLookupComboDlgProf2")->currentText(), "P1");
  EXPECT_EQ(Control<QLineEdit>("EdNHoras")->text(), "");
  marco_->CambiarPagina(PaginaMarco::Asig);
  Procesar();
  EXPECT_NE(BuscaLineaAsig("LEN", "1A", "P1"), SIN_VALOR);
  EXPECT_NE(BuscaLineaAsig("MAT", "1A", "P1"), SIN_VALOR);
}

TEST_F(PaginaPGATest, ThePopupMenuAndTheEditCommandsCopyAndPasteACell) {
  Clic(1, 1);
  Clic(1, 1);
  QMenu* menu = marco_->PopupMenu2();
  ASSERT_NE(menu, nullptr);
  DocumentoEnCurso.SinCambios();
  menu->findChild<QAction*>("MCopiar0")->trigger();
  // Copying changes no line, so the document must not count as modified; pasting below sets the
  // mark.
  EXPECT_EQ(ArchivoModificado, 0);
  Clic(2, 1);  // P2 x 1A
  EjecutarComandoDe(marco_, "Pegar");
  EXPECT_EQ(Texto(2, 1), "LEN");
  EXPECT_EQ(ArchivoModificado, 1);
  // The pasted line keeps the subject of the copied one and takes the teacher of the row it lands
  // on.
  EXPECT_STREQ(Lineas[CeldaPGA(2, 1)].PROF, "P2");
  menu->findChild<QAction*>("MBorrar0")->trigger();
  EXPECT_EQ(Texto(2, 1), "");
  EjecutarComandoDe(marco_, "Cortar");  // an empty cell: nothing to cut
  Clic(2, 2);
  EjecutarComandoDe(marco_, "Cortar");
  EXPECT_EQ(Texto(2, 2), "");
  EXPECT_EQ(Lineas[2].ID, SIN_VALOR);
}

}  // namespace
}  // namespace zel
