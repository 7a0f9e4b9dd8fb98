/*
 * Lays out the timetable report over a small school and inspects the drawn texts and frames by
 * element name. The fixture holds a view, with its configuration and entity records, and the run
 * options; tests change these and Imprimir builds a new form from them each time. The last test
 * goes through the print command instead, with scripted services taking the place of the selection
 * dialog and the preview.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <algorithm>
#include <memory>

#include "model/Anillos.h"
#include "printing/InformeHorario.h"
#include "printing/forms/FormSelecImprimir.h"
#include "printing/forms/ImprimirHorarios.h"
#include "solutions/VistaHorario.h"
#include "tests/printing/EscuelaImpresion.h"

using namespace zel;
using namespace zel::prueba;

namespace {

using V = std::vector<std::string>;

struct InformeHorarioTest : ::testing::Test {
  std::unique_ptr<EscuelaImpresion> e;
  VistaImpresion vista;
  OpcionesImpresion opciones;

  void SetUp() override { Crear(); }
  // The view is rebuilt with the school because its records are read from the school's entities.
  // The options are left as they are.
  void Crear(int dias = 5, int horas = 6) {
    e = std::make_unique<EscuelaImpresion>(dias, horas);
    Vista(1);
  }
  // Starts from an empty view, so AbrevActual must be set again after each call. Conf points to
  // the view's shared configuration, not to a copy, so changes made through it are seen by the
  // print command as well.
  void Vista(int v) {
    vista = VistaImpresion{};
    vista.Vista = v;
    vista.Conf = ConfDeVista(v);
    vista.Registros = RegistrosDeEntidades(v);
  }
  // The layout runs while the form that owns the report is alive, and the document is returned by
  // value. If the layout gives nothing, the test is marked as failed and an empty document comes
  // back.
  report::Document Imprimir() {
    TFormHorario form(vista, opciones);
    EXPECT_TRUE(form.PrepararInformeHorario()) << "no day column fits beside the hours";
    std::optional<report::Document> doc = report::layoutReport(form.QR());
    EXPECT_TRUE(doc.has_value());
    return doc ? std::move(*doc) : report::Document{};
  }
  // The abbreviation heads each timetable, so these texts show which timetables were printed and
  // in what order.
  V Impresos() { return TextosDe(Imprimir(), "ExprAbrev"); }
};

TEST_F(InformeHorarioTest, FiltersChooseTheTimetablesInTheirOrder) {
  struct Caso {
    const char* nombre;
    uint8_t soloActual;
    int desde, hasta;
    const char* abrev;
    const char* depart;
    V esperado;
  };
  // The filters have an order of precedence: the current timetable beats the rest, and a full
  // range beats the list. In the reversed order records 3 to 5 are C3, B2 and A10, because *X
  // holds position 1 although it is not printed itself.
  const Caso casos[] = {
      {"only the current one, whatever else is given", 1, 1, 3, ",A1,", "lengua", {"B2"}},
      {"records 3 to 5 of the current order, '*' counting",
       0,
       3,
       5,
       ",A1,",
       "",
       {"C3", "B2", "A10"}},
      {"one number alone is ignored", 0, 3, 0, "", "", {"D4", "C3", "B2", "A10", "A1"}},
      {"a list matches whole abbreviations", 0, 0, 0, ",A1,", "", {"A1"}},
      {"the department ignores case", 0, 0, 0, "", "matematicas", {"A1"}},
  };
  std::reverse(vista.Registros.begin(), vista.Registros.end());  // *X, D4, C3, B2, A10, A1
  vista.AbrevActual = "B2";
  for (const Caso& c : casos) {
    opciones = OpcionesImpresion{};
    opciones.SoloActual = c.soloActual;
    opciones.Desde = c.desde;
    opciones.Hasta = c.hasta;
    opciones.AbrevHorarios = c.abrev;
    opciones.Depart = c.depart;
    EXPECT_EQ(Impresos(), c.esperado) << c.nombre;
  }
  // The same department filter on the groups view must drop nothing, as groups have no department.
  Vista(2);
  opciones = OpcionesImpresion{};
  opciones.Depart = "LENGUA";
  EXPECT_EQ(Impresos(), (V{"1A", "11A"})) << "no department for groups";
}

TEST_F(InformeHorarioTest, ShownHoursAreClampedAndGiveTheRows) {
  ConfCelda& conf = *vista.Conf;
  conf.HoraDesde = 3;
  conf.HoraHasta = 5;
  opciones.SoloActual = 1;
  vista.AbrevActual = "A1";
  EXPECT_EQ(TextosDe(Imprimir(), "LabelHora"), (V{" 3", " 4", " 5"}));
  conf.HoraDesde = 0;
  conf.HoraHasta = 25;
  EXPECT_EQ(TextosDe(Imprimir(), "LabelHora"), (V{" 1", " 2", " 3", " 4", " 5", " 6"}));
  // The clamped values are written back to the configuration: 0 and 25 become 1 and 6, the limits
  // of a six-hour day.
  EXPECT_EQ(conf.HoraDesde, 1);
  EXPECT_EQ(conf.HoraHasta, 6);
  conf.HoraDesde = 5;
  conf.HoraHasta = 2;
  EXPECT_EQ(TextosDe(Imprimir(), "LabelHora").size(), 6u) << "first after last: the whole day";
}

TEST_F(InformeHorarioTest, DaysStartAfterTheHourColumnAndAWideWeekContinuesInASecondPart) {
  opciones.SoloActual = 1;
  vista.AbrevActual = "A1";
  vista.Conf->OcultarColumnaHoras = 1;
  const report::Document doc = Imprimir();
  const double izquierda = doc.page.bodyLeft();
  ASSERT_FALSE(CajasDe(doc, "Marco0").empty());
  // With the hour labels hidden a 7-pixel offset remains before the first day, the same for the
  // frames and for the day heading.
  EXPECT_DOUBLE_EQ(CajasDe(doc, "Marco0")[0].rect.left() - izquierda, 7);
  EXPECT_DOUBLE_EQ(doc.pages[0].opsOf("Dia0")[0]->rect.left() - izquierda, 7);
  EXPECT_TRUE(TextosDe(doc, "LabelHora").empty()) << "hidden hour labels have no width";

  Crear(7, 6);
  opciones.SoloActual = 1;
  vista.AbrevActual = "A1";
  vista.Conf->AnchoCelda = 150;  // 154 a day: four days fit 718 pixels
  const report::Document siete = Imprimir();
  // Columns are reused by the second part: four days take 4 x 154 = 616 pixels and a fifth would
  // need 770. Column 0 is thus Monday and then Friday, and column 2 Wednesday and then Sunday.
  EXPECT_EQ(TextosDe(siete, "Dia0"), (V{" LUNES", " VIERNES"}));
  EXPECT_EQ(TextosDe(siete, "Dia2"), (V{" MIERCOLES", " DOMINGO"}));
  EXPECT_EQ(TextosDe(siete, "Dia3"), (V{" JUEVES"})) << "past the week the column is blank";
  EXPECT_TRUE(TextosDe(siete, "Dia4").empty());
  // Column 3 has frames only in the first part, one for each of six hours; column 2 has them in
  // both, so 12.
  EXPECT_EQ(CajasDe(siete, "Marco3").size(), 6u);
  EXPECT_EQ(CajasDe(siete, "Marco2").size(), 12u);
  EXPECT_EQ(TextosDe(siete, "ExprAbrev"), (V{"A1", "A1"})) << "one head per page part";
}

TEST_F(InformeHorarioTest, ATwoHourBlockIsOneFrameWithItsTextInTheFirstRowExceptForRooms) {
  // The placement is done inside the assertion, so this line is setup as well as a check; 1 is the
  // result for a block that was placed.
  ASSERT_EQ(PonAnillo(e->anillo(e->lin, 2), 0), 1);  // Monday, hours 1 and 2
  opciones.SoloActual = 1;
  vista.AbrevActual = "A1";
  report::Document doc = Imprimir();
  std::vector<report::DrawOp> marcos = CajasDe(doc, "Marco0");
  ASSERT_GE(marcos.size(), 3u);
  // Frames are listed from the top row down. The two hours look like one box because the first
  // lacks its bottom side and the second its top; the third, an empty hour, is closed.
  EXPECT_FALSE(marcos[0].sides.bottom);
  EXPECT_TRUE(marcos[0].sides.top);
  EXPECT_FALSE(marcos[1].sides.top);
  EXPECT_TRUE(marcos[1].sides.bottom);
  EXPECT_LT(marcos[1].rect.top(), marcos[0].rect.bottom())
      << "the second frame reaches up under the first";
  const V escritos = TextosDe(doc, "Elemento");
  EXPECT_EQ(std::count(escritos.begin(), escritos.end(), "MAT"), 1);
  EXPECT_TRUE(marcos[2].sides.top && marcos[2].sides.bottom);

  // The room view treats the same block differently: each hour keeps a closed frame and repeats
  // the subject.
  Vista(3);
  vista.AbrevActual = "R1";
  doc = Imprimir();
  const V textos = TextosDe(doc, "Elemento");
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "MAT"), 2) << "rooms write every row";
  marcos = CajasDe(doc, "Marco0");
  EXPECT_TRUE(marcos[0].sides.bottom && marcos[1].sides.top);
}

TEST_F(InformeHorarioTest, AdjustedHeightsCommentsAndSubjectList) {
  ASSERT_EQ(PonAnillo(e->anillo(e->lin, 2), 0), 1);
  ConfCelda& conf = *vista.Conf;
  // Three lines are allowed for a cell, but with AjustarCeldas on the rows shrink to what they
  // hold, here AltoLinea + 2.
  conf.NumLineasCelda = 3;
  conf.AjustarCeldas = 1;
  conf.AnadirLista = 1;
  conf.AnadirComentarios = 0;
  opciones.SoloActual = 1;
  vista.AbrevActual = "A1";
  report::Document doc = Imprimir();
  // Tuesday's column is measured though the block is on Monday: the height belongs to the whole
  // row, not to one cell.
  const std::vector<report::DrawOp> marcos = CajasDe(doc, "Marco1");
  ASSERT_EQ(marcos.size(), 6u);
  for (const report::DrawOp& m : marcos)
    EXPECT_DOUBLE_EQ(m.rect.height(), conf.AltoLinea + 2) << "one line high";
  // A 4-pixel separator row, then the list row (its labels 2 pixels down).
  ASSERT_EQ(TextosDe(doc, "Lista0"), (V{"MAT"}));
  EXPECT_EQ(TextosDe(doc, "Lista2"), (V{"1A"}));
  EXPECT_TRUE(TextosDe(doc, "Lista3").empty()) << "no teacher name on a teacher's list";
  const double finHorario = marcos.back().rect.bottom();
  EXPECT_DOUBLE_EQ(doc.pages[0].opsOf("Lista0")[0]->rect.top(), finHorario + 4 + 2);

  conf.AnadirComentarios = 1;
  doc = Imprimir();
  EXPECT_EQ(TextosDe(doc, "MemoComent"), (V{" "})) << "an empty note prints one blank line";
}

TEST_F(InformeHorarioTest, AnAbbreviationThatIsNoEntityPrintsItsHeadWithAnEmptyTimetable) {
  // A real teacher has a block at this time, so an empty result shows that ZZ did not pick up
  // another entity's sessions.
  ASSERT_EQ(PonAnillo(e->anillo(e->lin, 2), 0), 1);
  vista.Registros = {RegistroEntidad{"ZZ", "Nadie", "", "", ""}};
  vista.Conf->AnadirLista = 1;
  const report::Document doc = Imprimir();
  EXPECT_EQ(TextosDe(doc, "ExprAbrev"), (V{"ZZ"}));
  // The grid is still drawn in full, one frame for each hour, and the subject list stays empty
  // even though it is switched on.
  EXPECT_EQ(CajasDe(doc, "Marco0").size(), 6u);
  EXPECT_TRUE(TextosDe(doc, "Elemento").empty());
  EXPECT_TRUE(TextosDe(doc, "Lista0").empty());
}

// Answers the print selection from the test and lays the report out in
// place of the preview.
struct ServiciosGuionizados : ServiciosImpresion {
  std::function<void(TFormSelecImprimir&)> marcar;
  bool aceptar = true;
  std::optional<report::Document> documento;
  // Starts at 2, a value EnColor does not take in this test, so a preview that was not reached
  // cannot pass for a run without colour.
  uint8_t enColorDurante = 2;
  ConfCelda* conf = nullptr;
  // Stands in for showing the dialog: the test's changes are applied first, then OK is run, and
  // the form's own result decides whether the run goes on.
  bool Seleccionar(TFormSelecImprimir& d) override {
    if (!aceptar) return false;
    if (marcar) marcar(d);
    d.BOKClick();
    return d.result() == QDialog::Accepted;
  }
  void VistaPrevia(report::Report& informe, QWidget*) override {
    // Read during the preview because the command puts the view's colour back afterwards; later
    // the change could no longer be seen.
    enColorDurante = conf->EnColor;
    documento = report::layoutReport(informe);
  }
};

TEST_F(InformeHorarioTest, ADraftRunPrintsWithoutColourAndPutsTheViewsColourBack) {
  // The colour keeps red in its low byte, so 0x0000FF is the pure red that the filled shapes are
  // checked against below.
  NomAsignaturas[e->mat].COLORFONDO = 0x0000FF;
  ASSERT_EQ(PonAnillo(e->anillo(e->lin, 2), 0), 1);
  vista.AbrevActual = "A1";
  ServiciosGuionizados s;
  s.conf = vista.Conf;
  s.marcar = [](TFormSelecImprimir& d) {
    d.findChild<QCheckBox*>("CBBorrador")->setChecked(true);
    d.findChild<QCheckBox*>("CBHorActual")->setChecked(true);
  };
  ServiciosImpresion* anterior = CosturaServiciosImpresion().set(&s);
  ASSERT_EQ(vista.Conf->EnColor, 1);
  ImprimirHorariosIndividuales(vista, nullptr);
  // The earlier services go back before the assertions that follow, because s is local and a
  // failed ASSERT would leave the seam pointing to it.
  CosturaServiciosImpresion().set(anterior);
  ASSERT_TRUE(s.documento.has_value());
  EXPECT_EQ(s.enColorDurante, 0);
  // Only the colour is restored. The draft mark itself stays stored in the view, as the next check
  // shows.
  EXPECT_EQ(vista.Conf->EnColor, 1);
  EXPECT_EQ(vista.Conf->Borrador, 1);
  EXPECT_EQ(TextosDe(*s.documento, "ExprAbrev"), (V{"A1"}));
  for (const report::DrawOp& f : CajasDe(*s.documento, "Forma"))
    EXPECT_NE(f.fillColor, QColor(255, 0, 0));
  const std::vector<report::DrawOp> marcos = CajasDe(*s.documento, "Dia0");
  ASSERT_FALSE(marcos.empty());
  EXPECT_EQ(marcos[0].fillColor, QColor(255, 255, 255)) << "draft headings are white";

  // Cleared first, so that a document found after the cancelled run could only have come from that
  // run.
  s.documento.reset();
  s.aceptar = false;
  CosturaServiciosImpresion().set(&s);
  ImprimirHorariosIndividuales(vista, nullptr);
  CosturaServiciosImpresion().set(anterior);
  EXPECT_FALSE(s.documento.has_value()) << "cancelled: nothing printed";
}

}  // namespace
