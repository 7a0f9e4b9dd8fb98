// The departments page in the data view, offscreen: it starts on the first
// real department, shows the exact total hours, marks only the current
// department's lines, and its buttons and the send command reach the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstring>

#include "dataentry/CuadroPGA.h"
#include "dataentry/NucleoMarco.h"
#include "dataentry/PuenteAsigDepart.h"
#include "dataentry/forms/PaginaDepart.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "platform/core/Cp1252.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

// Three passes, so that events posted by the first are handled as well before the page is checked.
void Procesar() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Teacher columns start at 13 and come every three: PRn is at 13 + 3 * (n - 1), so PR10 is at 40.
// Column 43 would be an eleventh and, like the columns in between, gives an empty name.
TEST(CampoProfesDeColumnaDepart, OnlyTheTeacherColumnsNameAField) {
  const struct {
    int columna;
    const char* campo;
  } casos[] = {{13, "PR1"}, {16, "PR2"}, {40, "PR10"}, {12, ""}, {14, ""}, {43, ""}};
  for (const auto& c : casos)
    EXPECT_EQ(CampoProfesDeColumnaDepart(c.columna), c.campo) << c.columna;
}

// Writes a department line straight into the model, bypassing the table, so it has to run before
// the frame is created. The texts are copied without a length check and must fit their fields.
void LineaDepart(int i, const char* depart, const char* nhoras, int ngrupos) {
  RegAsigDepart& r = AsigDeparts[i];
  r.ID = i;
  std::strcpy(r.DEPART, depart);
  std::strcpy(r.ASIG, "MAT");
  std::strcpy(r.NIVEL, "1");
  std::strcpy(r.CURSO, "ESO");
  std::strcpy(r.NHORAS, nhoras);
  r.NGRUPOS = ngrupos;
  // The count is one past the highest index used, so lines may be filled in whatever order without
  // lowering it.
  NumAsigDepart = std::max(NumAsigDepart, i + 1);
}

class PaginaDepartTest : public prueba::MarcoDatosPrueba {
 protected:
  void SetUp() override {
    MarcoDatosPrueba::SetUp();
    e_ = std::make_unique<ConstructorEscuela>();
    e_->asignatura("MAT");
    e_->grupo("1A", "1", "ESO", "A");
    e_->grupo("1B", "1", "ESO", "B");
    e_->profesor("P1");
    e_->profesor("P2");
    std::strcpy(Profes[0].DEPART, "Ciencias");  // P2 has none: "-"
    // "2\xBD" is two and a half in code page 1252; with three groups the line is worth 2.5 * 3 =
    // 7.5 hours.
    LineaDepart(0, "Ciencias", "2\xBD", 3);
    LineaDepart(1, "-", "4", 1);
    ASSERT_EQ(e_->claves(), 1);
    // Loading a document registers the teachers' departments.
    RegistrarDepartamento("Ciencias");
    RegistrarDepartamento("-");
    Crear();
    marco_->CambiarPagina(PaginaMarco::Depart);
    Procesar();
    pagina_ = static_cast<TPaginaDepart*>(marco_->Pagina(PaginaMarco::Depart));
    ASSERT_NE(pagina_, nullptr);
  }

  // A missing label gives "?", which makes the comparison fail without dereferencing null. The
  // text is returned in code page 1252, as the model keeps it.
  std::string Etiqueta(const char* nombre) const {
    auto* etiqueta = pagina_->findChild<QLabel*>(nombre);
    return etiqueta == nullptr ? "?" : cp1252::fromUnicode(etiqueta->text());
  }
  // The assertion returns from this helper alone, so after a missing button the test goes on and
  // its own checks fail too.
  void Pulsar(const char* nombre) {
    auto* boton = pagina_->findChild<QPushButton*>(nombre);
    ASSERT_NE(boton, nullptr) << nombre;
    boton->click();
    Procesar();
  }

  std::unique_ptr<ConstructorEscuela> e_;
  TPaginaDepart* pagina_ = nullptr;
};

