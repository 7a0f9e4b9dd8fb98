#pragma once
// The week's time grid and the availability grids on it.
//
// A day has 2 x NumHoras half-hour slots; slot s is day s / (2 x NumHoras),
// half hour s % (2 x NumHoras). A grid (char[280]) holds one code per slot:
// '.' free, 'p' avoid if possible, 'x' prohibited, 'z' absolutely prohibited,
// 'a' place at the start of the interval, 'd' at its end, 'o' a session must
// go here, and in room grids '1'..'9' the parallel uses the room takes.
// Among restrictions '.' < 'p' < 'x' < 'z' is also the order of strength.

#include "model/Modelo.h"

namespace zel {

// Modes of CombinaCuadricula / CombinaPreferencia / CeldasPermitidasAsig.
constexpr int COMBINA_RESTRICCIONES = 0;
constexpr int COMBINA_POSICIONES = 1;
constexpr int COMBINA_TODO = 2;

// The week's shape. Inline: the search asks for them at every cell it looks
// at.
inline int CeldasDia() { return 2 * NumHoras; }  // 2 x NumHoras
// 2 x NumDias x NumHoras, never above 280
inline int CeldasSemanaUsadas() {
  const int celdas = 2 * NumDias * NumHoras;
  return celdas < 0 ? 0 : (celdas > CELDAS_SEMANA ? CELDAS_SEMANA : celdas);
}
inline int UnidadDuracion() { return 2 - MediasHoras; }  // cells
int DiaDeCelda(int celda);
int MediaDeCelda(int celda);  // half hour within the day

// Recomputes NumTramos and InicioTramo from Corte1..Corte6 and NumHoras.
void CalculaTramos();

// Paints the code's day and every-day entries on the grid; with todo == 0 the
// positional codes 'a', 'd', 'o' are left out.
void PrefACuadricula(char* cuadricula, const char* codigo, int todo);
// Merges src into dst over the week's slots (modes above; others do nothing).
void CombinaCuadricula(char* dst, const char* src, int modo);
// Paints the code on a fresh all-'.' grid (todo = modo) and merges it into dst.
void CombinaPreferencia(char* dst, const char* codigo, int modo);
// Merges into dst everything that restricts the line (its grid and code, its
// teacher's, group's and room's, then its code again); for a connected line,
// the same for every line of its connection. The caller initialises dst.
void CeldasPermitidasAsig(const LineaAsig& linea, char* dst, int modo);

// Gaps, occupied prohibited cells and occupied not-wanted cells of the placed
// timetable of entity `indice` of Grupos, Profes or Aulas (first layer).
void CuentaHuecos(const HorarioEntidad* entidades, int indice, int& huecos, int& prohibidas,
                  int& noDeseadas);
// Usable cells of a grid (digits count their value), with the code merged in
// when given (codigo may be null); number-of-days entries reserve cells.
int CuentaCeldasLibres(const char* cuadricula, const char* codigo);
// Parallel uses a room offers over cells inicio .. inicio + cuenta - 1 (0..9).
int CapacidadAula(const char* cuadriculaAula, int inicio, int cuenta);
// Whether the data force half-hour mode: 0 no; 1 a line uses '½'; 2 a placed
// session starts on an odd half hour; 3 a free text does.
int UsaMediasHoras();

}  // namespace zel
