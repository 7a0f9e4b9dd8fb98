// The general-parameters dialog, driven as the planner would: fields and
// buttons found by their names, questions answered by a scripted screen.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <cstring>
#include <string>

#include "bench/checker/Verificador.h"
#include "generation/forms/FormParaGen.h"
#include "model/Anillos.h"
#include "model/Seams.h"
#include "storage/Configuracion.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

class EstructuraGuion : public ServiciosSoluc {
 public:
  int MostrarEstructuraHorario() override {
    ++veces;
    // `veces` has already been raised, so the first call reads index 0; with {3, 1} the calls give
    // 3, 1, 3 and so on. Setting `veces` back to 0 restarts the script.
    return respuestas.empty() ? 2 : respuestas[static_cast<size_t>(veces - 1) % respuestas.size()];
  }
  std::vector<int> respuestas;
  int veces = 0;
};

// Every test starts from a small school with one group, teacher, subject and line, and from a form
// filled with its globals. The form is declared after the school and the screen, so it is
// destroyed before them.
class ParaGenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grupo = e.grupo("1A", "", "", "");
    e.profesor("P1");
    e.asignatura("MAT");
    linea = e.linea({.asig = "MAT", .grup = "1A", .prof = "P1", .nhoras = "2", .sesi = "11"});
    e.resuelveLineas();
    // Comes after the building, because the tests that read ArchivoModificado need it to be 0
    // until OK changes something.
    DocumentoEnCurso.SinCambios();
    form.FormCreate();
  }

  QSpinBox* Spin(const char* nombre) { return form.findChild<QSpinBox*>(nombre); }
  QCheckBox* Casilla(const char* nombre) { return form.findChild<QCheckBox*>(nombre); }
  // Sets the first three cuts only; the other three keep what FormCreate gave them.
  void Cortes(int a, int b, int c) {
    Spin("EdCorte1")->setValue(a);
    Spin("EdCorte2")->setValue(b);
    Spin("EdCorte3")->setValue(c);
  }
  // The click runs the whole OK handler before it returns, so the result can be read at once. Here
  // 1 means applied, 2 that the smaller day was declined but the rest applied, and 3 refused.
  int PulsaOk() {
    form.findChild<QPushButton*>("BOK")->click();
    return form.result();
  }
  bool Mensaje(const char* texto) const {
    for (const ShownMessage& m : pantalla.messages())
      if (m.text.find(texto) != std::string::npos) return true;
    return false;
  }

  ConstructorEscuela e;
  ScriptedScreen pantalla;
  TFormParaGen form;
  int grupo = 0, linea = 0;
};

TEST_F(ParaGenTest, TheFieldsShowTheGlobals) {
  for (const char* nombre : {"EdDias", "EdHoras", "EdCorte1", "EdCorte2", "EdCorte3", "EdCorte4",
                             "EdCorte5", "EdCorte6", "EdMaxHoras", "EdMinHoras"})
    EXPECT_NE(Spin(nombre), nullptr) << nombre;
  for (const char* nombre : {"CBMediasHoras", "CBPrGrAs", "CBProfIndet", "CBAulaIndet",
                             "CBConexFlex", "CBMacrosPref", "CBNoNuevosNomasgProfGrupAula"})
    EXPECT_NE(Casilla(nombre), nullptr) << nombre;
  for (const char* nombre : {"BOK", "BCancelar", "BEstructHor"})
    EXPECT_NE(form.findChild<QPushButton*>(nombre), nullptr) << nombre;
  // Spanish, as the question boxes' buttons are.
  EXPECT_EQ(form.findChild<QPushButton*>("BOK")->text(), QStringLiteral("&Aceptar"));
  EXPECT_EQ(Spin("EdDias")->value(), 5);
  EXPECT_EQ(Spin("EdHoras")->value(), 6);
  EXPECT_EQ(Spin("EdDias")->maximum(), 7);
  EXPECT_EQ(Spin("EdHoras")->maximum(), 20);
}

TEST_F(ParaGenTest, CutsAfterAnEmptyOneAreRefusedAndNothingIsStored) {
  // The 0 leaves a gap before the third cut, which is what gets refused.
  Cortes(3, 0, 5);
  // A valid change made beside the bad cuts: the field keeps 7 while MaxHDiaDefecto stays at 5, so
  // a refusal stores no part of the form.
  Spin("EdMaxHoras")->setValue(7);
  EXPECT_EQ(PulsaOk(), 3);
  EXPECT_TRUE(Mensaje("Los cortes deben estar acumulados a la izquierda"));
  EXPECT_EQ(Corte1, 0);
  EXPECT_EQ(MaxHDiaDefecto, 5);
  EXPECT_EQ(ArchivoModificado, 0);
  // Shown again as typed, the refused cut put back.
  EXPECT_EQ(Spin("EdCorte1")->value(), 3);
  EXPECT_EQ(Spin("EdCorte3")->value(), 0);
  EXPECT_EQ(Spin("EdMaxHoras")->value(), 7);
}

TEST_F(ParaGenTest, CutsOutOfOrderOrPastTheDayAreRefused) {
  // The day has six hours and the first cut is 3: a second cut of 2 goes backwards, and one of 6
  // leaves no hour after it.
  for (int ultimo : {2, 6}) {
    Cortes(3, ultimo, 0);
    EXPECT_EQ(PulsaOk(), 3) << ultimo;
    EXPECT_EQ(Corte1, 0);
  }
  EXPECT_EQ(pantalla.messages().size(), 2u);
  EXPECT_TRUE(Mensaje("orden creciente"));
}

