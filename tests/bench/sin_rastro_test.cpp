// The search's shortcut for cells it may not displace into, tried against the
// whole fit check on the dense sample school: wherever the shortcut says a
// ring cannot go straight in, the fit check agrees and leaves every session
// as it found it, so that skipping it changes no later decision.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/zelterra-bench/Banco.h"
#include "bench/zelterra-bench/GeneracionBanco.h"
#include "generation/CabeSesion.h"
#include "generation/EstadoGenerar.h"
#include "generation/GenerarParametros.h"
#include "generation/HojaSinRastro.h"
#include "generation/Incidencias.h"
#include "model/Anillos.h"
#include "model/Cuadricula.h"
#include "model/Modelo.h"
#include "storage/Reinicio.h"
#include "tests/bench/DensoApretado.h"

namespace zel {
namespace {

// What a fit check could leave behind on a session.
struct Rastro {
  int32_t profElegido, aulaElegida, celda, siguiente, profGuardado, aulaGuardada, auxiliar;
  uint8_t marcas;
  bool operator==(const Rastro&) const = default;
};

std::vector<Rastro> Rastros() {
  std::vector<Rastro> v;
  for (int i = 0; i <= UltimaSesion; ++i) {
    const Sesion& s = SesionesHorario[i];
    v.push_back({s.ProfElegido, s.AulaElegida, s.Celda, s.Siguiente, s.ProfElegidoGuardado,
                 s.AulaElegidaGuardada, s.Auxiliar, s.Marcas});
  }
  return v;
}

// Puts the rooms and teachers a check chose back as they were (the check
// changes no occupancy and no cell).
void Restaura(const std::vector<Rastro>& v) {
  for (int i = 0; i <= UltimaSesion; ++i) {
    SesionesHorario[i].AulaElegida = v[static_cast<std::size_t>(i)].aulaElegida;
    SesionesHorario[i].ProfElegido = v[static_cast<std::size_t>(i)].profElegido;
  }
}

TEST(SinRastroTest, TheWholeFitCheckAgreesAndLeavesNothingBehind) {
  // A depth-2 run leaves the dense school tightly packed with some rings
  // unplaced: rings busy almost everywhere, rooms to be chosen, '*' lines.
  const OpcionesBanco o = OpcionesDensoApretado();
  ASSERT_EQ("", CargaDensoApretado(o));

  // The record the benchmark's run read (ParametrosBanco as the dialog
  // would turn it into levels).
  const ParametrosMotor parametros =
      ParametrosDeControles(ParametrosBanco(o), ModoGeneracion::PonerTodas);
  int atajos = 0, conRastro = 0, libres = 0;
  int lista[TAM_LISTA_DESPLAZADAS];
  const IntentoBusqueda conNiveles{
      .ponderacion = 1, .alternancia = 1, .contiguidad = 1, .preferencias = 1};
  const auto antes = Rastros();
  const std::size_t incidencias = incidenciasEnMemoria().filas.size();
  for (int a = 0; a <= UltimaSesion; ++a) {
    if (SesionDeAnillo(a) != a || SesionesHorario[a].Linea >= CapLineas) continue;
    for (int x0 = 0; x0 < CeldasSemanaUsadas(); x0 += UnidadDuracion()) {
      if (OcupadaSinRastro(a, x0)) {
        ++atajos;
        ASSERT_NE(0, CabeSesion(a, x0, parametros, conNiveles, lista))
            << "ring " << a << " at cell " << x0;
        ASSERT_TRUE(antes == Rastros()) << "ring " << a << " at cell " << x0;
        ASSERT_EQ(incidencias, incidenciasEnMemoria().filas.size());
      } else if (libres == 0 || conRastro == 0) {
        // The shortcut does not answer: the check may fit the ring or leave
        // a trace. The school holds both kinds.
        libres += CabeSesion(a, x0, parametros, IntentoBusqueda{}, lista) == 0;
        conRastro += !(antes == Rastros());
        Restaura(antes);
      }
    }
  }
  EXPECT_GT(atajos, 1000);
  EXPECT_GT(libres, 0);
  EXPECT_GT(conRastro, 0) << "rooms chosen by the check: rings the shortcut must leave alone";
  EXPECT_EQ(ReiniciarPrograma(), 1);
}

// The leaves ask the shortcut through a ring prepared once per node: it must
// answer as the shortcut does at every cell of every ring, and keep doing
// so when the occupancy changes under it (rings taken away and put back).
TEST(SinRastroTest, ThePreparedRingAnswersAsTheShortcut) {
  ASSERT_EQ("", CargaDensoApretado());

  std::vector<int> anillos;
  for (int a = 0; a <= UltimaSesion; ++a)
    if (SesionDeAnillo(a) == a && SesionesHorario[a].Linea < CapLineas) anillos.push_back(a);
  int ocupadas = 0, otras = 0;
  static AnilloPreparado preparado;
  auto comparaEnCadaCelda = [&](int a, const char* cuando) {
    for (int x0 = -1; x0 <= CELDAS_SEMANA; ++x0) {
      const bool esperada = OcupadaSinRastro(a, x0);
      ASSERT_EQ(esperada, OcupadaSinRastroPreparada(preparado, x0))
          << cuando << ": ring " << a << " at cell " << x0;
      (esperada ? ocupadas : otras) += 1;
    }
  };
  for (int a : anillos) {
    ASSERT_TRUE(PrepararAnillo(a, preparado)) << "ring " << a;
    comparaEnCadaCelda(a, "as generated");
  }
  EXPECT_GT(ocupadas, 1000);
  EXPECT_GT(otras, 1000);

  // A ring prepared before another one moves away and comes back.
  const int a = anillos.front();
  ASSERT_TRUE(PrepararAnillo(a, preparado));
  for (std::size_t k = 1; k < anillos.size() && k < 60; ++k) {
    const int b = anillos[k];
    const int inicio = InicioDeAnillo(b);
    if (inicio < 0) continue;
    QuitaAnillo(b);
    comparaEnCadaCelda(a, "another ring taken away");
    ASSERT_EQ(1, PonAnillo(b, inicio));
    comparaEnCadaCelda(a, "another ring put back");
  }
  EXPECT_EQ(ReiniciarPrograma(), 1);
}

}  // namespace
}  // namespace zel
