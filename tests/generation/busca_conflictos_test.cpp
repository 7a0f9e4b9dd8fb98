// The conflict search's prepared state: the listed rings kept with their
// numbers, the day's segments kept with the cuts, and the twin test's
// shortcut for rings of one member. Each answers as the plain walk does.

#include <algorithm>
#include <string>
#include <vector>

#include "generation/CabeSesion.h"
#include "generation/ListaDesplazadas.h"
#include "generation/RepresentanteNumerado.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"
#include "model/MiembrosAsignatura.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

class BuscaConflictosPrueba : public MotorPrueba {
 protected:
  int Linea(const char* asig, const char* grupo, const char* profe) {
    return e.linea({.asig = asig, .grup = grupo, .prof = profe, .nhoras = "1", .sesi = "1"});
  }

  int Conflictos(int s, int celda) {
    Vacia(lista);
    return BuscarConflictos(s, celda, lista, parametrosMotor, 0);
  }

  static void Vacia(int* l) {
    for (int k = 0; k < TAM_LISTA_DESPLAZADAS; ++k) l[k] = -1;
  }

  int lista[TAM_LISTA_DESPLAZADAS];
};

// A fixed walk of additions over rings of one and of three members (any
// member of a ring may be met), past the point where rings listed beyond the
// first MAX_DESPLAZADAS entries are listed again and until the list is full:
// the kept list gives every answer and every entry AnadirDesplazada gives on
// a bare list, with the ring numbering in force and without it.
TEST_F(BuscaConflictosPrueba, TheNumberedListAnswersAsTheBareListAtEveryAddition) {
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  const int l = Linea("MAT", "1A", "");
  e.resuelveLineas();
  std::vector<int> sesiones;
  for (int k = 0; k < 9; ++k) sesiones.push_back(e.anillo(l, 1));
  for (int k = 0; k < 5; ++k) {
    const int a = e.anillo(l, 3);  // three members: a, a + 1, a + 2
    for (int i = 0; i < 3; ++i) sesiones.push_back(a + i);
  }
  for (const bool numerados : {true, false}) {
    if (numerados)
      NumerarAnillos();
    else
      OlvidarNumeracionAnillos();
    int desnuda[TAM_LISTA_DESPLAZADAS];
    int kept[TAM_LISTA_DESPLAZADAS];
    Vacia(desnuda);
    Vacia(kept);
    ListaDesplazadas numerada(kept);
    uint32_t azar = 7;
    int anadidas = 0;
    for (int paso = 0; paso < 120; ++paso) {
      azar = azar * 1103515245u + 12345u;
      const int s = sesiones[(azar >> 16) % sesiones.size()];
      const int esperada = AnadirDesplazada(desnuda, s);
      int posicion = -2;
      ASSERT_EQ(numerada.Listar(s, posicion), esperada)
          << "step " << paso << (numerados ? " numbered" : " walked");
      anadidas += esperada;
      for (int k = 0; k < TAM_LISTA_DESPLAZADAS; ++k)
        ASSERT_EQ(kept[k], desnuda[k]) << "step " << paso << " entry " << k;
      ASSERT_EQ(numerada.cuenta, CuentaDesplazadas(desnuda));
      if (posicion >= 0) {
        EXPECT_TRUE(MismoAnillo(kept[posicion], s)) << "the entry named holds s's ring";
      } else {
        EXPECT_EQ(esperada, 0);
      }
    }
    EXPECT_EQ(anadidas, TAM_LISTA_DESPLAZADAS) << "the walk fills the list";
    EXPECT_NE(kept[MAX_DESPLAZADAS], -1);
  }
}

// A list handed over with entries in it keeps them and their numbers.
TEST_F(BuscaConflictosPrueba, AListHandedOverWithEntriesKeepsThem) {
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  const int l = Linea("MAT", "1A", "");
  e.resuelveLineas();
  const int uno = e.anillo(l, 1);
  const int tres = e.anillo(l, 3);
  NumerarAnillos();
  Vacia(lista);
  ASSERT_EQ(AnadirDesplazada(lista, tres + 2), 1);
  ListaDesplazadas kept(lista);
  EXPECT_EQ(kept.cuenta, 1);
  EXPECT_EQ(kept.Listar(tres + 1), 0) << "another member of a listed ring";
  EXPECT_EQ(kept.Listar(uno), 1);
  EXPECT_EQ(lista[0], tres);
  EXPECT_EQ(lista[1], uno);
  EXPECT_EQ(kept.cuenta, 2);
}

