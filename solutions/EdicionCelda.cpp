/*
 * Turns a cell of a timetable view into edits of the shared model. Copy, cut, paste and drop keep
 * what they act on in SesionCelda and TextoLibreCelda, and the edits end by refreshing the status
 * line. A drag needs two calls in order: AnotarOrigen fills the five origin variables, and
 * SoltarArrastre reads them. Paste and drop share one sequence: score, clear the combinations, set
 * what is to be placed, call PonerSesion, and run the generation if rings were displaced.
 */
#include "solutions/EdicionCelda.h"

#include <vector>

#include "generation/Avanzada.h"
#include "generation/EdicionOperaciones.h"
#include "generation/Generar.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Combinacion.h"
#include "model/Cuadricula.h"
#include "model/EdicionSesion.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "model/TextosLibres.h"
#include "storage/Reinicio.h"

namespace zel {

int DiaOrigen = 0;
int MediaHoraOrigen = 0;
int EntidadOrigen = -1;
int SesionOrigen = -1;
int TextoOrigen = -1;

namespace {

// The program's one reset forgets the origin of the last drag.
void OlvidarOrigen() {
  DiaOrigen = MediaHoraOrigen = 0;
  EntidadOrigen = SesionOrigen = TextoOrigen = -1;
}
// Registers the reset during static initialization; nothing reads the constant, which exists so
// that the call runs.
[[maybe_unused]] const bool kReinicioRegistrado = RegistrarReinicio(&OlvidarOrigen);

bool SesionValida(int i) {
  return SesionesHorario != nullptr && i >= 0 && i <= UltimaSesion && i < CapSesiones;
}

bool CeldaValida(const CeldaVista& c) {
  // The null test must come before the indexing. With NumHoras 6, media runs from 0 to 11, which
  // keeps the occupancy index inside the week.
  return c.entidades != nullptr && c.entidad >= 0 && c.entidad < CapacidadEntidades(c.entidades) &&
         c.entidades[c.entidad].Ocupacion != nullptr && c.dia >= 0 && c.dia < NumDias &&
         c.media >= 0 && c.media < 2 * NumHoras;
}

void Refresca() { serviciosSoluc().ActualizarEstadoHorario(); }

// Describes the stored session, else the stored free text.
void DescribeAlmacenados() {
  // A session takes precedence over a text; with neither stored, the previous description stays.
  if (SesionCelda >= 0) {
    EscribirInfoSesion(SesionCelda);
  } else if (TextoLibreCelda >= 0) {
    EscribirInfoTexto(TextoLibreCelda);
  }
}

// Both values are overwritten even when the cell is empty, so copying an empty cell forgets what
// was stored.
void AlmacenaCelda(const CeldaVista& celda) {
  SesionCelda = SesionEnCeldaVista(celda);
  TextoLibreCelda = TextoEnCeldaVista(celda);
}

// Lifts a's ring out of the timetable as taking it out by hand does (the
// chosen rooms are forgotten), after keeping each member's chosen room in
// AulaElegidaGuardada for the way back.
void LevantaAnillo(int a) {
  RecorreAnillo(a, [](int i) {
    Sesion& m = SesionesHorario[i];
    m.AulaElegidaGuardada = m.AulaElegida;
    return true;
  });
  DocumentoEnCurso.SolucionCambiada();
  QuitaAnillo(a);
  // Runs after the backup walk above; clearing in the other order would lose the rooms
  // DevuelveAnillo needs.
  RecorreAnillo(a, [](int i) {
    SesionesHorario[i].AulaElegida = SIN_VALOR;
    return true;
  });
}

// Puts a lifted ring back at `inicio` with the rooms it had chosen.
void DevuelveAnillo(int a, int inicio) {
  RecorreAnillo(a, [](int i) {
    Sesion& m = SesionesHorario[i];
    // Only members whose own room is undetermined get their choice back; the others keep the
    // SIN_VALOR set by LevantaAnillo.
    if (m.Aula == INDETERMINADO) m.AulaElegida = m.AulaElegidaGuardada;
    return true;
  });
  // A negative start means the ring was not placed before, so only its rooms are restored.
  if (inicio >= 0) ReponerAnillo(a, inicio);
}

void AnadeMovimiento(int sesion, int nueva, int anterior) {
  Combinacion& c = TablaCombinaciones[COMBINACION_EN_CURSO];
  // A full list drops the movement silently instead of writing past the array.
  if (c.NumMovimientos < 0 || c.NumMovimientos >= MAX_MOVIMIENTOS) return;
  c.Movimientos[c.NumMovimientos++] = {sesion, nueva, anterior};
}

int SoltarSesion(const CeldaVista& destino) {
  const int pulsada = SesionOrigen;
  const int inicio = InicioDeAnillo(pulsada);
  // The origin moves from the pressed cell to the start of the ring. With NumHoras 6, start 27
  // gives day 27 / 12 = 2 and half hour 27 % 12 = 3.
  if (inicio >= 0) {
    DiaOrigen = inicio / (2 * NumHoras);
    MediaHoraOrigen = inicio % (2 * NumHoras);
  }
  AnadeMovimiento(UltimaSesionAnillo(pulsada), -1, inicio);
  // Built after the origin was moved, so the free text is the one at the start of the ring.
  // EntidadOrigen indexes the destination's array, so a drag must begin and end in the same array.
  const CeldaVista origen{destino.entidades, EntidadOrigen, DiaOrigen, MediaHoraOrigen};
  TextoLibreCelda = TextoLibrePanel = TextoEnCeldaVista(origen);
  SesionCelda = SesionSeleccionada = SesionActual = pulsada;
  TextoParaPoner(TextoLibreCelda);
  // The ring is lifted before PonerSesion runs, so the placement meets a timetable without it.
  LevantaAnillo(pulsada);
  const int r = PonerSesion(destino.dia, destino.media);
  if (r == PONER_RECHAZADO) {
    DevuelveAnillo(pulsada, inicio);
    SesionActual = SesionCelda = -1;
    EscribirInfoSesion(-1);
  }
  return r;
}

}  // namespace

int SesionEnCeldaVista(const CeldaVista& celda) {
  if (!CeldaValida(celda)) return -1;
  // Days follow one another with two slots per hour: with NumHoras 6, day 1 and half hour 3 give 1
  // * 12 + 3 = 15.
  const int c = celda.dia * NumHoras * 2 + celda.media;
  const int s = celda.entidades[celda.entidad].Ocupacion[c];
  return SesionValida(s) ? s : -1;
}

int TextoEnCeldaVista(const CeldaVista& celda) {
  if (!CeldaValida(celda)) return -1;
  return BuscarTextoLibre(celda.dia, celda.media, celda.entidades, celda.entidad);
}

void CopiarCelda(const CeldaVista& celda) {
  AlmacenaCelda(celda);
  DescribeAlmacenados();
  Refresca();
}

void CortarCelda(const CeldaVista& celda) {
  AlmacenaCelda(celda);
  // Storing comes first, because the lookup reads the occupancy that the removal changes.
  if (CeldaValida(celda)) QuitarSesion(celda.entidades, celda.entidad, celda.dia, celda.media);
  DescribeAlmacenados();
  Refresca();
}

int PegarCelda(const CeldaVista& celda) {
  PuntuarSolucion();
  BorrarCombinaciones(1);
  // PonerSesion receives only a position, so the session and the text to place must be set
  // beforehand.
  SesionActual = SesionCelda;
  TextoParaPoner(TextoLibreCelda);
  const int r = PonerSesion(celda.dia, celda.media);
  if (r == PONER_RECHAZADO) return r;
  if (r == PONER_DESPLAZADAS) EjecutarGenerar("PonerDesplazadas");
  Refresca();
  return r;
}

void FijarCelda(const CeldaVista& c) {
  CambiarFija(c.entidades, c.entidad, c.dia, c.media);
  Refresca();
}

void MarcarCelda(const CeldaVista& c) {
  CambiarMarcada(c.entidades, c.entidad, c.dia, c.media);
  Refresca();
}

void FijarTodoCelda(const CeldaVista& c) {
  FijarTodo(c.entidades, c.entidad, c.dia, c.media);
  Refresca();
}

void MarcarTodoCelda(const CeldaVista& c) {
  MarcarTodo(c.entidades, c.entidad, c.dia, c.media);
  Refresca();
}

void FijarHorarioCelda(const CeldaVista& c) {
  FijarHorario(c.entidades, c.entidad, c.dia, c.media);
  Refresca();
}

ObjetoEditor ObjetoParaEditor(const CeldaVista& celda) {
  ObjetoEditor objeto;
  objeto.sesion = SesionEnCeldaVista(celda);
  // SesionCelda is checked before it is used as an index, since it need not name a session.
  if (objeto.sesion < 0 && SesionValida(SesionCelda) && SesionesHorario[SesionCelda].Celda == -1)
    objeto.sesion = SesionCelda;
  objeto.texto = TextoEnCeldaVista(celda);
  return objeto;
}

// The entity array is not recorded; SoltarArrastre takes it from the destination.
void AnotarOrigen(const CeldaVista& celda) {
  DiaOrigen = celda.dia;
  MediaHoraOrigen = celda.media;
  EntidadOrigen = celda.entidad;
  SesionOrigen = SesionEnCeldaVista(celda);
  TextoOrigen = TextoEnCeldaVista(celda);
}

int SoltarArrastre(const CeldaVista& destino) {
  // Compares with the pressed cell, before SoltarSesion moves the origin. Pressing half hour 3 of
  // a ring that starts at 2 and dropping on 2 therefore still counts as a move.
  if (destino.dia == DiaOrigen && destino.media == MediaHoraOrigen) return -1;
  if (SesionOrigen < 0 && TextoOrigen < 0) return -1;
  PuntuarSolucion();
  BorrarCombinaciones(1);
  int r;
  if (SesionValida(SesionOrigen)) {
    r = SoltarSesion(destino);
  } else {
    const CeldaVista origen{destino.entidades, EntidadOrigen, DiaOrigen, MediaHoraOrigen};
    TextoLibreCelda = TextoLibrePanel = TextoEnCeldaVista(origen);
    // With no current session, PonerSesion has only the text to place.
    SesionCelda = SesionSeleccionada = SesionActual = -1;
    TextoParaPoner(TextoLibreCelda);
    r = PonerSesion(destino.dia, destino.media);
  }
  if (r == PONER_DESPLAZADAS) EjecutarGenerar("PonerDesplazadas");
  // After a refused session SesionCelda is -1, so this describes the free text, if there is one.
  DescribeAlmacenados();
  Refresca();
  return r;
}

}  // namespace zel
