// How the timetables of a kind fall on the pages: a timetable is never cut
// at the foot of a page when it fits a fresh one, one taller than a page is
// cut between hour rows with its head repeated, and a week wider than the
// page continues in a further page part instead of losing its last days.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "model/Anillos.h"
#include "printing/InformeHorario.h"
#include "solutions/VistaHorario.h"
#include "tests/printing/EscuelaImpresion.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel;
using namespace zel::prueba;

namespace {

// What one page shows: the heads printed on it (in order) and the hour
// labels below each of them.
struct PaginaPlan {
  std::vector<std::string> cabezas;
  std::vector<std::vector<std::string>> horas;
};

std::vector<PaginaPlan> Plan(const report::Document& doc) {
  std::vector<PaginaPlan> plan;
  for (const report::Page& p : doc.pages) {
    PaginaPlan pagina;
    for (const report::DrawOp* op : p.texts()) {
      if (op->item == "ExprAbrev") {
        pagina.cabezas.push_back(op->text.toStdString());
        pagina.horas.emplace_back();
      } else if (op->item == "LabelHora" && !pagina.horas.empty()) {
        pagina.horas.back().push_back(op->text.toStdString());
      }
    }
    plan.push_back(pagina);
  }
  return plan;
}

struct PlanPaginasTest : ::testing::Test {
  std::unique_ptr<EscuelaImpresion> e;
  VistaImpresion vista;
  OpcionesImpresion opciones;

  void Crear(int dias, int horas, int v) {
    e = std::make_unique<EscuelaImpresion>(dias, horas);
    vista = VistaImpresion{};
    vista.Vista = v;
    vista.Conf = ConfDeVista(v);
    vista.Registros = RegistrosDeEntidades(v);
  }
  std::optional<report::Document> Imprimir() {
    TFormHorario form(vista, opciones);
    if (!form.PrepararInformeHorario()) return std::nullopt;
    return report::layoutReport(form.QR());
  }
};

TEST_F(PlanPaginasTest, TimetablesThatFitTwoPerPageAreNeverCutAcrossPages) {
  Crear(5, 6, 1);  // five printed teachers; *X is never printed
  const std::optional<report::Document> doc = Imprimir();
  ASSERT_TRUE(doc.has_value());
  const std::vector<PaginaPlan> plan = Plan(*doc);
  const std::vector<std::string> todas = {" 1", " 2", " 3", " 4", " 5", " 6"};
  ASSERT_EQ(plan.size(), 3u);
  EXPECT_EQ(plan[0].cabezas, (std::vector<std::string>{"A1", "A10"}));
  EXPECT_EQ(plan[1].cabezas, (std::vector<std::string>{"B2", "C3"}));
  EXPECT_EQ(plan[2].cabezas, (std::vector<std::string>{"D4"}));
  for (const PaginaPlan& p : plan)
    for (const auto& horas : p.horas) EXPECT_EQ(horas, todas) << "a whole week below its head";
  EXPECT_EQ(TextosDe(*doc, "LabZelterra").front(), "Zelterra R12");
}

TEST_F(PlanPaginasTest, ATimetableTallerThanAPageIsCutAtAnHourWithItsHeadRepeated) {
  Crear(5, 6, 1);
  vista.Conf->NumLineasCelda = 6;  // 6 × 30 + 4 = 184 pixels an hour: 6 hours pass a page
  vista.Conf->AltoLinea = 30;
  opciones.AbrevHorarios = ",A1,B2,";
  const std::optional<report::Document> doc = Imprimir();
  ASSERT_TRUE(doc.has_value());
  const std::vector<PaginaPlan> plan = Plan(*doc);
  ASSERT_EQ(plan.size(), 4u);
  std::map<std::string, std::vector<std::string>> horasDe;
  for (std::size_t k = 0; k < plan.size(); ++k) {
    ASSERT_EQ(plan[k].cabezas.size(), 1u) << "page " << k + 1 << ": one head, at its top";
    EXPECT_EQ(plan[k].cabezas[0], k < 2 ? "A1" : "B2") << "B2 starts a fresh page";
    EXPECT_FALSE(plan[k].horas[0].empty());
    for (const std::string& h : plan[k].horas[0]) horasDe[plan[k].cabezas[0]].push_back(h);
    EXPECT_NE(doc->pages[k].findText(QStringLiteral(" LUNES")), nullptr)
        << "the day row is repeated on page " << k + 1;
  }
  const std::vector<std::string> todas = {" 1", " 2", " 3", " 4", " 5", " 6"};
  EXPECT_EQ(horasDe["A1"], todas) << "every hour once, none cut in two";
  EXPECT_EQ(horasDe["B2"], todas);
  const double fondo = doc->page.bodyBottom();
  for (const report::DrawOp& m : CajasDe(*doc, "Marco0"))
    EXPECT_LE(m.rect.bottom(), fondo + 0.01) << "an hour row is never cut at the page foot";
}

TEST_F(PlanPaginasTest, ARoomPrintOnA4PortraitHoldsEveryDayOfEveryRoom) {
  Crear(5, 7, 3);  // default room cells: 140 pixels a day, four days a part
  ASSERT_EQ(vista.Conf->AnchoCelda, 136);
  const int friday = 4 * NumHoras * 2 + 2 * 5;  // Friday, hours 6 and 7
  ASSERT_EQ(PonAnillo(e->anillo(e->lin, 2), friday), 1);
  const std::optional<report::Document> doc = Imprimir();
  ASSERT_TRUE(doc.has_value());
  std::map<std::string, std::set<std::string>> diasDe;
  std::string aula;
  std::vector<std::string> sesiones;
  for (const report::Page& p : doc->pages)
    for (const report::DrawOp* op : p.texts()) {
      const std::string texto = op->text.toStdString();
      if (op->item == "ExprAbrev") aula = texto;
      if (op->item.rfind("Dia", 0) == 0) diasDe[aula].insert(texto);
      if (op->item == "Elemento" && texto == "MAT") sesiones.push_back(aula);
    }
  const std::set<std::string> semana = {" LUNES", " MARTES", " MIERCOLES", " JUEVES", " VIERNES"};
  EXPECT_EQ(diasDe["R1"], semana);
  EXPECT_EQ(diasDe["R2"], semana);
  EXPECT_EQ(sesiones, (std::vector<std::string>{"R1", "R1"})) << "Friday's two hours print";
}

TEST_F(PlanPaginasTest, APageThatCannotHoldOneDayColumnIsRefusedWithTheWidths) {
  Crear(5, 6, 3);
  vista.Conf->AnchoCelda = 800;
  ScriptedScreen pantalla;
  EXPECT_FALSE(Imprimir().has_value());
  ASSERT_EQ(pantalla.messages().size(), 1u);
  const std::string& texto = pantalla.messages()[0].text;
  EXPECT_NE(texto.find("No cabe ninguna columna de d\xED"
                       "a"),
            std::string::npos)
      << texto;
  EXPECT_NE(texto.find("804"), std::string::npos) << "the cell width: " << texto;
  EXPECT_NE(texto.find("718"), std::string::npos) << "the page width: " << texto;
}

}  // namespace
