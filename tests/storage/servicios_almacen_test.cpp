#include <gtest/gtest.h>

#include <memory>

#include "generation/Incidencias.h"
#include "model/TablaErrores.h"
#include "storage/ModuloDatos.h"
#include "storage/ServiciosAlmacen.h"
#include "storage/TablasTrabajo.h"
#include "tests/storage/ProgramaPrueba.h"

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
  EXPECT_EQ(FijarCopiaRespaldo(nullptr), nullptr);
}

}  // namespace
}  // namespace zel
