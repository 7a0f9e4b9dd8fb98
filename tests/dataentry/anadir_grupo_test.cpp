// Creating a group from a curriculum template, without the dialog: over a
// fresh program folder with one small template in Plantillas.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "dataentry/AnadirGrupo.h"
#include "model/Modelo.h"
#include "storage/Configuracion.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/dataentry/PlantillaPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;

// The tests follow the dialog's steps: Abrir chooses a template and course, Cargar splits the
// subjects between the staging table and the list of optional ones, the Mover calls pass them from
// one side to the other, and CrearGrupo writes the group with what is staged.
class AnadirGrupoTest : public MarcoPrueba {
 protected:
  void SetUp() override {
    // The base class goes first, since it sets carpeta_ and creates the module whose database is
    // used below.
    MarcoPrueba::SetUp();
    // The template "prueba": course ESO 1 with MAT and LEN common, FRA and
    // ALE optional; the school already names MAT and LEN.
    prueba::EscribirPlantillaPrueba((carpeta_ / "Plantillas" / "prueba").string());
    dbf::Cursor escuela;
    ASSERT_TRUE(escuela.open(M().Database, "Nomasg.dbf").ok);
    int id = 0;
    // MAT and LEN go both to the model and to Nomasg.dbf, with ID from 0 and N from 1. FRA and ALE
    // are left out so that a test can see a missing name being added. The school's NOMBRE is the
    // bare abbreviation, which tells it apart from the template's "Nombre MAT".
    for (const char* abrev : {"MAT", "LEN"}) {
      e_.asignatura(abrev);
      prueba::EscribirFila(escuela, {{"N", std::to_string(id + 1)},
                                     {"ID", std::to_string(id)},
                                     {"ABREV", abrev},
                                     {"NOMBRE", abrev}});
      ++id;
    }
  }

  // The staging table's subjects with hours and sessions, in its order.
  std::vector<std::string> Grupo() {
    std::vector<std::string> filas;
    TablaDatos& temp = M().TablaAsigTemp;
    // first() and next() return false when there is no row, so an empty table gives an empty list.
    for (bool hay = temp.first(); hay && !temp.eof(); hay = temp.next())
      filas.push_back(temp.fieldAsString("ASIG") + " " + temp.fieldAsString("NHORAS") + " " +
                      temp.fieldAsString("SESI"));
    return filas;
  }

  std::vector<std::string> Optativas(const AnadirGrupo& a) {
    std::vector<std::string> filas;
    for (const OptativaPlantilla& o : a.Optativas()) filas.push_back(o.abrev + "=" + o.nombre);
    return filas;
  }

  // The lines of asig.dbf as "ASIG GRUP", in record order.
  std::vector<std::string> Lineas(const char* campoExtra = nullptr) {
    std::vector<std::string> filas;
    // A cursor of its own leaves the position of the module's tables alone.
    dbf::Cursor asig;
    EXPECT_TRUE(asig.open(M().Database, "asig.dbf").ok);
    for (bool hay = asig.first(); hay && !asig.eof(); hay = asig.next())
      filas.push_back(asig.fieldAsString("ASIG") + " " + asig.fieldAsString("GRUP") +
                      (campoExtra ? " " + asig.fieldAsString(campoExtra) : ""));
    return filas;
  }

  ConstructorEscuela e_;
};

TEST(AbrevGrupoTest, TakesTheFirstCharacterOfEachPart) {
  // An empty part contributes nothing, so the result can be shorter than four characters or even
  // empty.
  EXPECT_EQ(AnadirGrupo::AbrevGrupo("", "ESO", "1", "A"), "E1A");
  EXPECT_EQ(AnadirGrupo::AbrevGrupo("M", "ESO", "1", "A"), "ME1A");
  EXPECT_EQ(AnadirGrupo::AbrevGrupo("", "BACH", "2", ""), "B2");
  EXPECT_EQ(AnadirGrupo::AbrevGrupo("", "", "", ""), "");
}

