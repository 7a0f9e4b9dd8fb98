/*
 * Checks the lines page inside the data view: what it makes current when shown, how its teacher
 * filter reaches the table, how an error jump finds its row, and how a title click sorts the
 * subject names. The tests act through the frame and the page's own widgets, then read the result
 * from the shared tables and serviciosDatos(). Procesar() runs after page changes and clicks so
 * that queued events are handled before the checks.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QTest>

#include "dataentry/forms/EnchufeAsig.h"
#include "dataentry/forms/PaginaAsig.h"
#include "dataentry/forms/SaltosErrores.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Validacion.h"
#include "platform/widgets/FilterDialog.h"
#include "platform/widgets/Grid.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using MarcoAsigTest = prueba::MarcoDatosPrueba;

// Four lines in which each subject and each teacher occurs twice, so a filter on one teacher
// leaves 2 of 4 records.
void Escuela(ConstructorEscuela& e) {
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A");
  e.profesor("P1");
  e.profesor("P2");
  e.linea("MAT", "1A", "P1", "", "2", "11");
  e.linea("LEN", "1A", "P2", "", "2", "11");
  e.linea("MAT", "1A", "P2", "", "1", "1");
  e.linea("LEN", "1A", "P1", "", "1", "1");
  ASSERT_EQ(e.claves(), 1);
}

// Several rounds, because an event handled in one may queue work for the next.
void Procesar() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

TEST_F(MarcoAsigTest, ThePageLivesInItsTabAndAnswersForTheDataView) {
  ConstructorEscuela e;
  Escuela(e);
  TMarcoDatos& marco = Crear();
  PaginaAsig* pagina = PaginaAsigDe(marco);
  ASSERT_NE(pagina, nullptr);
  marco.CambiarPagina(PaginaMarco::Asig);
  Procesar();
  EXPECT_EQ(marco.RejillaActual, &pagina->DBGridAsig());
  EXPECT_EQ(Marco().TablaActual, &M().TablaAsig);
  EXPECT_TRUE(marco.PopupMenu1()->findChild<QAction*>("MBuscar")->isEnabled());
  EXPECT_TRUE(marco.PopupMenu1()->findChild<QAction*>("MInsertar")->isEnabled());
  EXPECT_FALSE(marco.PopupMenu1()->findChild<QAction*>("MCortar")->isEnabled());
  EXPECT_EQ(pagina->DBGridAsig().model()->headerData(3, Qt::Horizontal).toString(), "Prof.");

  // Typing in the combo is enough to filter: P2 has one MAT line and one LEN line. The page's
  // order stays by subject.
  pagina->findChild<QComboBox*>("CBProfFiltro")->setEditText("P2");
  Procesar();
  EXPECT_EQ(serviciosDatos().Filtros().profesor, "P2");
  EXPECT_EQ(M().TablaAsig.recordCount(), 2);
  EXPECT_EQ(serviciosDatos().OrdenPaginaAsig(), "ASIG");
  // Removing the filter must clear the stored teacher as well as the table's own filter.
  serviciosDatos().QuitarFiltroAsig();
  EXPECT_EQ(serviciosDatos().Filtros().profesor, "");
  EXPECT_FALSE(M().TablaAsig.filtered());
}

TEST_F(MarcoAsigTest, TheErrorJumpClearsTheFilterAndLandsOnTheRowInThePagesOrder) {
  ConstructorEscuela e;
  Escuela(e);
  TMarcoDatos& marco = Crear();
  PaginaAsig* pagina = PaginaAsigDe(marco);
  marco.CambiarPagina(PaginaMarco::Asig);
  Procesar();
  // The filter hides the P2 lines, so the table has only 2 records and row 2, counted from 0, does
  // not exist until the filter is removed.
  pagina->wwFilterDialogAsig().Criteria().set([] {
    dbf::FilterCriterion c;
    c.field = "PROF";
    c.value = "P1";
    return c;
  }());
  pagina->wwFilterDialogAsig().Apply();
  ASSERT_EQ(M().TablaAsig.recordCount(), 2);
  // The jump starts from another page, so it has to change the page as well as the row.
  marco.CambiarPagina(PaginaMarco::NomAsg);
  Procesar();
  const SaltoError salto = SaltoDeError("ASIG");
  ASSERT_TRUE(salto);
  // Row 2 counts from 0 in the page's order, hence the third record, whose N reads 3.
  salto(marco, 2, 0);
  Procesar();
  EXPECT_EQ(marco.PaginaActual(), PaginaMarco::Asig);
  EXPECT_FALSE(M().TablaAsig.filtered());
  EXPECT_EQ(M().TablaAsig.recordCount(), 4);
  // Sorted by subject: LEN, LEN, MAT, MAT; the third row is a MAT line.
  EXPECT_EQ(M().TablaAsig.fieldAsString("N"), "3");
  EXPECT_EQ(M().TablaAsig.fieldAsString("ASIG"), "MAT");
  EXPECT_EQ(pagina->DBGridAsig().CurrentField(), "ASIG");  // ITEM 0 names the subject
}

TEST_F(MarcoAsigTest, TheSubjectNamesSortByATitleClick) {
  ConstructorEscuela e;
  Escuela(e);
  TMarcoDatos& marco = Crear();
  auto* rejilla = marco.findChild<Grid*>("DBGridNomAsg");
  ASSERT_NE(rejilla, nullptr);
  QHeaderView* titulos = rejilla->horizontalHeader();
  const int abrev = rejilla->dataModel().columnOfField("ABREV");
  // The click lands 4 pixels inside the title, found by its field name because the position of the
  // column may change.
  QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                    QPoint(titulos->sectionViewportPosition(abrev) + 4, 4));
  Procesar();
  EXPECT_EQ(CampoOrden(PaginaMarco::NomAsg), "ABREV");
  EXPECT_EQ(rejilla->model()->headerData(abrev, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
            QColor(Qt::red));
  // MAT was added first, so LEN in row 0 shows that the rows were really sorted.
  EXPECT_EQ(rejilla->dataModel().cellText(0, "ABREV"), "LEN");
  EXPECT_EQ(rejilla->dataModel().cellText(0, "N"), "1");  // renumbered in the new order
}

}  // namespace
}  // namespace zel
