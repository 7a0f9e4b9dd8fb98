/*
 * Builds the surroundings of a generation window test and offers helpers to press its buttons and
 * fill its profiles table. SetUp creates the objects in order of dependence, and TearDown releases
 * them in reverse. The table helpers open confgen.DBF through the data module's Database, so they
 * need datos to exist.
 */
#include "tests/generation/forms/GenerarFormPrueba.h"

#include "generation/forms/PerfilesPesos.h"
#include "storage/EsquemasTablas.h"
#include "storage/Reinicio.h"
#include "storage/TablasTrabajo.h"

namespace zel::prueba {

void GenerarFormPrueba::SetUp() {
  programa = std::make_unique<ProgramaPrueba>();
  juego = std::make_unique<JuegoGuionizado>();
  ASSERT_EQ(1, CrearTablas());
  datos = std::make_unique<TDataMod>();
  EscribirPerfiles({{"Predeterminada (50,20,10,5,50)", {50, 20, 10, 5, 50}},
                    {"M\xEDnimo de huecos (100,0,0,0,0)", {100, 0, 0, 0, 0}}});
  dialogo = std::make_unique<DialogoGenerarQt>(*datos, nullptr);
  // The lambda reads ahoraMs at each call, so a test moves the clocks by changing that field.
  dialogo->FijarFuenteTiempo([this] { return ahoraMs; });
  instalado = std::make_unique<Instalada<VentanaGenerar>>(CosturaVentanaGenerar(), dialogo.get());
}

void GenerarFormPrueba::TearDown() {
  // The seam points at the dialog, and the dialog was built over *datos, so each goes before what
  // it refers to.
  instalado.reset();
  dialogo.reset();
  datos.reset();
  juego.reset();
  programa.reset();
}

// A failed ASSERT leaves only this function; the calling test goes on.
void GenerarFormPrueba::Pulsar(TFormGenerar& form, const char* nombre) {
  auto* boton = form.findChild<QPushButton*>(nombre);
  ASSERT_NE(nullptr, boton) << nombre;
  ASSERT_FALSE(boton->isHidden()) << nombre << " is not shown";
  QTest::mouseClick(boton, Qt::LeftButton);
}

bool GenerarFormPrueba::Visible(TFormGenerar& form, const char* nombre) {
  auto* boton = form.findChild<QPushButton*>(nombre);
  return boton != nullptr && !boton->isHidden();
}

// -1 means the table could not be opened, as distinct from 0 for an empty one.
int GenerarFormPrueba::FilasPerfiles() {
  dbf::Cursor tabla;
  if (!tabla.open(datos->Database, "confgen.DBF").ok) return -1;
  return tabla.recordCount();
}

void GenerarFormPrueba::EscribirPerfiles(
    std::initializer_list<std::pair<const char*, PesosPerfil>> filas) {
  // Closed first because the file under it is about to be created anew.
  datos->TablaConfGen.Cerrar();
  ASSERT_EQ("", RecrearTabla(DirPrograma, EsquemaConfGen(), "confgen.DBF"));
  dbf::Cursor tabla;
  ASSERT_TRUE(tabla.open(datos->Database, "confgen.DBF").ok);
  for (const auto& [descripcion, pesos] : filas) {
    ASSERT_TRUE(tabla.append());
    tabla.setFieldString("DESCRIP", descripcion);
    tabla.setFieldInt("HUECOS", pesos.huecos);
    tabla.setFieldInt("PROHIB", pesos.prohib);
    tabla.setFieldInt("PREFER", pesos.prefer);
    tabla.setFieldInt("PONDER", pesos.ponder);
    tabla.setFieldInt("ALTER", pesos.alter);
    ASSERT_TRUE(tabla.post()) << tabla.lastError();
  }
}

}  // namespace zel::prueba
