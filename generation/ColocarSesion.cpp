#include "generation/ColocarSesion.h"

#include <string>

#include "generation/AnfitrionGenerar.h"
#include "generation/Avanzada.h"
#include "generation/BucleGenerar.h"
#include "generation/CacheRejillas.h"
#include "generation/ColocarCuenta.h"
#include "generation/EstadoGenerar.h"
#include "generation/GenerarParametros.h"
#include "generation/ProfIndet.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Matrices.h"
#include "model/Traduccion.h"

namespace zel {

namespace {

// Re-deals of one flexible connection while placing one ring: a bound far
// above what the re-deal itself allows, so that a fault there cannot loop.
constexpr int MAX_REINICIOS = 1000;

bool SesionEnPila(int s) {
  return SesionesHorario && s >= 0 && s <= UltimaSesion && s < CapSesiones;
}

void EtiquetaSN(EtiquetaGenerar etiqueta, int nivel) {
  ventanaGenerar().ponerEtiqueta(etiqueta, nivel != 0 ? "S" : "N");
}

void MuestraEscalon(const IntentoBusqueda& intento, const ParametrosMotor& parametros) {
  VentanaGenerar& dialogo = ventanaGenerar();
  dialogo.ponerEtiqueta(EtiquetaGenerar::Pot, std::to_string(intento.profundidad + 1));
  EtiquetaSN(EtiquetaGenerar::Pond, intento.ponderacion);
  EtiquetaSN(EtiquetaGenerar::Alter, intento.alternancia);
  EtiquetaSN(EtiquetaGenerar::Contig, intento.contiguidad);
  EtiquetaSN(EtiquetaGenerar::Prefer, intento.preferencias);
  EtiquetaSN(EtiquetaGenerar::Prohib, parametros.Prohibiciones);
}

template <class Funcion>
void CadaMiembroReal(int r, Funcion funcion) {
  RecorreAnillo(r, [&](int i) {
    Sesion& m = SesionesHorario[i];
    if (EsMiembroReal(m)) funcion(m);
    return true;
  });
}

// A real member with an undetermined teacher that nothing has decided yet.
bool NecesitaProfesores(int r) {
  bool necesita = false;
  CadaMiembroReal(r, [&](const Sesion& m) {
    if (m.Prof == INDETERMINADO && m.ProfReasig >= INDETERMINADO && m.ProfElegido == SIN_VALOR)
      necesita = true;
  });
  return necesita;
}

// The first placed ring equal to r's, -1 when none.
int GemeloColocado(int r) {
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i)
    if (SesionesHorario[i].Celda != -1 && AnillosIguales(r, i)) return i;
  return -1;
}

// The placed twin's chosen teachers go to the unplaced sessions of its lines.
void HeredaProfesores(int gemelo) {
  CadaMiembroReal(gemelo, [](const Sesion& p) {
    if (p.Prof != INDETERMINADO || p.ProfElegido >= INDETERMINADO) return;
    for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
      Sesion& s = SesionesHorario[i];
      if (&s != &p && s.Linea == p.Linea && s.Celda == -1) s.ProfElegido = p.ProfElegido;
    }
  });
}

bool Abandonada() { return Motor.CursorGenerar == CURSOR_ABANDONADO; }

bool TieneLinea(int r, int linea) {
  bool tiene = false;
  CadaMiembroReal(r, [&](const Sesion& m) { tiene = tiene || m.Linea == linea; });
  return tiene;
}

// Whether the chain of candidate-teacher rings goes on with ring r.
bool SigueCadena(int r, int inicio, int lineaInicio) {
  if (r < 0) return false;
  if (SesionesHorario[r].Celda != -1) return false;  // already placed: the driver's
  if (SesionesHorario[r].NCONFLEX == SIN_VALOR) return TieneLinea(r, lineaInicio) && r > 0;
  return AnillosIguales(r, inicio);
}

enum class Fin { Colocada, NoColocada, Reiniciar };

// A re-deal of r's flexible connection rewrites session records and ring
// links: the count of unplaced sessions is taken again.
bool RepartoFlexible(int r) {
  // The rings are numbered again for the links the re-deal leaves.
  const bool numerados = NumerosAnillo.cuenta > 0;
  const bool repartida = ReintentarConexFlex(r) != 0;
  if (numerados) NumerarAnillos();
  // The re-deal rewrote session records the kept score counts read.
  OlvidarPartesPuntuadas();
  if (!repartida) return false;
  InvalidarCuentaSinColocar();
  return true;
}

