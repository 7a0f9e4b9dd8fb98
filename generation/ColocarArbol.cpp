#include "generation/ColocarArbol.h"

#include <new>
#include <vector>

#include "generation/ColocarCuenta.h"
#include "generation/EstadoGenerar.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Combinacion.h"

namespace zel {

int AnilloEnArbolEncontrado = 0;

namespace {

bool SesionValida(int s) { return SesionesHorario && s >= 0 && s < CapSesiones; }

void CambiaMarcaBusqueda(int s, bool poner) {
  if (!SesionValida(s)) return;
  RecorreAnillo(s, [poner](int i) {
    Sesion& m = SesionesHorario[i];
    if (!EsMiembroReal(m)) return true;
    if (poner) {
      m.Marcas = static_cast<uint8_t>(m.Marcas | MARCA_BUSQUEDA);
    } else {
      m.Marcas = static_cast<uint8_t>(m.Marcas & ~MARCA_BUSQUEDA);
    }
    return true;
  });
}

// Node arrays released by LiberarArbol, handed out again by NuevoArrayNodos:
// a search builds and drops thousands of them. The pool frees them when the
// program ends.
class ArraysLibres {
 public:
  ~ArraysLibres() {
    for (NodoBusqueda* nodos : libres_) delete[] nodos;
  }
  NodoBusqueda* Tomar() {
    if (libres_.empty()) return nullptr;
    NodoBusqueda* nodos = libres_.back();
    libres_.pop_back();
    return nodos;
  }
  void Devolver(NodoBusqueda* nodos) {
    try {
      libres_.push_back(nodos);
    } catch (const std::bad_alloc&) {
      delete[] nodos;
    }
  }

