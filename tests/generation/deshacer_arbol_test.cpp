// A node that fails undoes its children's tree: the rings it placed are
// taken away, the rings it lifted go back where they were (with their saved
// chosen rooms and teachers, unmarked), they leave the tree's counts and the
// arrays go back to the pool. Done in one walk after the removals, it must
// leave exactly what the separate walks leave.

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "generation/ColocarArbol.h"
#include "model/AnillosRecorrido.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

// Everything the undoing may write.
struct Estado {
  std::vector<std::vector<int32_t>> filas;
  std::vector<int32_t> celdas, aulasElegidas, profesElegidos;
  std::vector<uint8_t> marcas;
  std::vector<int> anillosEnArbol;
  int nodosSinNumero = 0;
  long long memoriaNodos = 0;
  bool poolEnOrden = false;  // the arrays come out of the pool as LiberarArbol left them

  bool operator==(const Estado&) const = default;
};

class DeshacerArbolTest : public MotorPrueba {
 protected:
  // The tree a search leaves under a root ring `a` placed at cell 0: b was
  // lifted from cell 0 and put at 10, c lifted from 2 and not put anywhere,
  // and, displaced by b, the connection ring lifted from 4 and put at 20.
  // Ring d stays at 30, out of the tree. Then the children's tree is undone
  // either way.
  Estado Ejecuta(bool enUnaPasada) {
    SetUp();
    e.asignatura("MAT");
    const char* grupos[] = {"1A", "1B", "1C"};
    const char* profes[] = {"ANA", "BEA", "CAR"};
    int lineas[3];
    for (int k = 0; k < 3; ++k) {
      e.grupo(grupos[k], "", "", "");
      e.profesor(profes[k]);
      lineas[k] = e.linea({.asig = "MAT", .grup = grupos[k], .prof = profes[k]});
    }
    e.resuelveLineas();
    const int a = e.anillo(lineas[0], 1);
    const int b = e.anillo(lineas[1], 1);
    const int c = e.anillo(lineas[2], 1);
    const int d = e.anillo(lineas[0], 1);
    const int conexion = e.anilloDeLineas({lineas[0], lineas[1], lineas[2]});
    NumerarAnillos();
    EXPECT_EQ(PonAnillo(a, 0), 1);
    EXPECT_EQ(PonAnillo(b, 10), 1);
    EXPECT_EQ(PonAnillo(conexion, 20), 1);
    EXPECT_EQ(PonAnillo(d, 30), 1);
    for (int s : {a, b, conexion}) MarcarAnilloBusqueda(s);
    SesionesHorario[c].AulaElegidaGuardada = 3;
    SesionesHorario[conexion + 1].ProfElegidoGuardado = 2;

    const long long memoria = Motor.MemoriaNodos;
    NodoBusqueda* raiz = NuevoArrayNodos(nullptr);
    NodoBusqueda* hijos = NuevoArrayNodos(raiz);
    NodoBusqueda* nietos = NuevoArrayNodos(hijos);
    raiz[0] = {a, -1, 0, hijos, nullptr};
    hijos[0] = {b, 0, 10, nietos, raiz};
    hijos[1] = {c, 2, -1, nullptr, raiz};
    nietos[0] = {conexion, 4, 20, nullptr, hijos};
    Motor.ArbolBusqueda = raiz;
    EmpezarAnillosDelArbol();
    for (int s : {a, b, c, conexion}) EntraEnArbol(s);

    if (enUnaPasada) {
      DeshacerYSoltarArbol(hijos);
    } else {
      DeshacerArbol(hijos);
      SalenDelArbol(hijos);
      LiberarArbol(hijos);
    }
    raiz[0].Hijos = nullptr;

    Estado estado;
    auto toma = [&estado](const HorarioEntidad* entidades, int cuenta) {
      for (int k = 0; k < cuenta; ++k)
        estado.filas.emplace_back(entidades[k].Ocupacion, entidades[k].Ocupacion + CELDAS_SEMANA);
    };
    toma(Grupos, NumGrupos);
    toma(Profes, NumProfes);
    for (int i = 0; i <= UltimaSesion; ++i) {
      const Sesion& s = SesionesHorario[i];
      estado.celdas.push_back(s.Celda);
      estado.aulasElegidas.push_back(s.AulaElegida);
      estado.profesElegidos.push_back(s.ProfElegido);
      estado.marcas.push_back(s.Marcas);
    }
    estado.anillosEnArbol = Motor.AnillosEnArbol;
    estado.nodosSinNumero = Motor.NodosSinNumero;
    estado.memoriaNodos = Motor.MemoriaNodos - memoria;
    NodoBusqueda* primero = NuevoArrayNodos(nullptr);
    NodoBusqueda* segundo = NuevoArrayNodos(nullptr);
    estado.poolEnOrden = primero == hijos && segundo == nietos;

    // What the undoing must have done, so that the comparison is of
    // something: the lifted rings are back, the placed ones gone.
    EXPECT_EQ(SesionesHorario[b].Celda, 0);
    EXPECT_EQ(SesionesHorario[c].Celda, 2);
    EXPECT_EQ(SesionesHorario[conexion].Celda, 4);
    EXPECT_EQ(SesionesHorario[d].Celda, 30);
    EXPECT_EQ(SesionesHorario[c].AulaElegida, 3);
    EXPECT_EQ(Grupos[1].Ocupacion[10], -1);
    EXPECT_EQ(SesionesHorario[b].Marcas & MARCA_BUSQUEDA, 0);
    EXPECT_EQ(SesionesHorario[a].Marcas & MARCA_BUSQUEDA, MARCA_BUSQUEDA);
    EXPECT_EQ(Motor.AnillosEnArbol[static_cast<std::size_t>(NumeroDeAnillo(a))], 1);

    Motor.ArbolBusqueda = nullptr;
    LiberarArbol(primero);
    LiberarArbol(segundo);
    LiberarArbol(raiz);
    OlvidarNumeracionAnillos();
    return estado;
  }
};

TEST_F(DeshacerArbolTest, OneWalkLeavesWhatTheSeparateWalksLeave) {
  const Estado separadas = Ejecuta(false);
  const Estado unaPasada = Ejecuta(true);
  EXPECT_TRUE(separadas.poolEnOrden);
  EXPECT_EQ(separadas.memoriaNodos, BYTES_ARRAY_NODOS);  // the root's array alone is held
  EXPECT_EQ(std::accumulate(separadas.anillosEnArbol.begin(), separadas.anillosEnArbol.end(), 0), 1)
      << "only the root's ring is left in the tree";
  EXPECT_TRUE(unaPasada == separadas);
}

}  // namespace
}  // namespace zel::prueba
