// The changes dialog on screen (offscreen): its answers in both modes through
// zel::MostrarCambios, navigation over the proposals, what the impossible
// case offers, and as many mini timetables as the combination touches.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <string>

#include "generation/MovimientosCambios.h"
#include "generation/VerCambios.h"
#include "generation/forms/FormVerCambios.h"
#include "generation/forms/MiniHorarioQt.h"
#include "model/Anillos.h"
#include "model/Combinacion.h"
#include "storage/Reinicio.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

// The tests write proposals straight into the global TablaCombinaciones, then call MostrarCambios,
// which reaches the Qt dialog through the installed window seam. Mostrar queues a script that
// presses the buttons, and the answer comes back as MostrarCambios returns it.
class VerCambiosFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e.asignatura("MAT");
    e.grupo("1A", "", "", "");
    e.profesor("P1");
    e.aula("A1");
    linea = e.linea({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1"});
    e.resuelveLineas();
    // The table is global, so proposals left by an earlier test are cleared before this one adds
    // its own.
    BorrarCombinaciones(0);
    anterior = CosturaVentanaCambios().set(&ventana);
  }
  void TearDown() override { CosturaVentanaCambios().set(anterior); }

  // `n` proposals, each moving a fresh one-hour ring to hour k + 1 of Monday.
  void Propuestas(int n) {
    for (int k = 0; k < n; ++k) {
      const int s = e.anillo(linea, 1);
      Combinacion& c = TablaCombinaciones[k];
      // A movement holds the ring, its target cell and the cell it leaves, with -1 for no cell.
      // For k = 2 the ring goes from unplaced to cell 4, the third hour, and the total is 12.
      c.Movimientos[0] = {s, 2 * k, -1};
      c.NumMovimientos = 1;
      c.Total = static_cast<float>(10 + k);
    }
    NumCombinaciones = n;
  }

  // Shows the dialog through MostrarCambios and runs `guion` on it once its
  // modal loop runs; the script must close it.
  int Mostrar(int modo, std::function<void(TFormVerCambios&)> guion) {
    bool actuado = false;
    // Queued first, because MostrarCambios blocks in its modal loop. A failed ASSERT here leaves
    // only the lambda, so `actuado` stays false and is reported after the call.
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<TFormVerCambios*>(QApplication::activeModalWidget());
      ASSERT_NE(nullptr, form);
      guion(*form);
      actuado = true;
      // Closes a dialog the script left open, for example after a failed ASSERT inside it, so that
      // the test fails instead of hanging.
      if (form->isVisible()) form->done(CAMBIOS_NO_PONER);
    });
    const int r = MostrarCambios(modo, explicacion);
    EXPECT_TRUE(actuado);
    return r;
  }

  static void Pulsa(TFormVerCambios& form, const char* boton) {
    auto* b = form.findChild<QPushButton*>(QString::fromLatin1(boton));
    ASSERT_NE(nullptr, b) << boton;
    b->click();
  }
  static QString Texto(TFormVerCambios& form, const char* etiqueta) {
    auto* l = form.findChild<QLabel*>(QString::fromLatin1(etiqueta));
    // Tells a missing label from an empty one.
    return l != nullptr ? l->text() : QStringLiteral("<none>");
  }
  static bool Oculto(TFormVerCambios& form, const char* nombre) {
    auto* w = form.findChild<QWidget*>(QString::fromLatin1(nombre));
    // A missing widget counts as hidden, so expecting false also proves that it exists. isHidden
    // looks at the widget's own state and not at whether its parents are on screen.
    return w == nullptr || w->isHidden();
  }
  static int MiniHorarios(TFormVerCambios& form, const char* caja) {
    auto* c = form.findChild<QScrollArea*>(QString::fromLatin1(caja));
    // The -1 keeps a missing box apart from an existing box with no timetables, which gives 0.
    return c != nullptr ? static_cast<int>(c->widget()->findChildren<MiniHorarioQt*>().size()) : -1;
  }

  ConstructorEscuela e;
  ScriptedScreen pantalla;
  VentanaCambiosQt ventana;
  VentanaCambios* anterior = nullptr;
  ExplicacionCambios explicacion;
  int linea = -1;
};

