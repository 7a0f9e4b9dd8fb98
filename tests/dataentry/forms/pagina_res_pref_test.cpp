// The preference summary page in the data view, offscreen: showing it hides
// the preference panel and resets the filters; a button fills the grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "dataentry/forms/FormPref.h"
#include "dataentry/forms/PaginaResPref.h"
#include "dataentry/forms/PanelPrefMarco.h"
#include "model/Modelo.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

// Drives the data view from the groups page to the preference summary, types a teacher pattern,
// and presses two buttons that fill the same grid, reading back its cells and column widths.
void Procesar() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

using PaginaResPrefTest = prueba::MarcoDatosPrueba;

TEST_F(PaginaResPrefTest, AButtonFillsTheGridForItsKindWithTheTypedPatterns) {
  ConstructorEscuela e;  // five days of six whole hours
  e.asignatura("MAT");
  e.grupo("1A");
  e.profesor("P1");
  // Q1 is there to be left out: the pattern P* typed later matches P1 but not this teacher.
  e.profesor("Q1");
  Profes[0].Cuadricula[0] = Profes[0].Cuadricula[1] = 'x';
  e.linea("MAT", "1A", "P1", "", "2", "11");
  ASSERT_EQ(e.claves(), 1);
  TMarcoDatos& marco = Crear();
  // Starts on a page that shows the preference panel, so finding it hidden afterwards proves the
  // page change did it.
  marco.CambiarPagina(PaginaMarco::Grupos);
  Procesar();
  ASSERT_NE(FormPref(), nullptr);
  EXPECT_FALSE(FormPref()->isHidden());

  marco.CambiarPagina(PaginaMarco::ResPref);
  Procesar();
  EXPECT_TRUE(FormPref()->isHidden());
  EXPECT_EQ(marco.RejillaActual, nullptr);
  auto* pagina = static_cast<TPaginaResPref*>(marco.Pagina(PaginaMarco::ResPref));
  ASSERT_NE(pagina, nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pagina->Filtro(i)->text(), "*");

  pagina->Filtro(2)->setText("P*");
  QTest::mouseClick(pagina->findChild<QPushButton*>("BPrefProf"), Qt::LeftButton);
  QTableWidget* sg = pagina->SGResPref();
  // Fatal checks, since item() returns null outside the table and the cells below are
  // dereferenced.
  ASSERT_EQ(sg->columnCount(), 11);
  ASSERT_EQ(sg->rowCount(), 9);
  EXPECT_EQ(sg->item(3, 1)->text(), "0/1");
  EXPECT_EQ(sg->item(4, 1)->text(), "1/0");
  // A teacher the pattern rejects keeps its column, at width 0: Q1 in column 2, while P1 stays
  // visible in column 1.
  EXPECT_EQ(sg->columnWidth(2), 0);
  EXPECT_GT(sg->columnWidth(1), 0);
  QTest::mouseClick(pagina->findChild<QPushButton*>("BPrefAsig"), Qt::LeftButton);
  EXPECT_EQ(sg->item(3, 1)->text(), "0/1");
}

}  // namespace
}  // namespace zel
