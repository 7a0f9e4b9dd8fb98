// The data view's print targets, offscreen: the listing follows the current
// page (or the focused errors list) and leaves the printed table on the
// record it was on.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <optional>

#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "platform/report/Layout.h"
#include "printing/FormConfImp.h"
#include "printing/FormListas.h"
#include "storage/ModuloDatos.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

struct ListasGuionizadas : ServiciosListas {
  bool Configurar(TFormConfImp&) override { return true; }
  void VistaPrevia(report::Report& informe, QWidget*) override {
    titulo = informe.title;
    documento = report::layoutReport(informe);
  }
  std::string titulo;
  std::optional<report::Document> documento;
};

class ListadosMarcoTest : public prueba::MarcoDatosPrueba {
 protected:
  void SetUp() override {
    MarcoDatosPrueba::SetUp();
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
    CosturaListas().set(anterior_);
    MarcoDatosPrueba::TearDown();
  }
  void Imprimir(PaginaMarco pagina) {
    marco_->CambiarPagina(pagina);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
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
  const auto& titulos = guion_.documento->columnTitles;
  EXPECT_NE(std::find(titulos.begin(), titulos.end(), "Aula1"), titulos.end());
  const dbf::Bookmark antes = asig.bookmark();
  EjecutarComandoDe(marco_.get(), "FormListas");
  EXPECT_EQ(asig.bookmark(), antes);

  EXPECT_TRUE(HayComandoDe(marco_.get(), "FormListasb"));
}

}  // namespace
}  // namespace zel
