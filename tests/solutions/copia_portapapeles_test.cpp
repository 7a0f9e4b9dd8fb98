/*
 * Checks the text that timetables become on the clipboard: TABs between cells, a line feed after
 * each row, and marks or headers as the options ask. Conf and EjemploProfesor prepare the layout
 * and the placed sessions; Filas and Celdas cut the result back into rows and columns. The tests
 * go from whole texts to single cells of ComponerTextoCeldaPortapapeles, with its return codes,
 * and end with the timetables that SeleccionarHorarios picks. Where a test adds lines of its own,
 * claves() runs after them and before their sessions are placed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/Textos.h"
#include "model/Traduccion.h"
#include "solutions/CopiaPortapapeles.h"
#include "storage/Configuracion.h"
#include "tests/solutions/EscuelaVistas.h"

namespace zel::prueba {
namespace {

// A layout of `lineas` lines per cell, hours 1 to `hasta`, with the given
// item codes.
ConfCelda Conf(int lineas, int hasta, std::initializer_list<const char*> codigos) {
  // Group and room tests start from the teacher layout too; fields not set below keep its values.
  ConfCelda conf = ConfCeldas[VistaProf];
  conf.NumLineasCelda = lineas;
  conf.HoraDesde = 1;
  conf.HoraHasta = hasta;
  conf.AcumularGrupos = 0;
  // Blank all the slots first, or those past the given codes would still show the teacher layout's
  // items.
  for (auto& c : conf.CodigosElemento) std::strcpy(c, ".");
  int j = 0;
  for (const char* c : codigos) std::strcpy(conf.CodigosElemento[j++], c);
  return conf;
}

// Index of the first half hour of an hour (from 1) on a day (from 0). With six hours a day, hour 2
// of day 1 is 1 * 12 + 2 = 14. NumHoras is read at the call, so the school must exist by then.
int Celda(int dia, int hora) { return dia * 2 * NumHoras + 2 * (hora - 1); }

// Splits at the line feeds and drops them: "a\nb\n" gives "a" and "b". Text after the last line
// feed is not returned but fails the expectation below.
std::vector<std::string> Filas(const std::string& texto) {
  std::vector<std::string> filas;
  size_t inicio = 0;
  for (size_t lf; (lf = texto.find('\n', inicio)) != std::string::npos; inicio = lf + 1)
    filas.push_back(texto.substr(inicio, lf - inicio));
  EXPECT_EQ(inicio, texto.size()) << "every row ends with a line feed";
  return filas;
}

// Empty cells count too: "a\t\tb" has two TABs and so three cells.
size_t Celdas(const std::string& fila) { return std::count(fila.begin(), fila.end(), '\t') + 1; }

// Teacher ana with MAT on Monday hour 1, FIS on Tuesday hour 2 and a free text on Wednesday hour
// 1, in a layout of one line and two hours.
struct EjemploProfesor : EscuelaVistas {
  ConfCelda conf = Conf(1, 2, {"As4", "Gr"});
  EjemploProfesor() {
    asignatura("FIS");
    grupo("2B", "2", "ESO", "B");
    const int fis = linea("FIS", "2B", "AR", "A2", "1", "1");
    claves();
    sesion(lin, Celda(0, 1));
    sesion(fis, Celda(1, 2));
    TextoLibre& t = TextosLibres[0];
    t.Celda = static_cast<int16_t>(Celda(2, 1));
    t.Prof = ana;
    // With no group or room set, the text belongs to ana's timetable alone.
    t.Grupo = t.Aula = SIN_VALOR;
    std::strcpy(t.Renglones[0], "Reuni\xF3n");
    NumTextosLibres = 1;
  }
  // The view points at the conf of this object, so it must not outlive it.
  VistaCopia Vista() const { return {1, Profes, ana, &conf}; }
};

TEST(CopiaPortapapeles, TheWorkedExampleByteForByte) {
  EjemploProfesor e;
  // Items are padded to their widths and joined by a space: "MAT" to four, a space, "1A" to four,
  // nine characters in all. The free text is not padded. The mark rows have five cells like the
  // hour rows, and a row of empty cells closes the timetable.
  const std::string texto = TextoHorariosPortapapeles(e.Vista(), {e.ana}, OpcionesCopia{});
  EXPECT_EQ(texto,
            "QINICIO\t\t\t\t\n"
            "MAT  1A  \t\tReuni\xF3n\t\t\n"
            "\tFIS  2B  \t\t\t\n"
            "QFIN\t\t\t\t\n"
            "\t\t\t\t\n");
  // Hour headers without marks: every hour row starts with its label.
  OpcionesCopia opciones;
  opciones.marcas = false;
  opciones.horas = true;
  opciones.dias = true;
  const std::vector<std::string> filas =
      Filas(TextoHorariosPortapapeles(e.Vista(), {e.ana}, opciones));
  // The day header, hours 1 and 2, and the closing row.
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_EQ(filas[0], "\t" + NombreDia(0) + "\t" + NombreDia(1) + "\t" + NombreDia(2) + "\t" +
                          NombreDia(3) + "\t" + NombreDia(4));
  for (int k : {1, 2}) {
    EXPECT_EQ(Celdas(filas[k]), 6u) << k;
    // TablaHoras goes by half hours, so the label of hour k is at 2 * (k - 1): entry 0 for hour 1,
    // entry 2 for hour 2.
    EXPECT_EQ(filas[k].substr(0, filas[k].find('\t')),
              std::string(Campo(TablaHoras[2 * (k - 1)].Etiqueta)));
  }
}

TEST(CopiaPortapapeles, AllTimetablesHaveTheHeadersOnceAndOneRowEach) {
  EscuelaVistas e;
  std::strcpy(NombresDias[0], "LUNES");
  const ConfCelda conf = Conf(1, 6, {"As4"});
  e.sesion(e.lin, Celda(0, 1));
  OpcionesCopia opciones;
  opciones.dias = opciones.horas = true;
  const std::vector<std::string> filas =
      Filas(TextoTodosPortapapeles({5, Grupos, e.g1a, &conf}, {e.g1a, e.g1b}, opciones));
  ASSERT_EQ(filas.size(), 4u);
  // Six TABs follow the day's name, one for its own cell and five for the empty ones of its other
  // hours, and then the next day begins.
  EXPECT_EQ(filas[0].substr(0, 13), "\tLUNES\t\t\t\t\t\tM");
  EXPECT_EQ(Celdas(filas[0]), 1u + 5 * 6 - 1 + 1);  // a TAB, five days of six, the last TAB a LF
  EXPECT_EQ(Celdas(filas[1]), 31u);
  // One TAB follows the name and one each of the 30 cells, 31 in all. These rows therefore end in
  // a TAB, while the header rows do not.
  EXPECT_EQ(filas[2], "1A\tMAT " + std::string(30, '\t'));  // "As4" is four wide
  EXPECT_EQ(filas[3], "1B" + std::string(31, '\t'));
}

TEST(CopiaPortapapeles, HalfHoursSplitTheLinesOfACellBetweenTheHalves) {
  EscuelaVistas e(5, 6, true);
  const ConfCelda conf = Conf(3, 1, {"As4"});
  e.sesion(e.lin, Celda(0, 1) + 1);  // Monday, second half of hour 1
  OpcionesCopia opciones;
  opciones.marcas = false;
  const std::vector<std::string> filas =
      Filas(TextoHorariosPortapapeles({1, Profes, e.ana, &conf}, {e.ana}, opciones));
  ASSERT_EQ(filas.size(), 4u);  // two first-half rows, one second-half row, the closing row
  // The session starts in the second half, so the two rows of the first half stay empty.
  EXPECT_EQ(filas[0], "\t\t\t\t");
  EXPECT_EQ(filas[1], "\t\t\t\t");
  EXPECT_EQ(filas[2], "MAT \t\t\t\t");
}

TEST(CopiaPortapapeles, ARoomWritesItsParallelSessionsOnePerRow) {
  EscuelaVistas e;
  std::memset(Aulas[e.a1].Cuadricula, '2', CELDAS_SEMANA);  // two uses at once
  e.asignatura("FIS");
  const int fis = e.linea("FIS", "1B", "LU", "A1", "1", "1");
  e.claves();
  e.sesion(e.lin, Celda(0, 1));
  e.sesion(fis, Celda(0, 1));
  const ConfCelda conf = Conf(2, 1, {"As4", "Gr"});
  const VistaCopia vista{3, Aulas, e.a1, &conf};
  std::string celda;
  // The three calls pass the same session, the one in Ocupacion[0]. The first number after the two
  // separator characters picks the parallel use: 0 gives MAT, 1 gives FIS, and 2 finds none left.
  ASSERT_EQ(ComponerTextoCeldaPortapapeles(vista, e.a1, Aulas[e.a1].Ocupacion[0], celda, '\t', ' ',
                                           0, 1, 0, 0),
            CELDA_COPIADA);
  EXPECT_EQ(celda, "MAT  1A  \t");
  ASSERT_EQ(ComponerTextoCeldaPortapapeles(vista, e.a1, Aulas[e.a1].Ocupacion[0], celda, '\t', ' ',
                                           1, 1, 0, 0),
            CELDA_COPIADA);
  EXPECT_EQ(celda, "FIS  1B  \t");
  EXPECT_EQ(ComponerTextoCeldaPortapapeles(vista, e.a1, Aulas[e.a1].Ocupacion[0], celda, '\t', ' ',
                                           2, 1, 0, 0),
            CELDA_SIN_SESION);
  // A cell without a session gives CELDA_SIN_FILA even for row 0, a different code from running
  // out of parallel sessions.
  EXPECT_EQ(ComponerTextoCeldaPortapapeles(vista, e.a1, -1, celda, '\t', ' ', 0, 1, 0, 0),
            CELDA_SIN_FILA);
}

TEST(CopiaPortapapeles, DurationAndAccumulatedGroupsAreWrittenAtTheirWidths) {
  EscuelaVistas e;
  ConfCelda conf = Conf(2, 2, {"Dura", "Gru"});
  conf.AcumularGrupos = 1;
  e.sesion(e.lin, Celda(0, 1));
  const VistaCopia vista{1, Profes, e.ana, &conf};
  std::string celda;
  const int s = Profes[e.ana].Ocupacion[0];
  ASSERT_EQ(ComponerTextoCeldaPortapapeles(vista, e.ana, s, celda, '\t', ' ', 0, 1, 0, 0),
            CELDA_COPIADA);
  EXPECT_EQ(celda, "[60m]  A         \t");
  // The layout has two lines, but with accumulated groups the second one yields no row here.
  EXPECT_EQ(ComponerTextoCeldaPortapapeles(vista, e.ana, s, celda, '\t', ' ', 1, 1, 0, 0),
            CELDA_SIN_FILA);
}

TEST(CopiaPortapapeles, TheSelectionFollowsTheTableOrderAndTheOptions) {
  EscuelaVistas e;
  const int a = e.grupo("A"), b = e.grupo("B");
  const int g2a = e.grupo("2A");
  // Table order: 2A, A, a row naming nothing, 1B, B, 1A.
  const std::vector<int> ids = {g2a, a, INDETERMINADO, e.g1b, b, e.g1a};
  const ConfCelda conf = Conf(1, 6, {"As4"});
  const VistaCopia vista{2, Grupos, e.g1a, &conf};
  struct Caso {
    const char* desde;
    const char* hasta;
    const char* lista;
    bool actual;
    std::vector<int> esperados;
  };
  // Positions count from 1 and skip the row naming nothing, so 2 to 3 gives A and 1B. A bound that
  // is not a number cancels the range. List names are trimmed, must match whole and are
  // case-sensitive. The last case shows that the filters add up: the current 1A is fifth, outside
  // 1 to 4, so nothing is left.
  const Caso casos[] = {
      {"", "", "", false, {g2a, a, e.g1b, b, e.g1a}},
      {"2", "3", "", false, {a, e.g1b}},
      {"2", "", "", false, {g2a, a, e.g1b, b, e.g1a}},  // half a range is none
      {"x", "3", "", false, {g2a, a, e.g1b, b, e.g1a}},
      {"", "", "A, B", false, {a, b}},
      {"", "", "A,b", false, {a}},
      {"", "", "", true, {e.g1a}},
      {"1", "4", "", true, {}},
  };
  for (const Caso& caso : casos) {
    OpcionesCopia opciones;
    opciones.desde = caso.desde;
    opciones.hasta = caso.hasta;
    opciones.abreviaturas = caso.lista;
    opciones.soloActual = caso.actual;
    EXPECT_EQ(SeleccionarHorarios(vista, ids, opciones), caso.esperados)
        << caso.desde << "-" << caso.hasta << " [" << caso.lista << "] " << caso.actual;
  }
  // Teachers by department, ignoring case.
  std::strcpy(Profes[e.ana].DEPART, "Ciencias");
  OpcionesCopia opciones;
  opciones.departamento = "CIENCIAS";
  EXPECT_EQ(SeleccionarHorarios({1, Profes, e.ana, &conf}, {e.luis, e.ana}, opciones),
            std::vector<int>{e.ana});
  // No current timetable: nothing.
  EXPECT_TRUE(SeleccionarHorarios({2, Grupos, -1, &conf}, ids, OpcionesCopia{}).empty());
}

}  // namespace
}  // namespace zel::prueba
