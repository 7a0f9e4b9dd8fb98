// The displacement search over one node array of the search tree.

#include <cassert>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "generation/AnfitrionGenerar.h"
#include "generation/Avanzada.h"
#include "generation/CabeSesion.h"
#include "generation/ColocarCuenta.h"
#include "generation/ColocarSesion.h"
#include "generation/EstadoGenerar.h"
#include "generation/HojaSinRastro.h"
#include "generation/HojaSinSalida.h"
#include "generation/OrdenCeldas.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Combinacion.h"
#include "model/Cuadricula.h"
#include "model/Traduccion.h"

namespace zel {

namespace {

int BytesCandidatas() { return 4 * NumDias * NumHoras; }

// The candidate lists of the search's levels, kept from one try to the next:
// a level's list is in use only while that level runs, and the levels below
// it run inside it, so the lists are taken and given back like a stack.
class ListasCandidatas {
 public:
  // The list of the level that starts now; null when the memory is short.
  int* Tomar() {
    if (enUso_ == listas_.size()) {
      std::unique_ptr<int[]> nueva(new (std::nothrow) int[TAM_LISTA_CANDIDATAS]);
      if (!nueva) return nullptr;
      try {
        listas_.push_back(std::move(nueva));
      } catch (const std::bad_alloc&) {
        return nullptr;
      }
    }
    return listas_[enUso_++].get();
  }
  // Gives back the list of the level that ends.
  void Devolver() { --enUso_; }

