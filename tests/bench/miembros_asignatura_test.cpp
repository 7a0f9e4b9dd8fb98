// While a generation's ring numbering is in force, the alternate-days test
// and the twin test of the conflict search answer from ring numbers (the
// members of each subject and group, the equal-ring answers kept per pair of
// rings) instead of walking rings. Each must answer as the walk does, on
// every sample school after a generation, and follow a new numbering.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bench/zelterra-bench/Banco.h"
#include "generation/AnillosIgualesNumerados.h"
#include "generation/ProfIndet.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Modelo.h"
#include "storage/Reinicio.h"

namespace zel {
namespace {

// Every real session's alternate-days result at the first cell of every day,
// at both strictness levels, written into `texto`.
std::string DiasAlternosDeTodas() {
  std::string texto;
  for (int s = 0; s <= UltimaSesion; ++s) {
    const Sesion& ses = SesionesHorario[s];
    if (!EsMiembroReal(ses)) continue;
    for (int dia = 0; dia < NumDias; ++dia)
      for (uint8_t nivel : {uint8_t{1}, uint8_t{2}})
        texto += static_cast<char>('0' + 1 + CompruebaDiasAlternos(ses, dia * 2 * NumHoras, nivel));
  }
  return texto;
}

// Equal-ring answers over pairs of nearby sessions (rings of one line or one
// connection lie next to each other in the stack).
std::string GemelosDeVecinas(bool numerados) {
  std::string texto;
  for (int a = 0; a <= UltimaSesion; a += 3)
    for (int b = a; b <= UltimaSesion && b < a + 24; ++b)
      texto += (numerados ? AnillosIgualesNumerados(a, b) : AnillosIguales(a, b)) ? '1' : '0';
  return texto;
}

class MiembrosAsignaturaTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MiembrosAsignaturaTest, TheNumberedAnswersAreTheWalksAnswers) {
  OpcionesBanco o;
  o.documento = std::string(ZEL_ESCUELAS_DIR) + "/" + GetParam();
  std::ostringstream linea, errores;
  ASSERT_EQ(1, ReiniciarPrograma());
  ASSERT_EQ(BANCO_BIEN, EjecutarBanco(o, linea, errores)) << errores.str();
  ASSERT_EQ(0, NumerosAnillo.cuenta) << "the numbering ends with the run";

  const std::string diasRecorridos = DiasAlternosDeTodas();
  const std::string gemelosRecorridos = GemelosDeVecinas(false);
  ASSERT_NE(std::string::npos, diasRecorridos.find_first_of("01")) << "some day is taken";
  ASSERT_NE(std::string::npos, gemelosRecorridos.find('1')) << "some rings are twins";
  NumerarAnillos();
  EXPECT_EQ(diasRecorridos, DiasAlternosDeTodas());
  EXPECT_EQ(gemelosRecorridos, GemelosDeVecinas(true));
  EXPECT_EQ(gemelosRecorridos, GemelosDeVecinas(true)) << "answered again from the kept ones";

  // A new numbering over changed records: the answers follow the records.
  int cambiada = -1;
  for (int s = 0; s <= UltimaSesion && cambiada < 0; ++s)
    if (EsMiembroReal(SesionesHorario[s]) && SesionesHorario[s].Celda >= 0) cambiada = s;
  ASSERT_GE(cambiada, 0);
  SesionesHorario[cambiada].Asig += 1000;   // a subject no other session has
  SesionesHorario[cambiada].Duracion += 1;  // its ring now equals no other
  OlvidarNumeracionAnillos();
  const std::string diasCambiados = DiasAlternosDeTodas();
  const std::string gemelosCambiados = GemelosDeVecinas(false);
  NumerarAnillos();
  EXPECT_EQ(diasCambiados, DiasAlternosDeTodas());
  EXPECT_EQ(gemelosCambiados, GemelosDeVecinas(true));
  OlvidarNumeracionAnillos();
}

INSTANTIATE_TEST_SUITE_P(Escuelas, MiembrosAsignaturaTest,
                         ::testing::Values("EJEMPLO.DAT", "DENSO.DAT", "GRANDE.DAT"));

}  // namespace
}  // namespace zel
