/*
 * Builds the small grid that shows how a connection, or the hours of a single line, are split into
 * units. PrepararRejillaConexion must run first: it fixes the grid's size and writes the cell and
 * index of the connection's sessions into the shared matrix. CeldaRejillaConexion then reads that
 * matrix for painting, and ElegirCeldaConexion reads it to turn a click into a selected session.
 * By default the layout starts from SesionSeleccionada while painting and clicking use
 * SesionPanel, so both must belong to the same connection or line.
 */
#include "solutions/ConexionPanel.h"

#include <cstring>

#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"
#include "model/Preferencias.h"

namespace zel {

namespace {

constexpr int32_t GRIS = 8421504;
constexpr int32_t BLANCO = 0xFFFFFF;
constexpr int32_t NEGRO = 0;

bool SesionValida(int i) {
  return SesionesHorario != nullptr && i >= 0 && i <= UltimaSesion && i < CapSesiones;
}

bool Relleno(int s) { return !SesionValida(s) || !EsMiembroReal(SesionesHorario[s]); }

// The subject of a real line, -1 when the line has none.
int AsignaturaDe(int linea) {
  const LineaAsig* l = linea >= 0 ? PunteroLinea(linea) : nullptr;
  if (l == nullptr || linea >= CapLineas || l->IdAsig < 0 || l->IdAsig >= CapNomAsig ||
      NomAsignaturas == nullptr || NomAsignaturas[l->IdAsig].ID == SIN_VALOR) {
    return -1;
  }
  return l->IdAsig;
}

void ConColores(CeldaConexionPanel& celda, int asig) {
  const NomAsig& n = NomAsignaturas[asig];
  celda.blanca = false;
  celda.fondo = n.COLORFONDO;
  celda.fuente = n.COLORFUENT;
  celda.texto = std::string(n.ABREV, strnlen(n.ABREV, 2));
}

// The c-th session of line `linea` in stack order, -1 none.
int SesionDeLinea(int linea, int c) {
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    // c goes down only on sessions of this line, because && stops at the first false test; with c
    // = 1 the second match is returned.
    if (SesionesHorario[i].Linea == linea && c-- == 0) return i;
  }
  return -1;
}

void AnotaSesiones(int conexion, bool flexible) {
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    const Sesion& s = SesionesHorario[i];
    if ((flexible ? s.NCONFLEX : s.NCON) != conexion) continue;
    if (CeldaConexion* celda = PunteroCeldaConexion(conexion, s.Fila, s.Columna)) {
      celda->Celda = s.Celda;
      celda->SesionPuesta = i;
    }
  }
}

int BloqueDe(int conexion, int c) {
  const Conexion& x = Conexiones[conexion];
  // Row x.Filas lies just below the member rows and keeps the block number of a column in
  // Duracion, 255 meaning none.
  const CeldaConexion* celda = PunteroCeldaConexion(conexion, x.Filas, c);
  return celda != nullptr && celda->Duracion != 255 ? celda->Duracion : -1;
}

}  // namespace

RejillaConexionPanel PrepararRejillaConexion() {
  return PrepararRejillaConexion(SesionSeleccionada);
}

RejillaConexionPanel PrepararRejillaConexion(int sesion) {
  RejillaConexionPanel r;
  if (!SesionValida(sesion)) return r;
  const Sesion& s = SesionesHorario[sesion];
  if (s.NCONFLEX != SIN_VALOR) AnotaSesiones(s.NCONFLEX, true);
  if (s.NCON != SIN_VALOR) AnotaSesiones(s.NCON, false);
  r.conexion = s.NCONFLEX != SIN_VALOR ? s.NCONFLEX : s.NCON;
  // Number 0 counts as no connection, as does one outside the table; the grid then falls back to
  // the units of the session's line.
  if (r.conexion == SIN_VALOR || r.conexion <= 0 || r.conexion >= NUM_CONEXIONES) {
    r.conexion = SIN_VALOR;
    const LineaAsig* linea = EsMiembroReal(s) ? PunteroLinea(s.Linea) : nullptr;
    if (linea == nullptr) return r;
    r.filas = 1;
    // 6 half hours with a unit of 2 give 3 columns.
    r.columnas = HorasAMedias(linea->NHORAS) / UnidadDuracion();
    r.visible = r.columnas > 0;
    return r;
  }
  const Conexion& x = Conexiones[r.conexion];
  for (int c = 0; c < x.Columnas; ++c) {
    for (int f = 0; f < x.Filas; ++f) {
      const CeldaConexion* celda = PunteroCeldaConexion(r.conexion, f, c);
      // Ends as the last column with a real line, plus one: empty columns in between stay and
      // those after it are left out. Lines in columns 0 and 3 give 4 columns.
      if (celda != nullptr && celda->Linea >= 0 && celda->Linea < CapLineas) r.columnas = c + 1;
    }
  }
  r.filas = x.Filas + 1;
  r.visible = r.columnas > 0;
  return r;
}