// Places one ring whose teachers are decided (or need no deciding).
Fin ColocaSimple(int r, int c, const ParametrosMotor& parametros, int& resultado) {
  resultado = Coloca(r, c, parametros);
  if (Abandonada()) {  // the driver decides through EstadoGenerar
    resultado = 0;
    return Fin::NoColocada;
  }
  if (resultado == 1) return Fin::Colocada;
  if (RepartoFlexible(r)) return Fin::Reiniciar;
  Motor.EstadoGenerar = GENERAR_PARADO;
  return Fin::NoColocada;
}

struct Intento {
  int anillo[TAM_LISTA_INTENTO];
  int celda[TAM_LISTA_INTENTO];
  void vaciar() {
    for (int k = 0; k < TAM_LISTA_INTENTO; ++k) anillo[k] = celda[k] = -1;
  }
  void deshacer() {
    for (int k = 0; k < TAM_LISTA_INTENTO; ++k)
      if (anillo[k] >= 0) QuitaAnilloMotor(anillo[k]);
  }
};

// Attempts of candidate teachers for the chain of like rings from r.
Fin ColocaConCandidatos(int r, int c, const ParametrosMotor& parametros, int& resultado) {
  const int inicio = r;
  const int lineaInicio = SesionesHorario[r].Linea;
  bool agotado = false;
  int mejorIntento = 0, mejorCuenta = 0, intento = 0;
  Intento lista;
  for (;;) {
    lista.vaciar();
    if (AsignarProfIndet(r, intento) == 0) {
      if (agotado) break;  // not even the best attempt can be set up again
      agotado = true;
      intento = mejorIntento;
      continue;
    }
    int cuenta = 0;
    for (;;) {
      MostrarProgreso(r);
      const int colocado = Coloca(r, c, parametros);
      if (Abandonada()) {
        resultado = 0;
        return Fin::NoColocada;
      }
      if (colocado == 0) break;
      if (cuenta >= TAM_LISTA_INTENTO) {
        // The list is full: the chain ends here and the driver goes on.
        Motor.CursorGenerar = AnilloSiguiente(AnilloAnterior(r));
        resultado = 1;
        return Fin::Colocada;
      }
      lista.anillo[cuenta] = r;
      lista.celda[cuenta] = SesionesHorario[r].Celda;
      ++cuenta;
      r = AnilloAnterior(r);
      if (!SigueCadena(r, inicio, lineaInicio)) {
        Motor.CursorGenerar = AnilloSiguiente(r);
        resultado = 1;
        return Fin::Colocada;
      }
    }
    if (agotado) {
      if (RepartoFlexible(r)) return Fin::Reiniciar;
      break;
    }
    if (cuenta > mejorCuenta) {
      mejorCuenta = cuenta;
      mejorIntento = intento;
    }
    DevolverUsosAnillo(r);
    lista.deshacer();
    ventanaGenerar().refrescarCuadritos();
    r = inicio;
    ++intento;
  }
  Motor.EstadoGenerar = GENERAR_PARADO;
  Motor.CursorGenerar = r;
  resultado = 0;
  return Fin::NoColocada;
}

