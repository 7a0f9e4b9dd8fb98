/*
 * Checks what the cell printer writes into the labels and shapes of a band, without laying out a
 * page. A test builds a small school, places session rings in half-hour cells, chooses a layout
 * and reads back the texts, colours and enabled flags. The data goes from the model tables to a
 * snapshot of one day and from there into the cell lines. The tables are global, so placements and
 * table changes have to come before the snapshot that should show them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/Anillos.h"
#include "model/TextosLibres.h"
#include "printing/CeldaImpresa.h"
#include "solutions/Colores.h"
#include "solutions/VistaHorario.h"
#include "tests/support/ConstructorEscuela.h"

using namespace zel;

namespace {

// Three groups, three teachers, rooms A1 (three uses at once) and A2, and a
// line of MAT for each group with its own teacher in A1.
struct Escuela : ConstructorEscuela {
  // The numbers the builder returns, used afterwards as table indices, for instance p1 in Profes,
  // a1 in Aulas and mat in NomAsignaturas.
  int mat, g1a, g1b, g1c, p1, p2, p3, a1, a2, l1, l2, l3;
  Escuela(int dias = 5, int horas = 6, bool medias = false)
      : ConstructorEscuela(dias, horas, medias) {
    // The first-run settings bring their own week: keep the school's.
    const int32_t numDias = NumDias, numHoras = NumHoras, mediasHoras = MediasHoras;
    ConfiguracionPorDefecto();
    NumDias = numDias;
    NumHoras = numHoras;
    MediasHoras = mediasHoras;
    mat = asignatura("MAT");
    g1a = grupo("1A");
    g1b = grupo("1B");
    g1c = grupo("1C");
    p1 = profesor("P1");
    p2 = profesor("P2");
    p3 = profesor("P3");
    a1 = aula("A1");
    // The '3' in each grid cell is what gives this room its three simultaneous uses; the test that
    // puts all three lines in one cell relies on it.
    llena(Aulas[a1].Cuadricula, '3');
    a2 = aula("A2");
    // The total of 3 is split into three sessions of length one, so a test can place one session
    // of a line and leave the others unplaced.
    l1 = linea("MAT", "1A", "P1", "A1", "3", "111");
    l2 = linea("MAT", "1B", "P2", "A1", "3", "111");
    l3 = linea("MAT", "1C", "P3", "A1", "3", "111");
  }
};

// The cell lines of one printed cell on a band: a label per used item slot,
// the background label and the shape, all switched off.
struct Celda {
  report::Band banda;
  std::vector<LineaImpresa> lineas;
  InstantaneaDia instantanea{};
  CeldaImpresa c;

  Celda(const ConfCelda& conf, int vista, int entidad, int numLineas) {
    lineas.resize(numLineas);
    for (LineaImpresa& l : lineas) {
      l.Forma = &banda.addShape(0, 0, 90, 20);
      // Shapes and labels start switched off, so one found enabled after filling was switched on
      // by the code under test.
      l.Forma->enabled = false;
      l.Fondo = &banda.addLabel("", 0, 0, 90, 20);
      l.Fondo->enabled = false;
      for (int j = 0; j < ELEMENTOS_CELDA; ++j) {
        l.Elementos[j] = &banda.addLabel("", 0, 0, 40, 20);
        l.Elementos[j]->enabled = false;
      }
    }
    // The cell keeps the addresses of this object's band and snapshot and of the caller's layout.
    // The layout must therefore outlive the object, and a copy of the object would still point
    // into the original.
    c.Banda = &banda;
    c.Conf = &conf;
    c.Vista = vista;
    c.Entidad = entidad;
    c.Lineas = lineas;
    c.Instantanea = &instantanea;
  }
  int Llenar(int dia, int media, int desde, int hasta) {
    TomarInstantaneaDia(instantanea, EntidadesDeVista(c.Vista), c.Entidad, dia);
    return LlenarParteCelda(c, dia, media, desde, hasta);
  }
  // The texts of line k's switched-on item labels, in slot order.
  std::vector<std::string> Textos(int k) const {
    // Labels that are off or empty are skipped, so a position in the result is not a slot number.
    std::vector<std::string> t;
    for (report::Item* i : lineas[k].Elementos)
      if (i->enabled && !i->text.empty()) t.push_back(i->text);
    return t;
  }
};

using V = std::vector<std::string>;

// Holds the school by pointer so that a test can call Crear again for a week of another size.
struct CeldaImpresaTest : ::testing::Test {
  std::unique_ptr<Escuela> e;
  ConfCelda conf{};
  void SetUp() override { Crear(); }
  void Crear(int dias = 5, int horas = 6, bool medias = false) {
    e = std::make_unique<Escuela>(dias, horas, medias);
  }
  // The layout of a view kind with a third item, so that the group shows.
  void Conf(VistaConf kind) {
    // Works on a copy, so a test can change codes and flags without touching the shared layouts.
    // It needs the school to exist already, because the school's constructor fills ConfCeldas.
    conf = ConfCeldas[kind];
    std::strcpy(conf.CodigosElemento[0], "As4");
    std::strcpy(conf.CodigosElemento[1], "Pr4");
    std::strcpy(conf.CodigosElemento[2], "Gr");
  }
};

// Three rings share cell 2 of the room but the cell has only two lines, so the result is 2: it
// counts what was written, not what was found.
TEST_F(CeldaImpresaTest, SimultaneousSessionsFillTheLinesInRingOrderLayerByLayer) {
  e->claves();
  for (int l : {e->l1, e->l2, e->l3}) ASSERT_EQ(PonAnillo(e->anillo(l, 1), 2), 1);
  Conf(VistaAula);
  Celda celda(conf, 3, e->a1, 2);
  EXPECT_EQ(celda.Llenar(0, 2, 0, 2), 2);
  EXPECT_EQ(celda.Textos(0), (V{"MAT", "P1", "1A"}));
  EXPECT_EQ(celda.Textos(1), (V{"MAT", "P2", "1B"})) << "the third is not printed";
  EXPECT_TRUE(celda.lineas[1].Forma->enabled);
}

TEST_F(CeldaImpresaTest, AConnectionRingWritesOnlyThePrintedGroupsMemberAndKeepsWalking) {
  e->conecta(e->l1, 5, "1");
  e->conecta(e->l2, 5, "1");
  e->conecta(e->l3, 5, "1");
  e->claves();
  const int anillo = e->anilloDeLineas({e->l1, e->l2, e->l3});
  ASSERT_EQ(PonAnillo(anillo, 4), 1);
  Conf(VistaGrupo);
  Celda b(conf, 2, e->g1b, 2);
  EXPECT_EQ(b.Llenar(0, 4, 0, 2), 1) << "the 1A member before it is another group's";
  EXPECT_EQ(b.Textos(0), (V{"MAT", "P2", "1B"}));
  EXPECT_FALSE(b.lineas[1].Forma->enabled) << "another group's member takes no line";
  Celda c(conf, 2, e->g1c, 2);
  EXPECT_EQ(c.Llenar(0, 4, 0, 2), 1);
  EXPECT_EQ(c.Textos(0), (V{"MAT", "P3", "1C"}));
}

TEST_F(CeldaImpresaTest, AFreeTextTakesTheLinesAfterTheSessionsInBlack) {
  e->claves();
  ASSERT_EQ(PonAnillo(e->anillo(e->l1, 1), 4), 1);
  const int t = NuevoTextoLibre();
  TextosLibres[t].Celda = 4;
  TextosLibres[t].Prof = e->p1;
  std::strcpy(TextosLibres[t].Renglones[0], "Reunion");
  std::strcpy(TextosLibres[t].Renglones[1], "Sala 2");
  Conf(VistaProf);
  Celda celda(conf, 1, e->p1, 3);
  // Preset to red so that the black found below must have been set by the filling.
  celda.lineas[2].Fondo->color = Qt::red;
  EXPECT_EQ(celda.Llenar(0, 4, 0, 3), 1);
  EXPECT_EQ(celda.Textos(0), (V{"MAT", "P1", "1A"}));
  EXPECT_FALSE(celda.lineas[0].Fondo->enabled);
  EXPECT_EQ(celda.lineas[1].Fondo->text, "Reunion");
  EXPECT_EQ(celda.lineas[2].Fondo->text, "Sala 2");
  EXPECT_TRUE(celda.lineas[2].Fondo->enabled);
  EXPECT_EQ(celda.lineas[2].Fondo->color, ColorNegro());
  EXPECT_EQ(celda.banda.items().back().get(), celda.lineas[2].Fondo) << "brought to the front";

  // A free text alone: no empty mark, its lines from line 0.
  Celda otra(conf, 1, e->p1, 3);
  TextosLibres[t].Celda = 6;
  EXPECT_EQ(otra.Llenar(0, 6, 0, 3), 0);
  EXPECT_EQ(otra.lineas[0].Fondo->text, "Reunion");
  EXPECT_FALSE(otra.lineas[0].Forma->enabled);
}

TEST_F(CeldaImpresaTest, AnEmptyCellShowsTheAvailabilityMarkOnItsFirstLine) {
  e->claves();
  Conf(VistaProf);
  std::strcpy(conf.CodigosElemento[3], "pREF");
  // One character per half hour: position 2 is a dot and position 10 the star, the two rows
  // printed below.
  e->cuadricula(Profes[e->p1], 0, "..........*");
  Celda celda(conf, 1, e->p1, 2);
  EXPECT_EQ(celda.Llenar(0, 2, 0, 2), 0);
  EXPECT_EQ(celda.Textos(0), (V{"."}));
  EXPECT_TRUE(celda.lineas[0].Forma->enabled);
  EXPECT_EQ(celda.lineas[0].Forma->fill, report::FillStyle::Solid);
  EXPECT_EQ(celda.Textos(1), V{});
  Celda marcada(conf, 1, e->p1, 2);
  marcada.Llenar(0, 10, 0, 2);
  EXPECT_EQ(marcada.Textos(0), (V{"*"}));
}

TEST_F(CeldaImpresaTest, ColoursFollowTheThreeModes) {
  e->claves();
  NomAsignaturas[e->mat].COLORFONDO = 0x0000FF;  // red
  NomAsignaturas[e->mat].COLORFUENT = 0xFF0000;  // blue
  ASSERT_EQ(PonAnillo(e->anillo(e->l1, 1), 0), 1);
  struct Caso {
    const char* nombre;
    uint8_t enColor, borrador;
    int estilo;
    report::FillStyle relleno;
    QColor fondo, tinta;
  };
  // The draft case has colour switched on as well, which shows that the draft flag wins over it.
  const Caso casos[] = {
      {"colour, clear brush", 1, 0, 1, report::FillStyle::Clear, QColor(255, 0, 0),
       QColor(0, 0, 255)},
      {"colour, cross", 1, 0, 6, report::FillStyle::Cross, QColor(255, 0, 0), QColor(0, 0, 255)},
      {"black and white", 0, 0, 0, report::FillStyle::Solid, ColorBlanco(), ColorNegro()},
      {"draft", 1, 1, 0, report::FillStyle::Solid, ColorBlanco(), ColorNegro()},
  };
  for (const Caso& k : casos) {
    // Reloading the layout on each turn drops the flags set by the case before.
    Conf(VistaProf);
    conf.EnColor = k.enColor;
    conf.Borrador = k.borrador;
    NomAsignaturas[e->mat].ESTILOFOND = k.estilo;
    Celda celda(conf, 1, e->p1, 2);
    ASSERT_EQ(celda.Llenar(0, 0, 0, 2), 1) << k.nombre;
    EXPECT_EQ(celda.lineas[0].Forma->fill, k.relleno) << k.nombre;
    EXPECT_EQ(celda.lineas[0].Forma->fillColor, k.fondo) << k.nombre;
    EXPECT_EQ(celda.lineas[0].Elementos[0]->color, k.tinta) << k.nombre;
  }
}

TEST_F(CeldaImpresaTest, PrintRulesOfTimeItemsDifferBetweenTheTwoReports) {
  Crear(5, 6, true);
  e->claves();
  const int s = e->anillo(e->l1, 1);  // one half hour
  ASSERT_EQ(PonAnillo(s, 1), 1);      // hour 1, second half
  Conf(VistaProfes);
  std::strcpy(conf.CodigosElemento[0], "Hora");
  std::strcpy(conf.CodigosElemento[1], "Dura");
  std::strcpy(conf.CodigosElemento[2], "HorD");
  std::strcpy(conf.CodigosElemento[3], "Pref");
  // Row 2 follows the session's row 1. The report of all timetables adds both rows, 30 + 25 = 55
  // minutes, while the single timetable counts row 1 alone and gives 30.
  std::strcpy(TablaHoras[2].Duracion, "25");
  const std::vector<int> lista{e->p2, e->p1};

  // All timetables: the first part (lines 0, 1) is empty, the session is
  // written from line 2 with the second half's start time and the minutes
  // of its half hour and the next.
  Celda todos(conf, 4, e->p1, 4);
  todos.c.Lista = lista;
  // Position 1 of the list is p1, the teacher whose day is in the snapshot.
  todos.c.FilaLista = 1;
  todos.c.LineasMitad1 = 2;
  TomarInstantaneaDia(todos.instantanea, Profes, e->p1, 0);
  EXPECT_EQ(LlenarParteCelda(todos.c, 0, 0, 0, 2), 0);
  EXPECT_EQ(todos.Textos(0), (V{"."}));
  EXPECT_EQ(LlenarParteCelda(todos.c, 0, 1, 2, 4), 1);
  EXPECT_EQ(todos.Textos(2), (V{"01:30", "[55m]", "."})) << "HorD prints nothing";
  EXPECT_EQ(todos.Textos(3), V{});

  // Single timetable: the row of the half hour, every rule as on screen.
  Celda uno(conf, 1, e->p1, 2);
  uno.Llenar(0, 1, 0, 2);
  EXPECT_EQ(uno.Textos(0), (V{"01:30", "[30m]", "1-1\xBD", "."}));
}

// Twenty hours in halves make rows 0 to 39 and the session sits in 39. There is no row 40 to add,
// so the duration is the session's own 30 minutes.
TEST_F(CeldaImpresaTest, DurationOfTheLastHalfHourOfALongDayReadsNoRowPastTheDay) {
  Crear(1, 20, true);
  e->claves();
  ASSERT_EQ(PonAnillo(e->anillo(e->l1, 1), 39), 1);
  Conf(VistaProfes);
  std::strcpy(conf.CodigosElemento[0], "Dura");
  const std::vector<int> lista{e->p1};
  Celda celda(conf, 4, e->p1, 2);
  celda.c.Lista = lista;
  celda.c.LineasMitad1 = 1;
  TomarInstantaneaDia(celda.instantanea, Profes, e->p1, 0);
  EXPECT_EQ(LlenarParteCelda(celda.c, 0, 39, 1, 2), 1);
  EXPECT_EQ(celda.Textos(1), (V{"[30m]", "P1", "1A"}));
}

TEST_F(CeldaImpresaTest, AccumulatedGroupsTakeOneLinePerRing) {
  e->claves();
  ASSERT_EQ(PonAnillo(e->anillo(e->l1, 1), 0), 1);
  Conf(VistaProf);
  conf.AcumularGrupos = 1;
  Celda celda(conf, 1, e->p1, 2);
  celda.Llenar(0, 0, 0, 2);
  // The two calls differ only in the fourth argument: 1 already reports the end of the ring, while
  // 0 writes its one line.
  EXPECT_EQ(DibujarCeldaSesion(celda.c, celda.instantanea[0][0], 0, 1, 0), CELDA_FIN);
  EXPECT_EQ(DibujarCeldaSesion(celda.c, celda.instantanea[0][0], 0, 0, 0), CELDA_ESCRITA);
  // The ring comes from p1's snapshot but the cell is p2's, so it is reported as another's and no
  // text is written.
  Celda ajena(conf, 1, e->p2, 2);
  EXPECT_EQ(DibujarCeldaSesion(ajena.c, celda.instantanea[0][0], 0, 0, 0), CELDA_AJENA);
  EXPECT_EQ(ajena.Textos(0), V{});
}

}  // namespace
