/*
 * Checks the life cycle of the global model: reset, clearing, capacity-checked pointers,
 * connection cells and colours, and the notes of entities. The fixture builds the global arrays
 * before each of its tests and releases them afterwards, so a test may write straight into them
 * and leave them dirty. One test stands outside the fixture, because it needs the arrays to be
 * absent.
 */
#include "model/Modelo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/Traduccion.h"

namespace zel {
namespace {

class ModeloTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test touches arrays that were
  // not reserved. TearDown still runs after such a failure.
  void SetUp() override { ASSERT_EQ(ReiniciarModelo(), 1); }
  void TearDown() override { LiberaMemoria(); }
};

TEST_F(ModeloTest, StartValuesAfterReservation) {
  EXPECT_EQ(NumDias, 5);
  EXPECT_EQ(NumHoras, 6);
  EXPECT_EQ(MediasHoras, 0);
  EXPECT_EQ(MaxHDiaDefecto, 5);
  EXPECT_EQ(MinHDiaDefecto, 2);
  EXPECT_EQ(Corte1 + Corte2 + Corte3 + Corte4 + Corte5 + Corte6, 0);
  EXPECT_EQ(ClavesPendientes, 1);
  EXPECT_EQ(ValidacionActiva, 1);
  EXPECT_EQ(ReorganizacionAutomatica, 1);
  EXPECT_EQ(PreguntarComprobaciones, 1);
  EXPECT_EQ(Sincronizar, 1);
  EXPECT_EQ(DocumentoCargado, 0);
  EXPECT_EQ(HayErrores, 0);
}

TEST_F(ModeloTest, ResetPutsTheDayNamesBack) {
  // One name is altered and another emptied, so a reset that only filled in blank names would
  // fail.
  std::strcpy(NombresDias[0], "LUNES");
  NombresDias[4][0] = '\0';
  ASSERT_EQ(ReiniciarModelo(), 1);
  EXPECT_STREQ(NombresDias[0], "Lunes");
  EXPECT_STREQ(NombresDias[4], "Viernes");
}

TEST_F(ModeloTest, InicializaDatosEmptiesEveryArrayOverItsCapacity) {
  // The counts stay at 7 while the writes below go to the last records, so clearing only the
  // records in use would leave these values behind.
  NumNomAsig = NumLineas = NumGrupos = NumProfes = NumAulas = 7;
  NumAsigProf = NumAsigDepart = NumTextosLibres = 7;
  Profes[CapProfes - 1].ID = 3;
  Profes[CapProfes - 1].Cuadricula[10] = 'x';
  // Room layers follow one another in a single array, so this index is the last cell of the last
  // layer.
  Aulas[3].Ocupacion[CAPAS_AULA * CELDAS_SEMANA - 1] = 12;
  Lineas[CapLineas - 1].NCON = 4;
  Conexiones[5].Miembros = new int32_t[2]{0, -1};
  InicializaDatos();

  for (int n : {NumNomAsig, NumLineas, NumGrupos, NumProfes, NumAulas, NumAsigProf, NumAsigDepart,
                NumTextosLibres}) {
    EXPECT_EQ(n, 0);
  }
  EXPECT_EQ(Profes[CapProfes - 1].ID, SIN_VALOR);
  // The grid is compared by explicit length, which needs no terminator after its last cell.
  EXPECT_EQ(std::string(Profes[CapProfes - 1].Cuadricula, CELDAS_SEMANA),
            std::string(CELDAS_SEMANA, '.'));
  EXPECT_EQ(std::string(Lineas[0].Cuadricula, CELDAS_SEMANA), std::string(CELDAS_SEMANA, '.'));
  EXPECT_EQ(Aulas[3].Ocupacion[CAPAS_AULA * CELDAS_SEMANA - 1], -1);
  EXPECT_EQ(Lineas[CapLineas - 1].NCON, SIN_VALOR);
  EXPECT_EQ(Lineas[0].IdProf, SIN_VALOR);
  EXPECT_EQ(AsigProfs[0].IdsProf[9], SIN_VALOR);
  EXPECT_EQ(Conexiones[5].Miembros, nullptr);
  EXPECT_EQ(Conexiones[5].ESTILOFOND, 5);
  // The palette has 23 colours, so connection 23 wraps round to colour 0.
  EXPECT_EQ(Conexiones[23].COLORFONDO, ColorConexion(0));
  EXPECT_EQ(NotasEntidad[CAP_NOTAS - 1].Entidad, SIN_VALOR);
}

// After clearing, UltimaSesion, Siguiente and Celda are all 0, which are also valid values for a
// real session 0. Only Linea, set to SIN_VALOR, tells that the record is empty.
TEST_F(ModeloTest, BorraSesionesLeavesSessionZeroRecognisableByItsLine) {
  SesionesHorario[0].Celda = 17;
  UltimaSesion = 40;
  SesionCelda = SesionPanel = TextoLibreCelda = TextoLibrePanel = 3;
  TextosLibres[2].Celda = 9;
  BorraSesiones(0);
  EXPECT_EQ(UltimaSesion, 0);
  const Sesion& s = SesionesHorario[0];
  EXPECT_EQ(s.Linea, SIN_VALOR);
  EXPECT_EQ(s.AulaReasig, SIN_VALOR);
  EXPECT_EQ(s.Siguiente, 0);
  EXPECT_EQ(s.Celda, 0);
  EXPECT_EQ(s.Fila, 255);
  EXPECT_EQ(s.NumPiezas, 1);
  EXPECT_EQ(s.IdPieza, SIN_VALOR);
  // Each of the four must have gone from 3 to -1; the sum checks them together.
  EXPECT_EQ(SesionCelda + SesionPanel + TextoLibreCelda + TextoLibrePanel, -4);
  EXPECT_EQ(TextosLibres[2].Celda, 9) << "flag 0 keeps the free texts";
  BorraSesiones(1);
  EXPECT_EQ(TextosLibres[2].Celda, -1);
  EXPECT_EQ(TextosLibres[2].Prof, SIN_VALOR);
}

// No count is set here: the bound is the reserved capacity, so the last record is reachable
// whether or not it is in use.
TEST_F(ModeloTest, AccessorsStopAtTheirCapacities) {
  EXPECT_EQ(PunteroLinea(CapLineas - 1), &Lineas[CapLineas - 1]);
  EXPECT_EQ(PunteroLinea(CapLineas), nullptr);
  EXPECT_EQ(PunteroSesion(CapSesiones - 1), &SesionesHorario[CapSesiones - 1]);
  EXPECT_EQ(PunteroSesion(CapSesiones), nullptr);
  EXPECT_EQ(PunteroTextoLibre(CapTextosLibres - 1), &TextosLibres[CapTextosLibres - 1]);
  EXPECT_EQ(PunteroTextoLibre(CapTextosLibres), nullptr);
  EXPECT_EQ(PunteroInfoSesAsig(0), nullptr) << "the line information is not built yet";
  // The array is longer than CapLineas by EXTRA_REGISTROS, yet the accessor must still refuse
  // index CapLineas.
  InfoLineas = new InfoSesAsig[CapLineas + EXTRA_REGISTROS]();
  EXPECT_EQ(PunteroInfoSesAsig(CapLineas - 1), &InfoLineas[CapLineas - 1]);
  EXPECT_EQ(PunteroInfoSesAsig(CapLineas), nullptr);
}

TEST_F(ModeloTest, ConnectionCellsIncludeTheBlockRowOnly) {
  EXPECT_EQ(PunteroCeldaConexion(4, 0, 0), nullptr) << "no matrix yet";
  Conexion& c = Conexiones[4];
  c.Filas = 2;
  c.Columnas = 3;
  c.Matriz = new CeldaConexion[(c.Filas + 1) * c.Columnas]();
  // Cells lie row by row, at row * Columnas + column. With 2 rows and 3 columns the matrix holds 9
  // cells: (2,0) is 2 * 3 + 0 = 6, in the extra row, and (1,2) is 1 * 3 + 2 = 5. Row 3 and column
  // 3 are the first ones outside.
  EXPECT_EQ(PunteroCeldaConexion(4, 2, 0), &c.Matriz[6]);
  EXPECT_EQ(PunteroCeldaConexion(4, 1, 2), &c.Matriz[5]);
  EXPECT_EQ(PunteroCeldaConexion(4, 3, 0), nullptr);
  EXPECT_EQ(PunteroCeldaConexion(4, 0, 3), nullptr);
}

TEST_F(ModeloTest, PaletteCyclesEveryTwentyThree) {
  const struct {
    int i;
    int32_t color;
  } casos[] = {{0, 0xFF2020},  {23, 0xFF2020}, {4, 0x00FF00},  {11, 0x8080FF},
               {15, 0xFFFFC0}, {22, 0xFF80FF}, {45, 0xFF80FF}, {46, 0xFF2020}};
  // The index is taken modulo 23: 45 gives 22 and 46 gives 0, so those cases repeat earlier
  // colours.
  for (const auto& caso : casos) {
    EXPECT_EQ(ColorConexion(caso.i), caso.color) << caso.i;
  }
  EXPECT_EQ(PaletaColores[19], 0xC0FFFF);
}

TEST_F(ModeloTest, NotesReadTheFirstAndDropLaterDuplicates) {
  NumProfes = 3;
  Profes[1].ID = 1;
  NotasEntidad[0] = NotaEntidad{'P', 1, "primera"};
  NotasEntidad[2] = NotaEntidad{'P', 1, "segunda"};
  NotasEntidad[1] = NotaEntidad{'G', 1, "de un grupo"};
  // The array passed selects the class of the note, here 'P' for Profes. Reading also changes the
  // table: the later record with the same class and entity is freed.
  EXPECT_EQ(LeeNota(Profes, 1), 1);
  EXPECT_STREQ(NotaActual, "primera");
  EXPECT_EQ(NotasEntidad[2].Entidad, SIN_VALOR);
  EXPECT_EQ(NotasEntidad[1].Entidad, 1) << "a group's note is another entity's";

  std::memset(NotaActual, 0, TAM_NOTA);
  GuardaNota(Profes, 1);
  EXPECT_STREQ(NotasEntidad[0].Texto, "primera") << "an empty note changes nothing";

  Profes[2].ID = 2;
  std::strcpy(NotaActual, "nueva");
  // Records 0 and 1 are taken, and record 2 was freed by the first LeeNota, so the new note lands
  // there.
  GuardaNota(Profes, 2);
  EXPECT_EQ(NotasEntidad[2].Entidad, 2) << "takes the first free record";
  EXPECT_EQ(NotasEntidad[2].Clase, 'P');
  EXPECT_EQ(LeeNota(Profes, 2), 1);
  EXPECT_STREQ(NotaActual, "nueva");
  // A search that finds nothing must also empty NotaActual, which still held "nueva"; otherwise
  // the caller would show another entity's note.
  EXPECT_EQ(LeeNota(Aulas, 2), 0);
  EXPECT_EQ(NotaActual[0], 0);
}

TEST_F(ModeloTest, GroupNameAreaKeepsItsFieldsInOrder) {
  HorarioEntidad& g = Grupos[0];
  // Compared as void pointers, so that the addresses are checked and not the text.
  EXPECT_EQ(static_cast<const void*>(g.TURNO), static_cast<const void*>(g.NOMBRE));
  // The offsets leave 2 characters for TURNO, 6 for NIVEL, 4 for CURSO and 2 for GRUPO. Changing
  // one width moves every field after it.
  EXPECT_EQ(g.NIVEL - g.NOMBRE, 2);
  EXPECT_EQ(g.CURSO - g.NOMBRE, 8);
  EXPECT_EQ(g.GRUPO - g.NOMBRE, 12);
  EXPECT_EQ(g.TUTOR - g.NOMBRE, 14);
  EXPECT_EQ(sizeof g.DESCRIP, 81u);
}

TEST(ModeloSinMemoriaTest, LifecycleToleratesArraysNeverAllocated) {
  // The first call drops whatever an earlier test left; the second runs with nothing to release.
  LiberaMemoria();
  LiberaMemoria();
  InicializaDatos();
  BorraSesiones(1);
  EXPECT_EQ(PunteroLinea(0), nullptr);
  EXPECT_EQ(PunteroSesion(0), nullptr);
  EXPECT_EQ(PunteroCeldaConexion(1, 0, 0), nullptr);
  EXPECT_EQ(LeeNota(Profes, 0), 0);
}

TEST_F(ModeloTest, StartShapeHasOneSegmentSpanningTheDay) {
  EXPECT_EQ(NumTramos, 1);
  EXPECT_EQ(InicioTramo[0], 0);
  // Boundaries are in half hours: 6 hours give 12. The -1 after it marks the end of the list.
  EXPECT_EQ(InicioTramo[1], 12);
  EXPECT_EQ(InicioTramo[2], -1);
}

TEST_F(ModeloTest, NotesOfEntitiesOutsideTheArrayAreRefused) {
  // The note is not empty, so the index alone can be the reason for refusing it. CapProfes is one
  // past the last record and -1 is before the first.
  std::strcpy(NotaActual, "nota");
  GuardaNota(Profes, CapProfes);
  GuardaNota(Profes, -1);
  NumProfes = 1;
  EXPECT_EQ(NotasEntidad[0].Entidad, SIN_VALOR);
  EXPECT_EQ(LeeNota(Profes, CapProfes), 0);
}

}  // namespace
}  // namespace zel
