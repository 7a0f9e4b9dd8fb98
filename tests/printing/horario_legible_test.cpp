// Printed single timetables of a school with names as long as a real
// school's: the grid takes the page column's width, every text stays inside
// its cell and box without being cut in the middle of a word, no two texts
// print over each other, hatching never runs through a text, and a week
// that does not fit is cut into even parts.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "model/Anillos.h"
#include "platform/report/TextMetrics.h"
#include "printing/AjusteImpreso.h"
#include "printing/InformeHorario.h"
#include "solutions/VistaHorario.h"
#include "tests/printing/EscuelaImpresion.h"
#include "tests/support/ConstructorEscuela.h"

using namespace zel;
using namespace zel::prueba;

namespace {

// The school: two long subjects taught by two teachers with long names to
// group 2ESOB in room AULA2.01.
struct EscuelaLarga : ConstructorEscuela {
  // Positions in the shared tables, such as NomAsignaturas for the subjects and Profes for the
  // teachers, through which the tests reach the records.
  int filo, instr, montse, encarna, grupo2b, aulaGrupo, lineaFilo, lineaInstr;
  EscuelaLarga() : ConstructorEscuela(5, 6, false) {
    // The size of the week is kept aside because loading the default settings must not change what
    // the base constructor set up. It is restored before the print ranges are adjusted, since
    // those end at NumHoras.
    const int32_t dias = NumDias, horas = NumHoras, medias = MediasHoras;
    ConfiguracionPorDefecto();
    NumDias = dias;
    NumHoras = horas;
    MediasHoras = medias;
    for (ConfCelda& c : ConfCeldas) c.HoraHasta = NumHoras;
    // The short name goes in through the builder and the long one is copied over the record
    // afterwards. The copy checks no length, so a longer name must still fit its field with the
    // closing zero.
    filo = asignatura("Filosofia");
    std::strcpy(NomAsignaturas[filo].NOMBRE, "Historia de la Filosofia");
    instr = asignatura("Instrument");
    std::strcpy(NomAsignaturas[instr].NOMBRE, "Instrumental de Musica y Danza Contemporanea");
    grupo2b = grupo("2ESOB");
    montse = profesor("MONTSERQ1");
    std::strcpy(Profes[montse].NOMBRE, "MONTSERRAT QUINTANA LLORENS");
    encarna = profesor("ENCARNAC3");
    std::strcpy(Profes[encarna].NOMBRE, "ENCARNACION FERNANDEZ DE CORDOBA");
    aulaGrupo = aula("AULA2.01");
    // The digits of the last argument add up to the one before it: 2 + 2 = 4 here, and 1 + 1 + 1 =
    // 3 for the other subject.
    lineaFilo = linea("Filosofia", "2ESOB", "MONTSERQ1", "AULA2.01", "4", "22");
    lineaInstr = linea("Instrument", "2ESOB", "MONTSERQ1", "AULA2.01", "3", "111");
    claves();
  }
};

// Where a text op's letters fall: its lines from the top-left of its box.
QRectF Extension(const report::DrawOp& op) {
  const QStringList lineas = op.text.split('\n');
  double ancho = 0;
  for (const QString& l : lineas) ancho = std::max(ancho, report::textWidth(op.font, l));
  // The last line needs no step below it: three lines take two line steps and one text height. A
  // text without a line break is a single line and takes just its height.
  const double alto =
      (lineas.size() - 1) * AltoRenglonImpreso(op.font) + report::textHeight(op.font);
  return QRectF(op.rect.left(), op.rect.top(), ancho, alto);
}

bool Solapan(const QRectF& a, const QRectF& b) {
  // Two texts overlap only when they share more than half a pixel in both directions. With one
  // ending at 100, another starting at 99.6 is clear of it, but one starting at 99.4 is not.
  const double margen = 0.5;  // shared edges do not count
  return a.left() + margen < b.right() && b.left() + margen < a.right() &&
         a.top() + margen < b.bottom() && b.top() + margen < a.bottom();
}

// Blank texts and the comment memo are left out, so they cannot count as printing over something.
// The pointers belong to the page and need its document alive.
std::vector<const report::DrawOp*> TextosVisibles(const report::Page& p) {
  std::vector<const report::DrawOp*> r;
  for (const report::DrawOp* op : p.texts())
    if (!op->text.trimmed().isEmpty() && op->item != "MemoComent") r.push_back(op);
  return r;
}

struct HorarioLegibleTest : ::testing::Test {
  std::unique_ptr<EscuelaLarga> e;
  VistaImpresion vista;
  OpcionesImpresion opciones;

