// The errors table over errores.dbf: the validators' rows, read back through
// the dBase layer in the order written.

#include <filesystem>
#include <vector>

#include "model/Seams.h"
#include "model/ValidacionAsig.h"
#include "platform/dbf/Dbf.h"
#include "storage/TablaErroresDbf.h"
#include "storage/TablasTrabajo.h"
#include "storage/VistaValidacionTablas.h"
#include "tests/model/ValidacionEscuela.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel::prueba {
namespace {

// A fresh program folder with every work table, the data module over it and
// the errors table of the data module installed for the validators.
class TablaErroresEnDisco : public EscuelaValidacion {
 protected:
  // The tables must exist before a validator writes, and tabla_ is installed after the common
  // SetUp so that it is the one in use when the test body starts.
  void SetUp() override {
    EscuelaValidacion::SetUp();
    ASSERT_EQ(CrearTablas(), 1);
    CosturaTablaErrores().set(&tabla_);
  }
  void TearDown() override {
    EscuelaValidacion::TearDown();
    modulo_.CerrarTablas();
  }

  // The rows as another reader of the file sees them, in record order.
  std::vector<FilaError> Leidas() {
    // A separate database and cursor read the file itself, not the state of the module's own
    // tables. If the table cannot be opened the result is empty as well, so an empty list alone
    // does not prove that the table exists.
    dbf::Database otra(DirPrograma);
    dbf::Cursor lector;
    std::vector<FilaError> filas;
    if (!lector.open(otra, "ERRORES")) return filas;
    for (lector.first(); !lector.eof(); lector.next())
      filas.push_back({lector.fieldAsString("TEXTO"), lector.fieldAsString("TABLA"),
                       static_cast<int>(lector.fieldAsInt("LINEA")),
                       static_cast<int>(lector.fieldAsInt("ITEM"))});
    return filas;
  }

  // The order of these members matters: tabla_ is built from two members of modulo_, so modulo_
  // has to be declared before it and is destroyed after it.
  ProgramaPrueba programa_;
  ScriptedScreen pantalla_;
  TDataMod modulo_;
  TablaErroresDbf tabla_{modulo_.TablaErrores, modulo_.Database};
};

// Three validators run one after another and append to the same table, so the order of the calls
// is the order of the rows: three, then two, then two. Both subjects called MAT are reported, each
// against its own row. Headings carry -1 as line and item, and the line is zero-based while the
// text counts from 1.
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
  // The expected findings hold no table name, so it is checked on the first row of the first two
  // validators and on the last row of the third.
  EXPECT_EQ(leidas[0].TABLA, "NOMASG");
  EXPECT_EQ(leidas[3].TABLA, "PROFES");
  EXPECT_EQ(leidas[6].TABLA, "ASIG");
  EXPECT_EQ(ErroresEnAsig, 1);
  EXPECT_TRUE(tabla_.ultimoError().empty()) << tabla_.ultimoError();
}

// The text is 99 letters plus one byte above 0x7F, exactly the 100 that are kept, so "sobra" is
// lost and the last byte must survive. The table name comes back as 19 characters: the next one is
// a blank, and trailing blanks are not kept.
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
  // Writing after the emptying shows that the table still takes rows, and that the empty result
  // above was not just a failed open.
  AnadirError("tres", "AULAS", 2, -1);
  EXPECT_TRUE(MismosHallazgos(Leidas(), {{"tres", 2, -1}}));
}

// With the file gone, the failure is recorded in ultimoError and does not stop the caller.
TEST_F(TablaErroresEnDisco, SinArchivoLaFilaSePierdeSinRomperNada) {
  ASSERT_TRUE(modulo_.Database.deleteTable("errores"));
  AnadirError("uno", "GRUPOS", 0, -1);
  EXPECT_FALSE(tabla_.ultimoError().empty());
  EXPECT_EQ(HayErrores, 1) << "the finding still counts for the checks";
}