int ColocarSesionMarcha(int r, int c, const ParametrosMotor& parametros) {
  if (!SesionEnPila(r)) {
    Motor.EstadoGenerar = GENERAR_PARADO;
    return 0;
  }
  // Only this search can mark itself abandoned.
  if (Motor.CursorGenerar == CURSOR_ABANDONADO) Motor.CursorGenerar = r;
  RecorreAnillo(r, [](int i) {
    Sesion& m = SesionesHorario[i];
    if (!EsMiembroReal(m)) return true;
    m.AulaElegida = SIN_VALOR;
    if (Motor.Colocando == 1) SoltarProfElegido(i);
    return true;
  });
  if (Motor.Colocando == 0) {
    int resultado = Coloca(r, c, parametros);
    if (Abandonada()) return 0;
    if (resultado == 0) Motor.EstadoGenerar = GENERAR_PARADO;
    return resultado;
  }
  for (int& e : EstadoRotacion) e = 0;
  int resultado = 0;
  for (int reinicio = 0; reinicio < MAX_REINICIOS; ++reinicio) {
    VentanaGenerar& dialogo = ventanaGenerar();
    dialogo.mostrarBoton(BotonGenerar::Parar, true);
    dialogo.mostrarBoton(BotonGenerar::SigSes, true);
    dialogo.mostrarBoton(BotonGenerar::Generar, false);
    dialogo.mostrarBoton(BotonGenerar::Salir, false);
    Fin fin;
    if (!NecesitaProfesores(r)) {
      fin = ColocaSimple(r, c, parametros, resultado);
    } else if (const int gemelo = GemeloColocado(r); gemelo >= 0) {
      HeredaProfesores(gemelo);
      fin = ColocaSimple(r, c, parametros, resultado);
    } else {
      fin = ColocaConCandidatos(r, c, parametros, resultado);
    }
    if (fin != Fin::Reiniciar) return resultado;
  }
  Motor.EstadoGenerar = GENERAR_PARADO;
  return 0;
}

}  // namespace

int ColocarSesion(int r, int celdaAnterior) {
  ventanaGenerar().iniciarRelojSesion();
  const ParametrosMotor parametros = LeerParametrosGenerar();
  const bool enCurso = BusquedaAnilloEnCurso;
  BusquedaAnilloEnCurso = true;
  const int resultado = ColocarSesionMarcha(r, celdaAnterior, parametros);
  BusquedaAnilloEnCurso = enCurso;
  ventanaGenerar().pararRelojSesion();
  return resultado;
}

int Coloca(int r, int celdaAnterior, const ParametrosMotor& parametros) {
  return parametros.GenAvanzada != 0 ? ColocaAvanzada(r, celdaAnterior, parametros)
                                     : ColocaNormal(r, celdaAnterior, parametros);
}

int IntentoColocacion(int r, int celdaAnterior, const ParametrosMotor& parametros,
                      const IntentoBusqueda& intento) {
  LimpiarMarcasBusqueda();
  NodoBusqueda* raiz = NuevoArrayNodos(nullptr);
  if (!raiz) {
    MensajeMemoriaInsuficiente("EN COLOCA 2");
    Motor.EstadoGenerar = GENERAR_PARADO;
    Motor.CursorGenerar = CURSOR_ABANDONADO;
    return -1;
  }
  raiz[0].Sesion = SesionDeAnillo(r);
  raiz[0].CeldaAnterior = celdaAnterior;
  Motor.ArbolBusqueda = raiz;
  EmpezarAnillosDelArbol();
  EntraEnArbol(raiz[0].Sesion);
  int resultado = 0;
  {
    // The try changes none of the data the kept grids are built from.
    const TramoRejillasFijas sinCambios;
    resultado = Recurre(raiz, intento.profundidad, parametros, intento);
  }
  Motor.ArbolBusqueda = nullptr;
  LiberarArbol(raiz);
  return resultado;
}

int ColocaNormal(int r, int celdaAnterior, const ParametrosMotor& parametros) {
  const ParametrosMotor& m = parametros;
  IntentoBusqueda intento;
  for (int w = m.Ponderacion; w >= m.PonderacionMin; --w) {
    intento.ponderacion = static_cast<int8_t>(w);
    for (int a = m.Alternancia; a >= m.AlternanciaMin; --a) {
      intento.alternancia = static_cast<int8_t>(a);
      for (int k = m.Contiguidad; k >= m.ContiguidadMin; --k) {
        intento.contiguidad = static_cast<int8_t>(k);
        for (int p = m.Preferencias; p >= m.PreferenciasMin; --p) {
          intento.preferencias = static_cast<int8_t>(p);
          for (int dia = m.MinSesionesProf; dia >= 0; --dia) {
            intento.minSesiones = static_cast<int8_t>(dia);
            for (int d = 0; d < m.Potencia; ++d) {
              intento.profundidad = static_cast<int8_t>(d);
              MuestraEscalon(intento, parametros);
              const int resultado = IntentoColocacion(r, celdaAnterior, parametros, intento);
              if (resultado < 0) return 0;
              if (resultado == 1) return 1;
            }
          }
        }
      }
    }
  }
  return Abandonada() ? 1 : 0;
}

}  // namespace zel
