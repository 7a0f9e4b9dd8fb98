// The search asks whether a ring is in the current try's tree from counts by
// ring number, kept as the tree grows and shrinks. The answer must be the
// walk's (AlgunAnilloEnArbol) for every session, with the numbering in
// force, without it, and with a ring whose links do not close.

#include <gtest/gtest.h>

#include "generation/ColocarArbol.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

// Three rings of three connected lines, two rings of one session and one of
// two pieces.
class AnillosArbolTest : public MotorPrueba {
 protected:
  void SetUp() override {
    MotorPrueba::SetUp();
    e.asignatura("MAT");
    for (const char* g : {"1A", "1B", "1C"}) e.grupo(g, "", "", "");
    for (const char* p : {"ANA", "BEA", "CAR"}) e.profesor(p);
    int lineas[3];
    const char* grupos[] = {"1A", "1B", "1C"};
    const char* profes[] = {"ANA", "BEA", "CAR"};
    for (int k = 0; k < 3; ++k) {
      lineas[k] = e.linea({.asig = "MAT",
                           .grup = grupos[k],
                           .prof = profes[k],
                           .nhoras = "3",
                           .sesi = "3",
                           .ncon = 1});
    }
    e.resuelveLineas();
    for (int r = 0; r < 3; ++r) conexiones[r] = e.anilloDeLineas({lineas[0], lineas[1], lineas[2]});
    sueltas[0] = e.anillo(lineas[0], 1);
    sueltas[1] = e.anillo(lineas[1], 1);
    piezas = e.anillo(lineas[2], 2);
  }

  void TearDown() override {
    Motor.ArbolBusqueda = nullptr;
    LiberarArbol(raiz);
    OlvidarNumeracionAnillos();
    MotorPrueba::TearDown();
  }

  // A tree as the search builds it: the root ring, and below it the rings
  // it displaced, each entering the counts as it is set.
  void Crece() {
    raiz = NuevoArrayNodos(nullptr);
    ASSERT_NE(raiz, nullptr);
    raiz[0].Sesion = conexiones[0];
    Motor.ArbolBusqueda = raiz;
    EmpezarAnillosDelArbol();
    EntraEnArbol(raiz[0].Sesion);
    raiz[0].Hijos = NuevoArrayNodos(raiz);
    ASSERT_NE(raiz[0].Hijos, nullptr);
    const int desplazadas[] = {sueltas[0], conexiones[1] + 2, piezas + 1};
    for (int k = 0; k < 3; ++k) {
      raiz[0].Hijos[k].Sesion = desplazadas[k];
      EntraEnArbol(desplazadas[k]);
    }
  }

  // Sessions whose answer differs from the walk's, alone and in pairs.
  int Diferencias() {
    int distintas = 0;
    for (int s = 0; s <= UltimaSesion; ++s) {
      for (int t = -1; t <= UltimaSesion; ++t) {
        const int sesiones[] = {s, t};
        AlgunAnilloEnArbol(Motor.ArbolBusqueda, sesiones, 2);
        const bool recorrido = AnilloEnArbolEncontrado != 0;
        if (AlgunAnilloEnArbolActual(sesiones, 2) != recorrido) ++distintas;
      }
    }
    return distintas;
  }

  int conexiones[3] = {};
  int sueltas[2] = {};
  int piezas = 0;
  NodoBusqueda* raiz = nullptr;
};

TEST_F(AnillosArbolTest, TheCountsAnswerAsTheWalkOfTheTreeAsItGrowsAndShrinks) {
  NumerarAnillos();
  Crece();
  int enArbol = 0;
  for (int s = 0; s <= UltimaSesion; ++s) enArbol += AlgunAnilloEnArbolActual(&s, 1) ? 1 : 0;
  EXPECT_EQ(3 + 3 + 1 + 2, enArbol) << "two connection rings, a single session, two pieces";
  EXPECT_EQ(0, Diferencias()) << "the whole tree";

  // A failed node gives its displaced rings back: they leave the tree.
  SalenDelArbol(raiz[0].Hijos);
  LiberarArbol(raiz[0].Hijos);
  raiz[0].Hijos = nullptr;
  EXPECT_EQ(0, Diferencias()) << "the root alone";
  EXPECT_TRUE(AlgunAnilloEnArbolActual(&conexiones[0], 1));
  EXPECT_FALSE(AlgunAnilloEnArbolActual(&sueltas[0], 1));
}

TEST_F(AnillosArbolTest, WithoutNumbersOrWithARingThatDoesNotCloseTheTreeIsWalked) {
  Crece();  // no numbering in force
  EXPECT_EQ(0, Diferencias()) << "without a numbering";
  Motor.ArbolBusqueda = nullptr;
  LiberarArbol(raiz);
  raiz = nullptr;

  // The second connection ring's last member links out of its ring.
  Sesion& ultima = SesionesHorario[conexiones[1] + 2];
  const int32_t enlace = ultima.Siguiente;
  ultima.Siguiente = sueltas[1];
  NumerarAnillos();
  Crece();
  EXPECT_EQ(0, Diferencias()) << "with a chain that does not close";
  ultima.Siguiente = enlace;

  Motor.ArbolBusqueda = nullptr;
  EXPECT_FALSE(AlgunAnilloEnArbolActual(&conexiones[0], 1)) << "no tree, no ring in it";
}

}  // namespace
}  // namespace zel::prueba
