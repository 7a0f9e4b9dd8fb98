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
  return Motor.UltimaIntentada >= 0 && Motor.UltimaIntentada <= UltimaSesion &&
         AnillosIguales(Motor.UltimaIntentada, i) && !Colocada(Motor.UltimaIntentada);
}

int InicioDeSesion(const Sesion& s) {
  return s.Celda - (s.Desplazamiento + s.Pieza) * UnidadDuracion();
}

// Passes connection fillers; false when the walk has ended.
bool SaltaRellenos() {
  if (!SesionesHorario) Motor.CursorGenerar = -1;
  if (Motor.CursorGenerar > UltimaSesion) Motor.CursorGenerar = UltimaSesion;
  while (Motor.CursorGenerar >= 0 && Relleno(Motor.CursorGenerar)) --Motor.CursorGenerar;
  return Motor.CursorGenerar >= 0;
}

// Starts (or resumes) a walk; the parameters read then are the walk's own for
// its tests of placed rings (every ring's placement reads them again).
ParametrosMotor EmpiezaRecorrido(int colocando) {
  Motor.TextoFallo[0] = 0;
  Motor.Colocando = colocando;
  Motor.EstadoGenerar = GENERAR_EN_MARCHA;
  InvalidarCuentaSinColocar();
  return LeerParametrosGenerar();
}

enum class Tras { Sigue, Vuelve };

// What a placing walk does after ColocarSesion (outside a review pass).
Tras TrasColocar() {
  if (Motor.EstadoGenerar == GENERAR_PARADO) {
    AvisoNoPuedo(Motor.UltimaIntentada);
    Motor.CursorGenerar = AnilloAnterior(Motor.UltimaIntentada);
    return Tras::Vuelve;
  }
  if (Motor.EstadoGenerar == GENERAR_SALTAR && Motor.CursorGenerar > 0) {
    Motor.CursorGenerar = AnilloAnterior(Motor.CursorGenerar);
    Motor.EstadoGenerar = GENERAR_EN_MARCHA;
    return Tras::Sigue;
  }
  if (Motor.EstadoGenerar == GENERAR_ABORTAR) {
    Motor.CursorGenerar = AnilloAnterior(Motor.UltimaIntentada);
    return Tras::Vuelve;
  }
  Motor.CursorGenerar = AnilloAnterior(Motor.CursorGenerar);
  return Tras::Sigue;
}

// The same after a move: a resumed moving walk carries on with the next ring.
Tras TrasMover() {
  if (Motor.EstadoGenerar == GENERAR_PARADO) {
    AvisoNoPuedo(Motor.UltimaIntentada);
    Motor.CursorGenerar = Motor.SesionEnCurso = AnilloAnterior(Motor.UltimaIntentada);
    return Tras::Vuelve;
  }
  if (Motor.EstadoGenerar == GENERAR_SALTAR && Motor.CursorGenerar > 0) {
    Motor.CursorGenerar = Motor.SesionEnCurso = AnilloAnterior(Motor.CursorGenerar);
    Motor.EstadoGenerar = GENERAR_EN_MARCHA;
    return Tras::Sigue;
  }
  if (Motor.EstadoGenerar == GENERAR_ABORTAR) {
    Motor.CursorGenerar = AnilloAnterior(Motor.UltimaIntentada);
    return Tras::Vuelve;
  }
  Motor.CursorGenerar = AnilloAnterior(Motor.CursorGenerar);
  return Tras::Sigue;
}

// In a review pass failures are ignored; Stop ends the pass. False: return.
bool TrasRepaso() {
  if (Motor.ParadaUsuario != 0) {
    Motor.ParadaUsuario = 0;
    return false;
  }
  Motor.CursorGenerar = AnilloAnterior(Motor.SesionEnCurso);
  Motor.EstadoGenerar = GENERAR_EN_MARCHA;
  return true;
}

void Intenta(int s) {
  Motor.UltimaIntentada = s;
  MostrarProgreso(s);
  ColocarSesion(s, -1);
}

void Mueve(int s) {
  Motor.UltimaIntentada = s;
  MostrarProgreso(s);
  MoverAnillo(s);
}

// Whether the session at cursor p satisfies every criterion at its cell.
bool CumpleCriterios(const Sesion& p, const ParametrosMotor& parametros) {
  const int x = InicioDeSesion(p);
  return ComprobarPonderacion(p, x, parametros.Ponderacion, parametros) != CRITERIO_RECHAZA &&
         CompruebaDiasAlternos(p, x, static_cast<uint8_t>(parametros.AlternanciaMin)) >=
             parametros.AlternanciaMin &&
         ComprobarHuecos(p, x, CONTIGUIDAD_ESTRICTA, parametros) != CRITERIO_RECHAZA &&
         ComprobarProhibiciones(p, x, parametros.Preferencias, parametros) != CRITERIO_RECHAZA &&
         ComprobarMinSesProf(-1, &p, x, parametros.MinSesionesProf) != CRITERIO_RECHAZA;
}

bool EnDesplazadas(int i) {
  for (int k = 0; k < MAX_DESPLAZADAS_MANUAL && Desplazadas[k] != -1; ++k)
    if (MismoAnillo(Desplazadas[k], i)) return true;
  return false;
}

