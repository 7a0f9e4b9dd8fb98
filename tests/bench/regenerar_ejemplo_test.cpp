// The regeneration on the sample school: a generated timetable, one line
// given another teacher, and the time the regeneration takes.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "bench/checker/Verificador.h"
#include "generation/Generar.h"
#include "model/Modelo.h"
#include "model/Regenerar.h"
#include "storage/Reinicio.h"
#include "tests/support/ScriptedScreen.h"
#include "tools/escuela-ejemplo/DescripcionEscuela.h"

namespace zel {
namespace {

TEST(RegenerarEjemploTest, OneChangedTeacherKeepsTheRestOfTheGeneratedTimetable) {
  ASSERT_EQ(1, ReiniciarPrograma());
  std::ifstream archivo(std::string(ZEL_SOURCE_DIR) + "/tools/escuela-ejemplo/ejemplo.txt",
                        std::ios::binary);
  std::ostringstream descripcion;
  descripcion << archivo.rdbuf();
  std::string error;
  ASSERT_TRUE(CargarDescripcionEscuela(descripcion.str(), error)) << error;
  ScriptedScreen pantalla;
  ParametrosGenerar parametros;
  parametros.avisosPrevios = false;
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 7, parametros).terminada);
  const InformeHorario antes = VerificarHorario();
  ASSERT_TRUE(antes.violaciones.empty());
  ASSERT_GT(antes.colocadas, 500);

  // The first placed line of a determined teacher gets another teacher.
  int linea = -1;
  for (int s = 0; s <= UltimaSesion && linea < 0; ++s) {
    const Sesion& ses = SesionesHorario[s];
    if (ses.Linea >= 0 && ses.Linea < CapLineas && ses.Celda >= 0 && ses.NCON == SIN_VALOR &&
        ses.Prof >= 0 && ses.Prof < INDETERMINADO)
      linea = ses.Linea;
  }
  ASSERT_GE(linea, 0);
  const int otro = (Lineas[linea].IdProf + 1) % NumProfes;
  std::strcpy(Lineas[linea].PROF, Profes[otro].ABREV);

  const auto inicio = std::chrono::steady_clock::now();
  ASSERT_EQ(1, Regenerar());
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - inicio)
                      .count();
  std::printf("regeneration of %d sessions: %lld ms\n", UltimaSesion + 1,
              static_cast<long long>(ms));
  const InformeHorario despues = VerificarHorario();
  for (const Violacion& v : despues.violaciones)
    ADD_FAILURE() << NombreClase(v.clase) << ": " << v.detalle;
  EXPECT_EQ(despues.sesiones, antes.sesiones);
  // At most the changed line's sessions (and what clashes with them) leave.
  EXPECT_GE(despues.colocadas, antes.colocadas - 10);
}

}  // namespace
}  // namespace zel