TEST_F(PaginaDepartTest, StartsOnTheRealDepartmentWithItsExactTotal) {
  EXPECT_EQ(Etiqueta("LDepartDepart2"), "Ciencias");
  EXPECT_EQ(Etiqueta("LNumProfDepart2"), "1");
  EXPECT_EQ(Etiqueta("LTotalHorasDepart2"), "7.5");
  TablaDatos& tabla = M().TablaAsigDepart;
  // The model holds two lines; the one of department "-" is filtered out, which leaves the single
  // line of Ciencias.
  ASSERT_EQ(tabla.recordCount(), 1);
  tabla.first();
  EXPECT_DOUBLE_EQ(tabla.fieldAsDouble("THORAS"), 7.5);
  EXPECT_EQ(marco_->RejillaActual, pagina_->Rejilla());
}

TEST_F(PaginaDepartTest, ActivateAllMarksOnlyTheCurrentDepartment) {
  Pulsar("BMarcarDepart");
  EXPECT_EQ(AsigDeparts[0].MARCA, 1);
  EXPECT_EQ(AsigDeparts[1].MARCA, 0);
  Pulsar("BDesmarcarDepart");
  EXPECT_EQ(AsigDeparts[0].MARCA, 0);
}

TEST_F(PaginaDepartTest, CreateButtonMakesAssignmentLines) {
  TablaDatos& tabla = M().TablaAsigDepart;
  tabla.first();
  // Fills the line as the planner would: it is marked, has two groups of two and a half hours, and
  // gives both groups to P1.
  ASSERT_TRUE(tabla.edit());
  tabla.setFieldBool("MARCA", true);
  tabla.setFieldString("NGRUPOS", "2");
  tabla.setFieldString("SESI", "2\xBD");
  tabla.setFieldString("PR1", "P1");
  tabla.setFieldString("NGR1", "2");
  ASSERT_TRUE(tabla.post());
  const int antes = NumLineas;
  Pulsar("BCrearAsignaturas");
  // One assignment line is made per group, so two are added; they go at the end, which is why the
  // old count is the index of the first.
  EXPECT_EQ(NumLineas, antes + 2);
  EXPECT_STREQ(Lineas[antes].PROF, "P1");
  ASSERT_FALSE(pantalla_.messages().empty());
  EXPECT_EQ(pantalla_.messages().back().text, "Proceso terminado");
}

TEST_F(PaginaDepartTest, ExchangeButtonsAndSendCommandAreWired) {
  EXPECT_TRUE(HayComandoDe(marco_.get(), "MEnviaraDepartClick"));
  // Sending is registered as a command of the frame, while the export exists as a button of the
  // page and has no command.
  EXPECT_FALSE(HayComandoDe(marco_.get(), "BExportarDepartClick"));
  Pulsar("BExportarDepart");  // says it is not available yet, and nothing more
  EXPECT_EQ(AsigDeparts[0].NGRUPOS, 3);
}

TEST_F(PaginaDepartTest, TheCrossTableSendsTheLineOfItsSelectedCell) {
  const int linea = e_->linea("MAT", "1A", "P1", "", "2", "11");
  ASSERT_EQ(e_->claves(), 1);
  marco_->CambiarPagina(PaginaMarco::PGA);
  Procesar();
  // Looks for the place of an entity on an axis, 'P' for teachers or 'G' for groups. Places count
  // from 1, so 0 means not found.
  auto posicion = [](char eje, int id) {
    for (int p = 1; p <= NumEjePGA(eje); ++p)
      if (EntidadEjePGA(eje, p) == id) return p;
    return 0;
  };
  // The selection is set directly instead of with a click; the assertion below makes sure that the
  // cell really holds the new line before it is sent.
  PGA().FilaSeleccionPGA = posicion('P', 0);
  PGA().ColumnaSeleccionPGA = posicion('G', 0);
  ASSERT_EQ(CeldaPGA(PGA().FilaSeleccionPGA, PGA().ColumnaSeleccionPGA), linea);
  const int antes = NumAsigDepart;
  // Queued before the command, because a modal dialog would hold it up; if none is open when the
  // timer fires, nothing is done.
  QTimer::singleShot(0, [] {
    if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
      dialogo->accept();
  });
  ASSERT_TRUE(EjecutarComandoDe(marco_.get(), "MEnviaraDepartClick"));
  ASSERT_EQ(NumAsigDepart, antes + 1) << "the cell's line became a department line";
  EXPECT_STREQ(AsigDeparts[antes].ASIG, "MAT");
  EXPECT_STREQ(AsigDeparts[antes].PR[0], "P1");
}

}  // namespace
}  // namespace zel
