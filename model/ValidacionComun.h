#pragma once
// Helpers shared by the validators: translated messages, row numbering and
// the small text tests the checks repeat.

#include <initializer_list>
#include <string>

#include "model/ValidacionVista.h"

namespace zel {

// The translation of `clave` (Spanish `defecto` when the language file has
// none) formatted with the integer arguments. A translation whose
// placeholders do not fit the arguments falls back to the Spanish text, so a
// language file can never make the formatting read or write out of bounds.
std::string TextoValidacion(const char* clave, const char* defecto,
                            std::initializer_list<int> argumentos);

// `formato` formatted with the integer arguments; `defecto` (the Spanish
// text the format was translated from) stands in when the placeholders of
// `formato` do not fit the arguments.
std::string FormatearEnteros(const std::string& formato, const char* defecto,
                             std::initializer_list<int> argumentos);

// The translation of `clave` without formatting.
std::string TraduccionValidacion(const char* clave, const char* defecto);

// Numbers the rows of one kind into `filas` (indexed by record id, `capacidad`
// entries): in the data view's display order when the view has the table
// open, otherwise the records in use (`enUso`) among the first `cuenta` in
// index order. Returns the number of rows.
int NumerarFilas(TablaValidada tabla, int* filas, int capacidad, int cuenta,
                 bool (*enUso)(int indice));

// Writes one finding: LINEA is fila - 1, and the text is already formatted.
void AnadirHallazgo(const std::string& texto, const char* tabla, int fila, int item);

inline bool Vacio(const char* texto) { return texto[0] == '\0'; }
inline bool Contiene(const char* texto, char c) {
  for (; *texto != '\0'; ++texto)
    if (*texto == c) return true;
  return false;
}

}  // namespace zel