// A session over several cells is met at each of them; the list it leaves
// is the same as when every cell listed it anew: once while it lies among
// the first MAX_DESPLAZADAS entries, once per cell beyond them.
TEST_F(BuscaConflictosPrueba, AnOccupantMetOverSeveralCellsIsListedAsEachCellListsIt) {
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A", "", "", "");
  const int l1 = Linea("MAT", "1A", "");
  const int l2 = Linea("LEN", "1A", "");
  e.resuelveLineas();
  ReservaTrabajo();
  const int ocupante = e.anillo(l1, 1);
  SesionesHorario[ocupante].Duracion = 4;  // two hours on Tuesday
  ASSERT_EQ(PonAnillo(ocupante, CeldasDia()), 1);
  const int s = e.anillo(l2, 1);
  SesionesHorario[s].Duracion = 4;
  std::vector<int> otros;
  for (int k = 0; k < MAX_DESPLAZADAS; ++k) otros.push_back(e.anillo(l1, 1));
  for (const bool numerados : {true, false}) {
    if (numerados)
      NumerarAnillos();
    else
      OlvidarNumeracionAnillos();
    EXPECT_EQ(Conflictos(s, CeldasDia()), 1);
    EXPECT_EQ(lista[0], ocupante);
    // The list already holds MAX_DESPLAZADAS other rings (as the members
    // before this one may leave it): the occupant lies beyond them and is
    // listed again at each of its four cells.
    Vacia(lista);
    for (int o : otros) ASSERT_EQ(AnadirDesplazada(lista, o), 1);
    EXPECT_EQ(BuscarConflictos(s, CeldasDia(), lista, parametrosMotor, 0), MAX_DESPLAZADAS + 4);
    for (int k = MAX_DESPLAZADAS; k < MAX_DESPLAZADAS + 4; ++k) EXPECT_EQ(lista[k], ocupante);
    EXPECT_EQ(lista[MAX_DESPLAZADAS + 4], -1);
  }
}

// An equal ring holding the member's cell with its piece refuses the cell;
// rings of another line or length are listed instead, with and without the
// numbering in force, for rings of one member and of three.
TEST_F(BuscaConflictosPrueba, TheTwinTestRefusesOnlyEqualRingsWithTheSamePiece) {
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A", "", "", "");
  const int mat = Linea("MAT", "1A", "");
  const int len = Linea("LEN", "1A", "");
  e.resuelveLineas();
  ReservaTrabajo();
  const int puesta = e.anillo(mat, 1);
  ASSERT_EQ(PonAnillo(puesta, 0), 1);
  const int puestaTres = e.anillo(mat, 3);
  ASSERT_EQ(PonAnillo(puestaTres, 2 * CeldasDia()), 1);  // Wednesday, cells 0-5
  const int gemela = e.anillo(mat, 1);
  const int otraLinea = e.anillo(len, 1);
  const int otraDuracion = e.anillo(mat, 1);
  SesionesHorario[otraDuracion].Duracion = 4;
  const int gemelaTres = e.anillo(mat, 3);
  for (const bool numerados : {true, false}) {
    if (numerados)
      NumerarAnillos();
    else
      OlvidarNumeracionAnillos();
    const std::string como = numerados ? "numbered" : "walked";
    EXPECT_EQ(Conflictos(gemela, 0), CONFLICTO_GEMELO) << como;
    EXPECT_EQ(Conflictos(otraLinea, 0), 1) << como;
    EXPECT_EQ(lista[0], puesta) << como;
    EXPECT_EQ(Conflictos(otraDuracion, 0), 1) << como << ": not the same length";
    EXPECT_EQ(Conflictos(gemela, 2 * CeldasDia()), CONFLICTO_GEMELO)
        << como << ": the first piece of an equal ring of three holds it";
    EXPECT_EQ(Conflictos(gemelaTres + 1, 2 * CeldasDia()), CONFLICTO_GEMELO)
        << como << ": the second pieces of two equal rings of three";
    EXPECT_EQ(Conflictos(gemela, 2 * CeldasDia() + 2), 1)
        << como << ": the second piece of the ring of three is not the lone ring's piece";
    EXPECT_EQ(lista[0], puestaTres) << como;
  }
}