TEST_F(AnadirGrupoTest, CommonSubjectsJoinTheGroupAndAMovedOptionalOneIsCreatedWithThem) {
  AnadirGrupo a;
  ASSERT_TRUE(a.Abrir());
  EXPECT_EQ(a.PlantillaElegida(), "prueba");
  EXPECT_EQ(a.NivCur(), "ESO1");
  a.Cargar(AnadirGrupo::AbrevGrupo("", a.Nivel(), a.Curso(), "A"));
  EXPECT_EQ(Grupo(), (std::vector<std::string>{"MAT 4 1111", "LEN 3 21"}));
  EXPECT_EQ(Optativas(a), (std::vector<std::string>{"FRA=Nombre FRA", "ALE=Nombre ALE"}));

  // Position 0 is FRA. Once it has moved, ALE is the sole entry left, so position 5 is out of
  // range and the call returns false.
  ASSERT_TRUE(a.MoverDerecha(0));
  EXPECT_EQ(Optativas(a), (std::vector<std::string>{"ALE=Nombre ALE"}));
  EXPECT_FALSE(a.MoverDerecha(5));
  ASSERT_TRUE(a.CrearGrupo("", "A", "E1A"));
  EXPECT_EQ(Lineas(), (std::vector<std::string>{"MAT E1A", "LEN E1A", "FRA E1A"}));

  dbf::Cursor grup;
  ASSERT_TRUE(grup.open(M().Database, "grup.DBF").ok);
  ASSERT_EQ(grup.recordCount(), 1);
  grup.first();
  // The four fields are joined to be checked at once: E1A, ESO, 1 and A.
  EXPECT_EQ(grup.fieldAsString("ABREV") + grup.fieldAsString("NIVEL") +
                grup.fieldAsString("CURSO") + grup.fieldAsString("GRUPO"),
            "E1AESO1A");

  // FRA was missing from the school's names: added once with the template's
  // values and the default style, then every name is numbered by ABREV.
  ASSERT_TRUE(a.CrearGrupo("", "B", "E1B"));
  // The second group was created without a new Cargar, so FRA was still staged and must not be
  // added to the names again. MAT goes from N 1 to 3 because FRA and LEN sort before it.
  dbf::Cursor nombres;
  ASSERT_TRUE(nombres.open(M().Database, "Nomasg.dbf").ok);
  ASSERT_TRUE(nombres.setIndex("ABREV").ok);
  std::vector<std::string> numerados;
  for (nombres.first(); !nombres.eof(); nombres.next())
    numerados.push_back(nombres.fieldAsString("ABREV") + nombres.fieldAsString("N"));
  EXPECT_EQ(numerados, (std::vector<std::string>{"FRA1", "LEN2", "MAT3"}));
  ASSERT_TRUE(nombres.findKey("FRA"));
  EXPECT_EQ(nombres.fieldAsString("ABREV8"), "FRA8");
  EXPECT_EQ(nombres.fieldAsString("NOMBRE"), "Nombre FRA");
  EXPECT_EQ(nombres.fieldAsInt("POND"), 2);
  EXPECT_EQ(nombres.fieldAsInt("ESTILOFOND"), 4);
}

TEST_F(AnadirGrupoTest, RecreatingAGroupReplacesItsLinesAndKeepsRoomsActivityNAndId) {
  AnadirGrupo a;
  ASSERT_TRUE(a.Abrir());
  a.Cargar("E1A");
  ASSERT_TRUE(a.CrearGrupo("", "A", "E1A"));
  {
    // The inner scope closes this cursor before the group is created again. The row edited is the
    // first one, MAT.
    dbf::Cursor asig;
    ASSERT_TRUE(asig.open(M().Database, "asig.dbf").ok);
    asig.first();
    ASSERT_TRUE(asig.edit());
    ASSERT_TRUE(asig.setFieldString("AULA1", "LAB"));
    ASSERT_TRUE(asig.setFieldString("ACTIV", "DESDOB"));
    ASSERT_TRUE(asig.post());
  }
  dbf::Cursor grup;
  ASSERT_TRUE(grup.open(M().Database, "grup.DBF").ok);
  grup.first();
  // These are kept to compare after the second creation, which must reuse the group's row instead
  // of adding another.
  const long long n = grup.fieldAsInt("N"), id = grup.fieldAsInt("ID");

  a.Cargar("E1A");  // an existing group: its lines, and the course's subjects it lacks
  EXPECT_EQ(Grupo(), (std::vector<std::string>{"MAT 4 1111", "LEN 3 21"}));
  EXPECT_EQ(Optativas(a), (std::vector<std::string>{"FRA=Nombre FRA", "ALE=Nombre ALE"}));
  // Position 1 is ALE, so FRA stays out of the recreated group.
  ASSERT_TRUE(a.MoverDerecha(1));
  ASSERT_TRUE(a.CrearGrupo("", "A", "E1A"));
  // Record order in asig.dbf reuses deleted rows, so the lines are compared as sets.
  auto conjunto = [](const std::vector<std::string>& v) {
    return std::set<std::string>(v.begin(), v.end());
  };
  // MAT keeps its room. LEN and ALE have the field empty, which leaves the trailing space that
  // Lineas puts before it.
  EXPECT_EQ(conjunto(Lineas("AULA1")),
            (std::set<std::string>{"MAT E1A LAB", "LEN E1A ", "ALE E1A "}));
  EXPECT_EQ(conjunto(Lineas("ACTIV")),
            (std::set<std::string>{"MAT E1A DESDOB", "LEN E1A ", "ALE E1A "}));
  // The cursor was opened before the group was recreated, so it is moved to the first row again
  // before its fields are read.
  ASSERT_TRUE(grup.first());
  EXPECT_EQ(grup.recordCount(), 1);
  EXPECT_EQ(grup.fieldAsInt("N"), n);
  EXPECT_EQ(grup.fieldAsInt("ID"), id);
}

