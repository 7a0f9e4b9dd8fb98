// The ring numbering a generation puts in force answers every same-ring test
// as the walk around the ring does, on both sample schools after a
// generation, hand moves, splitting, a regeneration and a reload; and every
// writer of the ring links puts it out of force.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/zelterra-bench/Banco.h"
#include "model/Anillos.h"
#include "model/DisgregarSesion.h"
#include "model/Modelo.h"
#include "model/Regenerar.h"
#include "storage/Documento.h"
#include "storage/Reinicio.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

// Compares MismoAnillo over every pair of the stack with the rings numbered
// as they stand and without a numbering (the walk); returns the number of
// pairs that differ.
int DiferenciasConElRecorrido() {
  OlvidarNumeracionAnillos();
  std::vector<char> recorrido;
  for (int a = 0; a <= UltimaSesion; ++a)
    for (int b = 0; b <= UltimaSesion; ++b) recorrido.push_back(MismoAnillo(a, b) != 0);
  NumerarAnillos();
  int distintas = 0;
  std::size_t k = 0;
  for (int a = 0; a <= UltimaSesion; ++a)
    for (int b = 0; b <= UltimaSesion; ++b) distintas += (MismoAnillo(a, b) != 0) != recorrido[k++];
  OlvidarNumeracionAnillos();
  return distintas;
}

// The first session of a ring of several members, -1 when none.
int AnilloDeVarios(bool colocado) {
  for (int s = 0; s <= UltimaSesion; ++s) {
    const Sesion& ses = SesionesHorario[s];
    if (ses.Siguiente != s && ses.Linea >= 0 && (ses.Celda >= 0) == colocado) return s;
  }
  return -1;
}

class AnillosNumeradosTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ruta_ = std::filesystem::temp_directory_path() /
            ("zel_anillos_" + std::to_string(getpid()) + "_" + GetParam());
  }
  void TearDown() override { std::filesystem::remove(ruta_); }
  std::filesystem::path ruta_;
};

TEST_P(AnillosNumeradosTest, TheNumbersAnswerAsTheWalkAfterEveryChangeOfTheRings) {
  OpcionesBanco o;
  o.documento = std::string(ZEL_ESCUELAS_DIR) + "/" + GetParam();
  o.salida = ruta_.string();
  std::ostringstream linea, errores;
  ASSERT_EQ(1, ReiniciarPrograma());
  ASSERT_EQ(BANCO_BIEN, EjecutarBanco(o, linea, errores)) << errores.str();
  EXPECT_EQ(0, NumerosAnillo.cuenta) << "the numbering ends with the run";
  EXPECT_EQ(0, DiferenciasConElRecorrido()) << "after a generation";

  // Hand moves: a placed ring of several members lifted and put a day later.
  const int movido = AnilloDeVarios(true);
  ASSERT_GE(movido, 0);
  const int celda = QuitaAnillo(movido);
  // Placed, or refused because the day after is taken: the numbering follows.
  const int puesto = PonAnillo(movido, (celda + 2 * NumHoras) % (2 * NumHoras * NumDias));
  EXPECT_EQ(0, DiferenciasConElRecorrido()) << "after a hand move (placed: " << puesto << ")";

  // Splitting a ring links each of its members to itself.
  NumerarAnillos();
  DisgregarSesion(movido);
  EXPECT_EQ(0, NumerosAnillo.cuenta) << "splitting puts the numbering out of force";
  EXPECT_EQ(0, DiferenciasConElRecorrido()) << "after splitting";

  ScriptedScreen pantalla;
  NumerarAnillos();
  ASSERT_EQ(1, Regenerar());
  EXPECT_EQ(0, NumerosAnillo.cuenta) << "a regeneration puts the numbering out of force";
  EXPECT_EQ(0, DiferenciasConElRecorrido()) << "after a regeneration";

  ASSERT_EQ(1, Leer(ruta_.string()));
  EXPECT_EQ(0, DiferenciasConElRecorrido()) << "after a reload";

  // A damaged link (a member pointing into another ring) is walked, as
  // before any numbering: the answers stay those of the walk.
  const int roto = AnilloDeVarios(false) >= 0 ? AnilloDeVarios(false) : AnilloDeVarios(true);
  ASSERT_GE(roto, 0);
  SesionesHorario[roto].Siguiente = roto == 0 ? 1 : 0;
  EXPECT_EQ(0, DiferenciasConElRecorrido()) << "with a damaged link";
}

INSTANTIATE_TEST_SUITE_P(Escuelas, AnillosNumeradosTest,
                         ::testing::Values("EJEMPLO.DAT", "DENSO.DAT"));

}  // namespace
}  // namespace zel