// The day's shape is kept with the cuts and day length it was made from:
// cuts set, moved and taken away between two checks, and a longer day, are
// each seen by the next check.
TEST_F(BuscaConflictosPrueba, TheDaysShapeFollowsCutsAndDayLengthChangedBetweenChecks) {
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  const int l = Linea("MAT", "1A", "");
  e.resuelveLineas();
  ReservaTrabajo();
  const int dos = e.anillo(l, 1);
  SesionesHorario[dos].Duracion = 4;  // two hours
  EXPECT_EQ(Conflictos(dos, 4), 0);
  Corte1 = 3;  // cell 6
  CalculaTramos();
  EXPECT_EQ(Conflictos(dos, 4), CONFLICTO_DIA) << "over the new cut";
  EXPECT_EQ(Conflictos(dos, 2), 0);
  Corte1 = 2;  // cell 4
  CalculaTramos();
  EXPECT_EQ(Conflictos(dos, 4), 0) << "the cut moved to where the session starts";
  EXPECT_EQ(Conflictos(dos, 2), CONFLICTO_DIA);
  Corte1 = 0;
  CalculaTramos();
  EXPECT_EQ(Conflictos(dos, 2), 0) << "no cut any more";
  EXPECT_EQ(Conflictos(dos, 10), CONFLICTO_DIA) << "past the end of a six-hour day";
  NumHoras = 7;
  EXPECT_EQ(Conflictos(dos, 10), 0) << "a seven-hour day";
  EXPECT_EQ(Conflictos(dos, 11), CONFLICTO_DIA) << "past the end of a seven-hour day";
  EXPECT_EQ(Conflictos(dos, 14), 0) << "Tuesday of a seven-hour day starts at cell 14";
}

// The representative kept per ring number is the one the walk from each
// member finds: rings of one member, of three pieces, columns whose members
// tie at the same offset (the first met from where the walk starts wins),
// columns with fillers, a ring of fillers only, and the same rings after
// their pieces were changed and the rings numbered again.
TEST_F(BuscaConflictosPrueba, TheKeptRepresentativeIsTheOneTheWalkFindsFromEveryMember) {
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A", "", "", "");
  e.grupo("1B", "", "", "");
  const int mat = Linea("MAT", "1A", "");
  const int len = Linea("LEN", "1B", "");
  e.resuelveLineas();
  std::vector<int> sesiones;
  const auto anade = [&](int a) {
    RecorreAnillo(a, [&](int i) {
      sesiones.push_back(i);
      return true;
    });
  };
  anade(e.anillo(mat, 1));
  const int tres = e.anillo(mat, 3);
  anade(tres);
  const int columna = e.anilloDeLineas({mat, len, mat});
  anade(columna);
  anade(e.anilloDeLineas({SIN_VALOR, len, SIN_VALOR, mat}));
  anade(e.anilloDeLineas({SIN_VALOR, SIN_VALOR}));
  const auto comprueba = [&](const std::string& cuando) {
    NumerarAnillos();
    for (int s : sesiones)
      EXPECT_EQ(RepresentanteNumerado(s), SesionDeAnillo(s)) << cuando << ": session " << s;
  };
  comprueba("as built");
  EXPECT_EQ(RepresentanteNumerado(tres + 2), tres) << "the first piece of a ring of three";
  EXPECT_EQ(RepresentanteNumerado(columna + 1), columna + 1) << "a tie: the member itself";
  SesionesHorario[tres].Pieza = 5;  // the second piece now comes first
  SesionesHorario[columna + 2].Desplazamiento = -1;
  OlvidarNumeracionAnillos();
  comprueba("pieces changed");
  EXPECT_EQ(RepresentanteNumerado(tres), tres + 1);
  EXPECT_EQ(RepresentanteNumerado(columna), columna + 2);
  OlvidarNumeracionAnillos();
  for (int s : sesiones) EXPECT_EQ(RepresentanteNumerado(s), SesionDeAnillo(s)) << "no numbering";
}

