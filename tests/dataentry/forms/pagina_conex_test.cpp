// The connections page and its distribution panel offscreen: moving between
// a normal and a flexible connection, the panel's commands, and the member
// lines leaving and rejoining the connection.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dataentry/DistriConex.h"
#include "dataentry/forms/FormColorNomAsg.h"
#include "dataentry/forms/FormDistriConex.h"
#include "dataentry/forms/MuestraColores.h"
#include "dataentry/forms/PaginaConex.h"
#include "dataentry/forms/RejillaDistriConex.h"
#include "model/Matrices.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "platform/widgets/Navigator.h"
#include "printing/forms/FormColor.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

// Runs the event loop three times, so that events posted while one pass is being handled are also
// delivered before a test looks at the result.
void Procesar() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Connection 5 joins two lines; flexible connection 12 three lines of level
// 1, each with its own teacher.
class PaginaConexTest : public prueba::MarcoDatosPrueba {
 protected:
  void SetUp() override {
    MarcoDatosPrueba::SetUp();
    // The panel's state is global, so it is reset here and again in TearDown; otherwise the
    // connection shown by one test would still be there when the next begins.
    ReiniciarDistriConex();
    e_ = std::make_unique<ConstructorEscuela>();
    for (const char* a : {"MAT", "LEN", "FIS"}) e_->asignatura(a);
    e_->grupo("1A");
    e_->grupo("1B");
    for (const char* p : {"P1", "P2", "P3", "P4"}) e_->profesor(p);
    e_->conecta(e_->linea("MAT", "1A", "P1", "", "1", "1"), 5, "1");
    e_->conecta(e_->linea("LEN", "1B", "P2", "", "1", "1"), 5, "1");
    // '2' + i++ steps through the digit characters, giving FIS to P2, LEN to P3 and MAT to P4. The
    // cast back to char makes the sum a single character that can be appended to "P".
    int i = 0;
    for (const char* a : {"FIS", "LEN", "MAT"})
      e_->conectaFlexible(
          e_->linea(a, "1B", (std::string("P") + char('2' + i++)).c_str(), "", "1", "1"), 12, 1,
          "1");
    UsarConexFlex = 1;
    // The school has to be complete and its keys accepted before Crear() builds the frame over it.
    // A failed assertion in SetUp also keeps the test body from running.
    ASSERT_EQ(e_->claves(), 1);
    Crear().activateWindow();
    marco_->CambiarPagina(PaginaMarco::Conex);
    Procesar();
  }
  void TearDown() override {
    ReiniciarDistriConex();
    MarcoDatosPrueba::TearDown();
  }

  TPaginaConex& Pagina() { return *static_cast<TPaginaConex*>(marco_->Pagina(PaginaMarco::Conex)); }
  // The panel is fetched through its global accessor at each call instead of being stored, so a
  // test works with the panel that exists at that moment.
  TFormDistriConex& Panel() {
    EXPECT_NE(FormDistriConex(), nullptr);
    return *FormDistriConex();
  }
  // isHidden() asks about the control's own state, so a control that was not hidden itself counts
  // as visible whatever its parents do. A name that is not found fails the test and counts as not
  // visible.
  bool Visible(const char* nombre) {
    QWidget* w = Panel().findChild<QWidget*>(nombre);
    EXPECT_NE(w, nullptr) << nombre;
    return w != nullptr && !w->isHidden();
  }
  // Presses the page's own navigator button and lets the events run, so the member lines and the
  // panel have followed the connection before the caller checks them.
  void Mover(Navigator::Boton boton) {
    Pagina().Navegador().Press(boton);
    Procesar();
  }
  // N of the shown member lines, in the grid's order.
  std::vector<int> Numeros() {
    std::vector<int> n;
    TablaDatos& lineas = M().TablaAsigEstruct;
    for (lineas.first(); !lineas.eof(); lineas.next()) n.push_back(lineas.fieldAsInt("N"));
    // The walk moves the page's own table, so it is put back on its first row instead of being
    // left past the end.
    lineas.first();
    return n;
  }

  std::unique_ptr<ConstructorEscuela> e_;
};