TEST_F(ParaGenTest, CutsFilledFromTheLeftGiveTheSegmentsAndMarkTheFile) {
  Cortes(3, 5, 0);
  EXPECT_EQ(PulsaOk(), 1);
  EXPECT_EQ(NumTramos, 3);
  // Segment starts count half-hour cells: the cuts after hours 3 and 5 give 6 and 10, the end of
  // the six-hour day gives 12, and unused entries hold -1.
  const int esperados[] = {0, 6, 10, 12, -1, -1};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(InicioTramo[k], esperados[k]) << k;
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(NumHoras, 6);
  EXPECT_TRUE(pantalla.messages().empty());
}

TEST_F(ParaGenTest, HalfHoursStayWhileALineNeedsThem) {
  MediasHoras = 1;
  std::strcpy(Lineas[linea].NHORAS, "1\xBD");
  // Filled again because SetUp filled the form before MediasHoras changed.
  form.FormCreate();
  Casilla("CBMediasHoras")->setChecked(false);
  EXPECT_EQ(PulsaOk(), 3);
  EXPECT_TRUE(Mensaje("Se ha encontrado alguna asignatura que utiliza medias horas."));
  EXPECT_TRUE(Casilla("CBMediasHoras")->isChecked());
  EXPECT_EQ(MediasHoras, 1);
}

TEST_F(ParaGenTest, AnUndeterminedTeacherKeepsItsOptionOn) {
  std::strcpy(Lineas[linea].PROF, "*");
  Lineas[linea].IdProf = INDETERMINADO;
  Casilla("CBProfIndet")->setChecked(false);
  // Unlike the half hours, this is no refusal: OK applies the form and turns the option back on.
  EXPECT_EQ(PulsaOk(), 1);
  EXPECT_EQ(UsarProfIndet, 1);
  EXPECT_TRUE(Casilla("CBProfIndet")->isChecked());
}

TEST_F(ParaGenTest, FewerHoursAskBeforeTakingSessionsOut) {
  // Two cells make an hour, so cell 10 is the sixth hour of the first day and cell 8 the fifth. A
  // five-hour day keeps cells 0 to 9, and only `sexta` has to go.
  const int sexta = e.anillo(linea, 1);
  const int quinta = e.anillo(linea, 1);
  ASSERT_EQ(PonAnillo(sexta, 10), 1);
  ASSERT_EQ(PonAnillo(quinta, 8), 1);

  // Cancel keeps the shape and applies the rest.
  pantalla.expectMessage("Se han quitar\xE1n algunas sesiones.", Answer::Cancel);
  Spin("EdHoras")->setValue(5);
  Spin("EdMinHoras")->setValue(1);
  EXPECT_EQ(PulsaOk(), 2);
  EXPECT_EQ(NumHoras, 6);
  EXPECT_EQ(MinHDiaDefecto, 1);
  EXPECT_EQ(SesionesHorario[sexta].Celda, 10);

  pantalla.expectMessage("Se han quitar\xE1n algunas sesiones.", Answer::Ok);
  // Nothing is typed again: this press relies on EdHoras still holding 5 after the Cancel.
  EXPECT_EQ(PulsaOk(), 1);
  EXPECT_EQ(pantalla.messages().back().buttons, Buttons::OkCancel);
  EXPECT_EQ(NumHoras, 5);
  EXPECT_EQ(SesionesHorario[sexta].Celda, -1);
  EXPECT_EQ(SesionesHorario[quinta].Celda, 8);
  EXPECT_EQ(Grupos[grupo].Ocupacion[10], -1);
  for (const ConfCelda& conf : ConfCeldas) {
    EXPECT_EQ(conf.HoraDesde, 1);
    EXPECT_EQ(conf.HoraHasta, 5);
  }
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_TRUE(VerificarHorario().violaciones.empty());
}

TEST_F(ParaGenTest, MoreDaysAskNothing) {
  const int s = e.anillo(linea, 1);
  // With twelve cells a day, cell 50 lies in the fifth day (48 to 59) and cell 65 in the new sixth
  // (60 to 71), which must start out free.
  ASSERT_EQ(PonAnillo(s, 50), 1);
  Spin("EdDias")->setValue(6);
  EXPECT_EQ(PulsaOk(), 1);
  EXPECT_TRUE(pantalla.messages().empty());
  EXPECT_EQ(NumDias, 6);
  EXPECT_EQ(SesionesHorario[s].Celda, 50);
  EXPECT_EQ(Grupos[grupo].Cuadricula[65], '.');
  EXPECT_EQ(Grupos[grupo].Ocupacion[65], -1);
}

TEST_F(ParaGenTest, TheStructureButtonClosesOnlyWhenTheStructureDialogApplies) {
  EstructuraGuion estructura;
  // The previous service is kept and put back at the end, since `estructura` is gone once the test
  // returns.
  ServiciosSoluc* anterior = CosturaSoluc().set(&estructura);
  form.show();
  QPushButton* boton = form.findChild<QPushButton*>("BEstructHor");
  boton->click();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(estructura.veces, 1);

  // The answer 3 makes the form show the structure dialog again within the same click; the 1 that
  // follows closes the form with that result.
  estructura.respuestas = {3, 1};
  estructura.veces = 0;
  // Put out of step with the day on purpose, so that its return to NumHoras by the time the form
  // closes can be seen.
  ConfCeldas[2].HoraHasta = 3;
  boton->click();
  EXPECT_EQ(estructura.veces, 2);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), 1);
  EXPECT_EQ(ConfCeldas[2].HoraHasta, NumHoras);
  CosturaSoluc().set(anterior);
}

}  // namespace
}  // namespace zel
