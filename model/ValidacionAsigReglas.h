#pragma once
// Pieces of the assignment-line validation shared by its source files.

#include <initializer_list>
#include <vector>

#include "model/Modelo.h"

namespace zel {

// The line being validated and what the checks derive from it once.
struct LineaEnPrueba {
  int indice;
  LineaAsig& linea;
  int fila;    // row in the assignment table, from 1
  int medias;  // the line's hours in half-hour cells
};

// Writes one finding of table "ASIG" for the line: the translation of
// `clave` formatted with `argumentos` (the row alone when none are given).
void HallazgoAsig(const LineaEnPrueba& p, const char* clave, const char* defecto, int item,
                  std::initializer_list<int> argumentos);
void HallazgoAsig(const LineaEnPrueba& p, const char* clave, const char* defecto, int item);

// True for NCON, NCONFLEX or NIVELCON holding a value.
inline bool Puesto(int16_t valor) { return valor != SIN_VALOR; }

// Texts of sessions. The character total counts each '½' as 1 and any other
// character c as 2 * (c - '0'); the element total adds the cells of every
// element but '(', ')' and '.'.
int TotalCaracteres(const char* sesiones, bool sinSeparadores);
int NumeroElementos(const char* sesiones);
int TotalElementos(const char* sesiones);
// Every connected session is one of the line's sessions, each serving once.
bool SesionesConexionCoinciden(const char* sesi, const char* sesicon);

// Row numbers of the lines while the per-line information is absent, so that
// findings still name real rows; emptied with the other row-number tables.
std::vector<int>& FilasSinInfo();

// Connection numbers, flexible connections and their levels.
void ComprobarConexionesLinea(const LineaEnPrueba& p);

}  // namespace zel
