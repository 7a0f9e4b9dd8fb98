#include "generation/BucleGenerar.h"

#include "generation/ColocarArbol.h"
#include "generation/ColocarCuenta.h"
#include "generation/ColocarSesion.h"
#include "generation/Criterios.h"
#include "generation/EstadoGenerar.h"
#include "generation/Generar.h"
#include "generation/GenerarParametros.h"
#include "generation/ProfIndet.h"
#include "model/Anillos.h"
#include "model/Combinacion.h"
#include "model/Cuadricula.h"

namespace zel {

namespace {

const Sesion& Ses(int i) { return SesionesHorario[i]; }
bool Relleno(int i) { return Ses(i).Linea == SIN_VALOR; }
bool Fija(int i) { return (Ses(i).Marcas & MARCA_FIJA) != 0; }
bool Marcada(int i) { return (Ses(i).Marcas & MARCA_MARCADA) != 0; }
bool Colocada(int i) { return Ses(i).Celda != -1; }

// A ring equal to the one that just failed, which is still unplaced.
bool IgualAFallida(int i) {
  return UltimaIntentada >= 0 && UltimaIntentada <= UltimaSesion &&
         AnillosIguales(UltimaIntentada, i) && !Colocada(UltimaIntentada);
}

int InicioDeSesion(const Sesion& s) {
  return s.Celda - (s.Desplazamiento + s.Pieza) * UnidadDuracion();
}

// Passes connection fillers; false when the walk has ended.
bool SaltaRellenos() {
  if (!SesionesHorario) CursorGenerar = -1;
  if (CursorGenerar > UltimaSesion) CursorGenerar = UltimaSesion;
  while (CursorGenerar >= 0 && Relleno(CursorGenerar)) --CursorGenerar;
  return CursorGenerar >= 0;
}

void EmpiezaRecorrido(int colocando) {
  TextoFallo[0] = 0;
  Colocando = colocando;
  EstadoGenerar = GENERAR_EN_MARCHA;
  InvalidarCuentaSinColocar();
  LeerParametrosGenerar();
}

enum class Tras { Sigue, Vuelve };

// What a placing walk does after ColocarSesion (outside a review pass).
Tras TrasColocar() {
  if (EstadoGenerar == GENERAR_PARADO) {
    AvisoNoPuedo(UltimaIntentada);
    CursorGenerar = AnilloAnterior(UltimaIntentada);
    return Tras::Vuelve;
  }
  if (EstadoGenerar == GENERAR_SALTAR && CursorGenerar > 0) {
    CursorGenerar = AnilloAnterior(CursorGenerar);
    EstadoGenerar = GENERAR_EN_MARCHA;
    return Tras::Sigue;
  }
  if (EstadoGenerar == GENERAR_ABORTAR) {
    CursorGenerar = AnilloAnterior(UltimaIntentada);
    return Tras::Vuelve;
  }
  CursorGenerar = AnilloAnterior(CursorGenerar);
  return Tras::Sigue;
}

// The same after a move: a resumed moving walk carries on with the next ring.
Tras TrasMover() {
  if (EstadoGenerar == GENERAR_PARADO) {
    AvisoNoPuedo(UltimaIntentada);
    CursorGenerar = SesionEnCurso = AnilloAnterior(UltimaIntentada);
    return Tras::Vuelve;
  }
  if (EstadoGenerar == GENERAR_SALTAR && CursorGenerar > 0) {
    CursorGenerar = SesionEnCurso = AnilloAnterior(CursorGenerar);
    EstadoGenerar = GENERAR_EN_MARCHA;
    return Tras::Sigue;
  }
  if (EstadoGenerar == GENERAR_ABORTAR) {
    CursorGenerar = AnilloAnterior(UltimaIntentada);
    return Tras::Vuelve;
  }
  CursorGenerar = AnilloAnterior(CursorGenerar);
  return Tras::Sigue;
}

// In a review pass failures are ignored; Stop ends the pass. False: return.
bool TrasRepaso() {
  if (ParadaUsuario != 0) {
    ParadaUsuario = 0;
    return false;
  }
  CursorGenerar = AnilloAnterior(SesionEnCurso);
  EstadoGenerar = GENERAR_EN_MARCHA;
  return true;
}

void Intenta(int s) {
  UltimaIntentada = s;
  MostrarProgreso(s);
  ColocarSesion(s, -1);
}

void Mueve(int s) {
  UltimaIntentada = s;
  MostrarProgreso(s);
  MoverAnillo(s);
}

// Whether the session at cursor p satisfies every criterion at its cell.
bool CumpleCriterios(const Sesion& p) {
  const int x = InicioDeSesion(p);
  return ComprobarPonderacion(p, x, Ponderacion) != CRITERIO_RECHAZA &&
         CompruebaDiasAlternos(p, x, static_cast<uint8_t>(AlternanciaMin)) >= AlternanciaMin &&
         ComprobarHuecos(p, x, CONTIGUIDAD_ESTRICTA) != CRITERIO_RECHAZA &&
         ComprobarProhibiciones(p, x, Preferencias) != CRITERIO_RECHAZA &&
         ComprobarMinSesProf(-1, &p, x, MinSesionesProf) != CRITERIO_RECHAZA;
}

bool EnDesplazadas(int i) {
  for (int k = 0; k < MAX_DESPLAZADAS_MANUAL && Desplazadas[k] != -1; ++k)
    if (MismoAnillo(Desplazadas[k], i)) return true;
  return false;
}

}  // namespace

void BucleColocarTodas() {
  EmpiezaRecorrido(1);
  while (SaltaRellenos()) {
    SesionEnCurso = CursorGenerar;
    if (Fija(CursorGenerar) || Colocada(CursorGenerar) || IgualAFallida(CursorGenerar)) {
      CursorGenerar = AnilloAnterior(CursorGenerar);
      continue;
    }
    Intenta(CursorGenerar);
    if (TrasColocar() == Tras::Vuelve) return;
  }
  Repasar();
  FinGenerar();
}

void ColocarNoColocadas() {
  EmpiezaRecorrido(1);
  while (SaltaRellenos()) {
    SesionEnCurso = CursorGenerar;
    if (Fija(CursorGenerar) || Colocada(CursorGenerar) || IgualAFallida(CursorGenerar)) {
      CursorGenerar = AnilloAnterior(CursorGenerar);
      continue;
    }
    Intenta(CursorGenerar);
    if (PasadaRepaso != 0) {
      if (!TrasRepaso()) return;
      continue;
    }
    if (TrasColocar() == Tras::Vuelve) return;
  }
  if (PasadaRepaso == 0) FinGenerar();
}

void ColocarDesplazadas() {
  EmpiezaRecorrido(1);
  // Nothing displaced: the run is finished, not left waiting with Stop shown.
  if (Desplazadas[0] == -1) {
    FinGenerar();
    return;
  }
  while (SaltaRellenos()) {
    SesionEnCurso = CursorGenerar;
    if (Colocada(CursorGenerar) && CursorGenerar > 0) {
      --CursorGenerar;
      continue;
    }
    if (Colocada(CursorGenerar) || !EnDesplazadas(CursorGenerar) || IgualAFallida(CursorGenerar)) {
      CursorGenerar = AnilloAnterior(CursorGenerar);
      continue;
    }
    Intenta(CursorGenerar);
    if (TrasColocar() == Tras::Vuelve) return;
  }
  FinGenerar();
}

void MoverNoCondicionadas() {
  EmpiezaRecorrido(0);
  while (SaltaRellenos()) {
    SesionEnCurso = CursorGenerar;
    const Sesion& p = Ses(CursorGenerar);
    if (!Colocada(CursorGenerar) || Fija(CursorGenerar) ||
        ComprobarProhibiciones(p, InicioDeSesion(p), Preferencias) == CRITERIO_OBLIGATORIA ||
        (GenAvanzada == 0 && CumpleCriterios(p))) {
      --CursorGenerar;
      continue;
    }
    Mueve(CursorGenerar);
    if (PasadaRepaso != 0) {
      if (!TrasRepaso()) return;
      continue;
    }
    if (TrasMover() == Tras::Vuelve) return;
  }
  if (PasadaRepaso == 0) FinGenerar();
}

void MoverMarcadasGen() {
  EmpiezaRecorrido(0);
  while (SaltaRellenos()) {
    SesionEnCurso = CursorGenerar;
    if (!Marcada(CursorGenerar) || !Colocada(CursorGenerar)) {
      --CursorGenerar;
      continue;
    }
    Mueve(CursorGenerar);
    if (TrasMover() == Tras::Vuelve) return;
  }
  FinGenerar();
}

}  // namespace zel