// The groups page sorted by its own order: the findings name the rows the
// grid shows, and the page keeps its current row.
TEST_F(TablaErroresEnDisco, ConLasTablasDeLaVistaLasFilasSiguenSuOrden) {
  NuevoGrupo("1A");
  NuevoGrupo("");
  NuevoGrupo("1C");
  TablaDatos& grupos = modulo_.TablaGrup;
  ASSERT_TRUE(grupos.Abrir().ok);
  {
    BanderaTemporal cargando(modulo_.CargandoDatos, 1);
    // Record order (groups 0, 2, 1), index order (2, 1, 0) and group order (0, 1, 2) all differ,
    // so a numbering taken from the wrong one would show. By N, group 2 is row 1, group 1 is row 2
    // and group 0 is row 3.
    for (const auto& [n, id] : {std::pair{30, 0}, {10, 2}, {20, 1}}) {
      ASSERT_TRUE(grupos.append());
      grupos.setFieldInt("N", n);
      grupos.setFieldInt("ID", id);
      grupos.setFieldString("ABREV", Grupos[id].ABREV);
      ASSERT_TRUE(grupos.post());
    }
  }
  ASSERT_TRUE(grupos.setIndex("N").ok);
  // Leaves the page on group 0, its last row by N; numbering the rows has to walk the table and
  // then come back here.
  ASSERT_TRUE(grupos.findKey("30"));
  VistaValidacionTablas vista(modulo_);
  Instalada<VistaValidacion> instaladaVista(CosturaVistaValidacion(), &vista);
  EXPECT_EQ(ComprobarGrupProfAula("Grup"), 1);
  EXPECT_EQ(FilaGrup[2], 1);
  EXPECT_EQ(FilaGrup[1], 2);
  EXPECT_EQ(FilaGrup[0], 3);
  EXPECT_TRUE(
      MismosHallazgos(Leidas(), {{"EN GRUPOS:", -1, -1}, {"N\xBA 2 sin abreviatura", 1, -1}}));
  EXPECT_EQ(grupos.fieldAsInt("ID"), 0) << "the current row is kept";
  EXPECT_EQ(modulo_.SinRefresco, 0);

  // The view stays installed but its page is closed, so the numbering falls back to the groups in
  // memory: the new one has index 3 and becomes row 4.
  modulo_.CerrarTablas();
  tablaErrores().vaciar();
  NuevoGrupo("1D");
  ComprobarGrupProfAula("Grup");
  EXPECT_EQ(FilaGrup[3], 4) << "without the page open, the records in use are numbered in order";
}

// The assignment page with a row still being typed: the row is posted and
// counted, and the rows follow the page's order.
TEST_F(TablaErroresEnDisco, UnaFilaPendienteDeLaPaginaDeAsignaturasSeGrabaYSeNumera) {
  NuevaAsig("MAT");
  NuevoGrupo("1A");
  NuevoProf("P1");
  NuevaAula("A1");
  NuevaLinea("XX", "1A", "P1", "A1", "3", "111");
  NuevaLinea("MAT", "1A", "P1", "A1", "3", "111");
  TablaDatos& asig = modulo_.TablaAsig;
  ASSERT_TRUE(asig.Abrir().ok);
  ASSERT_TRUE(asig.setIndex("N").ok);
  {
    BanderaTemporal cargando(modulo_.CargandoDatos, 1);
    ASSERT_TRUE(asig.append());
    asig.setFieldInt("N", 1);
    asig.setFieldInt("ID", 1);
    ASSERT_TRUE(asig.post());
    ASSERT_TRUE(asig.append());
  }
  asig.setFieldInt("N", 2);
  asig.setFieldInt("ID", 0);
  VistaValidacionTablas vista(modulo_);
  Instalada<VistaValidacion> instaladaVista(CosturaVistaValidacion(), &vista);
  ComprobarAsig();
  // Browse state and two records show that the pending row was posted, not dropped.
  EXPECT_EQ(asig.state(), dbf::CursorState::Browse);
  EXPECT_EQ(asig.recordCount(), 2);
  EXPECT_TRUE(MismosHallazgos(Leidas(), {{"EN ASIGNATURAS", -1, -1},
                                         {"Asignatura desconocida en l\xEDnea n\xBA 2", 1, 0}}));
}

}  // namespace
}  // namespace zel::prueba
