// The data view's print targets, offscreen: the listing follows the current
// page (or the focused errors list) and leaves the printed table on the
// record it was on.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <optional>

#include "dataentry/CuadroPGA.h"
#include "dataentry/forms/ListadoCuadroPGA.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "platform/report/Layout.h"
#include "printing/forms/FormConfImp.h"
#include "printing/forms/FormListas.h"
#include "storage/ModuloDatos.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

// Replaces the dialogs of the listings: the configuration is accepted at once, and the preview is
// laid out into a document the tests can read instead of being shown.
struct ListasGuionizadas : ServiciosListas {
  bool Configurar(TFormConfImp&) override { return true; }
  void VistaPrevia(report::Report& informe, QWidget*) override {
    titulo = informe.title;
    // The report is only borrowed for the call, so its title and layout are taken now.
    documento = report::layoutReport(informe);
  }
  std::string titulo;
  std::optional<report::Document> documento;
};

// Puts the scripted services in place and opens the view over a school with one subject, group,
// teacher and line and two rooms.
class ListadosMarcoTest : public prueba::MarcoDatosPrueba {
 protected:
  void SetUp() override {
    MarcoDatosPrueba::SetUp();
    // The former services are saved before anything here can fail, because TearDown also runs
    // after a failed SetUp and restores this pointer.
    anterior_ = CosturaListas().set(&guion_);
    e_ = std::make_unique<ConstructorEscuela>();
    e_->asignatura("MAT");
    e_->grupo("1A");
    e_->profesor("T1");
    e_->aula("A1");
    e_->aula("A2");
    e_->linea("MAT", "1A", "T1", "A1", "3", "111");
    ASSERT_EQ(e_->claves(), 1);
    Crear().activateWindow();
  }
  void TearDown() override {
    // The seam must let go of guion_ before the fixture and its members are destroyed.
    CosturaListas().set(anterior_);
    MarcoDatosPrueba::TearDown();
  }
  void Imprimir(PaginaMarco pagina) {
    marco_->CambiarPagina(pagina);
    // Handling one event may queue another, so several rounds let the page settle before it is
    // printed.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // Clearing the document makes the last check prove that this command printed, not an earlier
    // one.
    guion_.documento.reset();
    ASSERT_TRUE(HayComandoDe(marco_.get(), "FormListas"));
    EjecutarComandoDe(marco_.get(), "FormListas");
    ASSERT_TRUE(guion_.documento.has_value());
  }
  ListasGuionizadas guion_;
  std::unique_ptr<ConstructorEscuela> e_;

 private:
  ServiciosListas* anterior_ = nullptr;
};

TEST_F(ListadosMarcoTest, EachPagePrintsItsOwnTableAndKeepsItsRecord) {
  Imprimir(PaginaMarco::Aulas);
  EXPECT_EQ(guion_.titulo, "Lista de aulas");
  EXPECT_EQ(guion_.documento->columnTitles,
            (std::vector<std::string>{"Abrev", "Nombre", "MaxAlum", "Edif"}));

  TablaDatos& asig = DataMod->TablaAsig;
  Imprimir(PaginaMarco::Asig);
  EXPECT_EQ(guion_.titulo, "Lista de asignaturas");
  ASSERT_FALSE(guion_.documento->rows.empty());
  // This refers into the document that the second print below overwrites, so it is read before
  // that.
  const auto& titulos = guion_.documento->columnTitles;
  EXPECT_NE(std::find(titulos.begin(), titulos.end(), "Aula1"), titulos.end());
  // The second print runs without a page change, so a moved bookmark could only come from the
  // listing itself.
  const dbf::Bookmark antes = asig.bookmark();
  EjecutarComandoDe(marco_.get(), "FormListas");
  EXPECT_EQ(asig.bookmark(), antes);

  EXPECT_TRUE(HayComandoDe(marco_.get(), "FormListasb"));
}

