// The generation's preparation runs the regeneration with the automatic
// reorganisation switched off for the call.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bench/checker/Verificador.h"
#include "generation/Generar.h"
#include "model/Apila.h"
#include "model/Numerar.h"
#include "tests/generation/MotorPrueba.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ScriptedScreen.h"

namespace zel::prueba {
namespace {

class PrepararRegenerarTest : public MotorPrueba {};

TEST_F(PrepararRegenerarTest, TheMessageNeverCarriesTheAutomaticReorganisationSentence) {
  ScriptedScreen pantalla;
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A", "1", "ESO", "A");
  e.grupo("1B", "1", "ESO", "B");
  e.profesor("P1");
  e.profesor("P2");
  const int l0 = e.linea("MAT", "1A", "P1", "", "1", "1");
  const int l1 = e.linea("LEN", "1B", "P2", "", "1", "1");
  ClavesPendientes = 1;
  PreguntarComprobaciones = 0;
  ASSERT_EQ(1, Numerar());
  ASSERT_EQ(1, Apila());
  // Both sessions fit in cell 0 because the two lines share neither group nor teacher and name no
  // room.
  for (int s = 0; s <= UltimaSesion; ++s) ASSERT_EQ(1, PonAnillo(s, 0));
  // Changed after the placing, so P1 is now needed twice in cell 0 and the regeneration has to
  // take one of the two sessions out.
  std::strcpy(Lineas[l1].PROF, "P1");
  ReorganizacionAutomatica = 1;
  Motor.ModoGenerar = ModoGeneracion::MoverMarcadas;
  ModeloRegenerado = 0;

  ASSERT_EQ(1, PrepararRegenerar());
  // The caller's setting must be back at 1 once the call returns.
  EXPECT_EQ(ReorganizacionAutomatica, 1);
  EXPECT_EQ(ModeloRegenerado, 1);
  ASSERT_EQ(pantalla.messages().size(), 1u);
  // Finding the removal text first shows that the right message was caught, so the absence checked
  // next means something.
  EXPECT_NE(pantalla.messages()[0].text.find("Se han quitado algunas sesiones"), std::string::npos);
  EXPECT_EQ(pantalla.messages()[0].text.find("Tenga en cuenta"), std::string::npos);
  // Either session may be the one that stays in cell 0, so the test fixes the number left and not
  // the line.
  int colocadas = 0;
  for (int s = 0; s <= UltimaSesion; ++s)
    if (SesionesHorario[s].Linea == l0 || SesionesHorario[s].Linea == l1)
      colocadas += SesionesHorario[s].Celda == 0 ? 1 : 0;
  EXPECT_EQ(colocadas, 1);
  EXPECT_TRUE(VerificarHorario().violaciones.empty());
}

}  // namespace
}  // namespace zel::prueba