 private:
  std::vector<NodoBusqueda*> libres_;
};

ArraysLibres& Libres() {
  static ArraysLibres libres;
  return libres;
}

}  // namespace

NodoBusqueda* NuevoArrayNodos(NodoBusqueda* padre) {
  NodoBusqueda* nodos = Libres().Tomar();
  if (!nodos) nodos = new (std::nothrow) NodoBusqueda[NODOS_POR_ARRAY]();
  if (!nodos) return nullptr;
  for (int j = 0; j < NODOS_POR_ARRAY; ++j) nodos[j] = {-1, -1, -1, nullptr, padre};
  Motor.MemoriaNodos += BYTES_ARRAY_NODOS;
  return nodos;
}

namespace {

// A ring looked for in the tree. When s is a ring of its own, only a node
// holding s itself holds it (MismoAnillo of any other session and s is 0),
// and no ring needs to be walked.
struct Buscada {
  int s;
  bool anilloDeUno;
  bool EnNodo(int sesion) const { return anilloDeUno ? sesion == s : MismoAnillo(sesion, s) != 0; }
};

Buscada ABuscar(int s) { return {s, SesionValida(s) && SesionesHorario[s].Siguiente == s}; }

// Whether some node of the tree holds one of the rings looked for.
bool EnArbol(const NodoBusqueda* nodos, const Buscada* buscadas, int n) {
  for (int j = 0; j < NODOS_POR_ARRAY; ++j) {
    const NodoBusqueda& nodo = nodos[j];
    if (nodo.Sesion >= 0) {
      for (int k = 0; k < n; ++k) {
        if (buscadas[k].EnNodo(nodo.Sesion)) return true;
      }
    }
    if (nodo.Hijos && EnArbol(nodo.Hijos, buscadas, n)) return true;
  }
  return false;
}

}  // namespace

void AnilloEnArbol(const NodoBusqueda* nodos, int s) {
  if (!nodos || s < 0) return;
  const Buscada buscada = ABuscar(s);
  if (EnArbol(nodos, &buscada, 1)) AnilloEnArbolEncontrado = 1;
}

void AlgunAnilloEnArbol(const NodoBusqueda* nodos, const int* sesiones, int n) {
  AnilloEnArbolEncontrado = 0;
  if (!nodos) return;
  Buscada buscadas[NODOS_POR_ARRAY];
  int cuantas = 0;
  for (int k = 0; k < n && k < NODOS_POR_ARRAY; ++k) {
    if (sesiones[k] >= 0) buscadas[cuantas++] = ABuscar(sesiones[k]);
  }
  if (cuantas > 0 && EnArbol(nodos, buscadas, cuantas)) AnilloEnArbolEncontrado = 1;
}

namespace {

// s's ring number, -1 when it has none (no numbering in force, a ring that
// does not close, or past the counts).
int NumeroEnArbol(int s) {
  const int numero = NumeroDeAnillo(s);
  return numero >= 0 && static_cast<std::size_t>(numero) < Motor.AnillosEnArbol.size() ? numero
                                                                                       : -1;
}

void CuentaEnArbol(int s, int cambio) {
  const int numero = NumeroEnArbol(s);
  if (numero < 0) {
    Motor.NodosSinNumero += cambio;
  } else {
    Motor.AnillosEnArbol[static_cast<std::size_t>(numero)] += cambio;
  }
}

}  // namespace

void EmpezarAnillosDelArbol() {
  const std::size_t cuenta = NumerosAnillo.cuenta > 0 ? NumerosAnillo.cuenta : 0;
  Motor.AnillosEnArbol.assign(cuenta, 0);
  Motor.NodosSinNumero = 0;
}

void EntraEnArbol(int s) {
  if (s >= 0) CuentaEnArbol(s, 1);
}

void SalenDelArbol(const NodoBusqueda* nodos) {
  if (!nodos) return;
  for (int j = 0; j < NODOS_POR_ARRAY; ++j) {
    if (nodos[j].Sesion >= 0) CuentaEnArbol(nodos[j].Sesion, -1);
    SalenDelArbol(nodos[j].Hijos);
  }
}

bool AlgunAnilloEnArbolActual(const int* sesiones, int n) {
  if (!Motor.ArbolBusqueda) return false;
  bool numeradas = Motor.NodosSinNumero == 0;
  bool alguna = false;
  for (int k = 0; k < n && k < NODOS_POR_ARRAY && numeradas && !alguna; ++k) {
    if (sesiones[k] < 0) continue;
    const int numero = NumeroEnArbol(sesiones[k]);
    numeradas = numero >= 0;
    alguna = numeradas && Motor.AnillosEnArbol[static_cast<std::size_t>(numero)] > 0;
  }
  if (alguna || numeradas) {
    AnilloEnArbolEncontrado = alguna ? 1 : 0;
    return alguna;
  }
  AlgunAnilloEnArbol(Motor.ArbolBusqueda, sesiones, n);
  return AnilloEnArbolEncontrado != 0;
}

void QuitarArbol(NodoBusqueda* nodos) {
  if (!nodos) return;
  for (int j = 0; j < NODOS_POR_ARRAY; ++j) {
    NodoBusqueda& n = nodos[j];
    if (n.Sesion >= 0 && n.CeldaNueva >= 0) QuitaAnilloMotor(n.Sesion);
    QuitarArbol(n.Hijos);
  }
}

namespace {

// Puts node n's ring (which has an old cell) back there, as RestaurarArbol
// does for each such node.
void Restaura(const NodoBusqueda& n) {
  RecorreAnillo(n.Sesion, [](int i) {
    Sesion& m = SesionesHorario[i];
    if (EsMiembroReal(m)) {
      m.AulaElegida = m.AulaElegidaGuardada;
      m.ProfElegido = m.ProfElegidoGuardado;
    }
    return true;
  });
  // Rings go back in the reverse order of their moves, each to the cell
  // it held, which the undoing has just freed.
  (void)PonAnilloMotor(n.Sesion, n.CeldaAnterior);
  DesmarcarAnilloBusqueda(n.Sesion);
}

}  // namespace

void RestaurarArbol(NodoBusqueda* nodos) {
  if (!nodos) return;
  for (int j = 0; j < NODOS_POR_ARRAY; ++j) {
    NodoBusqueda& n = nodos[j];
    if (n.Sesion >= 0 && n.CeldaAnterior >= 0) Restaura(n);
    RestaurarArbol(n.Hijos);
  }
}

void DeshacerArbol(NodoBusqueda* nodos) {
  QuitarArbol(nodos);
  RestaurarArbol(nodos);
}

namespace {

// RestaurarArbol, SalenDelArbol and LiberarArbol in one walk: each node's
// ring goes back and leaves the counts, and each array is released once its
// subtree is done, in the order LiberarArbol releases them. Putting rings
// back reads neither the counts nor the released arrays, so the order of
// the three within the walk changes nothing.
void RestaurarYSoltar(NodoBusqueda* nodos) {
  for (int j = 0; j < NODOS_POR_ARRAY; ++j) {
    NodoBusqueda& n = nodos[j];
    if (n.Sesion >= 0) {
      if (n.CeldaAnterior >= 0) Restaura(n);
      CuentaEnArbol(n.Sesion, -1);
    }
    if (n.Hijos) RestaurarYSoltar(n.Hijos);
  }
  Libres().Devolver(nodos);
  Motor.MemoriaNodos -= BYTES_ARRAY_NODOS;
}

}  // namespace

void DeshacerYSoltarArbol(NodoBusqueda* nodos) {
  if (!nodos) return;
  QuitarArbol(nodos);
  RestaurarYSoltar(nodos);
}

void RegistrarMovimientos(const NodoBusqueda* nodos) {
  if (!nodos) return;
  Combinacion& lista = TablaCombinaciones[COMBINACION_EN_CURSO];
  for (int j = 0; j < NODOS_POR_ARRAY; ++j) {
    const NodoBusqueda& n = nodos[j];
    if (n.Sesion >= 0 && lista.NumMovimientos >= 0 && lista.NumMovimientos < MAX_MOVIMIENTOS) {
      lista.Movimientos[lista.NumMovimientos++] = {n.Sesion, n.CeldaNueva, n.CeldaAnterior};
    }
    RegistrarMovimientos(n.Hijos);
  }
}

void LiberarArbol(NodoBusqueda* nodos) {
  if (!nodos) return;
  for (int j = 0; j < NODOS_POR_ARRAY; ++j) LiberarArbol(nodos[j].Hijos);
  Libres().Devolver(nodos);
  Motor.MemoriaNodos -= BYTES_ARRAY_NODOS;
}

void MarcarAnilloBusqueda(int s) { CambiaMarcaBusqueda(s, true); }
void DesmarcarAnilloBusqueda(int s) { CambiaMarcaBusqueda(s, false); }

void LimpiarMarcasBusqueda() {
  if (SesionesHorario) {
    for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
      SesionesHorario[i].Marcas = static_cast<uint8_t>(SesionesHorario[i].Marcas & ~MARCA_BUSQUEDA);
    }
  }
  if (!Aulas) return;
  // Only the week's cells in use: nothing writes past them but the resizing
  // of the week, which leaves free cells or sessions there, never a mark.
  const int semana = CeldasSemanaUsadas();
  for (int a = 0; a < NumAulas && a < CapAulas; ++a) {
    int32_t* oc = Aulas[a].Ocupacion;
    if (Aulas[a].ID == SIN_VALOR || !oc) continue;
    // Written without a branch so that the compiler does the row in vector
    // steps: this runs before every placement try.
    for (int c = 0; c < semana; ++c) oc[c] = oc[c] < 0 ? -1 : oc[c];
  }
}

int AnilloAnterior(int i) {
  if (i < 0) return i;
  if (i > UltimaSesion) return UltimaSesion;  // past the stack: its top is next
  if (!SesionValida(i)) return i;
  int menor = i;
  RecorreAnillo(i, [&menor](int j) {
    if (j < menor) menor = j;
    return true;
  });
  return menor - 1;
}

int AnilloSiguiente(int i) {
  if (i < 0 || !SesionValida(i)) return i;
  int j = i;
  while (j < UltimaSesion && j + 1 < CapSesiones && SesionesHorario[j].Siguiente == j - 1) ++j;
  return j + 1;
}

}  // namespace zel