// The counters keep their captions' trailing blank and add one more before
// the number.
TEST_F(VerCambiosFormTest, WithOneProposalNavigationStaysAndPonerTakesTheFirst) {
  Propuestas(1);
  const int r = Mostrar(2, [](TFormVerCambios& form) {
    EXPECT_EQ(QStringLiteral("Actual:  1"), Texto(form, "LActual"));
    EXPECT_EQ(QStringLiteral("Combinaciones:  1"), Texto(form, "LCombinaciones"));
    Pulsa(form, "BSiguiente");
    EXPECT_EQ(0, CombinacionActual);
    Pulsa(form, "BAnterior");
    EXPECT_EQ(0, CombinacionActual);
    EXPECT_EQ(QStringLiteral("Actual:  1"), Texto(form, "LActual"));
    EXPECT_TRUE(Oculto(form, "BPonerDesplazadas"));
    EXPECT_TRUE(Oculto(form, "ListBox"));
    EXPECT_FALSE(Oculto(form, "StringGridCambios"));
    EXPECT_FALSE(Oculto(form, "BAlto"));
    EXPECT_EQ(QStringLiteral("10.0"), Texto(form, "labValor"));
    Pulsa(form, "BPoner");
  });
  // A proposal is answered by its index negated, so the first one gives 0.
  EXPECT_EQ(0, r);
  // The sound plays twice for a showing in mode 2; the hand change in mode 1 makes none.
  EXPECT_EQ((std::vector<std::string>{".\\eureka.wav", ".\\eureka.wav"}), pantalla.sounds());
  EXPECT_EQ("", pantalla.statusText(0));
}

TEST_F(VerCambiosFormTest, PonerOnTheThirdProposalAnswersMinusTwoAndAltoThree) {
  Propuestas(4);
  // The third proposal has index 2 and answers -2; the sign keeps proposals apart from the 3 that
  // BAlto gives. Its total is 10 + 2, and its single movement fills one grid row.
  EXPECT_EQ(-2, Mostrar(2, [](TFormVerCambios& form) {
    Pulsa(form, "BSiguiente");
    Pulsa(form, "BSiguiente");
    EXPECT_EQ(QStringLiteral("Actual:  3"), Texto(form, "LActual"));
    EXPECT_EQ(QStringLiteral("12.0"), Texto(form, "labValor"));
    auto* grid = form.findChild<QTableWidget*>(QStringLiteral("StringGridCambios"));
    ASSERT_EQ(1, grid->rowCount());
    EXPECT_EQ(QStringLiteral("MAT"), grid->item(0, 1)->text());
    Pulsa(form, "BPoner");
  }));
  // The four proposals are still in the table after the first showing. Going past the last one
  // stays at index 3 and does not wrap round to 0.
  EXPECT_EQ(3, Mostrar(2, [](TFormVerCambios& form) {
              Pulsa(form, "BUltima");
              EXPECT_EQ(3, CombinacionActual);
              Pulsa(form, "BSiguiente");
              EXPECT_EQ(3, CombinacionActual);
              Pulsa(form, "BPrimera");
              EXPECT_EQ(0, CombinacionActual);
              Pulsa(form, "BAlto");
            }));
  EXPECT_EQ(CAMBIOS_NO_PONER, Mostrar(2, [](TFormVerCambios& form) { form.close(); }));
}

TEST_F(VerCambiosFormTest, AHandChangeAnswersByItsButtons) {
  const int fija = e.anillo(linea, 1);
  // Occupies cell 4, the third hour of Monday, so that the ring placed there next has something to
  // push out.
  ASSERT_EQ(1, PonAnillo(fija, 4));
  const int nueva = e.anillo(linea, 1);
  BorrarCombinaciones(1);
  Combinacion& c = TablaCombinaciones[COMBINACION_EN_CURSO];
  // The two movements belong together: `nueva` goes into cell 4 and `fija` leaves that cell for
  // none.
  c.Movimientos[0] = {nueva, 4, -1};
  c.Movimientos[1] = {fija, -1, 4};
  c.NumMovimientos = 2;
  AnadeLineaCambios(explicacion, "Para poner MAT 1A P1 A1 -> Lunes(3.0)");
  AnadeLineaCambios(explicacion, "Es necesario desplazar: ");
  struct Caso {
    const char* boton;
    int respuesta;
  };
  // Each answer gets a fresh showing of the same change; the null button stands for closing the
  // window, which must answer as BNoPoner does.
  for (const Caso caso :
       {Caso{"BPoner", COMBINACION_EN_CURSO}, Caso{"BPonerDesplazadas", CAMBIOS_PONER_DESPLAZADAS},
        Caso{"BNoPoner", CAMBIOS_NO_PONER}, Caso{nullptr, CAMBIOS_NO_PONER}}) {
    const int r = Mostrar(1, [&](TFormVerCambios& form) {
      for (const char* oculto :
           {"BAlto", "BSiguiente", "BAnterior", "BPrimera", "BUltima", "LCombinaciones", "LActual",
            "LPropuesta", "labValor", "StringGridCambios"}) {
        EXPECT_TRUE(Oculto(form, oculto)) << oculto;
      }
      EXPECT_FALSE(Oculto(form, "BPonerDesplazadas"));
      EXPECT_FALSE(Oculto(form, "labValor0"));
      auto* lista = form.findChild<QListWidget*>(QStringLiteral("ListBox"));
      EXPECT_EQ(2, lista->count());
      // Both rings belong to the same line and so to one teacher: timetables are counted by
      // teacher, not by movement.
      EXPECT_EQ(1, MiniHorarios(form, "ScrollBoxProfes"));
      if (caso.boton != nullptr) {
        Pulsa(form, caso.boton);
      } else {
        form.close();
      }
    });
    EXPECT_EQ(caso.respuesta, r) << (caso.boton ? caso.boton : "closed");
    // The displaced rings are listed up to a -1, and the list is the same whichever answer was
    // given.
    EXPECT_EQ(fija, Desplazadas[0]);
    EXPECT_EQ(-1, Desplazadas[1]);
  }
  EXPECT_TRUE(pantalla.sounds().empty());
}

