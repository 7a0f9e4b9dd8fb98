/*
 * Checks the row editing commands of the data tables: cut, copy, paste, delete, suppress, recover
 * and replicate. Cut, copy and suppress put rows into a deposit table, and paste and recover read
 * them back without emptying it. Every row of the line table mirrors a slot of the model, so the
 * tests compare both sides after an operation. The commands act on the table's current row or on a
 * list of bookmarks, which makes the cursor position part of each test's setup.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "dataentry/DatosSinVentana.h"
#include "dataentry/EdicionFilas.h"
#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteComun.h"
#include "dataentry/PuenteNomAsg.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "storage/EventosModelo.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;

// Subjects MAT, LEN and TUT (TUT only the activity of line 1); teachers P1
// to P5, groups 1A and 2B; lines
//   0 MAT 1A P1    1 LEN 1A P2 (activity TUT)    2 MAT 2B P3
//   3 LEN 2B P4    4 MAT 1A P5
// in asig.dbf ordered by N (the lines' order).
class EdicionFilasTest : public MarcoPrueba {
 protected:
  void SetUp() override {
    MarcoPrueba::SetUp();
    // The service goes in before any table is loaded, and the one it replaces is kept for
    // TearDown.
    anterior_ = CosturaDatos().set(&datos_);
    escuela_ = std::make_unique<ConstructorEscuela>();
    ConstructorEscuela& e = *escuela_;
    e.asignatura("MAT");
    e.asignatura("LEN");
    tut_ = e.asignatura("TUT");
    for (const char* p : {"P1", "P2", "P3", "P4", "P5"}) e.profesor(p);
    e.grupo("1A");
    e.grupo("2B", "2");
    e.linea("MAT", "1A", "P1", "", "2", "11");
    e.linea("LEN", "1A", "P2", "", "2", "11");
    e.linea("MAT", "2B", "P3", "", "2", "11");
    e.linea("LEN", "2B", "P4", "", "2", "11");
    e.linea("MAT", "1A", "P5", "", "2", "11");
    // The activity is set by both name and id, before the keys are assigned and the table is
    // loaded from the model.
    std::strcpy(Lineas[1].ACTIV, "TUT");
    Lineas[1].IdActiv = tut_;
    ASSERT_EQ(e.claves(), 1);
    ASSERT_TRUE(CargarTablaAsig());
    CargarTablaNomAsg();
    ASSERT_TRUE(M().TablaNomAsg.Abrir());
    ASSERT_TRUE(Asig().setIndex("N"));
    // Building and loading count as changes too, so both flags are cleared last and the tests
    // start from 0.
    DocumentoEnCurso.SinCambios();
    DatosModificados = 0;
  }
  // The seam holds a pointer to datos_, a member of this fixture, so the former service must be
  // put back before the fixture is destroyed.
  void TearDown() override {
    escuela_.reset();
    CosturaDatos().set(anterior_);
    MarcoPrueba::TearDown();
  }

  TablaDatos& Asig() { return M().TablaAsig; }
  // Moves the cursor as well as returning the bookmark. Several tests call it only to choose the
  // current row.
  dbf::Bookmark FilaDe(dbf::Cursor& tabla, int id) {
    EXPECT_TRUE(IrAId(tabla, id)) << "no row of id " << id;
    return tabla.bookmark();
  }
  // The (ASIG, GRUP, PROF) of every row of a table, in its order.
  static std::vector<std::string> Filas(dbf::Cursor& tabla) {
    std::vector<std::string> filas;
    // Walks the cursor to the end of the table, so a check of the current row has to come before
    // this call.
    for (bool hay = tabla.first(); hay; hay = tabla.next())
      filas.push_back(tabla.fieldAsString("ASIG") + " " + tabla.fieldAsString("GRUP") + " " +
                      tabla.fieldAsString("PROF"));
    return filas;
  }
  // Every row's ID holds a line of the model that says the same, and no two
  // rows share one.
  void IdsPropiosYDistintos(dbf::Cursor& tabla) {
    std::set<long long> ids;
    for (bool hay = tabla.first(); hay; hay = tabla.next()) {
      const long long id = tabla.fieldAsInt("ID");
      // The insert reports false when the ID was already seen, which is how two rows sharing a
      // slot are caught.
      EXPECT_TRUE(ids.insert(id).second) << "ID " << id << " twice";
      // Stops here on a bad ID, because the next lines use it as an index into Lineas.
      ASSERT_TRUE(id >= 0 && id < CapLineas);
      EXPECT_EQ(Lineas[id].ID, id);
      EXPECT_EQ(TextoDe(Lineas[id].PROF), tabla.fieldAsString("PROF"));
      EXPECT_EQ(TextoDe(Lineas[id].GRUP), tabla.fieldAsString("GRUP"));
    }
  }

  ScriptedScreen pantalla_;
  DatosSinVentana datos_;
  ServiciosDatos* anterior_ = nullptr;
  std::unique_ptr<ConstructorEscuela> escuela_;
  int tut_ = 0;
  EdicionFilas edicion_;
};

TEST_F(EdicionFilasTest, CutThreeLinesThenPasteThemOnNewSlotsBeforeTheCurrentRow) {
  // The selection order 4, 0, 2 differs from the table's order, so the deposit check below can
  // tell which of the two is kept.
  std::vector<dbf::Bookmark> seleccion = {FilaDe(Asig(), 4), FilaDe(Asig(), 0), FilaDe(Asig(), 2)};
  const dbf::Bookmark actual = FilaDe(Asig(), 1);
  ASSERT_TRUE(edicion_.Cortar(Asig(), seleccion));
  EXPECT_TRUE(seleccion.empty());
  EXPECT_EQ(Asig().bookmark(), actual) << "back on the row it was on";
  EXPECT_EQ(Filas(*edicion_.TablaDeposito().Tabla()),
            (std::vector<std::string>{"MAT 1A P5", "MAT 1A P1", "MAT 2B P3"}))
      << "the deposit holds exactly the cut rows, in the selection's order";
  EXPECT_EQ(Filas(Asig()), (std::vector<std::string>{"LEN 1A P2", "LEN 2B P4"}));
  // Cutting a row also frees its slot in the model, which marks the document as modified.
  for (int id : {0, 2, 4}) EXPECT_EQ(Lineas[id].ID, SIN_VALOR) << "line " << id << " freed";
  EXPECT_EQ(ArchivoModificado, 1);

  FilaDe(Asig(), 3);
  const std::string numero = Asig().fieldAsString("N");
  EXPECT_EQ(edicion_.Pegar(Asig()), 3);
  EXPECT_EQ(Asig().recordCount(), 5);
  int conNumero = 0;
  for (bool hay = Asig().first(); hay; hay = Asig().next())
    if (Asig().fieldAsInt("ID") != 3 && Asig().fieldAsString("N") == numero) ++conNumero;
  EXPECT_EQ(conNumero, 3) << "the pasted rows carry the N of the row they were pasted at";
  IdsPropiosYDistintos(Asig());
  EXPECT_EQ(Filas(*edicion_.TablaDeposito().Tabla()).size(), 3u) << "paste leaves the deposit";
}

TEST_F(EdicionFilasTest, CopyKeepsTheSelectionAndDeleteEmptiesItOnTheFirstRow) {
  std::vector<dbf::Bookmark> seleccion = {FilaDe(Asig(), 1), FilaDe(Asig(), 3)};
  const dbf::Bookmark actual = FilaDe(Asig(), 2);
  ASSERT_TRUE(edicion_.Copiar(Asig(), seleccion));
  EXPECT_EQ(seleccion.size(), 2u);
  EXPECT_EQ(Asig().bookmark(), actual);
  EXPECT_EQ(Filas(*edicion_.TablaDeposito().Tabla()),
            (std::vector<std::string>{"LEN 1A P2", "LEN 2B P4"}));
  EXPECT_EQ(Asig().recordCount(), 5);
  EXPECT_EQ(ArchivoModificado, 0) << "a copy changes nothing";

  // The bookmarks taken for the copy are used again here, which works because copying leaves both
  // the table and the selection as they were.
  ASSERT_TRUE(edicion_.BorrarFilas(Asig(), seleccion));
  EXPECT_TRUE(seleccion.empty());
  // Row 2 was current and still exists, but deleting goes to the first row, whereas cutting
  // returns to the row it was on.
  EXPECT_EQ(Asig().fieldAsInt("ID"), 0) << "on the first row";
  EXPECT_EQ(Asig().recordCount(), 3);
  EXPECT_EQ(Lineas[1].ID, SIN_VALOR);
  EXPECT_EQ(Filas(*edicion_.TablaDeposito().Tabla()).size(), 2u) << "the deposit is not touched";
}

TEST_F(EdicionFilasTest, DeletingTheLastRowsMarksTheDocumentModified) {
  std::vector<dbf::Bookmark> seleccion;
  for (int id = 0; id < 5; ++id) seleccion.push_back(FilaDe(Asig(), id));
  ASSERT_TRUE(edicion_.BorrarFilas(Asig(), seleccion));
  EXPECT_TRUE(Asig().isEmpty());
  EXPECT_EQ(ArchivoModificado, 1);
  // The first delete emptied the selection as well as the table, so both commands report false.
  EXPECT_FALSE(edicion_.BorrarFilas(Asig(), seleccion)) << "nothing to delete";
  EXPECT_FALSE(edicion_.Cortar(Asig(), seleccion));
}

TEST_F(EdicionFilasTest, ASuppressedLineRecoveredTwiceGivesTwoCopiesOnTheirOwnSlots) {
  FilaDe(Asig(), 2);
  const std::string numero = Asig().fieldAsString("N");
  ASSERT_EQ(edicion_.Suprimir(Asig(), true), EdicionFilas::Supresion::Hecha);
  EXPECT_EQ(Lineas[2].ID, SIN_VALOR);
  EXPECT_EQ(DatosModificados, 1);
  FilaDe(Asig(), 3);
  // Recovering leaves the suppressed row in the deposit, so it can be repeated. Five rows less one
  // suppressed plus two recovered gives 6, and each copy needs its own slot.
  ASSERT_TRUE(edicion_.Recuperar(Asig()));
  ASSERT_TRUE(edicion_.Recuperar(Asig()));
  EXPECT_EQ(Asig().recordCount(), 6);
  int copias = 0;
  for (bool hay = Asig().first(); hay; hay = Asig().next())
    if (Asig().fieldAsString("PROF") == "P3") ++copias;
  EXPECT_EQ(copias, 2);
  IdsPropiosYDistintos(Asig());
  EXPECT_EQ(Filas(*edicion_.TablaDeposito().Tabla()), (std::vector<std::string>{"MAT 2B P3"}));
  EXPECT_TRUE(pantalla_.messages().empty());
}

TEST_F(EdicionFilasTest, ASubjectNameUsedOnlyAsAnActivityIsAskedAbout) {
  dbf::Cursor& nombres = M().TablaNomAsg;
  ASSERT_TRUE(IrAId(nombres, tut_));
  ASSERT_TRUE(NomAsigEnUso(tut_));
  pantalla_.expectMessage("Hay asignaturas que usan este nombre", Answer::No);
  EXPECT_EQ(edicion_.Suprimir(nombres, true), EdicionFilas::Supresion::Cancelada);
  // Answering No must leave the name in the model, and only the second attempt, answered Yes,
  // frees its slot.
  EXPECT_EQ(NomAsignaturas[tut_].ID, tut_);
  pantalla_.expectMessage("Hay asignaturas que usan este nombre", Answer::Yes);
  EXPECT_EQ(edicion_.Suprimir(nombres, true), EdicionFilas::Supresion::Hecha);
  EXPECT_EQ(NomAsignaturas[tut_].ID, SIN_VALOR);
  EXPECT_EQ(nombres.recordCount(), 2);
}

TEST_F(EdicionFilasTest, ASubjectNameIsSuppressedWithoutTheQuestionWhenNotAsked) {
  dbf::Cursor& nombres = M().TablaNomAsg;
  ASSERT_TRUE(IrAId(nombres, 0));
  EXPECT_EQ(edicion_.Suprimir(nombres, false), EdicionFilas::Supresion::Hecha);
  EXPECT_TRUE(pantalla_.messages().empty());
  EXPECT_EQ(TextoDe(Lineas[0].ASIG), "-") << "the lines lose the name";
}

TEST_F(EdicionFilasTest, ReplicatingForEveryTeacherSkipsTheLinesOwnAndFreedTeachers) {
  FilaDe(Asig(), 0);
  EXPECT_EQ(edicion_.Replicar(Asig(), ClaseReplica::Profesores), 4);
  EXPECT_EQ(Asig().fieldAsInt("ID"), 0) << "back on the replicated line";
  EXPECT_EQ(Asig().recordCount(), 9);
  IdsPropiosYDistintos(Asig());
  std::multiset<std::string> profesores;
  for (bool hay = Asig().first(); hay; hay = Asig().next())
    if (Asig().fieldAsString("ASIG") == "MAT" && Asig().fieldAsString("GRUP") == "1A")
      profesores.insert(Asig().fieldAsString("PROF"));
  EXPECT_EQ(profesores, (std::multiset<std::string>{"P1", "P2", "P3", "P4", "P5", "P5"}));

  LiberarEntidad(ClaseEntidad::Profesor, 3);
  FilaDe(Asig(), 1);
  EXPECT_EQ(edicion_.Replicar(Asig(), ClaseReplica::Profesores), 3) << "P4 is gone";
  EXPECT_EQ(edicion_.Replicar(Asig(), ClaseReplica::Grupos), 1);
}

TEST_F(EdicionFilasTest, WithEveryLineSlotInUsePasteAddsNoRowAndSaysSo) {
  std::vector<dbf::Bookmark> seleccion = {FilaDe(Asig(), 0), FilaDe(Asig(), 1)};
  ASSERT_TRUE(edicion_.Copiar(Asig(), seleccion));
  const int capacidad = CapLineas;
  // Lowering the capacity to the five lines in use leaves no free slot, without having to fill the
  // whole array.
  CapLineas = 5;
  EXPECT_EQ(edicion_.Pegar(Asig()), 0);
  EXPECT_EQ(edicion_.Replicar(Asig(), ClaseReplica::Profesores), 0);
  // The capacity is global, so it is restored before the assertions, one of which could end the
  // test early.
  CapLineas = capacidad;
  EXPECT_EQ(Asig().recordCount(), 5);
  ASSERT_EQ(pantalla_.messages().size(), 2u);
  EXPECT_NE(pantalla_.messages()[0].text.find("EN PEGAR"), std::string::npos);
  EXPECT_NE(pantalla_.messages()[1].text.find("EN REPLICAR LINEA"), std::string::npos);
  IdsPropiosYDistintos(Asig());
}

TEST_F(EdicionFilasTest, ADepositOfAnotherStructureBlocksPasteAndRecoverySilently) {
  ASSERT_TRUE(IrAId(M().TablaNomAsg, 0));
  // Suppressing a subject name leaves the deposit with the structure of the names table, which
  // does not match that of the lines.
  ASSERT_EQ(edicion_.Suprimir(M().TablaNomAsg, false), EdicionFilas::Supresion::Hecha);
  EXPECT_FALSE(edicion_.TablaDeposito().Compatible(Asig()));
  // Returns -1 for a deposit that does not fit, as opposed to the 0 given when no slot is free.
  EXPECT_EQ(edicion_.Pegar(Asig()), -1);
  EXPECT_FALSE(edicion_.Recuperar(Asig()));
  EXPECT_EQ(Asig().recordCount(), 5);
  EXPECT_TRUE(pantalla_.messages().empty());
  // Prepared for the lines again, the file is rebuilt with their structure.
  ASSERT_TRUE(edicion_.TablaDeposito().Preparar(Asig()));
  EXPECT_TRUE(edicion_.TablaDeposito().Compatible(Asig()));
}

TEST_F(EdicionFilasTest, ADepositLeftByAnEarlierRunIsJudgedFromTheFile) {
  std::vector<dbf::Bookmark> seleccion = {FilaDe(Asig(), 4)};
  ASSERT_TRUE(edicion_.Copiar(Asig(), seleccion));
  // A second editor that has cut or copied nothing itself still pastes the row, so what can be
  // pasted depends on the stored deposit and not on the object that filled it.
  EdicionFilas otra;
  FilaDe(Asig(), 0);
  EXPECT_EQ(otra.Pegar(Asig()), 1);
  EXPECT_EQ(Asig().recordCount(), 6);
}

TEST(MismaEstructura, CountKindAndSizeCountNamesDoNot) {
  using F = dbf::FieldDef;
  const std::vector<F> base = {F::C("ASIG", 10), F::N("N", 6), F::L("MARCA")};
  struct Caso {
    std::vector<F> otra;
    bool misma;
  };
  // After the two matching cases, each one breaks a single rule: a field missing, a width of 11
  // against 10, and a character field where a numeric one of the same size is expected.
  const Caso casos[] = {
      {base, true},
      {{F::C("OTRO", 10), F::N("M", 6), F::L("X")}, true},
      {{F::C("ASIG", 10), F::N("N", 6)}, false},
      {{F::C("ASIG", 11), F::N("N", 6), F::L("MARCA")}, false},
      {{F::C("ASIG", 10), F::C("N", 6), F::L("MARCA")}, false},
  };
  for (const Caso& c : casos) EXPECT_EQ(MismaEstructura(base, c.otra), c.misma);
}

}  // namespace
}  // namespace zel
