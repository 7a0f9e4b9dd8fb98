// The sample school, generated and saved, merged with itself: the second copy
// after the first in a 14-hour day.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/checker/Verificador.h"
#include "generation/Generar.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "storage/Documento.h"
#include "storage/FundirHorarios.h"
#include "storage/Reinicio.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"
#include "tools/escuela-ejemplo/DescripcionEscuela.h"

namespace zel {
namespace {

// The generated school is saved once and that one file is passed to FundirHorarios as both
// sources. The counts taken before the merge are the yardstick: hours, lines and sessions must all
// come out doubled, with every session placed and no violation.
TEST(FundirEjemploTest, TheSampleSchoolMergedWithItselfIsPlacedWholeAndClean) {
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
  const InformeHorario generado = VerificarHorario();
  // The merge is only worth judging from a whole and valid timetable; a session left unplaced here
  // would make the later equality of placed and total sessions fail for the wrong reason.
  ASSERT_TRUE(generado.violaciones.empty());
  ASSERT_EQ(generado.colocadas, generado.sesiones);
  // Copied now because the merge and the later restart replace these globals.
  const int horas = NumHoras, lineas = NumLineas;
  // A flag, not a count: at 0 the later comparison of connection numbers is skipped.
  int conexionesUsadas = 0;
  for (int l = 0; l < NumLineas; ++l)
    if (Lineas[l].NCON < SIN_VALOR) conexionesUsadas = 1;

  prueba::ProgramaPrueba programa;
  const std::filesystem::path carpeta = programa.Carpeta();
  const std::string ruta = (carpeta / "EJEMPLO.DAT").string();
  DocumentoEnCurso.Nombrado(ruta);
  ASSERT_EQ(1, SalvarDatos(ruta));

  // Starts at -1 so that the 0 expected below must have been written by the merge.
  int sinColocar = -1;
  // The second copy begins at the hour after the first one ends: with 7 hours a day it starts at
  // hour 8 and the day grows to 14.
  ASSERT_EQ(1, FundirHorarios(ruta, 1, ruta, horas + 1, &sinColocar));
  EXPECT_EQ(0, sinColocar);
  EXPECT_EQ(2 * horas, NumHoras);
  EXPECT_EQ(2 * lineas, NumLineas);
  const InformeHorario fundido = VerificarHorario();
  for (const Violacion& v : fundido.violaciones)
    ADD_FAILURE() << NombreClase(v.clase) << ": " << v.detalle;
  EXPECT_EQ(2 * generado.sesiones, fundido.sesiones);
  EXPECT_EQ(fundido.sesiones, fundido.colocadas);
  // The second copy's connections took numbers of their own.
  for (int l = 0; l < lineas && conexionesUsadas; ++l) {
    // Line l of the first copy has its twin at lineas + l, so the two halves are compared
    // pairwise.
    if (Lineas[l].NCON < SIN_VALOR) {
      EXPECT_NE(Lineas[l].NCON, Lineas[lineas + l].NCON) << l;
    }
  }

  // Saved under a name of its own, it reads back with its 14-hour day placed.
  const std::string combinado = (carpeta / "COMBINADO.DAT").string();
  DocumentoEnCurso.Nombrado(combinado);
  ASSERT_EQ(1, SalvarDatos(combinado));
  // Emptying the model first means that what is checked next can only come from the file.
  ASSERT_EQ(1, ReiniciarPrograma());
  ASSERT_EQ(1, Leer(combinado));
  EXPECT_EQ(2 * horas, NumHoras);
  const InformeHorario releido = VerificarHorario();
  EXPECT_TRUE(releido.violaciones.empty());
  EXPECT_EQ(fundido.colocadas, releido.colocadas);
  DocumentoEnCurso.Nombrado("");
  std::filesystem::remove_all(carpeta);
}

}  // namespace
}  // namespace zel
