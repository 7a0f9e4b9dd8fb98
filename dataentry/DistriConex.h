#pragma once
// The connection distribution panel without its window: how the sessions of
// one connection lie in the connection's matrix (model/Claves.h), and the
// planner's ways of changing a flexible connection's arrangement there:
// another arrangement by rotating rows, another by exchanging two blocks of
// one row (an odometer over the pairs of columns with a history of the
// arrangements already produced), fixing the arrangement, and moving blocks
// of a row by dragging them.
//
//   CargarDistribucionConex(12);          // the panel shows connection 12
//   AspectoCeldaConex(c, r, ...);         // what grid cell (c, r) shows
//   OtraCombinacionNivel(filaActual);     // "Otra combinación por nivel"
//   RecogerBloque(fila, columna); SoltarBloque(columna);   // a drag
//
// Grid coordinates: grid row 0 holds the column headings, grid row 1 the
// block band, grid row r >= 2 matrix row r - 2; grid column 0 holds the row
// headings, grid column c >= 1 matrix column c - 1. Colours are Windows
// colour values (0x00BBGGRR).
//
// Every change this panel makes to a matrix marks the document modified: the
// connection table travels with the document, so an arrangement chosen here
// must not be lost without the save question.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Claves.h"
#include "model/Modelo.h"

namespace zel {

// Pixel sizes of the panel's grid: square cells and wide grid lines.
constexpr int CELDA_DISTRI = 14;
constexpr int LINEA_DISTRI = 2;
// Rows the odometer keeps: every level a flexible connection may use.
constexpr int FILAS_ODOMETRO = MAX_NIVEL_CONEXION + 1;
constexpr int ENTRADAS_HISTORIAL = 1000;

// The odometer of one matrix row: the pair of columns being exchanged, the
// order applied to it and the counters over orders and pairs.
struct OdometroFila {
  std::array<uint8_t, 2> par{0, 1};
  std::array<uint8_t, 2> orden{0, 1};
  int indiceOrden = 0;
  int indicePar = 0;
  int numOrdenes = 2;
  int numPares = 0;
};

struct EstadoDistriConex {
  int ConexionMostrada = SIN_VALOR;  // 1000 or more: none
  int ColumnasUsadas = 1;
  int Filas = 0;
  int NivelSeleccionado = 0;
  int ColumnaArrastre = -1;  // -1: nothing picked up
  int LongitudArrastre = 1;
  std::array<OdometroFila, FILAS_ODOMETRO> Odometro{};
  // Arrangements already produced for the selected row: the line of each of
  // its used cells; an empty entry is free.
  std::vector<std::vector<int32_t>> HistorialNivel =
      std::vector<std::vector<int32_t>>(ENTRADAS_HISTORIAL);
  int ContadorHistorial = 0;
  int DistribPreparada = 0;
};

// The panel's state for the whole program run.
extern EstadoDistriConex DistriConex;
void ReiniciarDistriConex();

// Whether a connection is shown, and whether it is flexible (kind 1 or 2).
bool HayConexionMostrada();
bool ConexMostradaFlexible();

// 1 + the largest matrix column holding a line in any row of connection n
// (1 when none or no matrix).
int ColumnasUsadasConex(int n);
// Grid size for connection n: used columns + 1, one more for a flexible
// connection (an empty column to drop into); rows + 2. Zero columns and rows
// when the connection has neither rows nor columns (grid hidden).
struct TamanoRejillaConex {
  int columnas = 0;
  int filas = 0;
  bool visible = false;
};
TamanoRejillaConex TamanoRejilla(int n);

// Loads connection n: counters, odometer, history of the selected row, and
// the placed sessions of n marked in its matrix.
void CargarDistribucionConex(int n);

// What one grid cell shows.
struct AspectoCelda {
  int32_t fondo = 0xFFFFFF;
  int32_t letra = 0;
  std::string texto;         // at most two characters, Windows-1252
  bool unirDerecha = false;  // filled over the grid line into its right neighbour
  bool colocada = false;     // the white band with the red line along its top
};
// Grid cell (c, r); (filaActual, columnaActual) is the grid's current cell.
AspectoCelda AspectoCeldaConex(int c, int r, int columnaActual, int filaActual);

// "Día: d, Hora: h" for grid cell (c, r) when its session is placed; empty
// otherwise.
std::string TextoDiaHoraCelda(int c, int r);

// Whether cell `celda` of matrix row `fila` may go to column t: no cell of
// column t holds a placed session, and no cell of column t in another row
// holds a line with the same teacher or room.
bool CeldaCompatible(int n, int fila, const CeldaConexion& celda, int t);
// Whether two cells of a row may be exchanged by the odometer.
bool ParIntercambiable(const CeldaConexion& a, const CeldaConexion& b);

// The selected row from the grid's current row, kept within the matrix.
void SeleccionarNivel(int filaGrid);

// "Otra combinación por nivel": the next new arrangement of the row under
// grid row filaGrid. True when the row changed.
bool OtraCombinacionNivel(int filaGrid);
bool SiguienteCombinacionConex();

// "Otra combinación": the next arrangement by rotating rows. True when one
// was found (otherwise the rotation counters start over).
bool OtraCombinacionConex();

// "Fijar": kind 2 when fijar, 1 otherwise; a normal connection is kept.
void FijarConexMostrada(bool fijar);

// "Actualizar/Primera/Quitar": with placed sessions, asks first (No: false,
// nothing changes) and takes their rings out; then rebuilds the connection
// in its first arrangement and reloads it.
bool ActualizarPrimeraConex();

// Matrix column under x pixels of the grid (-1 left of the first).
int ColumnaDeX(int x);
// Mouse press on grid row filaGrid, matrix column `columna`: picks up the
// block there (flexible connections only). True when something was picked up.
bool RecogerBloque(int filaGrid, int columna);
// Mouse release on matrix column t: moves the picked-up block. True when it
// moved; the pick-up ends either way.
bool SoltarBloque(int t);

}  // namespace zel