 private:
  std::vector<std::unique_ptr<int[]>> listas_;
  std::size_t enUso_ = 0;
};

ListasCandidatas& Candidatas() {
  static ListasCandidatas listas;
  return listas;
}

// Where the ring of representative s starts, from the cell QuitaAnillo
// returned for it (the representative's own cell).
int InicioAnillo(int s, int celda) {
  if (celda < 0) return -1;
  const Sesion& r = SesionesHorario[s];
  return celda - (r.Desplazamiento + r.Pieza) * UnidadDuracion();
}

// Whether one of the listed rings is already in the tree of this try: a ring
// moved by this search is never displaced again by it.
bool AlgunaEnArbol(const int* desplazadas) {
  int n = 0;
  while (n < MAX_DESPLAZADAS && desplazadas[n] != -1) ++n;
  return AlgunAnilloEnArbolActual(desplazadas, n);
}

// Lifts the displaced rings into the child array, remembering their cells
// and their chosen rooms and teachers.
void LevantaDesplazadas(NodoBusqueda* hijos, const int* desplazadas) {
  for (int i = 0; i < NODOS_POR_ARRAY; ++i) {
    hijos[i].Sesion = desplazadas[i];
    EntraEnArbol(hijos[i].Sesion);
  }
  VentanaGenerar& dialogo = ventanaGenerar();
  for (int i = 0; i < NODOS_POR_ARRAY; ++i) {
    NodoBusqueda& h = hijos[i];
    if (h.Sesion < 0) continue;
    h.CeldaAnterior = InicioAnillo(h.Sesion, QuitaAnilloMotor(h.Sesion));
    dialogo.refrescarCuadritos();
    RecorreAnillo(h.Sesion, [](int k) {
      Sesion& m = SesionesHorario[k];
      if (EsMiembroReal(m)) {
        m.AulaElegidaGuardada = m.AulaElegida;
        m.ProfElegidoGuardado = m.ProfElegido;
      }
      return true;
    });
  }
}

// Takes the node's ring back out and puts every displaced ring back.
void DeshazNodo(NodoBusqueda& nodo) {
  if (nodo.CeldaNueva >= 0) {
    QuitaAnilloMotor(nodo.Sesion);
    DesmarcarAnilloBusqueda(nodo.Sesion);
    ventanaGenerar().refrescarCuadritos();
  }
  DeshacerYSoltarArbol(nodo.Hijos);
  nodo.Hijos = nullptr;
  nodo.CeldaNueva = -1;
}

// What every level of one try's search shares: the parameters and the try.
struct Busqueda {
  const ParametrosMotor& parametros;
  const IntentoBusqueda& intento;
  // The top level of a try in the advanced mode records proposals.
  bool EnCimaAvanzada(int profundidad) const {
    return parametros.GenAvanzada != 0 && profundidad == intento.profundidad;
  }
};

// A direct fit at x. True when the node is done.
bool ColocaDirecta(NodoBusqueda* nodos, NodoBusqueda& nodo, int x, int profundidad,
                   const Busqueda& b) {
  nodo.CeldaNueva = x;
  if (!PonAnilloMotor(nodo.Sesion, x)) {
    nodo.CeldaNueva = -1;
    return false;
  }
  if (b.EnCimaAvanzada(profundidad)) {
    GuardarCombinacion(nodos, b.parametros);
    QuitaAnilloMotor(nodo.Sesion);
    nodo.CeldaNueva = -1;
    return false;
  }
  ventanaGenerar().refrescarCuadritos();
  MarcarAnilloBusqueda(nodo.Sesion);
  return true;
}

// A fit at x after lifting the listed rings, which go one level deeper.
// True when the node is done.
bool ColocaDesplazando(NodoBusqueda* nodos, NodoBusqueda& nodo, int x, int profundidad,
                       const int* desplazadas, const Busqueda& b) {
  NodoBusqueda* hijos = NuevoArrayNodos(nodos);
  if (!hijos) {
    MensajeMemoriaInsuficiente("EN RECURRE 2");
    Motor.EstadoGenerar = GENERAR_SALTAR;
    Motor.CursorGenerar = CURSOR_ABANDONADO;
    return false;
  }
  nodo.Hijos = hijos;
  LevantaDesplazadas(hijos, desplazadas);
  if (!PonAnilloMotor(nodo.Sesion, x)) {
    DeshazNodo(nodo);
    return false;
  }
  ventanaGenerar().refrescarCuadritos();
  MarcarAnilloBusqueda(nodo.Sesion);
  nodo.CeldaNueva = x;
  int r2 = Recurre(hijos, profundidad - 1, b.parametros, b.intento);
  if (r2 == 1 && b.EnCimaAvanzada(profundidad)) {
    GuardarCombinacion(nodos, b.parametros);
    r2 = 0;
  }
  if (r2 == 1) return true;
  DeshazNodo(nodo);
  return false;
}

// Whether leaf node `nodo` finds every candidate cell held, for some member,
// by another ring while no member would leave a trace: then its walk would
// pass over every candidate without the whole check, and fail.
bool HojaSinSalida(const NodoBusqueda& nodo, AnilloPreparado& preparado,
                   const CeldasSemana& topados) {
  CeldasSemana candidatas = CeldasCandidatas(nodo.Sesion);
  candidatas.Quita(nodo.CeldaAnterior);
  if (!candidatas.DentroDe(topados)) return false;
  if (preparado.sinRastro < 0) preparado.sinRastro = AnilloSinRastro(preparado.anillo) ? 1 : 0;
  return preparado.sinRastro == 1;
}

// Walks the candidate cells of node j. True when the node got a cell.
bool ColocaNodo(NodoBusqueda* nodos, int j, int* candidatas, int profundidad, const Busqueda& b) {
  NodoBusqueda& nodo = nodos[j];
  // At the leaves, a cell another ring holds for some member is passed over
  // without the whole check. What that test looks up about the ring's
  // members is gathered once for the node (the members and their entities
  // stay as they are while its candidates are walked), and so are the starts
  // at which a member is held (the occupancy too stays as it is: a leaf
  // places its ring only to stop, or to take it away again at the top of an
  // advanced search). Kept between calls (some kilobytes): only leaves use
  // it, and a leaf starts no other level.
  static AnilloPreparado preparado;
  const bool conPreparado = profundidad <= 0 && PrepararAnillo(nodo.Sesion, preparado);
  CeldasSemana topados;
  const bool conTopados = conPreparado && ArranquesTopados(preparado, topados);
  // Nobody watches a headless run's window, which lets no events run: no
  // window can be put in its place while the node's candidates are walked.
  // A watched one is asked again at every cell (its events may change it).
  const bool vigilada = ventanaGenerar().vigilada();
  if (conTopados && HojaSinSalida(nodo, preparado, topados)) {
    // The list is not built; its draws are made all the same, so that every
    // later draw of the run is the one it always was.
    SorteosOrdenHuecos(nodo.Sesion);
    if (vigilada) MostrarMemoria();
    return false;
  }

  // Only the candidates the order found are walked: the rest of the list is
  // free entries, which would be passed over one by one. The cell the node's
  // ring came from is passed over as a free entry is.
  const int cuenta = OrdenHuecosCandidatos(nodo.Sesion, candidatas);
  const int anterior = nodo.CeldaAnterior;

  // The prepared ring keeps whether a member would leave a trace while
  // nothing writes the members: neither the whole check nor a placement (it
  // is forgotten before them) nor the events a watched window lets run.
  uint32_t tandas = TandasEventos;
  auto ocupadaSinRastro = [&](int x) {
    if (!conPreparado) return OcupadaSinRastro(nodo.Sesion, x);
    if (tandas != TandasEventos) {
      tandas = TandasEventos;
      OlvidarRastro(preparado);
    }
    bool ocupada;
    if (conTopados) {
      if (topados.Tiene(x) && preparado.sinRastro < 0)
        preparado.sinRastro = AnilloSinRastro(preparado.anillo) ? 1 : 0;
      ocupada = topados.Tiene(x) && preparado.sinRastro == 1;
    } else {
      ocupada = OcupadaSinRastroPreparada(preparado, x);
    }
    assert(ocupada == OcupadaSinRastro(nodo.Sesion, x));
    return ocupada;
  };
  int desplazadas[TAM_LISTA_DESPLAZADAS];
  for (int i = 0; i < cuenta; ++i) {
    if (Motor.EstadoGenerar != GENERAR_EN_MARCHA) return false;
    const int x = candidatas[i];
    if (x < 0 || x == anterior) continue;
    if (profundidad <= 0) {
      if (ocupadaSinRastro(x)) {
        // As the whole check does, so that a Stop is seen as soon.
        if (vigilada) MostrarMemoria();
        continue;
      }
      OlvidarRastro(preparado);
    }
    int cabe = CabeSesion(nodo.Sesion, x, b.parametros, b.intento, desplazadas);
    // A leaf displaces nothing: whether the listed rings are in the tree
    // does not matter there.
    if (cabe > 0 && profundidad <= 0) continue;
    if (cabe >= 1 && cabe <= 9 && AlgunaEnArbol(desplazadas)) cabe = CABE_IMPOSIBLE;
    if (cabe < 0 || cabe >= MAX_DESPLAZADAS) continue;
    if (b.parametros.GenAvanzada != 0 && NumCombinaciones >= MAX_PROPUESTAS) continue;
    const bool hecho = cabe == 0 ? ColocaDirecta(nodos, nodo, x, profundidad, b)
                                 : ColocaDesplazando(nodos, nodo, x, profundidad, desplazadas, b);
    if (hecho) return true;
  }
  return false;
}

}  // namespace

int Recurre(NodoBusqueda* nodos, int profundidad, const ParametrosMotor& parametros,
            const IntentoBusqueda& intento) {
  if (Motor.EstadoGenerar == GENERAR_PARADO && Motor.CursorGenerar != CURSOR_ABANDONADO) {
    Motor.CursorGenerar = CURSOR_ABANDONADO;
  }
  int* candidatas = Candidatas().Tomar();
  if (!candidatas) {
    // Nothing can be tried at this level: give the search up as for a node
    // array that cannot be had.
    MensajeMemoriaInsuficiente("EN RECURRE 1");
    Motor.EstadoGenerar = GENERAR_SALTAR;
    Motor.CursorGenerar = CURSOR_ABANDONADO;
    return 0;
  }
  Motor.MemoriaNodos += BytesCandidatas();
  const Busqueda busqueda{parametros, intento};
  bool ok[NODOS_POR_ARRAY];
  for (int j = 0; j < NODOS_POR_ARRAY; ++j) {
    ok[j] = true;
    if (nodos[j].Sesion < 0) continue;
    if (j > 0 && !ok[j - 1]) {
      ok[j] = false;
      continue;
    }
    ok[j] = ColocaNodo(nodos, j, candidatas, profundidad, busqueda);
  }
  Candidatas().Devolver();
  Motor.MemoriaNodos -= BytesCandidatas();
  for (bool b : ok)
    if (!b) return 0;
  return 1;
}

}  // namespace zel
