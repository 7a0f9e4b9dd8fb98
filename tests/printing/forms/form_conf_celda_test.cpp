/*
 * Exercises the dialog that designs a timetable cell: its buttons and boxes, and the sample on
 * which items are placed, moved and resized. The form edits a copy of the layout record, and OK
 * writes that copy back while Cancel or a refused OK leaves the record alone. Placing an item
 * takes two steps, a button that reserves a free label and a click on the panel that drops it
 * there. Tests that use the mouse first show the form and wait until it is exposed.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <array>
#include <cstring>

#include "printing/ElementosDiseno.h"
#include "printing/forms/FormConfCelda.h"
#include "printing/forms/SelectoresQt.h"
#include "solutions/TextoCelda.h"
#include "solutions/VistaHorario.h"
#include "tests/solutions/EscuelaVistas.h"
#include "tests/support/Hijo.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

using prueba::Hijo;

using Rect = std::array<int32_t, 4>;

// The order is left, top, right, bottom, so {4, 4, 44, 20} is an item 40 wide and 16 high.
Rect RectDe(const ConfCelda& c, int i) {
  return {c.RectElemento[i][0], c.RectElemento[i][1], c.RectElemento[i][2], c.RectElemento[i][3]};
}

// An unused slot holds the code ".", not an empty string.
std::string CodigoDe(const ConfCelda& c, int i) { return c.CodigosElemento[i]; }

// Each test has its own school. Most tests edit a copy of a view's layout; those that take a
// reference to ConfDeVista work on the shared record itself.
class FormConfCeldaTest : public ::testing::Test {
 protected:
  prueba::EscuelaVistas escuela;

  static void Pulsar(QWidget& form, const char* boton) {
    Hijo<QAbstractButton>(form, boton)->click();
  }
  // Places the item of `boton` at a point of the sample panel, with the mouse.
  static void Colocar(TFormConfCelda& form, const char* boton, QPoint punto) {
    // The button has to come first: it makes a label wait, and without a waiting label the click
    // would place nothing.
    Pulsar(form, boton);
    QTest::mouseClick(form.Disenador()->Panel(), Qt::LeftButton, {}, punto);
  }
};

TEST_F(FormConfCeldaTest, DefaultsOfEachViewAndModel) {
  const struct {
    int vista;
    bool grande;
    std::array<std::string, 3> codigos;
    std::array<Rect, 3> rects;  // of the visible items
    // The right edge of the last visible item plus 4: 88 + 4 = 92 for two small items, 252 + 4 =
    // 256 for three large ones.
    int ancho;
  } casos[] = {
      {2, false, {"As4", "Pr4", "."}, {{{4, 4, 44, 20}, {48, 4, 88, 20}, {}}}, 92},
      {5, false, {"As4", "Pr4", "."}, {{{4, 4, 42, 20}, {48, 4, 88, 20}, {}}}, 92},
      {1, false, {"As4", ".", "Gr"}, {{{4, 4, 44, 20}, {}, {48, 4, 88, 20}}}, 92},
      {3, false, {"As4", "Pr4", "Gr"}, {{{4, 4, 44, 20}, {48, 4, 88, 20}, {92, 4, 132, 20}}}, 136},
      {2, true, {"As4", "Pr4", "."}, {{{4, 4, 84, 20}, {88, 4, 168, 20}, {}}}, 172},
      {5, true, {"As4", "Pr4", "."}, {{{4, 4, 84, 20}, {88, 4, 168, 20}, {}}}, 172},
      {6, true, {"As4", "Pr4", "Gr"}, {{{4, 4, 84, 20}, {88, 4, 168, 20}, {172, 4, 252, 20}}}, 256},
  };
  for (const auto& caso : casos) {
    ConfCelda conf = *ConfDeVista(caso.vista);
    // An item in a far slot and a line count of 7 give the defaults something to undo; the slot
    // must end as "." and the count as 2.
    std::strcpy(conf.CodigosElemento[5], "Con");
    conf.NumLineasCelda = 7;
    TFormConfCelda form(caso.vista, conf);
    Hijo<QSpinBox>(form, "SpinNLin")->setValue(4);
    Pulsar(form, caso.grande ? "BDefecto2" : "BDefecto");
    // The boxes the defaults reset show the defaults again, so OK stores them.
    EXPECT_EQ(Hijo<QSpinBox>(form, "SpinNLin")->value(), 2);
    Pulsar(form, "BOK");
    ASSERT_EQ(form.result(), QDialog::Accepted);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(CodigoDe(conf, i), caso.codigos[i]) << caso.vista << " slot " << i;
      // An empty slot's rectangle is not compared, since the table above has no value for it.
      if (caso.codigos[i] != ".") {
        EXPECT_EQ(RectDe(conf, i), caso.rects[i]) << caso.vista;
      }
    }
    EXPECT_EQ(CodigoDe(conf, 5), ".");
    EXPECT_EQ(conf.AnchoCelda, caso.ancho) << caso.vista;
    EXPECT_EQ(conf.AltoLinea, 24);
    EXPECT_EQ(conf.NumLineasCelda, 2);
  }
}

TEST_F(FormConfCeldaTest, CancelLeavesTheRecordAsItWasAfterDefaultsAndDeletions) {
  // A reference, so the byte comparison at the end looks at the very record the form was given.
  ConfCelda& conf = *ConfDeVista(2);
  const ConfCelda antes = conf;
  TFormConfCelda form(2, conf);
  DisenadorEtiquetas& d = *form.Disenador();
  ASSERT_TRUE(d.FijarObjetivo(d.Etiqueta(0)));
  Pulsar(form, "BBorrar");
  EXPECT_TRUE(d.Etiqueta(0)->isHidden());
  // The deletion is already visible in the form's own copy, while the record changes only with OK.
  EXPECT_EQ(CodigoDe(form.Copia(), 0), ".");
  Pulsar(form, "BDefecto2");
  Pulsar(form, "BCancelar");
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_EQ(std::memcmp(&conf, &antes, sizeof conf), 0);
}

TEST_F(FormConfCeldaTest, DeletedItemIsStoredEmptyWithTheFontOfTheOtherTexts) {
  ConfCelda conf = *ConfDeVista(2);
  // Two different sizes, so that the 14 found in slot 1 after the deletion can only come from the
  // common font and not from the item's old 9.
  conf.Fuentes[FuenteOtrosTextos].Tamano = 14;
  conf.Fuentes[1].Tamano = 9;
  TFormConfCelda form(2, conf);
  DisenadorEtiquetas& d = *form.Disenador();
  ASSERT_TRUE(d.FijarObjetivo(d.Etiqueta(1)));
  Pulsar(form, "BBorrar");
  Pulsar(form, "BOK");
  EXPECT_EQ(CodigoDe(conf, 1), ".");
  EXPECT_EQ(conf.Fuentes[1].Tamano, 14);
  EXPECT_EQ(RectDe(conf, 1), (Rect{48, 4, 88, 20}));  // the rectangle stays
}

TEST_F(FormConfCeldaTest, TenItemsAtMostAndAReservedLabelNotPlacedIsStoredEmpty) {
  ConfCelda conf = *ConfDeVista(2);
  conf.Fuentes[FuenteOtrosTextos].Tamano = 13;
  TFormConfCelda form(2, conf);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Slots 0 and 1 hold items; fill the other eight.
  for (int k = 0; k < 8; ++k) Colocar(form, "BHora", QPoint(4 + k, 4));
  for (int i = 0; i < ETIQUETAS_DISENO; ++i)
    EXPECT_FALSE(form.Disenador()->Etiqueta(i)->isHidden());
  // Remembers the ten full slots, to show that the refused eleventh item changes none of them.
  std::array<RanuraDiseno, ETIQUETAS_DISENO> antes;
  for (int i = 0; i < ETIQUETAS_DISENO; ++i) antes[i] = form.Disenador()->Ranura(i);
  Pulsar(form, "BDescripGrup");
  // With no free label nothing is left waiting, and the button must spring back as well.
  EXPECT_EQ(form.Disenador()->Esperando(), -1);
  EXPECT_FALSE(Hijo<QAbstractButton>(form, "BDescripGrup")->isChecked());
  for (int i = 0; i < ETIQUETAS_DISENO; ++i) {
    EXPECT_EQ(form.Disenador()->Ranura(i).Tipo, antes[i].Tipo);
    EXPECT_EQ(form.Disenador()->Ranura(i).Izq, antes[i].Izq);
  }
  // Free slot 9, reserve it and press OK before placing it.
  ASSERT_TRUE(form.Disenador()->FijarObjetivo(form.Disenador()->Etiqueta(9)));
  Pulsar(form, "BBorrar");
  Pulsar(form, "BNombreAula");
  EXPECT_EQ(form.Disenador()->Esperando(), 9);
  EXPECT_TRUE(Hijo<QAbstractButton>(form, "BNombreAula")->isChecked());
  // Slot 9 is reserved but has no position yet, so OK stores it as empty with the common font,
  // size 13.
  Pulsar(form, "BOK");
  EXPECT_EQ(CodigoDe(conf, 9), ".");
  EXPECT_EQ(conf.Fuentes[9].Tamano, 13);
  EXPECT_EQ(CodigoDe(conf, 8), "HorD");
  // The loop filled slots 2 to 9 with k from 0 to 7, so slot 8 is k = 6 and its left edge is 4 + 6
  // = 10.
  EXPECT_EQ(RectDe(conf, 8)[0], 4 + 6);
}

TEST_F(FormConfCeldaTest, SmallStoredSizesOpenAsThePanelDefaultAndAreStoredAsShown) {
  ConfCelda conf = *ConfDeVista(1);
  // Too small to design on, so the panel opens at 150 by 25. OK stores the size shown, which means
  // that opening and accepting changes such a record.
  conf.AnchoCelda = 5;
  conf.AltoLinea = 3;
  TFormConfCelda form(1, conf);
  EXPECT_EQ(form.Disenador()->Panel()->width(), 150);
  EXPECT_EQ(form.Disenador()->Panel()->height(), 25);
  Pulsar(form, "BOK");
  EXPECT_EQ(conf.AnchoCelda, 150);
  EXPECT_EQ(conf.AltoLinea, 25);
}

TEST_F(FormConfCeldaTest, AFirstHourAfterTheLastIsRefusedAndNothingStored) {
  ConfCelda& conf = *ConfDeVista(2);
  const ConfCelda antes = conf;
  // Catches the message so that the test can read it without anyone closing a box.
  ScriptedScreen pantalla;
  TFormConfCelda form(2, conf);
  Hijo<QSpinBox>(form, "SpinDesde")->setValue(5);
  Hijo<QSpinBox>(form, "SpinHasta")->setValue(2);
  // A valid change made beside the wrong hours: it must not be stored either, because OK keeps all
  // or nothing.
  Hijo<QSpinBox>(form, "SpinNLin")->setValue(6);
  Pulsar(form, "BOK");
  ASSERT_EQ(pantalla.messages().size(), 1u);
  EXPECT_NE(pantalla.messages()[0].text.find("Mostrar desde hora"), std::string::npos);
  EXPECT_NE(form.result(), QDialog::Accepted);
  EXPECT_EQ(std::memcmp(&conf, &antes, sizeof conf), 0);
}

TEST_F(FormConfCeldaTest, BoxesAndTitleByView) {
  ConfCelda conf = *ConfDeVista(4);
  // The boxes for these two bytes are hidden in this view, so the values must come through OK as
  // they went in.
  conf.DibujarLineas = 0;
  conf.AnadirLista = 1;
  TFormConfCelda profes(4, conf);
  EXPECT_EQ(profes.windowTitle(), QString::fromUtf8("Configuración de celda de Profesores"));
  EXPECT_FALSE(Hijo<QCheckBox>(profes, "CBAcumularGrupos")->isHidden());
  EXPECT_TRUE(Hijo<QCheckBox>(profes, "CBOcultarColumnaHoras")->isHidden());
  EXPECT_TRUE(Hijo<QCheckBox>(profes, "CBListaProf")->isHidden());
  Pulsar(profes, "BOK");
  EXPECT_EQ(conf.DibujarLineas, 0);  // hidden boxes write their bytes back unchanged
  EXPECT_EQ(conf.AnadirLista, 1);
  TFormConfCelda grupo(2, *ConfDeVista(2));
  EXPECT_TRUE(Hijo<QCheckBox>(grupo, "CBAcumularGrupos")->isHidden());
  EXPECT_FALSE(Hijo<QCheckBox>(grupo, "CBOcultarColumnaHoras")->isHidden());
  for (const TipoElemento& t : kTiposCelda) Hijo<QPushButton>(grupo, t.Boton);
}

TEST_F(FormConfCeldaTest, FontsOfTheTargetLabelFromTheDialogAndTheCombos) {
  ConfCelda conf = *ConfDeVista(2);
  TFormConfCelda form(2, conf);
  DisenadorEtiquetas& d = *form.Disenador();
  QPushButton* bFuente = Hijo<QPushButton>(form, "BFuente0");
  EXPECT_FALSE(bFuente->isEnabled());
  // With the whole panel as target only a size applies, so the button for choosing a font stays
  // disabled.
  ASSERT_TRUE(d.FijarObjetivo(d.Panel()));
  EXPECT_FALSE(bFuente->isEnabled());
  EXPECT_TRUE(d.PoliticaObjetivo().SoloTamano);
  ASSERT_TRUE(d.FijarObjetivo(d.Etiqueta(0)));
  EXPECT_TRUE(bFuente->isEnabled());
  // Replaces the system's font dialog with one that answers 16 points and bold; the earlier
  // chooser is restored right after the click.
  const SelectorFuente previo = CosturaSelectorFuente().set([](const QFont& f, QWidget*) {
    QFont elegida = f;
    elegida.setPointSize(16);
    elegida.setBold(true);
    return std::optional<QFont>(elegida);
  });
  bFuente->click();
  CosturaSelectorFuente().set(previo);
  QComboBox* tamano = Hijo<QComboBox>(form, "FontSizeCombo");
  EXPECT_EQ(tamano->currentText(), "16");
  ASSERT_TRUE(d.FijarObjetivo(d.Etiqueta(1)));
  // Each edit is handled as it is typed. "abc" and "0" are ignored, and of "12pt" the leading
  // number counts, which gives the 12 checked after OK.
  tamano->setEditText("abc");  // not a size: ignored
  tamano->setEditText("0");
  EXPECT_NE(d.Etiqueta(1)->font().pointSize(), 0);
  tamano->setEditText("12pt");
  EXPECT_FALSE(d.FijarObjetivo(bFuente));  // only the panel and the labels can be targets
  Pulsar(form, "BOK");
  EXPECT_EQ(conf.Fuentes[0].Tamano, 16);
  // Bit 0 of the style is bold.
  EXPECT_EQ(conf.Fuentes[0].Estilo & 1, 1);
  EXPECT_EQ(conf.Fuentes[1].Tamano, 12);
}

// The sample is as tall as the cell: the panel is its first line and the
// further lines lie below it; a press beside the panel while an item waits
// releases its button; a label whose font grows keeps its whole text.
TEST_F(FormConfCeldaTest, TheSampleFollowsTheLinesAPressBesideItReleasesAndFontsGrowLabels) {
  ConfCelda conf = *ConfDeVista(2);
  conf.NumLineasCelda = 3;
  conf.AltoLinea = 24;
  TFormConfCelda form(2, conf);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  DisenadorEtiquetas& d = *form.Disenador();
  EXPECT_EQ(d.Lineas(), 3);
  // Three lines of 24 make 72 pixels, measured from the top of the panel, because the panel is the
  // first line itself.
  EXPECT_GE(d.minimumHeight(), d.Panel()->y() + 3 * 24);
  Hijo<QSpinBox>(form, "SpinNLin")->setValue(5);
  EXPECT_EQ(d.Lineas(), 5);
  EXPECT_GE(d.minimumHeight(), d.Panel()->y() + 5 * 24);

  Pulsar(form, "BNombreAula");
  ASSERT_GE(d.Esperando(), 0);
  // Two pixels to the right of the panel and 30 below its corner. The press is sent to the
  // designer and not to the panel, so the waiting item is given up.
  const QPoint fuera = d.Panel()->geometry().bottomRight() + QPoint(2, 30);
  QTest::mouseClick(&d, Qt::LeftButton, {}, fuera);
  EXPECT_EQ(d.Esperando(), -1);
  EXPECT_FALSE(Hijo<QAbstractButton>(form, "BNombreAula")->isChecked());

  QLabel* e = d.Etiqueta(0);
  // No warning may exist yet, so that the one found later is due to the larger font.
  EXPECT_TRUE(d.Aviso().isEmpty()) << d.Aviso().toStdString();
  ASSERT_TRUE(d.FijarObjetivo(e));
  Hijo<QComboBox>(form, "FontSizeCombo")->setEditText("28");
  EXPECT_GE(e->width(), e->sizeHint().width()) << "the text is not clipped";
  EXPECT_GE(e->height(), e->sizeHint().height());
  EXPECT_TRUE(d.Aviso().contains(e->text())) << "taller than the cell: said to be clipped";
  Pulsar(form, "BOK");
  EXPECT_EQ(conf.NumLineasCelda, 5);
  // The height the label gained must reach the stored rectangle, bottom minus top, or the printed
  // text would be cut.
  EXPECT_GE(RectDe(conf, 0)[3] - RectDe(conf, 0)[1], e->sizeHint().height());
}

TEST_F(FormConfCeldaTest, HandlesMoveWithTheGridAndResizeToTheMinimum) {
  ConfCelda conf = *ConfDeVista(2);
  TFormConfCelda form(2, conf);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  DisenadorEtiquetas& d = *form.Disenador();
  QLabel* e = d.Etiqueta(0);  // 4,4 40 x 16
  // The press also makes the label the target. The pointer then goes from x 10 to x 23, a shift of
  // 13.
  QTest::mousePress(e, Qt::LeftButton, {}, QPoint(10, 8));
  EXPECT_EQ(d.Objetivo(), e);
  QTest::mouseMove(e, QPoint(23, 8));
  QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(23, 8));
  EXPECT_EQ(e->pos(), QPoint(16, 8));  // 4 + 13 = 17 and 4 snap to 16 and 8
  // The bottom-right handle, dragged far up-left, stops at the minimum size.
  const QPoint esquina = e->mapTo(&d, QPoint(e->width(), e->height()));
  // The corner handle belongs to the designer, so the press goes there with the label's corner
  // mapped into its coordinates.
  QTest::mousePress(&d, Qt::LeftButton, {}, esquina);
  QTest::mouseMove(&d, esquina - QPoint(100, 100));
  QTest::mouseRelease(&d, Qt::LeftButton, {}, esquina - QPoint(100, 100));
  EXPECT_EQ(e->size(), QSize(5, 5));
}

// A planner opens the layout of a teacher's timetable, adds the room's
// abbreviation and presses OK: the grid's cells then name the room.
TEST_F(FormConfCeldaTest, AddingTheRoomToATeacherCellShowsTheRoomInTheGrid) {
  escuela.sesion(escuela.lin, 0);
  // The dialog and the grid view below share this record, so what OK stores is what the grid
  // draws.
  ConfCelda& conf = *ConfDeVista(1);
  TFormConfCelda form(1, conf);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Slot 1 is the free one in a teacher's layout, between the subject and the group, so the room's
  // code is expected there.
  Colocar(form, "BAbrevAula", QPoint(60, 4));
  Pulsar(form, "BOK");
  EXPECT_EQ(CodigoDe(conf, 1), "Au4");

  VistaHorario vista;
  vista.Vista = 1;
  vista.Conf = &conf;
  vista.FilaEntidad = escuela.ana;
  // Two half-hour entries per hour, with -1 where there is no session; entry 0 carries the one
  // placed above.
  std::vector<int> dia(2 * NumHoras, -1);
  dia[0] = 0;
  const LineaCelda linea = ComponerTextoCelda(vista, QRect(0, 0, conf.AnchoCelda + 20, 24), 0, 0, 0,
                                              0, 0, dia, QColor(Qt::white));
  ASSERT_EQ(linea.Resultado, LINEA_ESCRITA);
  bool aula = false;
  // The room may stand in any of the line's texts, so the whole line is searched and not one fixed
  // position.
  for (const TextoPlan& t : linea.Renglon.Elementos) aula = aula || t.Texto == "A1";
  EXPECT_TRUE(aula);
}

}  // namespace
}  // namespace zel
