/*
 * Checks the PGA table, which crosses two of the three entities subject, teacher and group and
 * shows one line per cell. SetUp builds a small school in the global model and gives each axis
 * letter its list of positions; Ejes then picks the two axes and fills the matrix. The tests step,
 * edit, drag, copy, cut, paste or delete by cell, with row and column 0 for titles and entities
 * from 1, then read back both the matrix and Lineas. PGA(), Lineas, NumLineas and
 * ArchivoModificado are shared global state, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dataentry/CuadroPGA.h"
#include "model/Modelo.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

// Subjects MAT and LEN, teachers P1 and P2, groups 1A and 2B; lines
//   0 MAT 1A P1    1 LEN 1A P1    2 MAT 2B P2
// Teachers on the rows, groups on the columns: cell (1,1) holds lines 0 and
// 1 (it shows 1), cell (2,2) line 2, the other two cells are empty.
class CuadroPGATest : public ::testing::Test {
 protected:
  void SetUp() override {
    escuela_ = std::make_unique<ConstructorEscuela>();
    ConstructorEscuela& e = *escuela_;
    e.asignatura("MAT");
    e.asignatura("LEN");
    e.profesor("P1");
    e.profesor("P2");
    e.grupo("1A");
    e.grupo("2B", "2");
    e.linea("MAT", "1A", "P1", "", "2", "11");
    e.linea("LEN", "1A", "P1", "", "3", "111");
    e.linea("MAT", "2B", "P2", "", "2", "11");
    ASSERT_EQ(e.claves(), 1);
    ReiniciarPGA();
    FijarEjePGA('A', {0, 1});
    FijarEjePGA('P', {0, 1});
    FijarEjePGA('G', {0, 1});
    Ejes('P', 'G');
    // Comes last so that ArchivoModificado starts at 0 and a later 1 can only come from the action
    // under test.
    DocumentoEnCurso.SinCambios();
  }
  void TearDown() override {
    ReiniciarPGA();
    escuela_.reset();
  }
  // Changing the axis letters alone leaves the matrix as it was filled before, so it is filled
  // again here. This also undoes any stepping done in a cell.
  static void Ejes(char filas, char columnas) {
    PGA().EjeFilasPGA = filas;
    PGA().EjeColumnasPGA = columnas;
    LlenarMatrizPGA();
  }
  static void Seleccionar(int fila, int columna) {
    PGA().FilaSeleccionPGA = fila;
    PGA().ColumnaSeleccionPGA = columna;
  }
  // Passes the same cell as the one to colour and as the active one. The selection is separate
  // state in PGA(), so Seleccionar must run first.
  static bool GrisAmarillo(int fila, int columna) {
    const ColoresPGA c = ColoresCeldaPGA(fila, columna, fila, columna);
    return c.fondo == COLOR_GRIS_PGA && c.fuente == COLOR_AMARILLO_PGA;
  }
  std::unique_ptr<ConstructorEscuela> escuela_;
};

TEST_F(CuadroPGATest, TwoLinesOfAPairShowTheHigherAndAlternateWithoutAnEmptyCell) {
  EXPECT_EQ(CeldaPGA(1, 1), 1);
  EXPECT_EQ(TextoCeldaPGA(1, 1), "LEN");
  EXPECT_EQ(TextoCeldaPGA(1, 0), "P1");
  EXPECT_EQ(TextoCeldaPGA(2, 2), "MAT");
  EXPECT_EQ(CeldaPGA(1, 2), SIN_VALOR);
  Seleccionar(1, 1);
  EXPECT_TRUE(GrisAmarillo(1, 1));
  std::vector<int> visto;
  for (int i = 0; i < 4; ++i) {
    SiguienteAsigPGA(1, 1);
    visto.push_back(CeldaPGA(1, 1));
  }
  EXPECT_EQ(visto, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(CuadroPGATest, ASingleLinePassesThroughTheEmptyCellAndBack) {
  Seleccionar(2, 2);
  EXPECT_FALSE(GrisAmarillo(2, 2));
  SiguienteAsigPGA(2, 2);
  EXPECT_EQ(CeldaPGA(2, 2), SIN_VALOR);
  EXPECT_TRUE(GrisAmarillo(2, 2));
  SiguienteAsigPGA(2, 2);
  EXPECT_EQ(CeldaPGA(2, 2), 2);
  // An empty cell whose pair has no line is never marked.
  Seleccionar(1, 2);
  EXPECT_FALSE(GrisAmarillo(1, 2));
}

TEST_F(CuadroPGATest, TheActiveLineAndItsConnectionAreWhiteOnBlackOthersTakeTheirColours) {
  escuela_->conecta(0, 5, "1");
  escuela_->conecta(2, 5, "1");
  Conexiones[5].COLORFONDO = 0x112233;
  Conexiones[5].COLORFUENT = 0x445566;
  NomAsignaturas[1].COLORFONDO = 0x0000FF;
  NomAsignaturas[1].COLORFUENT = 0x00FF00;
  SiguienteAsigPGA(1, 1);  // the cell now shows line 0, of connection 5
  // Selects the empty cell (2,1), so that the marking of a selected cell does not mix with the
  // colours checked below.
  Seleccionar(2, 1);
  const ColoresPGA otra = ColoresCeldaPGA(2, 2, 1, 1);
  EXPECT_EQ(otra.fondo, 0);
  EXPECT_EQ(otra.fuente, 0xFFFFFF);
  const ColoresPGA conexion = ColoresCeldaPGA(2, 2, 2, 1);
  EXPECT_EQ(conexion.fondo, 0x112233);
  EXPECT_EQ(conexion.fuente, 0x445566);
  SiguienteAsigPGA(1, 1);  // back to line 1 (LEN, no connection)
  const ColoresPGA asignatura = ColoresCeldaPGA(1, 1, 2, 1);
  EXPECT_EQ(asignatura.fondo, 0x0000FF);
  EXPECT_EQ(asignatura.fuente, 0x00FF00);
  const ColoresPGA vacia = ColoresCeldaPGA(1, 2, 2, 1);
  EXPECT_EQ(vacia.fondo, COLOR_VENTANA_PGA);
}

TEST_F(CuadroPGATest, ALineEnteredInAnEmptyCellTakesAFreeRecordAndInheritsNothing) {
  // Line 3 is in use with a blank subject; record 4 is free but holds what
  // a deleted line left there.
  escuela_->linea("", "2B", "P1", "", "1", "1");
  Lineas[4].ID = SIN_VALOR;
  std::strcpy(Lineas[4].CodigoPref, "XYZ");
  std::strcpy(Lineas[4].ACTIV, "TUT");
  std::memset(Lineas[4].Cuadricula, '0', sizeof Lineas[4].Cuadricula);
  NumLineas = 5;
  // With teachers and subjects on the axes the cell cannot supply the group, so a new line needs
  // it from TextoCeldaVaciaPGA.
  Ejes('P', 'A');
  ASSERT_EQ(CeldaPGA(2, 2), SIN_VALOR);  // P2 x LEN

  TiraPGA tira;
  tira.nhoras = "2";
  EXPECT_EQ(TerminarEdicionPGA(2, 2, tira), SIN_VALOR);  // no group chosen: no line
  EXPECT_EQ(NumLineas, 5);
  EXPECT_EQ(CeldaPGA(2, 2), SIN_VALOR);

  std::strcpy(PGA().TextoCeldaVaciaPGA, "2B");
  EXPECT_EQ(TerminarEdicionPGA(2, 2, tira), 4);
  const LineaAsig& nueva = Lineas[4];
  EXPECT_EQ(nueva.ID, 4);
  EXPECT_STREQ(nueva.ASIG, "LEN");
  EXPECT_STREQ(nueva.PROF, "P2");
  EXPECT_STREQ(nueva.GRUP, "2B");
  EXPECT_STREQ(nueva.NHORAS, "2");
  EXPECT_STREQ(nueva.CodigoPref, "");
  EXPECT_STREQ(nueva.ACTIV, "");
  // The old record was filled with '0', so a full row of '.' proves that the grid was reset too.
  EXPECT_EQ(std::string(nueva.Cuadricula, sizeof nueva.Cuadricula),
            std::string(sizeof nueva.Cuadricula, '.'));
  EXPECT_EQ(CeldaPGA(2, 2), 4);
  // The chosen group is used up by the new line, so it cannot carry over to the next empty cell.
  EXPECT_EQ(PGA().TextoCeldaVaciaPGA[0], 0);
  EXPECT_EQ(Lineas[3].ID, 3);
  EXPECT_STREQ(Lineas[3].GRUP, "2B");
}

TEST_F(CuadroPGATest, TheStripKeepsNumbersWithinTheirRanges) {
  struct Caso {
    const char* texto;
    int16_t ncon;
    const char* visto;
  };
  // Accepted values run from 1 to 999. Anything else is stored as SIN_VALOR, which the strip shows
  // as empty text, and a leading blank is skipped.
  const Caso casos[] = {{"0", SIN_VALOR, ""},     {"-3", SIN_VALOR, ""}, {"", SIN_VALOR, ""},
                        {"70000", SIN_VALOR, ""}, {" 12", 12, "12"},     {"999", 999, "999"},
                        {"1000", SIN_VALOR, ""}};
  for (const Caso& c : casos) {
    TiraPGA tira = LeerTiraPGA(Lineas[2]);
    tira.ncon = tira.nconflex = c.texto;
    ASSERT_EQ(TerminarEdicionPGA(2, 2, tira), 2);
    EXPECT_EQ(Lineas[2].NCON, c.ncon) << c.texto;
    EXPECT_EQ(Lineas[2].NCONFLEX, c.ncon) << c.texto;
    EXPECT_EQ(LeerTiraPGA(Lineas[2]).ncon, c.visto) << c.texto;
  }
  // Limits differ by field: a NIVELCON of 21 is dropped while 20 is kept, 70000 pupils are held at
  // 32767, the int16_t maximum, and texts are cut to 3 characters for the hours and 10 for the
  // room.
  TiraPGA tira = LeerTiraPGA(Lineas[2]);
  tira.nivelcon = "21";
  tira.nalum = "70000";
  tira.nhoras = "1234";
  tira.aula = "ABCDEFGHIJK";
  TerminarEdicionPGA(2, 2, tira);
  EXPECT_EQ(Lineas[2].NIVELCON, SIN_VALOR);
  EXPECT_EQ(Lineas[2].NALUM, 32767);
  EXPECT_STREQ(Lineas[2].NHORAS, "123");
  EXPECT_STREQ(Lineas[2].AULA0, "ABCDEFGHIJ");
  tira.nivelcon = "20";
  TerminarEdicionPGA(2, 2, tira);
  EXPECT_EQ(Lineas[2].NIVELCON, 20);
}

TEST_F(CuadroPGATest, ADropMovesOnlyOntoAnotherCellWhereTheShownLineStaysUnseen) {
  struct Caso {
    int fila, columna;
  };
  // In turn: the line's own cell, a column title, a row title, a row past the last one, and a
  // position outside the table.
  for (const Caso& c : {Caso{2, 2}, Caso{0, 1}, Caso{1, 0}, Caso{3, 1}, Caso{-1, -1}}) {
    EXPECT_FALSE(MoverLineaPGA(2, 2, c.fila, c.columna)) << c.fila << "," << c.columna;
    EXPECT_EQ(CeldaPGA(2, 2), 2);
  }
  EXPECT_FALSE(MoverLineaPGA(1, 2, 2, 1));  // nothing to drag from an empty cell
  EXPECT_EQ(ArchivoModificado, 0);

  const int antes = NumLineas;
  ASSERT_TRUE(MoverLineaPGA(2, 2, 1, 1));
  const int movida = CeldaPGA(1, 1);
  EXPECT_EQ(movida, 2);  // the freed record is the first free one
  EXPECT_STREQ(Lineas[movida].PROF, "P1");
  EXPECT_STREQ(Lineas[movida].GRUP, "1A");
  EXPECT_STREQ(Lineas[movida].ASIG, "MAT");
  EXPECT_STREQ(Lineas[movida].NHORAS, "2");
  EXPECT_EQ(CeldaPGA(2, 2), SIN_VALOR);
  EXPECT_EQ(Lineas[1].ID, 1);
  EXPECT_STREQ(Lineas[1].ASIG, "LEN");
  EXPECT_EQ(NumLineas, antes);
  EXPECT_EQ(ArchivoModificado, 1);
}

TEST_F(CuadroPGATest, AnUndeterminedTeacherShowsOnlyWhenTeachersAreOnNoAxis) {
  const int l = escuela_->linea("LEN", "2B", "*", "", "1", "1");
  // SetUp called claves() before this line existed, so its positions are set by hand: LEN and 2B
  // are both at 1.
  Lineas[l].IdProf = INDETERMINADO;
  Lineas[l].IdAsig = 1;
  Lineas[l].IdGrupo = 1;
  // With teachers on either axis, "*" has no row or column of its own, so the line may appear in
  // no cell.
  for (auto [filas, columnas] : {std::pair{'P', 'G'}, std::pair{'G', 'P'}, std::pair{'A', 'P'}}) {
    Ejes(filas, columnas);
    for (int f = 1; f <= FilasPGA(); ++f)
      for (int c = 1; c <= ColumnasPGA(); ++c) EXPECT_NE(CeldaPGA(f, c), l);
  }
  Ejes('G', 'A');
  EXPECT_EQ(CeldaPGA(2, 2), l);
  // The cell's text names the entity that is on neither axis, here the teacher.
  EXPECT_EQ(TextoCeldaPGA(2, 2), "*");
}

TEST_F(CuadroPGATest, PasteWritesTheCellsEntitiesAndTakesTheRestFromTheClipboard) {
  EXPECT_TRUE(CopiarPGA(1, 1));
  EXPECT_EQ(ArchivoModificado, 0);
  EXPECT_STREQ(PGA().PortapapelesPGA.ASIG, "LEN");
  EXPECT_TRUE(PegarPGA(2, 1));  // P2 x 1A
  EXPECT_EQ(ArchivoModificado, 1);
  const int pegada = CeldaPGA(2, 1);
  ASSERT_EQ(pegada, 3);
  EXPECT_EQ(Lineas[pegada].ID, 3);
  EXPECT_STREQ(Lineas[pegada].PROF, "P2");
  EXPECT_STREQ(Lineas[pegada].GRUP, "1A");
  EXPECT_STREQ(Lineas[pegada].ASIG, "LEN");
  EXPECT_STREQ(Lineas[pegada].NHORAS, "3");
  EXPECT_EQ(NumLineas, 4);

  DocumentoEnCurso.SinCambios();
  EXPECT_TRUE(CortarPGA(1, 1));  // line 1 goes, line 0 of the pair shows
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(Lineas[1].ID, SIN_VALOR);
  EXPECT_EQ(CeldaPGA(1, 1), 0);
  EXPECT_STREQ(PGA().PortapapelesPGA.ASIG, "LEN");

  DocumentoEnCurso.SinCambios();
  EXPECT_TRUE(BorrarPGA(1, 1));
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(Lineas[0].ID, SIN_VALOR);
  EXPECT_EQ(CeldaPGA(1, 1), SIN_VALOR);
  // Cutting left LEN in the clipboard; deleting empties it.
  EXPECT_EQ(PGA().PortapapelesPGA.ASIG[0], 0);
  EXPECT_FALSE(PegarPGA(0, 1));
}

TEST_F(CuadroPGATest, PasteWithEveryLineSlotUsedChangesNothing) {
  CopiarPGA(2, 2);
  // Giving every record an ID leaves none free. PegarPGA still returns true, so its result does
  // not tell whether a line was stored.
  for (int i = 0; i < CapLineas; ++i) Lineas[i].ID = i;
  const int antes = NumLineas;
  EXPECT_TRUE(PegarPGA(1, 2));
  EXPECT_EQ(CeldaPGA(1, 2), SIN_VALOR);
  EXPECT_EQ(NumLineas, antes);
}

TEST_F(CuadroPGATest, AThousandByAThousandTableKeepsEveryCell) {
  std::vector<int> ids(1000);
  for (int i = 0; i < 1000; ++i) ids[static_cast<std::size_t>(i)] = i;
  FijarEjePGA('P', ids);
  FijarEjePGA('G', ids);
  Ejes('P', 'G');
  ASSERT_EQ(FilasPGA(), 1000);
  ASSERT_EQ(ColumnasPGA(), 1000);
  // The factor 7 makes swapped indexes show: before the modulus, (1,2) gets 9 and (2,1) gets 15.
  for (int f = 1; f <= 1000; ++f)
    for (int c = 1; c <= 1000; ++c) PonerCeldaPGA((f * 7 + c) % CAP_LINEAS, f, c);
  bool iguales = true;
  for (int f = 1; f <= 1000; ++f)
    for (int c = 1; c <= 1000; ++c) iguales = iguales && CeldaPGA(f, c) == (f * 7 + c) % CAP_LINEAS;
  EXPECT_TRUE(iguales);
  // Row and column 1001 are just past the end; reading outside the table gives SIN_VALOR, even
  // after a write to that position.
  PonerCeldaPGA(5, 1001, 1);
  PonerCeldaPGA(5, 1, 1001);
  EXPECT_EQ(CeldaPGA(1001, 1), SIN_VALOR);
  EXPECT_EQ(CeldaPGA(0, 0), SIN_VALOR);
}

}  // namespace
}  // namespace zel
