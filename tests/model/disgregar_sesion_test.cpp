#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/Anillos.h"
#include "model/DisgregarSesion.h"
#include "tests/support/ConstructorEscuela.h"

using namespace zel;

namespace {

// The members of the ring of `s`, walked once.
std::set<int> Anillo(int s) {
  std::set<int> miembros;
  int i = s;
  do {
    miembros.insert(i);
    i = SesionesHorario[i].Siguiente;
  } while (i != s && miembros.size() < 100);
  return miembros;
}

struct Escuela : ConstructorEscuela {
  int l1, l2;
  Escuela() {
    asignatura("MAT");
    grupo("1A", "", "", "");
    grupo("1B", "", "", "");
    profesor("ANA");
    profesor("LUIS");
    l1 = linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .nhoras = "2", .sesi = "2"});
    l2 = linea({.asig = "MAT", .grup = "1B", .prof = "LUIS", .nhoras = "2", .sesi = "2"});
    resuelveLineas();
  }

  // One unit column of connection `ncon`: one session per row, with the
  // lines given (SIN_VALOR a filler), in the connection's matrix at `col`.
  int columna(int ncon, int col, std::initializer_list<int> lineas) {
    const int primera = anilloDeLineas(lineas);
    for (int i = primera; i <= UltimaSesion; ++i) {
      SesionesHorario[i].NCON = static_cast<int16_t>(ncon);
      SesionesHorario[i].Columna = static_cast<uint8_t>(col);
      SesionesHorario[i].NumPiezas = 2;
      SesionesHorario[i].Pieza = static_cast<int16_t>(col);
    }
    return primera;
  }
};

// A matrix of `filas` member rows and `columnas` columns whose cells say the
// block is two units long.
void Matriz(int ncon, int filas, int columnas) {
  Conexion& c = Conexiones[ncon];
  c.Filas = filas;
  c.Columnas = columnas;
  c.Matriz = new CeldaConexion[(filas + 1) * columnas]();
  for (int k = 0; k < (filas + 1) * columnas; ++k) {
    c.Matriz[k].Pieza = static_cast<int16_t>(k % columnas);
    c.Matriz[k].NumPiezas = 2;
  }
}

TEST(DisgregarSesion, ARingOfPiecesBecomesOneRingPerPieceAndKeepsItsCells) {
  Escuela e;
  const int s = e.anillo(e.l1, 2);
  ASSERT_EQ(PonAnillo(s, 2), 1);
  DocumentoEnCurso.SolucionRestaurada(false);

  DisgregarSesion(s + 1);  // any member splits the whole ring

  for (int m : {s, s + 1}) {
    const Sesion& x = SesionesHorario[m];
    EXPECT_EQ(x.Siguiente, m);
    EXPECT_EQ(x.NumPiezas, 1);
    EXPECT_EQ(x.Pieza, 0);
    EXPECT_EQ(x.Desplazamiento, 0);
    EXPECT_EQ(x.IdPieza, SIN_VALOR);
    EXPECT_EQ(x.Disgregada, 1);
  }
  EXPECT_EQ(SesionesHorario[s].Celda, 2);
  EXPECT_EQ(SesionesHorario[s + 1].Celda, 4);
  EXPECT_EQ(Grupos[0].Ocupacion[4], s + 1);
  EXPECT_EQ(SolucionModificada, 1);
}

TEST(DisgregarSesion, AOneUnitSessionOnlyGetsItsFlag) {
  Escuela e;
  const int s = e.anillo(e.l1, 1);
  DisgregarSesion(s);
  EXPECT_EQ(SesionesHorario[s].Siguiente, s);
  EXPECT_EQ(SesionesHorario[s].Disgregada, 1);
}

TEST(DisgregarSesion, MinusOneChangesNothing) {
  Escuela e;
  const int s = e.anillo(e.l1, 2);
  DocumentoEnCurso.SolucionRestaurada(false);
  DisgregarSesion(-1);
  EXPECT_EQ(SesionesHorario[s].Siguiente, s + 1);
  EXPECT_EQ(SolucionModificada, 0);
}

