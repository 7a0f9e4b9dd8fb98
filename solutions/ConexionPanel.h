#pragma once
// The connection grid "Distribución de las sesiones" of the session panel:
// for a session of a connection, one column per unit column of the
// connection's matrix and one row per member line under a header row that
// shows the blocks; for a session without connection, one row with one
// column per unit of its line's weekly hours. Each cell carries the
// subject's colours and first two letters, is joined to the next one while
// the block goes on, and is marked when its session is placed. Choosing a
// cell selects its session.

#include <cstdint>
#include <string>

#include "model/Modelo.h"

namespace zel {

struct RejillaConexionPanel {
  bool visible = false;
  int conexion = SIN_VALOR;  // the connection shown, SIN_VALOR none
  int columnas = 0;
  int filas = 0;
};

// What one cell shows. Colours are Windows colour values (0x00BBGGRR).
struct CeldaConexionPanel {
  bool blanca = true;  // nothing but white
  int32_t fondo = 0xFFFFFF;
  int32_t fuente = 0;
  std::string texto;      // Windows-1252
  bool unida = false;     // painted 2 pixels wider, into the next cell
  bool colocada = false;  // its session is placed: white top and a red line
  int alto = 14;          // the height of the cell's row in pixels
};

// Lays the grid out for SesionSeleccionada: the connection shown is its
// flexible connection, else its connection, else none. The sessions of the
// connection (flexible first) write their cell and index into their matrix
// cells. Hidden without a selected session or when the connection's matrix
// holds no real line.
RejillaConexionPanel PrepararRejillaConexion();
// The same for session `sesion` (the edit dialog's own session).
RejillaConexionPanel PrepararRejillaConexion(int sesion);

// The cell at column c, row r, for the session the panel acts on
// (SesionPanel).
CeldaConexionPanel CeldaRejillaConexion(const RejillaConexionPanel& rejilla, int c, int r);
// The same for session `sesion`.
CeldaConexionPanel CeldaRejillaConexion(const RejillaConexionPanel& rejilla, int c, int r,
                                        int sesion);

// A click on the cell: selects its session, which also becomes the stored
// one. True when a session was selected (the panel loads itself again).
bool ElegirCeldaConexion(const RejillaConexionPanel& rejilla, int c, int r);

}  // namespace zel
