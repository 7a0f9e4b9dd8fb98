#include "model/Regenerar.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Apila.h"
#include "model/Cuadricula.h"
#include "model/Numerar.h"
#include "model/ReconstruirOcupacion.h"
#include "model/RecuentoUsosProf.h"
#include "model/RegenerarInterno.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"

namespace zel {

Sesion* SesionesGuardadas = nullptr;
int UltimaGuardada = -1;

namespace {

using regenerar::Medidor;

// Steps of a rebuilt ring's walk before it counts as broken.
constexpr int PASOS_REPARACION = 201;
// Records the copy keeps beyond the stack.
constexpr int MARGEN_COPIA = 100;

void Fase(const char* fase) {
  screen().setStatusText(0, Traducir("STrabajando", " - Trabajando . . .") + fase);
}

// Holds the copy of the old stack for the length of the call and releases it
// on every way out; puts PreguntarComprobaciones back and the normal cursor.
class Copia {
 public:
  Copia() : preguntar_(PreguntarComprobaciones) {}
  ~Copia() {
    SesionesGuardadas = nullptr;
    UltimaGuardada = -1;
    PreguntarComprobaciones = preguntar_;
    screen().setProgress(0);
    screen().setStatusText(0, "");
    screen().setBusy(false);
  }
  Copia(const Copia&) = delete;
  Copia& operator=(const Copia&) = delete;

  bool Reserva() {
    const int cuenta = std::max(UltimaSesion, 0) + MARGEN_COPIA;
    datos_.reset(new (std::nothrow) Sesion[static_cast<size_t>(cuenta)]);
    if (!datos_) return false;
    std::memset(datos_.get(), 0, sizeof(Sesion) * static_cast<size_t>(cuenta));
    UltimaGuardada = UltimaSesion;
    if (UltimaSesion >= 0)
      std::memcpy(datos_.get(), SesionesHorario,
                  sizeof(Sesion) * static_cast<size_t>(UltimaSesion + 1));
    SesionesGuardadas = datos_.get();
    return true;
  }

  // The old stack back, with its occupancy, after a failed rebuild.
  void Restaura() {
    LimpiaOcupacion();
    UltimaSesion = UltimaGuardada;
    if (UltimaGuardada >= 0)
      std::memcpy(SesionesHorario, datos_.get(),
                  sizeof(Sesion) * static_cast<size_t>(UltimaGuardada + 1));
    ReconstruirOcupacionAnillos();
    for (int s = 0; s <= UltimaSesion; ++s) AsignaProfEnlace(s);
    RecuentaUsosProf();
  }

