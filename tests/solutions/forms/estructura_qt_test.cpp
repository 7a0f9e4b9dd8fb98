// The structure dialog offscreen: its lists follow the week's shape, a
// button runs its operation on the number chosen and the dialog closes
// accepted only when the week changed; the solution services show it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "generation/Generar.h"
#include "solutions/forms/FormModifEstructHorario.h"
#include "solutions/forms/ServiciosSolucQt.h"
#include "tests/solutions/EscuelaVistas.h"

namespace zel::prueba {
namespace {

int regeneraciones = 0;
int Regenera() {
  ++regeneraciones;
  return 1;
}

class EstructuraQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    regeneraciones = 0;
    anterior = CosturaRegenerar().set(&Regenera);
  }
  void TearDown() override { CosturaRegenerar().set(anterior); }
  EscuelaVistas e;
  FuncionRegenerar anterior = nullptr;
};

TEST_F(EstructuraQtTest, TheButtonsRunTheirOperationOnTheChosenNumber) {
  TextosLibres[7].Celda = 1;
  NumTextosLibres = 0;
  {
    TFormModifEstructHorario d;
    EXPECT_EQ(1, NumTextosLibres);  // recounted over the whole table
    EXPECT_EQ(7, d.CBHora->count());
    EXPECT_EQ(6, d.CBDia->count());
    d.CBHora->setCurrentIndex(1);
    d.BInsertarHora->click();
    EXPECT_EQ(QDialog::Accepted, d.result());
  }
  EXPECT_EQ(7, NumHoras);
  EXPECT_EQ(1, regeneraciones);
  EXPECT_EQ(1, TextosLibres[7].Celda);  // before the new hour: stays
  {
    // The last entry names an hour past the end: nothing to delete.
    TFormModifEstructHorario d;
    d.CBHora->setCurrentIndex(d.CBHora->count() - 1);
    d.BEliminarHora->click();
    EXPECT_EQ(QDialog::Rejected, d.result());
  }
  EXPECT_EQ(7, NumHoras);
  {
    TFormModifEstructHorario d;
    d.CBDia->setCurrentIndex(4);
    d.BEliminarDia->click();
    EXPECT_EQ(QDialog::Accepted, d.result());
  }
  EXPECT_EQ(4, NumDias);
}

TEST_F(EstructuraQtTest, TheSolutionServicesShowTheDialogAndTellWhetherItChangedTheWeek) {
  ServiciosSolucQt servicios;
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TFormModifEstructHorario*>(QApplication::activeModalWidget());
    if (d != nullptr) d->BCancelar->click();
  });
  EXPECT_EQ(2, servicios.MostrarEstructuraHorario());
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TFormModifEstructHorario*>(QApplication::activeModalWidget());
    if (d != nullptr) d->BInsertarDia->click();
  });
  EXPECT_EQ(1, servicios.MostrarEstructuraHorario());
  EXPECT_EQ(6, NumDias);
}

TEST_F(EstructuraQtTest, WithOneHourLeftDeletingIsNotOffered) {
  NumHoras = 1;
  NumDias = 1;
  TFormModifEstructHorario d;
  EXPECT_FALSE(d.BEliminarHora->isEnabled());
  EXPECT_FALSE(d.BEliminarDia->isEnabled());
}

}  // namespace
}  // namespace zel::prueba
