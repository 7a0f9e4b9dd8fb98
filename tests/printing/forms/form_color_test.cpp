/*
 * Drives the colour dialog and the paper dialog through their child widgets and checks the values
 * they hold afterwards. Colours are integers with red in the lowest byte. The colour form takes
 * its starting values from its public fields, and FormActivate then brings the lists into line
 * with them. The paper form keeps two indices, which AplicarA turns into a page setup.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "model/Modelo.h"
#include "platform/report/PageSetup.h"
#include "printing/forms/FormColor.h"
#include "printing/forms/FormConfImp.h"
#include "printing/forms/SelectoresQt.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

TEST(FormColor, TheListsHoldWhiteBlackThePaletteAndOneMore) {
  ConstructorEscuela e;
  EXPECT_EQ(ColorDeLista(0), 0xFFFFFF);
  EXPECT_EQ(ColorDeLista(1), 0x000000);
  EXPECT_EQ(ColorDeLista(10), 0x2020FF);
  // Rows 0 and 1 are white and black, so palette entry k stands in row k + 2; row 10 is entry 8.
  for (int k = 0; k < NUM_COLORES_PALETA; ++k) EXPECT_EQ(ColorDeLista(k + 2), PaletaColores[k]);
  EXPECT_EQ(ColorDeLista(25), 0xFFC0FF);
  TFormColor form;
  for (const char* nombre : {"fcColorListFondo", "fcColorListLetra"}) {
    auto* lista = form.findChild<QListWidget*>(nombre);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->count(), NUM_COLORES_DIALOGO);
  }
}

TEST(FormColor, ADoubleClickChoosesASingleClickDoesNot) {
  ConstructorEscuela e;
  TFormColor form;
  form.ColorFondo = 0x00FF00;
  form.ColorFuente = 0xFFFFFF;
  form.EstiloFondo = 9;  // outside 0 .. 7: opens as solid
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.FormActivate();
  EXPECT_EQ(form.EstiloFondo, 0);
  auto* fondo = form.findChild<QListWidget*>("fcColorListFondo");
  EXPECT_EQ(fondo->currentRow(), 6);
  const QPoint punto = fondo->visualItemRect(fondo->item(10)).center();
  // Row 10 holds another colour, yet one click must leave the field alone; only the double click
  // takes it over.
  QTest::mouseClick(fondo->viewport(), Qt::LeftButton, {}, punto);
  EXPECT_EQ(form.ColorFondo, 0x00FF00);
  QTest::mouseDClick(fondo->viewport(), Qt::LeftButton, {}, punto);
  EXPECT_EQ(form.ColorFondo, 0x2020FF);
  auto* letra = form.findChild<QListWidget*>("fcColorListLetra");
  emit letra->itemDoubleClicked(letra->item(1));
  EXPECT_EQ(form.ColorFuente, 0);
  auto* estilo = form.findChild<QComboBox*>("ComboBoxEstilo");
  ASSERT_EQ(estilo->count(), 8);
  EXPECT_EQ(estilo->itemText(7), "Cruz diagonal");
  // Qt emits activated for a choice by the user and not for setCurrentIndex, so the signal is sent
  // directly.
  emit estilo->activated(5);
  EXPECT_EQ(form.EstiloFondo, 5);
  form.findChild<QPushButton*>("BCancelar")->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST(FormColor, AnOtherColourSurvivesASecondActivation) {
  ConstructorEscuela e;
  TFormColor form;
  form.ColorFondo = 0xFFFFFF;
  form.FormActivate();
  const SelectorColor previo = CosturaSelectorColor().set(
      [](const QColor&, QWidget*) { return std::optional<QColor>(QColor(0x12, 0x34, 0x56)); });
  form.findChild<QPushButton*>("BOtrosColores")->click();
  // The seam is shared by the whole program, so the earlier chooser is put back before anything
  // else can open it.
  CosturaSelectorColor().set(previo);
  // Red 12, green 34 and blue 56 are stored with blue on top: 0x563412.
  EXPECT_EQ(form.ColorFondo, 0x563412);
  form.FormActivate();
  EXPECT_EQ(form.ColorFondo, 0x563412);
  // The colour is in no row of the list, so none is selected and the second activation must not
  // replace it.
  EXPECT_EQ(form.findChild<QListWidget*>("fcColorListFondo")->currentRow(), -1);
}

TEST(FormConfImp, OkUntouchedGivesA4Portrait) {
  TFormConfImp form;
  form.findChild<QPushButton*>("BOK")->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.IndicePapel(), 0);
  EXPECT_EQ(form.IndiceOrienta(), 0);
  report::PageSetup pagina;
  // An impossible width, so that the 210 found below must come from AplicarA.
  pagina.paperWidth = 1;
  form.AplicarA(pagina);
  EXPECT_EQ(pagina.paperWidth, 210);
  EXPECT_EQ(pagina.paperLength, 297);
  EXPECT_EQ(pagina.orientation, report::Orientation::Portrait);

  form.findChild<QRadioButton*>("RBA3")->click();
  form.findChild<QRadioButton*>("RBHorizontal")->click();
  form.findChild<QPushButton*>("BitBtn1")->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_EQ(form.IndicePapel(), 1);  // still readable after cancelling
  form.AplicarA(pagina);
  // The length stays that of the upright sheet; landscape is recorded only in the orientation.
  EXPECT_EQ(pagina.paperLength, 420);
  EXPECT_EQ(pagina.orientation, report::Orientation::Landscape);
}

}  // namespace
}  // namespace zel
