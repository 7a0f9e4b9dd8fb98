#pragma once
// Keys and connections. AsignaClav prepares the model for anything that works
// on sessions: it resolves the texts of every assignment line to entity
// indices, fills the per-line session information (InfoLineas), rebuilds the
// member list of every connection and lays every connection out as a matrix
// numbered into blocks.
//
// A connection matrix has (Filas + 1) x Columnas cells, row-major. Rows
// 0..Filas-1 are member rows: one per member line for a normal connection,
// one per level for a flexible one; row Filas is the block row, whose
// Duracion byte holds each column's block number (255 where no block).
// Columns are the week's duration units (NumDias x NumHoras x (MediasHoras+1));
// a unit is u = 2 - MediasHoras half-hour cells. A member cell holds:
//   Linea           member line, SIN_VALOR empty
//   Duracion        u for a filled cell, 1 for a gap marker inside a
//                   parenthesised group (Linea SIN_VALOR), 255 empty
//   Pieza           position of the unit within its piece (-1 empty)
//   NumPiezas       units of the piece (-1 empty)
//   Desplazamiento  units from the block start to the piece start (0 empty)
//   NumConexion     normal connection number (of the line, for a flexible
//                   connection), SIN_VALOR empty
//   IdPieza         shared by the units of one multi-unit piece, SIN_VALOR for
//                   a one-unit piece and for an empty cell
//   Celda, SesionPuesta  -1 after a rebuild; kept by placement and the panel.
//
// Per line, InfoSesAsig holds (element values in half-hour cells, as read by
// ElementoSesiones; '(' ')' '.' stand for themselves):
//   Sesiones / NumSesiones      the elements of SESI (at most 14 are kept)
//   SesConex / NumSesConex      the elements of SESICON (at most 14 kept) /
//                               how many are sessions (not '(' ')' '.')
//   NumBloquesConex             connected blocks: a group counts once, each
//                               session outside a group once
//   SesionesSemana              sessions of the line's subject its group has
//                               in the week, connected ones counted once
//   IndiceAsigProf              teacher-subject line of a '*' line, else SIN_VALOR
//   N                           row in the assignment table (not touched here)

#include <cstdint>

#include "model/Modelo.h"

namespace zel {

// Elements a Sesiones / SesConex buffer holds (its last byte ends the text).
constexpr int MAX_ELEMENTOS_SESIONES = 14;
// Levels of a flexible connection: 0 to 20, as the data checks accept.
constexpr int MAX_NIVEL_CONEXION = 20;

// Member count of each connection after the last successful build.
extern int8_t NumMiembrosConexion[NUM_CONEXIONES];
// Running piece-id counter: each matrix rebuild restarts it at -1; the
// session stack goes on from the value the last rebuild left.
extern int32_t ContadorPiezas;
// ConexionRedistribuida (the data view's state, model/Seams.h) names the
// connection whose arrangement the planner asked to recompute: that one never
// keeps its previous arrangement.

// Builds keys and connections when ClavesPendientes is set (it never changes
// the flag). Returns 1 on success or when there was nothing to do; 0 when a
// connection has 100 member lines (message "SDemasAsigConect" naming it;
// every InfoSesAsig record is zeroed and the connection table keeps its
// former lists and matrices) or an allocation failed (reported through
// MensajeMemoriaInsuficiente; InfoLineas is then released).
int AsignaClav();

// Resolves a line's subject, group, teacher and room indices from its texts
// (the first step of AsignaClav): a line naming two or more rooms gets
// INDETERMINADO for its room. Sets no option and builds nothing else.
void ResuelveIndicesLinea(LineaAsig& linea);

// Builds the matrix of connection c from the current member lists and
// InfoLineas, keeping the previous arrangement when the data did not change.
// Returns 1 built (or kept); 0 when c has no member, its levels are out of
// range (no matrix, Filas 0) or an allocation failed.
[[nodiscard]] int RehaceMatrizConexion(int c);
// Numbers the blocks of c's matrix into its block row and sets Desplazamiento.
void NumeraBloquesConexion(int c);
// Empties one matrix cell (the values listed above).
void IniciaCeldaConexion(CeldaConexion* celda);
// 1 when `linea` would clash, in column `columna` of c's matrix, with a line
// already there: same teacher or same room (SIN_VALOR ignored) between lines
// that are not in the same normal connection.
int ConflictoColumnaConexion(int c, int linea, int columna);
// Releases InfoLineas and clears its pointer.
void LiberaInfoSesAsig();
// Member lines of connection c (at most 100 examined); 0 without members.
float TamanoConexion(int c);

// Puts the state above back to its start values (for tests and a restart).
void ReiniciaEstadoClaves();

// Lines of a flexible connection whose level is 0, found by the last build.
// They are arranged like any other level (as the lowest one), so their
// sessions stay in the stack; the list lets the data checks point at them.
constexpr int MAX_LINEAS_NIVEL_CERO = 100;
extern int32_t NumLineasNivelCero;
extern int32_t LineasNivelCero[MAX_LINEAS_NIVEL_CERO];

}  // namespace zel