  void SetUp() override { Colocar(0); }
  // Philosophy's two hours from half-hour `celda` (0: Monday 1-2), an hour
  // of the instrumental subject on Wednesday's third hour.
  void Colocar(int celda) {
    // Builds the school anew, so a test may call this again with another cell without the earlier
    // placing remaining. Vista has to be called afterwards, because it gathers the records of the
    // school as it then stands.
    e = std::make_unique<EscuelaLarga>();
    ASSERT_EQ(PonAnillo(e->anillo(e->lineaFilo, 2), celda), 1);
    // Six hours make 12 half-hours a day, so 2 × 12 + 4 = 28 is Wednesday, the day with index 2,
    // after four half-hours: its third hour.
    ASSERT_EQ(PonAnillo(e->anillo(e->lineaInstr, 1), 2 * 12 + 4), 1);
  }
  // Conf points at the settings of the view and is not a copy, so what a test changes through it
  // must be changed before printing and also holds for later prints of that view.
  void Vista(int v) {
    vista = VistaImpresion{};
    vista.Vista = v;
    vista.Conf = ConfDeVista(v);
    vista.Registros = RegistrosDeEntidades(v);
  }
  // If the layout yields nothing, the failure is recorded and an empty document returned, so
  // callers need not handle a missing one.
  report::Document Imprimir() {
    TFormHorario form(vista, opciones);
    EXPECT_TRUE(form.PrepararInformeHorario());
    std::optional<report::Document> doc = report::layoutReport(form.QR());
    EXPECT_TRUE(doc.has_value());
    return doc ? std::move(*doc) : report::Document{};
  }
};

// Every cell text inside the frame of its day and row, and inside its own box.
void TextosDentroDeSusCeldas(const report::Document& doc, const char* caso) {
  // Counts the texts examined, because a print without any cell text would otherwise pass the
  // loops untested.
  int vistos = 0;
  for (const report::Page& p : doc.pages) {
    std::vector<QRectF> marcos;
    for (const report::DrawOp& op : p.ops)
      if (op.kind == report::DrawOp::Kind::Box && op.item.rfind("Marco", 0) == 0)
        marcos.push_back(op.rect);
    // The same item name also covers the white boxes drawn behind texts, hence the filter on the
    // kind of operation.
    for (const report::DrawOp* op : p.opsOf("Elemento")) {
      if (op->kind != report::DrawOp::Kind::Text || op->text.trimmed().isEmpty()) continue;
      ++vistos;
      const QRectF ext = Extension(*op);
      EXPECT_LE(ext.width(), op->rect.width() + 0.5)
          << caso << ": \"" << op->text.toStdString() << "\" wider than its box";
      // A quarter of a line's height is allowed here: a text 20 pixels high may pass the foot of
      // its box by 5. The frame check below allows only half a pixel.
      EXPECT_LE(ext.height(), op->rect.height() + report::textHeight(op->font) / 4)
          << caso << ": \"" << op->text.toStdString() << "\" taller than its box";
      // The cell of a text is the frame that holds the top-left corner of its box. The check for a
      // missing frame is fatal because the frame is read straight after.
      const auto marco = std::find_if(marcos.begin(), marcos.end(), [&](const QRectF& m) {
        return m.contains(op->rect.topLeft());
      });
      ASSERT_NE(marco, marcos.end()) << caso << ": " << op->text.toStdString();
      EXPECT_LE(ext.right(), marco->right()) << caso << ": " << op->text.toStdString();
      EXPECT_LE(ext.bottom(), marco->bottom() + 0.5) << caso << ": " << op->text.toStdString();
    }
  }
  EXPECT_GT(vistos, 0) << caso;
}

void NadaSeSolapa(const report::Document& doc, const char* caso) {
  for (const report::Page& p : doc.pages) {
    const std::vector<const report::DrawOp*> textos = TextosVisibles(p);
    // Starting the inner loop after the outer index compares each pair once and never a text with
    // itself.
    for (std::size_t i = 0; i < textos.size(); ++i)
      for (std::size_t j = i + 1; j < textos.size(); ++j)
        EXPECT_FALSE(Solapan(Extension(*textos[i]), Extension(*textos[j])))
            << caso << ": \"" << textos[i]->text.toStdString() << "\" (" << textos[i]->item
            << ") and \"" << textos[j]->text.toStdString() << "\" (" << textos[j]->item << ")";
  }
}

TEST_F(HorarioLegibleTest, GroupAndTeacherTimetablesUseThePageWidthAndKeepEveryTextWhole) {
  for (int v : {1, 2, 3}) {
    Vista(v);
    // The subject list is printed as well, so its lines take part in the check for texts over each
    // other.
    vista.Conf->AnadirLista = 1;
    const report::Document doc = Imprimir();
    const std::string caso = "view " + std::to_string(v);
    ASSERT_FALSE(doc.pages.empty()) << caso;
    // The frames of the last day end near the page column's right edge.
    double derecha = 0;
    for (const report::Page& p : doc.pages)
      for (const report::DrawOp& m : p.ops)
        if (m.kind == report::DrawOp::Kind::Box && m.item.rfind("Marco", 0) == 0)
          derecha = std::max(derecha, m.rect.right());
    // With a column 700 pixels wide, the last frame must end past 665 pixels from the left edge
    // but not past 700. This catches both a grid left narrow and one that runs off the column.
    EXPECT_GT(derecha, doc.page.bodyLeft() + 0.95 * doc.page.columnWidth()) << caso;
    EXPECT_LE(derecha, doc.page.bodyLeft() + doc.page.columnWidth()) << caso;
    TextosDentroDeSusCeldas(doc, caso.c_str());
    NadaSeSolapa(doc, caso.c_str());
  }
}

TEST_F(HorarioLegibleTest, NoCellTextIsCutInsideAWord) {
  Vista(2);
  // Each entry is the complete text of one printed item, so a word broken into two lines or cut
  // short would not match.
  const std::vector<std::string> escritos = TextosDe(Imprimir(), "Elemento");
  for (const char* entero : {"Filosofia", "Instrument", "MONTSERQ1"})
    EXPECT_NE(std::find(escritos.begin(), escritos.end(), entero), escritos.end()) << entero;
}

TEST_F(HorarioLegibleTest, ARoomInTheLayoutPrintsInsideTheCell) {
  Vista(2);
  ConfCelda& c = *vista.Conf;
  std::strcpy(c.CodigosElemento[2], "Au4");
  // The four numbers are left, top, right and bottom: a box 58 pixels wide and 16 high.
  const int32_t tercero[4] = {92, 4, 150, 20};  // past the layout's cell width
  std::memcpy(c.RectElemento[2], tercero, sizeof tercero);
  const report::Document doc = Imprimir();
  const std::vector<std::string> escritos = TextosDe(doc, "Elemento");
  EXPECT_NE(std::find(escritos.begin(), escritos.end(), "AULA2.01"), escritos.end());
  TextosDentroDeSusCeldas(doc, "room item");
  NadaSeSolapa(doc, "room item");
}

// The line a text's letters stand on, in report pixels.
double LineaBase(const report::DrawOp& op) {
  // The ascent is measured on the report's own device, so it is in the same pixels as the box it
  // is added to.
  return op.rect.top() + QFontMetricsF(op.font, report::measuringDevice()).ascent();
}

TEST_F(HorarioLegibleTest, AnAbbreviationMadeSmallerStandsOnTheLineOfTheSubjectBesideIt) {
  Vista(2);
  const report::Document doc = Imprimir();
  // Both counts must end above zero: the first shows that neighbours were found at all, the second
  // that some pair really has two font sizes. Without the second, equal fonts would satisfy the
  // test trivially.
  int parejas = 0, menores = 0;
  for (const report::Page& p : doc.pages) {
    // Texts with a line break are left out, since the base line computed here is that of the first
    // line only.
    std::vector<const report::DrawOp*> textos;
    for (const report::DrawOp* op : p.opsOf("Elemento"))
      if (op->kind == report::DrawOp::Kind::Text && !op->text.trimmed().isEmpty() &&
          !op->text.contains('\n'))
        textos.push_back(op);
    for (std::size_t i = 0; i < textos.size(); ++i)
      for (std::size_t j = i + 1; j < textos.size(); ++j) {
        const report::DrawOp& a = *textos[i];
        const report::DrawOp& b = *textos[j];
        // Side by side on one cell line: their boxes share rows and touch.
        const bool mismaLinea = a.rect.top() < b.rect.bottom() && b.rect.top() < a.rect.bottom();
        // Either text of the pair may be the left one, so the gap is measured both ways round.
        const bool vecinos = std::abs(a.rect.right() - b.rect.left()) < 20 ||
                             std::abs(b.rect.right() - a.rect.left()) < 20;
        if (!mismaLinea || !vecinos) continue;
        ++parejas;
        if (a.font.pointSizeF() != b.font.pointSizeF()) ++menores;
        EXPECT_NEAR(LineaBase(a), LineaBase(b), 0.5)
            << "\"" << a.text.toStdString() << "\" beside \"" << b.text.toStdString() << "\"";
      }
  }
  EXPECT_GT(parejas, 0);
  EXPECT_GT(menores, 0) << "an abbreviation too wide for its box at full size";
}

TEST_F(HorarioLegibleTest, TheTeachersHeadAndSubjectListNeverRunTogether) {
  Vista(1);
  vista.Conf->AnadirLista = 1;
  // A planner's larger head font for the abbreviation (slot 5 of the head).
  Fuente& abrev = vista.Conf->Fuentes[11 + 5];
  // The reference writes into the view's settings, so the larger font has to be set before the
  // print.
  abrev.Tamano = 14;
  abrev.Estilo = 1;
  const report::Document doc = Imprimir();
  EXPECT_EQ(TextosDe(doc, "ExprAbrev").front(), "MONTSERQ1");
  const std::vector<std::string> nombres = TextosDe(doc, "ExprNombre");
  EXPECT_EQ(nombres.front(), "MONTSERRAT QUINTANA LLORENS");
  EXPECT_EQ(TextosDe(doc, "Lista0").front(), "Filosofia");
  NadaSeSolapa(doc, "teacher head and list");
}

TEST_F(HorarioLegibleTest, HatchingStaysBehindAWhiteBoxUnderEachText) {
  // The fill belongs to the subject, so each cell of this subject is hatched. The colour is in
  // Windows order, with red in the lowest byte, which makes this value pure red.
  NomAsignaturas[e->filo].ESTILOFOND = 4;  // forward diagonal
  NomAsignaturas[e->filo].COLORFONDO = 0x0000FF;
  Vista(2);
  // The hatching expected below depends on colour printing, so this is checked as a precondition.
  ASSERT_EQ(vista.Conf->EnColor, 1);
  const report::Document doc = Imprimir();
  int rayadas = 0;
  for (const report::Page& p : doc.pages) {
    std::vector<QRectF> rayados, blancos;
    for (const report::DrawOp& op : p.ops) {
      if (op.kind != report::DrawOp::Kind::Box) continue;
      if (op.item == "Forma" && op.fill == report::FillStyle::ForwardDiagonal)
        rayados.push_back(op.rect);
      if (op.item == "Elemento" && op.fill == report::FillStyle::Solid &&
          op.fillColor == QColor(Qt::white))
        blancos.push_back(op.rect);
    }
    rayadas += static_cast<int>(rayados.size());
    for (const report::DrawOp* op : p.opsOf("Elemento")) {
      if (op->kind != report::DrawOp::Kind::Text) continue;
      const QRectF ext = Extension(*op);
      // Texts that touch no hatched shape, such as those of the other subject, need no white box
      // and are skipped.
      const bool sobreRayado = std::any_of(rayados.begin(), rayados.end(),
                                           [&](const QRectF& r) { return r.intersects(ext); });
      if (!sobreRayado) continue;
      // A box counts when it reaches from one side of the text to the other, within half a pixel;
      // heights are not compared.
      EXPECT_TRUE(std::any_of(blancos.begin(), blancos.end(), [&](const QRectF& b) {
        return b.left() <= ext.left() + 0.5 && b.right() >= ext.right() - 0.5;
      })) << op->text.toStdString();
    }
  }
  EXPECT_GT(rayadas, 0);
}

TEST_F(HorarioLegibleTest, AWeekThatDoesNotFitIsCutIntoEvenParts) {
  Vista(3);  // room cells 140 pixels: four days fit beside the hours
  ASSERT_EQ(vista.Conf->AnchoCelda, 136);
  opciones.SoloActual = 1;
  vista.AbrevActual = "AULA2.01";
  TFormHorario form(vista, opciones);
  ASSERT_TRUE(form.PrepararInformeHorario());
  // Five days at four to a page need two parts. Dividing them evenly gives three days a part, so
  // the week splits into 3 and 2 instead of 4 and 1.
  EXPECT_EQ(form.NumPartes(), 2);
  EXPECT_EQ(form.DiasPorParte(), 3);
  const std::optional<report::Document> doc = report::layoutReport(form.QR());
  ASSERT_TRUE(doc.has_value());
  // The day items are numbered within a part: Dia0 is Monday in the first and Thursday in the
  // second. Dia2 appears once because the second part has only two days.
  EXPECT_EQ(TextosDe(*doc, "Dia0"), (std::vector<std::string>{" LUNES", " JUEVES"}));
  EXPECT_EQ(TextosDe(*doc, "Dia2"), (std::vector<std::string>{" MIERCOLES"}));
  TextosDentroDeSusCeldas(*doc, "room parts");
}

TEST_F(HorarioLegibleTest, ABlockCutByAPageBreakIsFramedAndWrittenOnBothPages) {
  // The value counts half-hours from Monday's start: 2 is the beginning of the second hour. With
  // two hours to the first page, the block's second half falls on the next one.
  Colocar(2);  // Monday's hours 2 and 3, across the first page break
  Vista(2);
  ConfCelda& c = *vista.Conf;
  c.NumLineasCelda = 14;  // 14 × 24 + 4 = 340 pixels an hour: two hours below the head
  opciones.SoloActual = 1;
  vista.AbrevActual = "2ESOB";
  const report::Document doc = Imprimir();
  ASSERT_GE(doc.pages.size(), 2u);
  int paginasConFilo = 0;
  for (const report::Page& p : doc.pages) {
    bool hay = false;
    for (const report::DrawOp* op : p.opsOf("Elemento"))
      hay = hay || (op->kind == report::DrawOp::Kind::Text && op->text == "Filosofia");
    paginasConFilo += hay;
    for (const report::DrawOp& op : p.ops) {
      if (op.kind != report::DrawOp::Kind::Box || op.item != "Marco0") continue;
      // A frame is in the page's first row when no other Monday frame starts more than a pixel
      // higher. The last row is found the same way downwards, and a frame alone on its page is
      // both.
      const bool primeraFila =
          std::none_of(p.ops.begin(), p.ops.end(), [&](const report::DrawOp& o) {
            return o.kind == report::DrawOp::Kind::Box && o.item == "Marco0" &&
                   o.rect.top() < op.rect.top() - 1;
          });
      const bool ultimaFila =
          std::none_of(p.ops.begin(), p.ops.end(), [&](const report::DrawOp& o) {
            return o.kind == report::DrawOp::Kind::Box && o.item == "Marco0" &&
                   o.rect.top() > op.rect.top() + 1;
          });
      if (primeraFila) {
        EXPECT_TRUE(op.sides.top) << "page " << p.number << ": the first row's top line";
      }
      if (ultimaFila) {
        EXPECT_TRUE(op.sides.bottom) << "page " << p.number << ": the last row's foot";
      }
      EXPECT_LE(op.rect.bottom(), doc.page.bodyBottom() + 0.01);
    }
  }
  // Exactly two pages: the block must be written again after the break but appear nowhere else.
  EXPECT_EQ(paginasConFilo, 2) << "the block's text above and below the break";
}

}  // namespace
