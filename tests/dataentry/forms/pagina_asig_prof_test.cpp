// The teacher-subject page in the data view, offscreen: showing it rewrites
// AsigProf.dbf from the model, a changed row is read into its record, the
// teacher editor follows the PRk column being edited.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>

#include "dataentry/PuenteAsigProf.h"
#include "dataentry/forms/FormPref.h"
#include "dataentry/forms/PaginaAsigProf.h"
#include "dataentry/forms/PanelPrefMarco.h"
#include "model/Modelo.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/LookupDialogDelegate.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

void Procesar() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

TEST(CampoProfesDeColumna, OnlyTheTeacherColumnsNameAField) {
  // Teacher columns are the odd ones from 5 to 23: column 5 + 2(k - 1) holds PRk, so 7 gives PR2
  // and 23 gives PR10. Column 25 is odd too but lies past the last one, and must give no field.
  const struct {
    int columna;
    const char* campo;
  } casos[] = {{5, "PR1"}, {7, "PR2"}, {23, "PR10"}, {4, ""}, {6, ""}, {24, ""}, {25, ""}};
  for (const auto& c : casos) EXPECT_EQ(CampoProfesDeColumna(c.columna), c.campo) << c.columna;
}

class PaginaAsigProfTest : public prueba::MarcoDatosPrueba {
 protected:
  void SetUp() override {
    MarcoDatosPrueba::SetUp();
    e_ = std::make_unique<ConstructorEscuela>();
    e_->asignatura("MAT");
    e_->grupo("1A", "1", "ESO");
    e_->profesor("P1");
    e_->profesor("P2");
    e_->linea("MAT", "1A", "*", "", "3", "111");
    e_->asigProf("MAT", "1", "ESO", {{"P1", 2}});
    UsarProfIndet = 1;
    // The school has to be complete and its keys resolved before Crear() builds the window over
    // it.
    ASSERT_EQ(e_->claves(), 1);
    Crear();
    // The groups page is shown first because that is where FormPref is made; the teacher-subject
    // page can then be seen to hide it.
    marco_->CambiarPagina(PaginaMarco::Grupos);
    Procesar();
    marco_->CambiarPagina(PaginaMarco::AsigProf);
    Procesar();
    pagina_ = static_cast<TPaginaAsigProf*>(marco_->Pagina(PaginaMarco::AsigProf));
    ASSERT_NE(pagina_, nullptr);
  }

  std::unique_ptr<ConstructorEscuela> e_;
  TPaginaAsigProf* pagina_ = nullptr;
};

TEST_F(PaginaAsigProfTest, ShowingThePageRewritesTheTableAndHidesThePanels) {
  EXPECT_EQ(marco_->RejillaActual, pagina_->Rejilla());
  EXPECT_EQ(Marco().TablaActual, &M().TablaAsigProf);
  ASSERT_NE(FormPref(), nullptr);  // made on the groups page
  EXPECT_TRUE(FormPref()->isHidden());
  dbf::Cursor& tabla = M().TablaAsigProf;
  ASSERT_EQ(tabla.recordCount(), 1);
  EXPECT_EQ(tabla.fieldAsString("PR1"), "P1");
  EXPECT_EQ(tabla.fieldAsString("NGR1"), "2");

  // A record changed in the model shows once the page is shown again.
  std::strcpy(AsigProfs[0].PR[1], "P2");
  // The record's arrays count from 0 and the fields from 1, so index 1 is PR2 and NGR2. Leaving
  // the page and coming back is what makes the table be written again from the record.
  AsigProfs[0].NGR[1] = 1;
  marco_->CambiarPagina(PaginaMarco::Grupos);
  Procesar();
  marco_->CambiarPagina(PaginaMarco::AsigProf);
  Procesar();
  tabla.first();
  EXPECT_EQ(tabla.fieldAsString("PR2"), "P2");
  EXPECT_EQ(tabla.fieldAsString("NGR2"), "1");
}

TEST_F(PaginaAsigProfTest, AChangedRowIsReadIntoItsRecord) {
  dbf::Cursor& tabla = M().TablaAsigProf;
  tabla.first();
  DocumentoEnCurso.SinCambios();
  // Each change of a field is read as the planner types it.
  const std::pair<const char*, const char*> cambios[] = {
      {"PR1", "*"}, {"NGR1", "3"}, {"PR2", "P2"}, {"NGR2", "4"}};
  for (const auto& [campo, valor] : cambios) {
    // The state is checked on each pass, because a handler run by the previous change may have
    // ended the edit, and setFieldString() needs one open.
    if (tabla.state() != dbf::CursorState::Edit) {
      ASSERT_TRUE(tabla.edit());
    }
    ASSERT_TRUE(tabla.setFieldString(campo, valor)) << campo;
  }
  pagina_->DataSourceAsigProfDataChange();
  EXPECT_EQ(ArchivoModificado, 1);
  // "*" in PR1 stands for no teacher: the name is emptied, the id becomes SIN_VALOR and the 3
  // typed in NGR1 is dropped to 0. P2 is resolved to id 1, as the second teacher added in SetUp().
  EXPECT_STREQ(AsigProfs[0].PR[0], "");
  EXPECT_EQ(AsigProfs[0].IdsProf[0], SIN_VALOR);
  EXPECT_EQ(AsigProfs[0].NGR[0], 0);
  EXPECT_STREQ(AsigProfs[0].PR[1], "P2");
  EXPECT_EQ(AsigProfs[0].IdsProf[1], 1);
  EXPECT_EQ(AsigProfs[0].NGR[1], 4);
}

TEST_F(PaginaAsigProfTest, TheTeacherEditorFollowsThePrColumnEdited) {
  LookupDialogDelegate& editor = pagina_->EditorProfes();
  pagina_->wwDBLookupComboDlgProfes2Enter(7);
  EXPECT_EQ(editor.DataField(), "PR2");
  // Column 6 holds no teacher, so the editor keeps the field of the last teacher column entered.
  pagina_->wwDBLookupComboDlgProfes2Enter(6);
  EXPECT_EQ(editor.DataField(), "PR2");
  pagina_->wwDBLookupComboDlgProfes2Enter(23);
  EXPECT_EQ(editor.DataField(), "PR10");
}

TEST_F(PaginaAsigProfTest, ANewRowPlaceholderBecomesADash) {
  dbf::Cursor& tabla = M().TablaAsigProf;
  tabla.first();
  ASSERT_TRUE(tabla.edit());
  ASSERT_TRUE(tabla.setFieldString("ASIG", "."));
  pagina_->DBGridAsigDeProfCellChanged();
  EXPECT_EQ(tabla.fieldAsString("ASIG"), "-");
}

}  // namespace
}  // namespace zel