TEST(DisgregarSesion, AFlexibleConnectionIsLeftAsItIsButCountsAsModified) {
  Escuela e;
  const int s = e.anillo(e.l1, 2);
  SesionesHorario[s].NCONFLEX = SesionesHorario[s + 1].NCONFLEX = 4;
  DocumentoEnCurso.SolucionRestaurada(false);
  DisgregarSesion(s);
  EXPECT_EQ(SesionesHorario[s].Siguiente, s + 1);
  EXPECT_EQ(SesionesHorario[s].Disgregada, 0);
  EXPECT_EQ(SolucionModificada, 1);
}

TEST(DisgregarSesion, EachUnitColumnOfANormalConnectionBecomesARingInRowOrder) {
  Escuela e;
  Matriz(5, 3, 2);
  // Two columns of three rows (the third a filler), first linked as one ring
  // of six, the way a two-unit block is held before splitting.
  const int c0 = e.columna(5, 0, {e.l1, e.l2, SIN_VALOR});
  const int c1 = e.columna(5, 1, {e.l1, e.l2, SIN_VALOR});
  for (int i = c0; i < c0 + 6; ++i) SesionesHorario[i].Siguiente = c0 + (i - c0 + 1) % 6;
  const int otra = e.anillo(e.l1, 1);  // outside the connection

  DisgregarSesion(c1 + 1);

  EXPECT_EQ(Anillo(c0), (std::set<int>{c0, c0 + 1, c0 + 2}));
  EXPECT_EQ(Anillo(c1), (std::set<int>{c1, c1 + 1, c1 + 2}));
  // Row r links to row r - 1, the first row to the last.
  EXPECT_EQ(SesionesHorario[c0].Siguiente, c0 + 2);
  EXPECT_EQ(SesionesHorario[c0 + 2].Siguiente, c0 + 1);
  for (int i = c0; i < c0 + 6; ++i) {
    EXPECT_EQ(SesionesHorario[i].NumPiezas, 1) << i;
    EXPECT_EQ(SesionesHorario[i].Disgregada, 1) << i;
  }
  for (int fila = 0; fila < 3; ++fila) {
    for (int col = 0; col < 2; ++col) {
      const CeldaConexion* celda = PunteroCeldaConexion(5, fila, col);
      EXPECT_EQ(celda->Pieza, 0);
      EXPECT_EQ(celda->NumPiezas, 1);
    }
  }
  EXPECT_EQ(PunteroCeldaConexion(5, 3, 1)->NumPiezas, 2) << "the block row is not changed";
  EXPECT_EQ(SesionesHorario[otra].Disgregada, 0);
}

TEST(DisgregarSesion, AStackOutOfTheUsualOrderStillGivesRingsOfTheColumnsMembers) {
  Escuela e;
  Matriz(7, 3, 2);
  // Rows stored in reverse order, the columns interleaved, and a session of
  // another connection in between: the stack's positions mean nothing.
  std::vector<int> columna0, columna1;
  const int filas[] = {2, 1, 0};
  for (int fila : filas) {
    for (int col = 0; col < 2; ++col) {
      const int s = e.columna(7, col, {fila == 2 ? SIN_VALOR : e.l1});
      SesionesHorario[s].Fila = static_cast<uint8_t>(fila);
      (col == 0 ? columna0 : columna1).push_back(s);
    }
  }
  const int ajena = e.columna(8, 0, {e.l2});

  DisgregarSesion(columna0[0]);

  EXPECT_EQ(Anillo(columna0[0]), std::set<int>(columna0.begin(), columna0.end()));
  EXPECT_EQ(Anillo(columna1[0]), std::set<int>(columna1.begin(), columna1.end()));
  // Row 1 links to row 0, row 0 to row 2 (the last).
  EXPECT_EQ(SesionesHorario[columna0[1]].Siguiente, columna0[2]);
  EXPECT_EQ(SesionesHorario[columna0[2]].Siguiente, columna0[0]);
  EXPECT_EQ(SesionesHorario[ajena].Siguiente, ajena);
  EXPECT_EQ(SesionesHorario[ajena].Disgregada, 0);
}

}  // namespace
