#pragma once
// The cross table of the data view: one entity kind along the rows, another
// along the columns, and in each cell the line that joins the row's entity
// and the column's entity. This is the page's state and rules without any
// widget; the page (dataentry/forms/PaginaPGA) draws it and the cross-table
// report reads it through CeldaPGA and the axis lists.
//
// Kinds are one character: 'P' teachers, 'G' groups, 'A' subjects. The
// third kind is the one on neither axis; a cell shows that kind's text of
// its line.
//
// The matrix is sized from the two axes' real counts, so every cell of
// every layout has a place and no read or write leaves it.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Modelo.h"

namespace zel {

struct EstadoPGA {
  // Entity ids in axis order; entries past the count hold SIN_VALOR.
  std::vector<int> ListaEjeAsig, ListaEjeProf, ListaEjeGrup;
  int NumEjeAsig = 0, NumEjeProf = 0, NumEjeGrup = 0;
  char EjeFilasPGA = 'P';
  char EjeColumnasPGA = 'G';
  // Cell (row r, column c), both from 1, is element (r - 1) * W + c, W the
  // count of the column list; element 0 is never used.
  std::vector<int16_t> MatrizPGA;
  // While a lookup combo's exit runs on an empty cell: the abbreviation of
  // the third-kind entity chosen for the new line; empty otherwise.
  char TextoCeldaVaciaPGA[11] = {};
  int FilaSeleccionPGA = 1, ColumnaSeleccionPGA = 1;
  int FilaOrigenPGA = 0, ColumnaOrigenPGA = 0;
  int IgnorarClicPGA = 0;
  int ArrastrandoPGA = 0;
  // The clipboard of the cross table: empty when its ASIG text is empty.
  LineaAsig PortapapelesPGA{};
};

// The state in force (one data view at a time).
EstadoPGA& PGA();
// Back to the start state (a new data view).
void ReiniciarPGA();

// Fills an axis list from entity ids in the order the page table shows
// them; ids at or past the kind's capacity are left out.
void FijarEjePGA(char tipo, const std::vector<int>& ids);
// Builds the three axis lists from the subject-name, teacher and group
// tables in their current order (their current rows are kept).
void ConstruirEjesPGA();

// Number of entities of a kind's axis list; 0 for another character.
int NumEjePGA(char tipo);
// The entity id at a 1-based position of a kind's list; SIN_VALOR outside.
int EntidadEjePGA(char tipo, int posicion);
// The abbreviation of the entity at a 1-based position; "" outside.
std::string AbrevEjePGA(char tipo, int posicion);
// The kind on neither axis.
char TerceraClasePGA();
// The text of a line that names a kind (ASIG, GRUP or PROF); null otherwise.
char* TextoClasePGA(LineaAsig& linea, char tipo);
// The rows and columns of the table (the counts of the two axes).
int FilasPGA();
int ColumnasPGA();

// The line index of a cell, or SIN_VALOR for an empty cell or one outside.
int CeldaPGA(int fila, int columna);
// Stores a line index (or SIN_VALOR) into a cell; nothing outside the table.
void PonerCeldaPGA(int valor, int fila, int columna);
// Sizes the matrix from the axes and places every line by its entity ids;
// when several lines share a cell the highest index is the one shown.
void LlenarMatrizPGA();
// Puts into the cell the next line of the cell's pair in index order, or
// empties it when there is none other; with one line the cycle passes
// through the empty cell.
void SiguienteAsigPGA(int fila, int columna);
// Number of lines whose axis texts are the cell's row and column entities.
int LineasParPGA(int fila, int columna);

// The text a cell shows: the row's abbreviation in column 0, the line's
// third-kind text in a data cell; "" for an empty cell or outside.
std::string TextoCeldaPGA(int fila, int columna);

// Colours of a data cell (Windows 0x00BBGGRR), given the grid's active cell.
struct ColoresPGA {
  int32_t fondo;
  int32_t fuente;
};
constexpr int32_t COLOR_VENTANA_PGA = 0xFFFFFF;
constexpr int32_t COLOR_GRIS_PGA = 0x808080;
constexpr int32_t COLOR_AMARILLO_PGA = 0x00FFFF;
ColoresPGA ColoresCeldaPGA(int fila, int columna, int filaActiva, int columnaActiva);

// The values of the edit strip, as typed.
struct TiraPGA {
  std::string aula, activ, nalum, nhoras, sesion, tipo, edificio, ncon, nconflex, nivelcon, sesicon;
};
// Loads the strip from a line (the numbers "" when unset).
TiraPGA LeerTiraPGA(const LineaAsig& linea);

// The first free line record (id SIN_VALOR), or -1 when every slot is used.
int RegistroLibrePGA();
// Resets a line record to a free one.
void LiberarLineaPGA(int indice);

// The strip's edit on a cell: on an empty cell a line is created only when
// TextoCeldaVaciaPGA names the third entity; then the strip's values go into
// the cell's line. Returns the cell's line afterwards (SIN_VALOR: none).
int TerminarEdicionPGA(int fila, int columna, const TiraPGA& tira);

// Moves the line of the origin cell to the drop cell, which then shows it;
// a line the drop cell showed stays in the model unseen. Nothing on the
// origin itself, on a heading or outside. True when the line moved.
bool MoverLineaPGA(int filaOrigen, int columnaOrigen, int filaDestino, int columnaDestino);

// The clipboard commands on one cell; false when the cell is outside the
// table (then nothing happens).
bool CortarPGA(int fila, int columna);
bool CopiarPGA(int fila, int columna);
bool PegarPGA(int fila, int columna);
bool BorrarPGA(int fila, int columna);

}  // namespace zel