// A commit of the page while the frame was inactive reopens the lines
// unfiltered: once active again the sub-grid shows the connection's lines.
TEST_F(PaginaConexTest, TheSubGridKeepsToItsConnectionAfterTheFrameWasInactive) {
  Mover(Navigator::Boton::Next);
  // ABREV is the connection number padded to three digits: 12 reads "012" and 5 reads "005".
  ASSERT_EQ(M().TablaConex.fieldAsString("ABREV"), "012");
  for (int vez = 0; vez < 2; ++vez) {
    marco_->FormDeactivate();
    Procesar();
    // The school has five lines, two in connection 5 and three in 12, so a count of 5 here would
    // show that the filter by connection was lost.
    EXPECT_EQ(M().TablaAsigEstruct.recordCount(), 3) << "while another view is active";
    marco_->FormActivate();
    Procesar();
    EXPECT_EQ(M().TablaAsigEstruct.recordCount(), 3);
    EXPECT_EQ(Numeros(), (std::vector<int>{1, 2, 3}));
  }
}

TEST_F(PaginaConexTest, MovingBetweenConnectionsShowsTheirKindAndNumbersTheirLines) {
  TablaDatos& conex = M().TablaConex;
  ASSERT_EQ(conex.recordCount(), 2);
  EXPECT_EQ(conex.fieldAsString("ABREV"), "005");
  EXPECT_EQ(Pagina().EtiquetaFlex().text(), "");
  EXPECT_TRUE(Visible("DGConex"));
  // N restarts at 1 in each connection: the lines of 12 are the third to fifth entered, yet
  // further down they are numbered 1 to 3.
  EXPECT_EQ(Numeros(), (std::vector<int>{1, 2}));

  Mover(Navigator::Boton::Next);
  EXPECT_EQ(conex.fieldAsString("ABREV"), "012");
  EXPECT_EQ(Pagina().EtiquetaFlex().text(), "Flexible");
  for (const char* mando : {"BOtra", "BOtra2", "CBFijarConex"}) EXPECT_TRUE(Visible(mando));
  EXPECT_EQ(Numeros(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(M().TablaAsigEstruct.recordCount(), 3);
  // This holds the connection's number, 12, and not its row in the table, which is the second.
  EXPECT_EQ(DistriConex.ConexionMostrada, 12);

  Mover(Navigator::Boton::Prior);
  EXPECT_EQ(Pagina().EtiquetaFlex().text(), "");
  // The three controls belong to flexible connections, so going back to connection 5 has to hide
  // them again and not just empty the label.
  for (const char* mando : {"BOtra", "BOtra2", "CBFijarConex"}) EXPECT_FALSE(Visible(mando));
  EXPECT_EQ(DistriConex.ConexionMostrada, 5);

  // Another page hides the panel.
  marco_->CambiarPagina(PaginaMarco::Profes);
  Procesar();
  EXPECT_TRUE(Panel().isHidden());
}

TEST_F(PaginaConexTest, TheLevelButtonExchangesAndFixingChangesTheKind) {
  Mover(Navigator::Boton::Next);
  // Clears the modified mark left by building and showing the school, so the 1 checked below can
  // come from the button alone.
  DocumentoEnCurso.SinCambios();
  // The line numbers are copied, not the cell pointers, because the click rewrites those same
  // cells. The arguments are the connection, the level from 0 and the column from 0.
  const std::vector<int> antes = {PunteroCeldaConexion(12, 0, 0)->Linea,
                                  PunteroCeldaConexion(12, 0, 1)->Linea};
  Panel().findChild<QPushButton*>("BOtra2")->click();
  EXPECT_EQ(PunteroCeldaConexion(12, 0, 0)->Linea, antes[1]);
  EXPECT_EQ(PunteroCeldaConexion(12, 0, 1)->Linea, antes[0]);
  EXPECT_EQ(ArchivoModificado, 1);

  // The box works as a switch: the first click takes the type from 1 to 2 and the second brings it
  // back to 1.
  Panel().findChild<QCheckBox*>("CBFijarConex")->click();
  EXPECT_EQ(Conexiones[12].TipoConexion, 2);
  Panel().findChild<QCheckBox*>("CBFijarConex")->click();
  EXPECT_EQ(Conexiones[12].TipoConexion, 1);
}

TEST_F(PaginaConexTest, DraggingABlockWithTheMouseMovesItAlongItsRow) {
  Mover(Navigator::Boton::Next);
  RejillaDistriConex& rejilla = Panel().Rejilla();
  const int fila = rejilla.sizeHint().height() - 7;  // the last (only) level
  // Turns a matrix column into a pixel inside it: columns are 16 wide and one column stands before
  // the matrix, so column 0 gives 1 * 16 + 5 = 21 and column 6 gives 7 * 16 + 5 = 117.
  const auto x = [](int columnaMatriz) { return (columnaMatriz + 1) * 16 + 5; };
  const int primera = PunteroCeldaConexion(12, 0, 0)->Linea;
  DocumentoEnCurso.SinCambios();
  QTest::mousePress(&rejilla, Qt::LeftButton, {}, QPoint(x(0), fila));
  // Columns 0 to 2 are in use, so a release over column 6 leaves a gap; the block lands in column
  // 3 instead of where the mouse was.
  QTest::mouseRelease(&rejilla, Qt::LeftButton, {}, QPoint(x(6), fila));
  // Past the last used column: the first free one.
  EXPECT_EQ(PunteroCeldaConexion(12, 0, 0)->Linea, SIN_VALOR);
  EXPECT_EQ(PunteroCeldaConexion(12, 0, 3)->Linea, primera);
  EXPECT_EQ(ArchivoModificado, 1);
  // Matrix columns 0 to 3 now count, although 0 has been emptied; one column stands before them
  // and one more after, which makes six.
  EXPECT_EQ(rejilla.Columnas(), 1 + 4 + 1);
}

TEST_F(PaginaConexTest, SuppressingAndRecoveringAMemberLineReloadsThePanel) {
  Mover(Navigator::Boton::Next);
  ASSERT_EQ(DistriConex.ColumnasUsadas, 3);
  // The command works on the table's current row, so the cursor is first placed on the line that
  // is to leave the connection.
  M().TablaAsigEstruct.last();
  ASSERT_TRUE(EjecutarComandoDe(marco_.get(), "SuprimirLinea"));
  Procesar();
  // Each of the three lines takes one column, so the count drops to 2 once the panel has reloaded
  // and returns to 3 when the line is recovered.
  EXPECT_EQ(DistriConex.ColumnasUsadas, 2);
  ASSERT_TRUE(EjecutarComandoDe(marco_.get(), "RecuperarLinea"));
  Procesar();
  EXPECT_EQ(DistriConex.ColumnasUsadas, 3);
}

TEST_F(PaginaConexTest, TheConnectionColourGoesToTheRowAndTheModel) {
  DocumentoEnCurso.SinCambios();
  // The dialog is modal and BColorConexClick() does not return until it closes, so the answer must
  // be queued beforehand; the timer fires inside the dialog's own event loop. The assertion in the
  // lambda leaves the lambda, not the test.
  QTimer::singleShot(0, [] {
    auto* dialogo = qobject_cast<TFormColor*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->windowTitle().toStdString(), "Color de la conexi\xC3\xB3n en el horario");
    dialogo->ColorFondo = 0x00FF00;
    dialogo->EstiloFondo = 3;
    dialogo->ColorFuente = 0x0000FF;
    dialogo->accept();
  });
  Panel().BColorConexClick();
  // The table keeps the colour as decimal text: 0x00FF00 is 255 * 256 = 65280.
  EXPECT_EQ(M().TablaConex.fieldAsString("COLORFONDO"), "65280");
  EXPECT_EQ(M().TablaConex.fieldAsInt("ESTILOFOND"), 3);
  // No move was made, so the page is still on its first connection, 5, and that is the one that
  // takes the colours.
  EXPECT_EQ(Conexiones[5].COLORFONDO, 0x00FF00);
  EXPECT_EQ(Conexiones[5].COLORFUENT, 0x0000FF);
  EXPECT_EQ(ArchivoModificado, 1);
}

// "Otra combinación" on a flexible connection whose second level may slide:
// level 1 holds a three-unit lesson, level 2 a one-unit lesson.
TEST_F(PaginaConexTest, AnotherArrangementRotatesARowInThePanel) {
  marco_.reset();
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A");
  e.profesor("P1");
  e.profesor("P2");
  e.conectaFlexible(e.linea("MAT", "1A", "P1", "", "3", "111"), 7, 1, "111");
  e.conectaFlexible(e.linea("LEN", "1A", "P2", "", "1", "1"), 7, 2, "1");
  ASSERT_EQ(e.claves(), 1);
  Crear().activateWindow();
  marco_->CambiarPagina(PaginaMarco::Conex);
  Procesar();
  ASSERT_EQ(DistriConex.ConexionMostrada, 7);
  ASSERT_EQ(PunteroCeldaConexion(7, 1, 0)->Linea, 1);
  // The rotation state is global too; zeroed, it makes the first click give the same arrangement
  // whatever was rotated before.
  std::fill(std::begin(EstadoRotacion), std::end(EstadoRotacion), 0);
  DocumentoEnCurso.SinCambios();
  Panel().findChild<QPushButton*>("BOtra")->click();
  EXPECT_EQ(PunteroCeldaConexion(7, 1, 0)->Linea, SIN_VALOR);
  // The one-unit lesson can stand under any of the three units of level 1, columns 0 to 2.
  // Rotating the row takes it from column 0 round to column 2.
  EXPECT_EQ(PunteroCeldaConexion(7, 1, 2)->Linea, 1);
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(DistriConex.DistribPreparada, 0);
}

// The subject colour panel beside the subject names.
class ColorNomAsgTest : public PaginaConexTest {
 protected:
  void SetUp() override {
    PaginaConexTest::SetUp();
    marco_->CambiarPagina(PaginaMarco::NomAsg);
    Procesar();
    TablaDatos& nombres = M().TablaNomAsg;
    // The break leaves the table on LEN, and that current row is what the edit below changes and
    // what the tests' colour button works on.
    for (nombres.first(); !nombres.eof(); nombres.next())
      if (nombres.fieldAsString("ABREV") == "LEN") break;
    ASSERT_TRUE(nombres.edit());
    // With no background colour in the row, the dialog has to open with its own default, and a
    // cancel can be told from a write by the field still being empty.
    nombres.clearField("COLORFONDO");
    ASSERT_TRUE(nombres.post());
    Procesar();
  }
  // Hides the Panel() of the base class, so that tests of this class reach the subject colour
  // panel and not the distribution panel.
  TFormColorNomAsg& Panel() {
    EXPECT_NE(FormColorNomAsg(), nullptr);
    return *FormColorNomAsg();
  }
};

TEST_F(ColorNomAsgTest, OkWritesTheColoursAndTheModelTakesThem) {
  ASSERT_FALSE(Panel().isHidden());
  // The default is read from a fresh dialog instead of being written here, so the test holds if
  // that default changes.
  const int32_t inicial = TFormColor().ColorFondo;
  QTimer::singleShot(0, [inicial] {
    auto* dialogo = qobject_cast<TFormColor*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->ColorFondo, inicial);  // no colour in the row
    dialogo->ColorFondo = 0xC0C0FF;
    dialogo->EstiloFondo = 0;
    dialogo->ColorFuente = 0x800000;
    dialogo->accept();
  });
  Panel().BColorAsigClick();
  Procesar();
  TablaDatos& nombres = M().TablaNomAsg;
  // As with the connections, the field holds decimal text: 0xC0C0FF becomes "12632319".
  EXPECT_EQ(nombres.fieldAsString("COLORFONDO"), std::to_string(0xC0C0FF));
  EXPECT_EQ(nombres.fieldAsString("COLORFUENT"), std::to_string(0x800000));
  // The row's ID is also the index of the subject in NomAsignaturas, which links the table row to
  // the model.
  const int id = nombres.fieldAsInt("ID");
  EXPECT_EQ(NomAsignaturas[id].COLORFONDO, 0xC0C0FF);
  EXPECT_EQ(NomAsignaturas[id].COLORFUENT, 0x800000);
  // Style 0 makes both samples alike.
  EXPECT_EQ(Panel().Muestra().Estilo(), 0);
  EXPECT_EQ(Panel().Muestra().Fondo(), Panel().MuestraSolido().Fondo());
}

TEST_F(ColorNomAsgTest, CancelChangesNothing) {
  TablaDatos& nombres = M().TablaNomAsg;
  // SetUp cleared the background and left the font colour alone, so its value is noted here to be
  // compared after the cancel.
  const std::string fuente = nombres.fieldAsString("COLORFUENT");
  QTimer::singleShot(0, [] {
    auto* dialogo = qobject_cast<TFormColor*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    dialogo->ColorFondo = 0x123456;
    dialogo->reject();
  });
  Panel().BColorAsigClick();
  EXPECT_EQ(nombres.fieldAsString("COLORFONDO"), "");
  EXPECT_EQ(nombres.fieldAsString("COLORFUENT"), fuente);
}

}  // namespace
}  // namespace zel