bool EnPila(int i) { return i >= 0 && i <= UltimaSesion && i < CapSesiones; }

// The list names rings by their place in the stack when the hand move wrote
// it, but every mode other than a full generation first regenerates the
// stack, which hands each placed ring's cell to the first equal ring of the
// new stack (same line, same lengths). A listed ring may thus come back
// placed, holding the cell of an equal ring that kept its own, while that
// equal ring is the one left unplaced. Each entry is pointed at the ring it
// now stands for: itself while unplaced, otherwise an unplaced equal ring
// that no other entry has taken.
void SeguirDesplazadasTrasRegenerar() {
  for (int k = 0; k < MAX_DESPLAZADAS_MANUAL && Desplazadas[k] != -1; ++k) {
    const int e = Desplazadas[k];
    if (!EnPila(e) || !Colocada(e)) continue;
    for (int i = UltimaSesion; i >= 0; --i) {
      if (Relleno(i) || Colocada(i) || !AnillosIguales(e, i) || !AnillosIguales(i, e) ||
          EnDesplazadas(i))
        continue;
      Desplazadas[k] = i;
      break;
    }
  }
}

}  // namespace

void BucleColocarTodas() {
  EmpiezaRecorrido(1);
  while (SaltaRellenos()) {
    Motor.SesionEnCurso = Motor.CursorGenerar;
    if (Fija(Motor.CursorGenerar) || Colocada(Motor.CursorGenerar) ||
        IgualAFallida(Motor.CursorGenerar)) {
      Motor.CursorGenerar = AnilloAnterior(Motor.CursorGenerar);
      continue;
    }
    Intenta(Motor.CursorGenerar);
    if (TrasColocar() == Tras::Vuelve) return;
  }
  Repasar();
  FinGenerar();
}

void ColocarNoColocadas() {
  EmpiezaRecorrido(1);
  while (SaltaRellenos()) {
    Motor.SesionEnCurso = Motor.CursorGenerar;
    if (Fija(Motor.CursorGenerar) || Colocada(Motor.CursorGenerar) ||
        IgualAFallida(Motor.CursorGenerar)) {
      Motor.CursorGenerar = AnilloAnterior(Motor.CursorGenerar);
      continue;
    }
    Intenta(Motor.CursorGenerar);
    if (Motor.PasadaRepaso != 0) {
      if (!TrasRepaso()) return;
      continue;
    }
    if (TrasColocar() == Tras::Vuelve) return;
  }
  if (Motor.PasadaRepaso == 0) FinGenerar();
}

void ColocarDesplazadas() {
  // A run that starts (not one resumed after a pause) has just regenerated.
  const bool empieza = Motor.EstadoGenerar == GENERAR_EN_MARCHA;
  EmpiezaRecorrido(1);
  if (empieza && SesionesHorario) SeguirDesplazadasTrasRegenerar();
  // Nothing displaced: the run is finished, not left waiting with Stop shown.
  if (Desplazadas[0] == -1) {
    FinGenerar();
    return;
  }
  while (SaltaRellenos()) {
    Motor.SesionEnCurso = Motor.CursorGenerar;
    if (Colocada(Motor.CursorGenerar) && Motor.CursorGenerar > 0) {
      --Motor.CursorGenerar;
      continue;
    }
    if (Colocada(Motor.CursorGenerar) || !EnDesplazadas(Motor.CursorGenerar) ||
        IgualAFallida(Motor.CursorGenerar)) {
      Motor.CursorGenerar = AnilloAnterior(Motor.CursorGenerar);
      continue;
    }
    Intenta(Motor.CursorGenerar);
    if (TrasColocar() == Tras::Vuelve) return;
  }
  FinGenerar();
}

void MoverNoCondicionadas() {
  const ParametrosMotor parametros = EmpiezaRecorrido(0);
  while (SaltaRellenos()) {
    Motor.SesionEnCurso = Motor.CursorGenerar;
    const Sesion& p = Ses(Motor.CursorGenerar);
    if (!Colocada(Motor.CursorGenerar) || Fija(Motor.CursorGenerar) ||
        ComprobarProhibiciones(p, InicioDeSesion(p), parametros.Preferencias, parametros) ==
            CRITERIO_OBLIGATORIA ||
        (parametros.GenAvanzada == 0 && CumpleCriterios(p, parametros))) {
      --Motor.CursorGenerar;
      continue;
    }
    Mueve(Motor.CursorGenerar);
    if (Motor.PasadaRepaso != 0) {
      if (!TrasRepaso()) return;
      continue;
    }
    if (TrasMover() == Tras::Vuelve) return;
  }
  if (Motor.PasadaRepaso == 0) FinGenerar();
}

void MoverMarcadasGen() {
  EmpiezaRecorrido(0);
  while (SaltaRellenos()) {
    Motor.SesionEnCurso = Motor.CursorGenerar;
    if (!Marcada(Motor.CursorGenerar) || !Colocada(Motor.CursorGenerar)) {
      --Motor.CursorGenerar;
      continue;
    }
    Mueve(Motor.CursorGenerar);
    if (TrasMover() == Tras::Vuelve) return;
  }
  FinGenerar();
}

}  // namespace zel