// The entity pages' "include the subjects" answer and the connections page
// print their own lists, read from the work tables the view filled.
TEST_F(ListadosMarcoTest, StructureListAndConnectionsFollowTheirPages) {
  marco_->CambiarPagina(PaginaMarco::Grupos);
  ASSERT_TRUE(HayComandoDe(marco_.get(), "FormEstructPr"));
  EjecutarComandoDe(marco_.get(), "FormEstructPr");
  ASSERT_TRUE(guion_.documento.has_value());
  EXPECT_EQ(guion_.titulo, "Lista de grupos");
  // Row 0 is the group and row 1 its line. The texts are looked up anywhere in the row, so the
  // order of the columns is not fixed here.
  ASSERT_EQ(guion_.documento->rows.size(), 2u) << "the group and its one line";
  const auto& linea = guion_.documento->rows[1];
  for (const char* texto : {"1A", "T1", "A1", "3"})
    EXPECT_NE(std::find(linea.begin(), linea.end(), texto), linea.end()) << texto;

  guion_.documento.reset();
  marco_->CambiarPagina(PaginaMarco::Conex);
  ASSERT_TRUE(HayComandoDe(marco_.get(), "FormConexPrint"));
  EjecutarComandoDe(marco_.get(), "FormConexPrint");
  // The title is single-byte text in which F3 is the accented o. The escape ends there because n
  // is not a hexadecimal digit.
  EXPECT_EQ(guion_.titulo, "Conexi\xF3nes");
}

// The first letter is the axis of the rows, the second that of the columns, and the kind left over
// fills the cells: P and G leave the subjects.
TEST(ListadoCuadroPGA, TitlesFollowTheAxesAndColumnsSplitIntoPages) {
  EXPECT_EQ(TituloCuadroPGA('P', 'G'), "Cuadro de asignaturas por profesor y grupo");
  EXPECT_EQ(TituloCuadroPGA('G', 'P'), "Cuadro de asignaturas por grupo y profesor");
  EXPECT_EQ(TituloCuadroPGA('A', 'G'), "Cuadro de profesores por asignatura y grupo");
  // Each number is the first column of a page: 40 columns at 17 a page start at 0, 17 and 34, the
  // last page holding 6. A width of 0 still puts one column on each page, and no columns give no
  // pages.
  EXPECT_EQ(BloquesColumnasPGA(40, 17), (std::vector<int>{0, 17, 34}));
  EXPECT_EQ(BloquesColumnasPGA(3, 0), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(BloquesColumnasPGA(0, 5).empty());
}

// 25 teachers by 40 groups: every column is printed on some page, each page
// repeating the teachers down its left, and the cells hold the subjects.
TEST_F(ListadosMarcoTest, CrossTableKeepsEveryColumnOnSomePage) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  std::vector<int> profes, grupos;
  for (int p = 0; p < 25; ++p) profes.push_back(e.profesor(("T" + std::to_string(p)).c_str()));
  for (int g = 0; g < 40; ++g) grupos.push_back(e.grupo(("G" + std::to_string(g)).c_str()));
  // The only line joins the last teacher and the last group, so MAT appears only if the last
  // column is printed.
  e.linea("MAT", "G39", "T24", "", "1", "1");
  ASSERT_EQ(e.claves(), 1);
  ReiniciarPGA();
  PGA().EjeFilasPGA = 'P';
  PGA().EjeColumnasPGA = 'G';
  FijarEjePGA('P', profes);
  FijarEjePGA('G', grupos);
  // The matrix is filled last, once both axes and their entities are set.
  LlenarMatrizPGA();
  TFormListasc cuadro(nullptr);
  EXPECT_EQ(cuadro.Titulo(), "Cuadro de asignaturas por profesor y grupo");
  cuadro.Imprimir(nullptr);
  ASSERT_TRUE(guion_.documento.has_value());
  const auto& filas = guion_.documento->rows;
  ASSERT_GT(guion_.documento->pages.size(), 1u);
  // Every page repeats all 25 teachers, so three pages would give 75 rows. More than one page is
  // required above, or this would prove little.
  EXPECT_EQ(filas.size() % 25, 0u);
  EXPECT_EQ(filas.size() / 25, guion_.documento->pages.size());
  EXPECT_EQ(filas.front().front(), "T0");
  EXPECT_EQ(filas.back().front(), "T24");
  EXPECT_NE(std::find(filas.back().begin(), filas.back().end(), "MAT"), filas.back().end());
}

}  // namespace
}  // namespace zel
