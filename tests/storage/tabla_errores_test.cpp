// The errors table over errores.dbf: the validators' rows, read back through
// the dBase layer in the order written.

#include <filesystem>
#include <vector>

#include "model/ValidacionAsig.h"
#include "platform/dbf/Dbf.h"
#include "storage/TablaErroresDbf.h"
#include "tests/model/ValidacionEscuela.h"

namespace zel::prueba {
namespace {

class TablaErroresEnDisco : public EscuelaValidacion {
 protected:
  void SetUp() override {
    EscuelaValidacion::SetUp();
    carpeta_ = std::filesystem::temp_directory_path() /
               ("errores_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(carpeta_);
    std::filesystem::create_directories(carpeta_);
    baseDatos_.setPath(carpeta_.string());
    ASSERT_TRUE(baseDatos_.createTable(
        "errores.dbf",
        {dbf::FieldDef::C("TEXTO", 100), dbf::FieldDef::C("TABLA", 20), dbf::FieldDef::S("LINEA"),
         dbf::FieldDef::S("ITEM")},
        {}));
    fijarTablaErrores(&tabla_);
  }
  void TearDown() override {
    EscuelaValidacion::TearDown();
    cursor_.close();
    std::filesystem::remove_all(carpeta_);
  }

  // The rows as another reader of the file sees them, in record order.
  std::vector<FilaError> Leidas() {
    dbf::Database otra(carpeta_.string());
    dbf::Cursor lector;
    std::vector<FilaError> filas;
    if (!lector.open(otra, "ERRORES")) return filas;
    for (lector.first(); !lector.eof(); lector.next())
      filas.push_back({lector.fieldAsString("TEXTO"), lector.fieldAsString("TABLA"),
                       static_cast<int>(lector.fieldAsInt("LINEA")),
                       static_cast<int>(lector.fieldAsInt("ITEM"))});
    return filas;
  }

  std::filesystem::path carpeta_;
  dbf::Database baseDatos_;
  dbf::Cursor cursor_;
  TablaErroresDbf tabla_{cursor_, baseDatos_};
};

TEST_F(TablaErroresEnDisco, LasFilasDeLosValidadoresSeLeenEnElOrdenEscrito) {
  NuevaAsig("MAT");
  NuevaAsig("MAT");
  const int prof = NuevoProf("P1");
  Profes[prof].Cuadricula[3] = 'Q';
  NuevoGrupo("1A");
  NuevaAula("A1");
  NuevaLinea("FIS", "1A", "P1", "A1", "3", "111");
  ComprobarNomAsg();
  ComprobarGrupProfAula("Prof");
  ComprobarAsig();
  const std::vector<Esperado> esperadas = {
      {"EN NOMBRES DE ASIGNATURAS", -1, -1},
      {"Abreviatura repetida en n\xBA 1", 0, 0},
      {"Abreviatura repetida en n\xBA 2", 1, 0},
      {"EN PROFESORES:", -1, -1},  // the field keeps no trailing blank
      {"Caracter incorrecto en el cuadro horario N\xBA 1", 0, -1},
      {"EN ASIGNATURAS", -1, -1},
      {"Asignatura desconocida en l\xEDnea n\xBA 1", 0, 0},
  };
  const std::vector<FilaError> leidas = Leidas();
  EXPECT_TRUE(MismosHallazgos(leidas, esperadas));
  ASSERT_EQ(leidas.size(), esperadas.size());
  EXPECT_EQ(leidas[0].TABLA, "NOMASG");
  EXPECT_EQ(leidas[3].TABLA, "PROFES");
  EXPECT_EQ(leidas[6].TABLA, "ASIG");
  EXPECT_EQ(ErroresEnAsig, 1);
  EXPECT_TRUE(tabla_.ultimoError().empty()) << tabla_.ultimoError();
}

TEST_F(TablaErroresEnDisco, LosTextosSeCortanASusCampos) {
  const std::string largo = std::string(99, 'a') + "\xBD" + "sobra";
  AnadirError(largo.c_str(), "UNA TABLA DE NOMBRE MUY LARGO", 9999, 8);
  const std::vector<FilaError> leidas = Leidas();
  ASSERT_EQ(leidas.size(), 1u);
  EXPECT_EQ(leidas[0].TEXTO, std::string(99, 'a') + "\xBD");
  EXPECT_EQ(leidas[0].TABLA, "UNA TABLA DE NOMBRE");
  EXPECT_EQ(leidas[0].LINEA, 9999);
  EXPECT_EQ(leidas[0].ITEM, 8);
}

TEST_F(TablaErroresEnDisco, VaciarQuitaTodasLasFilas) {
  AnadirError("uno", "GRUPOS", 0, -1);
  AnadirError("dos", "GRUPOS", 1, -1);
  tablaErrores().vaciar();
  EXPECT_TRUE(Leidas().empty());
  AnadirError("tres", "AULAS", 2, -1);
  EXPECT_TRUE(MismosHallazgos(Leidas(), {{"tres", 2, -1}}));
}

TEST_F(TablaErroresEnDisco, SinArchivoLaFilaSePierdeSinRomperNada) {
  ASSERT_TRUE(baseDatos_.deleteTable("errores"));
  AnadirError("uno", "GRUPOS", 0, -1);
  EXPECT_FALSE(tabla_.ultimoError().empty());
  EXPECT_EQ(HayErrores, 1) << "the finding still counts for the checks";
}

}  // namespace
}  // namespace zel::prueba