CeldaConexionPanel CeldaRejillaConexion(const RejillaConexionPanel& rejilla, int c, int r) {
  return CeldaRejillaConexion(rejilla, c, r, SesionPanel);
}

CeldaConexionPanel CeldaRejillaConexion(const RejillaConexionPanel& rejilla, int c, int r,
                                        int sesion) {
  CeldaConexionPanel celda;
  if (rejilla.conexion != SIN_VALOR) celda.alto = r == 0 ? 3 : 14;
  if (Relleno(sesion) || c < 0 || c >= rejilla.columnas || r < 0 || r >= rejilla.filas)
    return celda;
  if (rejilla.conexion == SIN_VALOR) {
    const int asig = AsignaturaDe(SesionesHorario[sesion].Linea);
    if (asig >= 0) ConColores(celda, asig);
    const int s = SesionDeLinea(SesionesHorario[sesion].Linea, c);
    if (s >= 0) {
      // Pieces count from 0, so of three pieces 0 and 1 join the next cell and 2 does not.
      celda.unida = SesionesHorario[s].Pieza < SesionesHorario[s].NumPiezas - 1;
      celda.colocada = SesionesHorario[s].Celda >= 0;
    }
    return celda;
  }
  if (r == 0) {
    const int bloque = BloqueDe(rejilla.conexion, c);
    celda.blanca = false;
    // Odd block numbers are white and even ones black, so blocks with consecutive numbers can be
    // told apart; a column without a block is grey.
    celda.fondo = bloque < 0 ? GRIS : (bloque % 2 != 0 ? BLANCO : NEGRO);
    celda.unida =
        bloque >= 0 && c + 1 < rejilla.columnas && BloqueDe(rejilla.conexion, c + 1) == bloque;
    return celda;
  }
  const CeldaConexion* m = PunteroCeldaConexion(rejilla.conexion, r - 1, c);
  if (m == nullptr) return celda;
  const int asig = AsignaturaDe(m->Linea);
  if (asig < 0) return celda;
  ConColores(celda, asig);
  celda.unida = m->Pieza < m->NumPiezas - 1;
  celda.colocada = m->Celda >= 0;
  return celda;
}

bool ElegirCeldaConexion(const RejillaConexionPanel& rejilla, int c, int r) {
  if (Relleno(SesionPanel) || c < 0 || c >= rejilla.columnas || r < 0 || r >= rejilla.filas)
    return false;
  if (rejilla.conexion == SIN_VALOR) {
    const int s = SesionDeLinea(SesionesHorario[SesionPanel].Linea, c);
    if (s < 0) return false;
    SesionSeleccionada = s;
  } else {
    if (r == 0) return false;
    const CeldaConexion* m = PunteroCeldaConexion(rejilla.conexion, r - 1, c);
    // SesionPuesta is the index AnotaSesiones wrote. It is checked again because a matrix cell
    // with a line need not have a session placed in it.
    if (m == nullptr || AsignaturaDe(m->Linea) < 0 || !SesionValida(m->SesionPuesta)) return false;
    SesionSeleccionada = m->SesionPuesta;
  }
  SesionCelda = SesionSeleccionada;
  return true;
}

}  // namespace zel
