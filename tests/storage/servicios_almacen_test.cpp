#include <gtest/gtest.h>

#include <memory>

#include "generation/Generar.h"
#include "generation/Incidencias.h"
#include "model/TablaErrores.h"
#include "storage/ModuloDatos.h"
#include "storage/Reinicio.h"
#include "storage/ServiciosAlmacen.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

// Once installed, what the model and the engine write lands in the work
// tables; once the services go, the in-memory stand-ins are back.
TEST(ServiciosAlmacen, ErrorsAndIncidentsReachTheWorkTables) {
  prueba::ProgramaPrueba programa;
  ASSERT_EQ(CrearTablas(), 1);
  TDataMod datos;
  auto servicios = std::make_unique<ServiciosAlmacen>(datos);

  tablaErrores().anadir("Sin profesor", "ASIG", 3, 2);
  Incidencias().anadir({7, "Profesor sin horas"});
  EXPECT_TRUE(Incidencias().contiene(7));

  dbf::Cursor errores;
  ASSERT_TRUE(errores.open(datos.Database, "errores.dbf").ok);
  ASSERT_EQ(errores.recordCount(), 1);
  errores.first();
  EXPECT_EQ(errores.fieldAsString("TEXTO"), "Sin profesor");
  EXPECT_EQ(errores.fieldAsInt("LINEA"), 3);

  dbf::Cursor incidencias;
  ASSERT_TRUE(incidencias.open(datos.Database, "inciden.dbf").ok);
  ASSERT_EQ(incidencias.recordCount(), 1);
  incidencias.first();
  EXPECT_EQ(incidencias.fieldAsInt("NASIG"), 7);

  servicios.reset();
  EXPECT_EQ(&tablaErrores(), static_cast<TablaErrores*>(&tablaErroresEnMemoria()));
  EXPECT_EQ(&Incidencias(), static_cast<DestinoIncidencias*>(&incidenciasEnMemoria()));
  EXPECT_EQ(CosturaCopiaRespaldo().set(nullptr), nullptr);
}

// A run empties the incidents table, and so opens it, and writes its
// incidents there; once the run and its incidents list are done the table is
// let go, so that the next Open re-creates the work tables without a message
// and the incidents table holds nothing of the document left.
TEST(ServiciosAlmacen, AfterARunTheWorkTablesAreCreatedAgain) {
  prueba::ProgramaPrueba programa;
  ASSERT_EQ(CrearTablas(), 1);
  TDataMod datos;
  ServiciosAlmacen servicios(datos);
  Incidencias().anadir({0, "De una generaci\xF3n anterior"});
  {
    ConstructorEscuela e;
    e.asignatura("MAT");
    e.grupo("1A");
    e.profesor("P1");
    e.linea("MAT", "1A", "P1", "", "2", "11");
    ParametrosGenerar parametros;
    parametros.avisosPrevios = false;
    ScriptedScreen pantalla;
    EXPECT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 3, parametros).terminada);
  }

  ScriptedScreen pantalla;
  EXPECT_EQ(CrearTablas(), 1);
  for (const ShownMessage& m : pantalla.messages()) ADD_FAILURE() << m.text;
  dbf::Cursor incidencias;
  ASSERT_TRUE(incidencias.open(datos.Database, "inciden.dbf").ok);
  EXPECT_EQ(incidencias.recordCount(), 0);
  incidencias.close();
  ASSERT_EQ(ReiniciarPrograma(), 1);
}

}  // namespace
}  // namespace zel