TEST_F(AnadirGrupoTest, SlotsAreNeverSharedInOneOpeningAndADeletedGroupFreesItsSlot) {
  AnadirGrupo a;
  ASSERT_TRUE(a.Abrir());
  EXPECT_FALSE(a.Escrito());
  // An empty abbreviation writes nothing.
  a.Cargar("");
  EXPECT_TRUE(Grupo().empty());
  // The refusal is reported by the return value, and Escrito stays false because no table was
  // changed.
  EXPECT_FALSE(a.CrearGrupo("", "", ""));
  EXPECT_FALSE(a.Escrito());

  for (const char* abrev : {"E1A", "E1B"}) {
    a.Cargar(abrev);
    ASSERT_TRUE(a.CrearGrupo("", "", abrev));
  }
  auto ids = [this](const char* archivo) {
    std::vector<long long> valores;
    dbf::Cursor tabla;
    EXPECT_TRUE(tabla.open(M().Database, archivo).ok);
    for (tabla.first(); !tabla.eof(); tabla.next()) valores.push_back(tabla.fieldAsInt("ID"));
    return valores;
  };
  const std::vector<long long> grupos = ids("grup.DBF");
  ASSERT_EQ(grupos.size(), 2u);
  EXPECT_NE(grupos[0], grupos[1]);
  const std::vector<long long> lineas = ids("asig.dbf");
  // Two groups with two common subjects each make four lines, and a set of four IDs proves that
  // none repeats.
  EXPECT_EQ(std::set<long long>(lineas.begin(), lineas.end()).size(), 4u);

  ASSERT_TRUE(a.BorrarGrupo("E1A"));
  EXPECT_EQ(Lineas(), (std::vector<std::string>{"MAT E1B", "LEN E1B"}));
  a.Cargar("E1C");
  ASSERT_TRUE(a.CrearGrupo("", "", "E1C"));
  // E1B is read first, followed by E1C with the ID that the deletion of E1A freed.
  EXPECT_EQ(ids("grup.DBF"), (std::vector<long long>{grupos[1], grupos[0]}));
  // Three groups were created and one deleted, so E1B and E1C remain in the list.
  EXPECT_EQ(a.GruposCreados().size(), 2u);
}

TEST_F(AnadirGrupoTest, MovingBackUsesTheTemplateNameAndLeavesRowsWithoutSubject) {
  AnadirGrupo a;
  ASSERT_TRUE(a.Abrir());
  a.Cargar("E1A");
  a.MoverTodoDerecha();
  EXPECT_TRUE(a.Optativas().empty());
  EXPECT_EQ(Grupo().size(), 4u);
  TablaDatos& temp = M().TablaAsigTemp;
  // A row with no subject cannot become an optional one, so it has to stay in staging when the
  // rest are moved back.
  ASSERT_TRUE(temp.append());
  ASSERT_TRUE(temp.post());
  a.MoverTodoIzquierda();
  // The blank row shows as two spaces, the separators that Grupo puts between its three empty
  // fields.
  EXPECT_EQ(Grupo(), (std::vector<std::string>{"  "}));
  // MAT and LEN take the template's name even though the school has its own, and the list comes
  // back in template order.
  EXPECT_EQ(Optativas(a), (std::vector<std::string>{"MAT=Nombre MAT", "LEN=Nombre LEN",
                                                    "FRA=Nombre FRA", "ALE=Nombre ALE"}));
}

TEST_F(AnadirGrupoTest, TheTemplateChosenIsTheCurrentOneWhenListedAndNoneWithoutFolder) {
  std::filesystem::create_directories(carpeta_ / "Plantillas" / "otra");
  std::strcpy(PlantillaActual, "otra");
  {
    AnadirGrupo a;
    (void)a.Abrir();  // "otra" holds no tables: only the choice is looked at
    EXPECT_EQ(a.PlantillaElegida(), "otra");
  }
  std::filesystem::remove_all(carpeta_ / "Plantillas" / "otra");
  // The current template is now one with no folder. Abrir falls back to the one listed and leaves
  // the setting as it was.
  std::strcpy(PlantillaActual, "borrada");
  {
    AnadirGrupo a;
    ASSERT_TRUE(a.Abrir());
    EXPECT_EQ(a.PlantillaElegida(), "prueba");
    EXPECT_STREQ(PlantillaActual, "borrada");
  }
  std::filesystem::remove_all(carpeta_ / "Plantillas");
  AnadirGrupo a;
  EXPECT_FALSE(a.Abrir());
}

}  // namespace
}  // namespace zel