// The members of a session's subject and group, as the search reads them
// (inline, from the index of the numbering in force): the ring numbers of
// exactly the real members with the session's subject and own group, and
// their type; made again after the data changed and the rings were numbered
// anew; none known without a numbering.
TEST_F(BuscaConflictosPrueba, TheSubjectMembersAreThoseAWalkFindsUnderEachNumbering) {
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A", "", "", "");
  e.grupo("1B", "", "", "");
  const int mat = Linea("MAT", "1A", "");
  const int len = Linea("LEN", "1A", "");
  const int matB = Linea("MAT", "1B", "");
  e.resuelveLineas();
  std::vector<int> sesiones;
  const auto anade = [&](int a) {
    RecorreAnillo(a, [&](int i) {
      sesiones.push_back(i);
      return true;
    });
  };
  anade(e.anillo(mat, 1));
  anade(e.anillo(mat, 3));
  anade(e.anillo(len, 2));
  anade(e.anillo(matB, 1));
  anade(e.anilloDeLineas({mat, matB, SIN_VALOR}));
  const int grupal = e.anillo(mat, 1);
  anade(grupal);
  SesionesHorario[grupal].TIPO = 'G';
  const auto comprueba = [&](const std::string& cuando) {
    NumerarAnillos();
    for (int s : sesiones) {
      const Sesion& ses = SesionesHorario[s];
      const MiembrosAsignatura hallados = MiembrosDeAsignatura(ses);
      ASSERT_TRUE(hallados.conocidos) << cuando;
      std::vector<std::pair<int32_t, bool>> esperados, vistos;
      for (int i : sesiones) {
        const Sesion& o = SesionesHorario[i];
        if (EsMiembroReal(o) && o.Asig == ses.Asig && o.Grupo == ses.Grupo)
          esperados.push_back({NumeroDeAnillo(i), o.TIPO == 'G'});
      }
      for (const MiembroAsignatura* m = hallados.primero; m != hallados.fin; ++m)
        vistos.push_back({m->anillo, m->grupal});
      std::sort(esperados.begin(), esperados.end());
      std::sort(vistos.begin(), vistos.end());
      EXPECT_EQ(vistos, esperados) << cuando << ": session " << s;
      const MiembrosAsignatura porClave = MiembrosDeAsignatura(ses.Asig, ses.Grupo);
      EXPECT_EQ(porClave.fin - porClave.primero, hallados.fin - hallados.primero) << cuando;
    }
  };
  comprueba("as built");
  EXPECT_EQ(MiembrosDeAsignatura(SesionesHorario[sesiones[0]]).fin -
                MiembrosDeAsignatura(SesionesHorario[sesiones[0]]).primero,
            6)
      << "four of MAT in 1A in rings of their own, one in the column, one of type G";
  SesionesHorario[sesiones[0]].Asig = SesionesHorario[sesiones[4]].Asig;  // now LEN
  OlvidarNumeracionAnillos();
  EXPECT_FALSE(MiembrosDeAsignatura(SesionesHorario[sesiones[0]]).conocidos)
      << "no numbering in force";
  comprueba("a subject changed");
}

// Within one fit check of a ring of several members, each member's twin test
// answers for the ring it meets: a first member meeting a ring that is not
// equal does not let a second member through past one that is.
TEST_F(BuscaConflictosPrueba, EachMemberOfARingMeetsItsOwnTwinWithinOneCheck) {
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.asignatura("MUS");
  e.grupo("1A", "", "", "");
  e.grupo("1B", "", "", "");
  const int mat = Linea("MAT", "1A", "");
  const int len = Linea("LEN", "1B", "");
  const int mus = Linea("MUS", "1A", "");
  e.resuelveLineas();
  ReservaTrabajo();
  const int anillo = e.anilloDeLineas({mat, len});
  const int ajena = e.anillo(mus, 1);   // in 1A's row: not equal
  const int gemela = e.anillo(len, 1);  // in 1B's row: every member has its match
  ASSERT_EQ(PonAnillo(ajena, 4), 1);
  ASSERT_EQ(PonAnillo(gemela, 4), 1);
  for (const bool numerados : {true, false}) {
    if (numerados)
      NumerarAnillos();
    else
      OlvidarNumeracionAnillos();
    const std::string como = numerados ? "numbered" : "walked";
    EXPECT_EQ(Conflictos(anillo, 4), 1) << como << ": the first member lists the other ring";
    EXPECT_EQ(CabeSesion(anillo, 4, parametrosMotor, IntentoBusqueda{}, lista), CABE_IMPOSIBLE)
        << como << ": the second member meets its twin";
    QuitaAnillo(gemela);
    EXPECT_EQ(CabeSesion(anillo, 4, parametrosMotor, IntentoBusqueda{}, lista), 1) << como;
    EXPECT_EQ(lista[0], ajena) << como;
    ASSERT_EQ(PonAnillo(gemela, 4), 1);
  }
}

}  // namespace
}  // namespace zel::prueba
