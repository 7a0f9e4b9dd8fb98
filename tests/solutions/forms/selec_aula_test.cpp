// The room-choice dialog: what it offers, and the answers it gives the hand
// placement of a session with several rooms.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "generation/EdicionOperaciones.h"
#include "model/Combinacion.h"
#include "solutions/forms/FormSelecAula.h"
#include "tests/generation/EdicionPrueba.h"
#include "tests/solutions/forms/GuionModal.h"
#include "tests/support/Hijo.h"

namespace zel::prueba {
namespace {

// Tests the room dialog alone and then within a placement. The first two tests fill a PeticionAula
// by hand and read the controls and Eleccion(). The fixture places a ring of two sessions with
// PonerSesion, whose request for a room reaches the real dialog through the ConDialogo set in
// CosturaSoluc, where a script answers it. CualquierAula carries the answer about the box from the
// first session of a placement to the second, and AulaElegida tells which room each got.
bool Visible(QWidget& dialogo, const char* nombre) {
  QWidget* w = Hijo<QWidget>(dialogo, nombre);
  // The dialogs of the first tests are not shown, so isVisible() would be false for every control.
  return w != nullptr && !w->isHidden();
}

TEST(FormSelecAula, WithoutAFreeRoomOnlyCancelarIsOffered) {
  PeticionAula p;
  // The request holds single-byte text, where E1 is á; the label must show it as the Unicode
  // letter.
  p.aulaActual = "El aula A1 est\xE1 ocupada.";
  p.aulasDisponibles = "A esa hora, no hay aula disponible para la asignatura MAT";
  TFormSelecAula dialogo(p);
  EXPECT_FALSE(Visible(dialogo, "BOK"));
  EXPECT_TRUE(Visible(dialogo, "BCancelar"));
  for (const char* nombre : {"LEscriba", "LAula", "CBAula"})
    EXPECT_FALSE(Visible(dialogo, nombre)) << nombre;
  EXPECT_EQ(QString::fromUtf8("El aula A1 está ocupada."),
            Hijo<QLabel>(dialogo, "labAulaActual")->text());
  EXPECT_EQ(2, dialogo.Eleccion(QDialog::Rejected).resultado);
}

TEST(FormSelecAula, TheBoxHidesTheListAndTheAnswerCarriesRoomAndBox) {
  PeticionAula p;
  // The trailing blank is there to be dropped: the answer below is A2 without it.
  p.aulas = {"A1", "A2 "};
  p.cualquiera = true;
  TFormSelecAula dialogo(p);
  EXPECT_TRUE(Visible(dialogo, "BOK"));
  EXPECT_FALSE(Visible(dialogo, "CBAula"));
  auto* caja = Hijo<QCheckBox>(dialogo, "CBCualquiera");
  caja->click();
  EXPECT_TRUE(Visible(dialogo, "CBAula"));
  EXPECT_TRUE(Visible(dialogo, "LEscriba"));
  auto* lista = Hijo<QComboBox>(dialogo, "CBAula");
  EXPECT_FALSE(lista->isEditable());
  EXPECT_EQ(0, lista->currentIndex());
  lista->setCurrentIndex(1);
  const EleccionAula e = dialogo.Eleccion(QDialog::Accepted);
  // An accepted dialog answers 1; the rejected one above gave 2.
  EXPECT_EQ(1, e.resultado);
  EXPECT_EQ("A2", e.aula);
  EXPECT_FALSE(e.cualquiera);
}

// The dialog behind the hand placement of a ring of two sessions (two
// groups, two teachers) that each take room A1 or A2. The answer "any room"
// holds for the rest of one placement; each placement asks afresh.
class SelecAulaEdicionTest : public EdicionPrueba {
 protected:
  void SetUp() override {
    EdicionPrueba::SetUp();
    e.asignatura("MAT");
    e.grupo("1A", "", "", "");
    e.grupo("1B", "", "", "");
    Profe("P1");
    Profe("P2");
    e.aula("A1");
    e.aula("A2");
    BorrarCombinaciones(1);
    // Both lines name A1 first and A2 second, so AulaElegida 0 is A1 and 1 is A2, and the two
    // sessions compete for them.
    const int l1 =
        e.linea({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1", .aula1 = "A2"});
    const int l2 =
        e.linea({.asig = "MAT", .grup = "1B", .prof = "P2", .aula = "A1", .aula1 = "A2"});
    e.resuelveLineas();
    anillo = e.anilloDeLineas({l1, l2});
    // -1 means not yet answered; OK leaves 1 with the box ticked and 0 with it clear.
    CualquierAula = -1;
    anterior = CosturaSoluc().set(&conDialogo);
  }
  void TearDown() override {
    // The seam points at a member of this fixture, so the earlier services go back before it is
    // destroyed.
    CosturaSoluc().set(anterior);
    EdicionPrueba::TearDown();
  }
  int Pon(int dia) {
    // PonerSesion is given only the place; the session comes from this global.
    SesionActual = anillo;
    return PonerSesion(dia, 0);
  }
  int Elegida(int k) const { return SesionesHorario[anillo + k].AulaElegida; }

  // The scripted views, with the real dialog for the room choice.
  class ConDialogo : public SolucGuion {
    EleccionAula SeleccionarAula(const PeticionAula& p) override {
      return SeleccionarAulaQt(p, nullptr);
    }
  };
  ConDialogo conDialogo;
  ServiciosSoluc* anterior = nullptr;
  GuionModal<TFormSelecAula> guion;
  int anillo = -1;
};

TEST_F(SelecAulaEdicionTest, AfterOkWithTheBoxClearTheNextShowingIsClearWithTheListShown) {
  guion.Luego([](TFormSelecAula& d) {
    EXPECT_TRUE(Hijo<QCheckBox>(d, "CBCualquiera")->isChecked());
    EXPECT_FALSE(Visible(d, "CBAula"));
    Hijo<QCheckBox>(d, "CBCualquiera")->click();
    Hijo<QComboBox>(d, "CBAula")->setCurrentText("A2");
    QTest::mouseClick(Hijo<QPushButton>(d, "BOK"), Qt::LeftButton);
  });
  guion.Luego([](TFormSelecAula& d) {
    EXPECT_FALSE(Hijo<QCheckBox>(d, "CBCualquiera")->isChecked());
    EXPECT_TRUE(Visible(d, "CBAula"));
    // The first session has just taken A2, which leaves A1 for the second.
    EXPECT_EQ(QStringLiteral("A1"), Hijo<QComboBox>(d, "CBAula")->currentText());
    QTest::mouseClick(Hijo<QPushButton>(d, "BOK"), Qt::LeftButton);
  });
  EXPECT_EQ(PONER_HECHO, Pon(0));
  EXPECT_EQ(1, Elegida(0));
  EXPECT_EQ(0, Elegida(1));
  EXPECT_EQ(0, CualquierAula);
  EXPECT_EQ(2, guion.Mostrados());
  EXPECT_EQ(0, guion.SinGuion());
}

TEST_F(SelecAulaEdicionTest, AnyFreeRoomIsTakenWithoutAskingForTheRestOfThePlacement) {
  guion.Luego(
      [](TFormSelecAula& d) { QTest::mouseClick(Hijo<QPushButton>(d, "BOK"), Qt::LeftButton); });
  EXPECT_EQ(PONER_HECHO, Pon(0));
  EXPECT_EQ(1, CualquierAula);
  EXPECT_EQ(1, guion.Mostrados());
  // The first session gets A1 and the second, with A1 taken, gets A2 without a second showing.
  EXPECT_EQ(0, Elegida(0));
  EXPECT_EQ(1, Elegida(1));
}

TEST_F(SelecAulaEdicionTest, CancelRefusesThePlacement) {
  guion.Luego([](TFormSelecAula& d) {
    QTest::mouseClick(Hijo<QPushButton>(d, "BCancelar"), Qt::LeftButton);
  });
  EXPECT_EQ(PONER_RECHAZADO, Pon(0));
  // A cancel leaves the ring's first session unplaced, with cell -1.
  EXPECT_EQ(-1, SesionesHorario[anillo].Celda);
  EXPECT_EQ(-1, CualquierAula);
}

}  // namespace
}  // namespace zel::prueba