 private:
  std::unique_ptr<Sesion[]> datos_;
  uint8_t preguntar_;
};

int SinColocar(const Sesion* sesiones, int ultima) {
  int cuenta = 0;
  for (int s = 0; s <= ultima; ++s)
    if (EsMiembroReal(sesiones[s]) && sesiones[s].Celda < 0) ++cuenta;
  return cuenta;
}

// Whether rebuilt session m's ring already holds room cell `celda` of layer
// `valor`.
bool DelMismoAnillo(int valor, int m) { return valor >= 0 && MismoAnillo(valor, m); }

// Enters a placed real member into its room's layers. Returns false when
// every layer the room offers over its cells is held by other rings (or it
// offers none): the caller takes the ring out.
bool EntraEnAula(const Sesion& m, int indice) {
  const int aula = AulaOcupada(m);
  if (aula == SIN_VALOR || Aulas[aula].Ocupacion == nullptr) return true;
  const int capas =
      std::min(CapacidadAula(Aulas[aula].Cuadricula, m.Celda, m.Duracion), CAPAS_AULA);
  int32_t* ocupacion = Aulas[aula].Ocupacion;
  for (int c = m.Celda; c < m.Celda + m.Duracion; ++c) {
    bool hecho = false;
    for (int capa = 0; capa < capas && !hecho; ++capa) {
      int32_t& celda = ocupacion[capa * CELDAS_SEMANA + c];
      if (DelMismoAnillo(celda, indice)) {
        hecho = true;
      } else if (celda == -1) {
        celda = indice;
        hecho = true;
      }
    }
    if (!hecho) return false;
  }
  return true;
}

// Whether a member starting at `celda` fits in the week without running
// past the end of its day.
bool CabeEnSemana(int celda, int duracion) {
  if (celda < 0 || duracion < 1 || celda + duracion > CeldasSemanaUsadas()) return false;
  return DiaDeCelda(celda) == DiaDeCelda(celda + duracion - 1);
}

// Hands the placement of saved ring k0 (matched as `tamano` positions) to the
// rebuilt sessions paired with it.
void Traspasa(int k0, int tamano, const int* emparejadas, const int* posGuardadas) {
  const bool actual = !DatosAntesDeE();
  const int unidad = UnidadDuracion();
  for (int p = 0; p < tamano && p < TAM_EMPAREJAMIENTO; ++p) {
    const int m = emparejadas[p];
    const int k = k0 + posGuardadas[p];
    if (m < 0 || m > UltimaSesion || k < 0 || k > UltimaGuardada) continue;
    Sesion& M = SesionesHorario[m];
    Sesion& P = SesionesGuardadas[k];
    const auto reenlaza = [&] {
      if (P.Disgregada) M.Siguiente = p == 0 ? m + tamano - 1 : m - 1;
    };
    if (!EsMiembroReal(M)) {
      M.Disgregada = P.Disgregada;
      reenlaza();
      P.Auxiliar = 1;
      continue;
    }
    M.Celda = P.Celda;
    M.Marcas = static_cast<uint8_t>(P.Marcas & ~MARCA_BUSQUEDA);
    M.ProfElegido = P.ProfElegido;
    M.ProfElegidoGuardado = P.ProfElegidoGuardado;
    M.AulaElegida = P.AulaElegida;
    M.AulaElegidaGuardada = P.AulaElegidaGuardada;
    M.ProfReasig = P.ProfReasig;
    M.GrupoReasig = P.GrupoReasig;
    M.AulaReasig = P.AulaReasig;
    if (actual) {
      reenlaza();
      M.IdPieza = P.IdPieza;
      M.Pieza = P.Pieza;
      M.NumPiezas = P.NumPiezas;
      M.Disgregada = P.Disgregada;
      M.Desplazamiento = P.Desplazamiento;
      if (M.NCON != SIN_VALOR) {
        CeldaConexion* celda = PunteroCeldaConexion(M.NCON, M.Fila, M.Columna);
        if (celda != nullptr) {
          celda->Pieza = M.Pieza;
          celda->NumPiezas = M.NumPiezas;
        }
      }
    } else if (P.Duracion > unidad && M.Celda >= 0) {
      M.Celda += M.Pieza * unidad;
    }
    if (!CabeEnSemana(M.Celda, M.Duracion)) {
      M.Celda = -1;
      continue;
    }
    P.Auxiliar = 1;
    if (!EntraEnAula(M, m)) {
      QuitaAnillo(m);
      return;
    }
  }
}

// One pass of the matching over the saved stack.
void Pasada(int tipo) {
  int emparejadas[TAM_EMPAREJAMIENTO];
  int posGuardadas[TAM_EMPAREJAMIENTO];
  Medidor medidor(UltimaSesion);
  int k = 0;
  while (k <= UltimaGuardada) {
    const Sesion& J = SesionesGuardadas[k];
    if (J.Auxiliar == 1 || (EsMiembroReal(J) && J.Celda < 0)) {
      ++k;
      continue;
    }
    int n = J.Siguiente - k + 1;
    if (n < 1 || n > UltimaSesion) n = 1;
    n = std::min(n, UltimaGuardada - k + 1);
    const int k0 = k;
    k += n;
    medidor.Muestra(k);
    // A ring larger than the match arrays is never matched (it stays unplaced).
    if (n > TAM_EMPAREJAMIENTO) continue;
    int tamano = n;
    const int mascara =
        EmparejaSesiones(&SesionesGuardadas[k0], emparejadas, posGuardadas, tamano, tipo);
    if (tipo == EMPAREJA_EXACTA ? mascara != 15 : mascara == 0) continue;
    Traspasa(k0, tamano, emparejadas, posGuardadas);
  }
}

// A rebuilt member whose ring walk no longer comes back to it (its ring lost
// a member to a detached saved session) becomes a detached ring of its own.
void ReparaAnillos() {
  for (int w = 0; w <= UltimaSesion; ++w) {
    int j = SesionesHorario[w].Siguiente;
    bool vuelve = false;
    for (int pasos = 0; pasos < PASOS_REPARACION; ++pasos) {
      if (j == w) {
        vuelve = true;
        break;
      }
      if (j < 0 || j > UltimaSesion) break;
      j = SesionesHorario[j].Siguiente;
    }
    if (vuelve) continue;
    Sesion& s = SesionesHorario[w];
    s.Siguiente = w;
    s.Pieza = 0;
    s.NumPiezas = 1;
    s.IdPieza = static_cast<int16_t>(SIN_VALOR);
    s.Disgregada = 1;
    s.Desplazamiento = 0;
  }
}

void AvisaSesionesQuitadas() {
  Traducir("SQuitadoSes",
           "Se han quitado algunas sesiones debido a los cambios efectuados en los datos.\\n\\n",
           TextoMensaje);
  std::string texto = TextoMensaje;
  if (ReorganizacionAutomatica) {
    Traducir("STengaEnCuenta",
             "Tenga en cuenta que est\xE1 activada la reorganizaci\xF3n autom\xE1tica.",
             TextoMensaje2);
    texto += TextoMensaje2;
  }
  screen().message(texto, TituloAtencion, Buttons::Ok, Icon::Warning);
}

}  // namespace

int Regenerar() {
  if (SesionesHorario == nullptr) return 0;
  OlvidarNumeracionAnillos();  // the links are built again
  Copia copia;
  if (!copia.Reserva()) {
    Traducir("SMemInsufRegen", "Memoria insuficiente para regenerar.", TextoMensaje);
    screen().message(TextoMensaje, TituloAtencion, Buttons::Ok, Icon::Error);
    return 0;
  }
  PreguntarComprobaciones = 0;
  BorraSesiones(0);
  // BorraSesiones emptied the per-line information the stack is built from,
  // so the keys are built again whatever the flag said.
  ClavesPendientes = 1;
  if (Numerar() == 0 || Apila() == 0) {
    LiberaOrdenAsig();
    copia.Restaura();
    return 0;
  }
  screen().setBusy(true);
  Fase(" 1/4");
  screen().setProgress(0);
  for (int s = 0; s <= UltimaSesion; ++s) SesionesHorario[s].Auxiliar = 0;
  for (int s = 0; s <= UltimaGuardada; ++s) SesionesGuardadas[s].Auxiliar = 0;

  Pasada(EMPAREJA_EXACTA);
  Fase(" 2/4");
  Pasada(EMPAREJA_PARCIAL);
  ReparaAnillos();

  Fase(" 3/4");
  for (int s = 0; s <= UltimaSesion; ++s) SesionesHorario[s].Auxiliar = 0;
  regenerar::ResuelveConflictos();
  regenerar::QuitaProfesoresSinElegir();

  screen().setProgress(0);
  Fase(" 4/4");
  regenerar::RecuperaConexionesFlexibles();
  // The grids are laid again from the cells the sessions now hold, ring by
  // ring: a ring that still clashes with one placed before it stays unplaced,
  // so grids and sessions agree whatever the steps above left.
  LimpiaOcupacion();
  ReconstruirOcupacionAnillos();
  regenerar::QuitaAulasElegidasRepetidas();

  for (int s = 0; s <= UltimaSesion; ++s)
    if (SesionesHorario[s].Celda < 0) SesionesHorario[s].Celda = -1;
  // The candidate-teacher uses are counted again from the new stack.
  for (int s = 0; s <= UltimaSesion; ++s) AsignaProfEnlace(s);
  RecuentaUsosProf();

  const int antes = SinColocar(SesionesGuardadas, UltimaGuardada);
  const int despues = SinColocar(SesionesHorario, UltimaSesion);
  screen().setProgress(0);
  screen().setStatusText(0, "");
  screen().setBusy(false);
  if (UltimaGuardada > 0 && UltimaSesion > 0 && despues > antes) AvisaSesionesQuitadas();

  ModeloRegenerado = 1;
  if (static_cast<unsigned char>(VersionDatos) < VERSION_REGENERADA)
    VersionDatos = VERSION_REGENERADA;
  SesionActual = -1;
  return 1;
}

}  // namespace zel
