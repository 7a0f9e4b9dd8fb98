/*
 * Checks the printed grid that has a row for each listed teacher or group and a column for each
 * hour of the week, and that continues in further page parts when the paper is too narrow. The
 * fixture holds a school, a view of it and the print options. A test changes these first, then
 * creates a form, lets ConstruirCuadricula build the grid, and only then asks for widths, parts or
 * the laid-out document. Draw operations are looked up by item name, so texts and pixel positions
 * can be compared directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/Anillos.h"
#include "model/Traduccion.h"
#include "platform/report/TextMetrics.h"
#include "platform/report/Units.h"
#include "printing/FuentesQt.h"
#include "printing/InformeHorarios.h"
#include "solutions/VistaHorario.h"
#include "tests/printing/EscuelaImpresion.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel;
using namespace zel::prueba;

namespace {

using V = std::vector<std::string>;

struct InformeHorariosTest : ::testing::Test {
  std::unique_ptr<EscuelaImpresion> e;
  VistaImpresion vista;
  OpcionesImpresion opciones;

  void SetUp() override { Crear(); }
  void Crear(bool medias = false) {
    // The school is replaced before the view is reset, because the entity numbers in the view come
    // from that school. The options are left as they are.
    e = std::make_unique<EscuelaImpresion>(5, 6, medias);
    Vista(4, {e->a1, e->a10, e->b2, e->c3, e->d4, e->x});
  }
  void Vista(int v, std::vector<int> entidades) {
    vista = VistaImpresion{};
    vista.Vista = v;
    vista.Conf = ConfDeVista(v);
    vista.Entidades = std::move(entidades);
  }
  // A paper exactly wide enough for `columnas` hour columns beside the names.
  void PapelPara(int columnas) {
    // The widths come from a probe form, so the paper set beforehand must already hold a column.
    // The extra half column is slack: rounding to float cannot lose the last wanted column, and it
    // is too little for a further one.
    TFormHorarios prueba(vista, opciones);
    ASSERT_TRUE(prueba.ConstruirCuadricula());
    const double px = prueba.AnchoNombres() + (columnas + 0.5) * prueba.AnchoHora();
    opciones.Ancho = static_cast<float>(report::pixelsToMm(px) + 20);
  }
  report::Document Imprimir() {
    TFormHorarios form(vista, opciones);
    // ASSERT cannot be used in a function that returns a value, so a failure is recorded and an
    // empty document comes back. Callers therefore check the page count or use at(0), which throws
    // on an empty list.
    EXPECT_TRUE(form.ConstruirCuadricula());
    std::optional<report::Document> doc = report::layoutReport(form.QR());
    EXPECT_TRUE(doc.has_value());
    return doc ? std::move(*doc) : report::Document{};
  }
  // The enabled texts of an item on one page, left to right.
  static V EnPagina(const report::Page& p, const std::string& item) {
    V r;
    for (const report::DrawOp* op : p.opsOf(item))
      if (op->kind == report::DrawOp::Kind::Text) r.push_back(op->text.toStdString());
    return r;
  }
};

TEST_F(InformeHorariosTest, TheWeekIsCutIntoPagePartsOfTheColumnsThatFit) {
  PapelPara(8);
  TFormHorarios form(vista, opciones);
  ASSERT_TRUE(form.ConstruirCuadricula());
  EXPECT_EQ(form.ColumnasPorParte(), 8);
  // 5 days of 6 hours are 30 columns; at 8 a part they split into 8 + 8 + 8 + 6.
  EXPECT_EQ(form.NumPartesHorarios(), 4);
  const report::Document doc = *report::layoutReport(form.QR());
  ASSERT_EQ(doc.pages.size(), 4u) << "each part from a new page";
  EXPECT_EQ(EnPagina(doc.pages[0], "Hora").size(), 8u);
  EXPECT_EQ(EnPagina(doc.pages[3], "Hora"), (V{" 1", " 2", " 3", " 4", " 5", " 6"}))
      << "the last part's columns past the week are blank";
  // The second part covers column indexes 8 to 15: 8 = 1 × 6 + 2 is the third hour of the second
  // day, and 15 = 2 × 6 + 3 the fourth hour of the third.
  EXPECT_EQ(EnPagina(doc.pages[1], "Hora"), (V{" 3", " 4", " 5", " 6", " 1", " 2", " 3", " 4"}));
  EXPECT_EQ(EnPagina(doc.pages[1], "Dia"), (V{" " + NombreDia(1), " " + NombreDia(2)}));
  const std::vector<const report::DrawOp*> dias = doc.pages[1].opsOf("Dia");
  const double w = form.AnchoHora();
  const double x0 = doc.page.bodyLeft() + form.AnchoNombres() + 2;
  EXPECT_DOUBLE_EQ(dias[0]->rect.left(), x0);
  EXPECT_DOUBLE_EQ(dias[0]->rect.width(), 4 * w - 4) << "ends at its own day's last column";
  EXPECT_DOUBLE_EQ(dias.back()->rect.left(), x0 + 4 * w);
  for (const report::Page& p : doc.pages)
    EXPECT_EQ(EnPagina(p, "LabNombreST").size(), 6u) << "every row in every part";
  EXPECT_EQ(EnPagina(doc.pages[0], "LabZelterra"), (V{"Zelterra R12"}))
      << "the program named as the header designer shows it";
}

TEST_F(InformeHorariosTest, FiltersPrintTheSameRowsInEveryPart) {
  PapelPara(8);
  opciones.Desde = 2;
  opciones.Hasta = 4;
  opciones.AbrevHorarios = ",A1,";
  // The range 2 to 4 selects A10, B2 and C3. None of them is in the abbreviation list, so a range
  // that is set overrides the list.
  const report::Document doc = Imprimir();
  ASSERT_EQ(doc.pages.size(), 4u);
  for (const report::Page& p : doc.pages)
    EXPECT_EQ(EnPagina(p, "LabNombreST"), (V{" A10", " B2", " C3"}));

  Vista(5, {e->g1a, e->g11a});
  // Fresh options also drop the range, which would otherwise hide the effect of the abbreviations.
  opciones = OpcionesImpresion{};
  // The commas at both ends let this match 1A but not 11A, which contains the same letters.
  opciones.AbrevHorarios = ",1A,";
  opciones.Depart = "LENGUA";
  EXPECT_EQ(EnPagina(Imprimir().pages.at(0), "LabNombreST"), (V{" 1A"}));
  opciones.AbrevHorarios.clear();
  EXPECT_EQ(EnPagina(Imprimir().pages.at(0), "LabNombreST"), (V{" 1A", " 11A"})) << "no department";
}

TEST_F(InformeHorariosTest, TheNameColumnFitsTheWidestNameOfTheKindPrintedOrNot) {
  std::strcpy(Profes[e->x].NOMBRE, "Un nombre de profesor bastante largo");
  vista.Entidades = {e->a1};
  TFormHorarios form(vista, opciones);
  ASSERT_TRUE(form.ConstruirCuadricula());
  const QFont fuente = QFontDeFuente(vista.Conf->Fuentes[FuenteColumna0]);
  // The long name belongs to a teacher outside the view and still sets the width: its measured
  // text plus 10 pixels.
  EXPECT_DOUBLE_EQ(form.AnchoNombres(),
                   report::textWidth(fuente, std::string_view(Profes[e->x].NOMBRE)) + 10);
}

TEST_F(InformeHorariosTest, WithHalfHoursAnHourWhoseHalvesHoldTheSameLinesIsOneFrame) {
  Crear(true);
  ASSERT_EQ(PonAnillo(e->anillo(e->lin, 2), 0), 1);  // Monday, both halves of hour 1
  // Crear has just filled the view with all six teachers, so the selection has to come after it.
  vista.Entidades = {e->a1};
  TFormHorarios form(vista, opciones);
  ASSERT_TRUE(form.ConstruirCuadricula());
  const report::Document doc = *report::layoutReport(form.QR());
  const std::vector<report::DrawOp> marcos = CajasDe(doc, "MarcoHora");
  // Hour 1: one frame; every other shown column: two, each with its mark.
  ASSERT_GE(marcos.size(), 3u);
  // Only a frame over both halves reaches this height: the lines of two cells plus 4 pixels, less
  // 2.
  const double alto = vista.Conf->AltoLinea * vista.Conf->NumLineasCelda * 2 + 4 - 2;
  EXPECT_EQ(std::count_if(marcos.begin(), marcos.end(),
                          [&](const report::DrawOp& m) { return m.rect.height() == alto; }),
            1);
  EXPECT_EQ(marcos.size(), 1u + 2u * 29u) << "30 hour columns over the parts";
  const V textos = TextosDe(doc, "Elemento");
  // The session fills two half-hour cells, but its subject is written once in the joined frame.
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "MAT"), 1);
}

TEST_F(InformeHorariosTest, NoRoomForOneHourColumnIsRefusedWithTheWidths) {
  // The screen is in place before the grid is built, so the refusal lands in its messages.
  ScriptedScreen pantalla;
  opciones.Ancho = 40;
  TFormHorarios form(vista, opciones);
  EXPECT_FALSE(form.ConstruirCuadricula());
  ASSERT_EQ(pantalla.messages().size(), 1u);
  EXPECT_NE(pantalla.messages()[0].text.find("96"), std::string::npos) << "the cell width";
}

}  // namespace