TEST_F(VerCambiosFormTest, AnImpossibleChangeOffersOnlyNoPonerClosingAndTheSavedState) {
  BorrarCombinaciones(1);
  AnadeLineaCambios(explicacion, "Sesi\xF3n ya colocada.");
  AnadeLineaCambios(explicacion, "\xA1\xA1\xA1Imposible colocar la sesi\xF3n!!!");
  // This flag, and not the wording of the lines, marks the change as impossible.
  explicacion.ColocacionImposible = 1;
  const int r = Mostrar(1, [](TFormVerCambios& form) {
    EXPECT_TRUE(Oculto(form, "BPoner"));
    EXPECT_TRUE(Oculto(form, "BPonerDesplazadas"));
    EXPECT_TRUE(Oculto(form, "BAlto"));
    EXPECT_FALSE(Oculto(form, "BNoPoner"));
    EXPECT_FALSE(Oculto(form, "BSalvarEstado"));
    auto* lista = form.findChild<QListWidget*>(QStringLiteral("ListBox"));
    ASSERT_EQ(2, lista->count());
    // The explanation was given with one byte for each accented letter, while the list must hold
    // Unicode text, hence the two-byte forms here.
    EXPECT_EQ(QString::fromUtf8("\xC2\xA1\xC2\xA1\xC2\xA1Imposible colocar la sesi\xC3\xB3n!!!"),
              lista->item(1)->text());
    // A placing answer that slips through is still declined.
    form.done(CAMBIOS_PONER);
  });
  EXPECT_EQ(CAMBIOS_NO_PONER, r);
}

TEST_F(VerCambiosFormTest, EveryTeacherTouchedGetsAMiniTimetable) {
  BorrarCombinaciones(0);
  Combinacion& c = TablaCombinaciones[0];
  // Each pass adds a teacher with a line of its own, but all lines share group 1A and have no
  // room. That gives 120 teacher timetables, one for the group and none for rooms.
  for (int k = 0; k < 120; ++k) {
    const std::string p = "Q" + std::to_string(k);
    e.profesor(p.c_str());
    const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = p.c_str()});
    e.resuelveLineas();
    // Target cells repeat after 30 movements; the test counts teachers, not places.
    c.Movimientos[c.NumMovimientos++] = {e.anillo(l, 1), k % 30, -1};
  }
  NumCombinaciones = 1;
  // Prepared without a modal loop, so it can be read directly. The size is set before Preparar to
  // give the tiles a known width to wrap in.
  TFormVerCambios form;
  form.resize(1200, 800);
  form.Preparar(2, explicacion);
  EXPECT_EQ(120, MiniHorarios(form, "ScrollBoxProfes"));
  EXPECT_EQ(1, MiniHorarios(form, "ScrollBoxGrupos"));
  EXPECT_EQ(0, MiniHorarios(form, "ScrollBoxAulas"));
  auto* grid = form.findChild<QTableWidget*>(QStringLiteral("StringGridCambios"));
  EXPECT_EQ(120, grid->rowCount());
  // The tiles do not overlap: the last one lies below the first.
  const auto grids = form.findChild<QScrollArea*>(QStringLiteral("ScrollBoxProfes"))
                         ->widget()
                         ->findChildren<MiniHorarioQt*>();
  int abajo = 0;
  for (const MiniHorarioQt* g : grids) abajo = std::max(abajo, g->geometry().bottom());
  // Tiles piled on one another would end about one tile height down; 120 of them laid out in rows
  // must reach below ten.
  EXPECT_GT(abajo, 10 * grids.front()->height());

  // With no teachers a mean over them has nothing to divide by, and both labels must still show
  // 0.00.
  NumProfes = 0;
  form.Actualiza();
  EXPECT_EQ(QStringLiteral("0.00"), Texto(form, "labHuecospm"));
  EXPECT_EQ(QStringLiteral("0.00"), Texto(form, "labHuecospm0"));
}

}  // namespace
}  // namespace zel
