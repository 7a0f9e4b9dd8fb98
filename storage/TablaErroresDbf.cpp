/*
 * Appends errors as rows of a table opened on demand, leaving the opening, the emptying and the
 * dropping of a failed row to the wrapped lazy table.
 */
#include "storage/TablaErroresDbf.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace zel {

namespace {

// Null gives an empty text. The cut counts bytes: with a width of 20, a text of 25 keeps its first
// 20.
std::string Cortado(const char* texto, int ancho) {
  if (texto == nullptr) return {};
  return std::string(texto, std::min<size_t>(std::strlen(texto), static_cast<size_t>(ancho)));
}

}  // namespace

TablaErroresDbf::TablaErroresDbf(dbf::Cursor& tabla, const dbf::Database& baseDatos,
                                 std::string archivo)
    : tabla_(tabla, baseDatos, std::move(archivo)) {}

void TablaErroresDbf::anadir(const char* texto, const char* tabla, int linea, int item) {
  if (!tabla_.abierta()) return;
  dbf::Cursor& c = tabla_.cursor();
  // The chain stops at the first refusal, so a row is posted only when every field was accepted.
  tabla_.terminaFila(c.append() && c.setFieldString("TEXTO", Cortado(texto, ANCHO_TEXTO_ERROR)) &&
                     c.setFieldString("TABLA", Cortado(tabla, ANCHO_TABLA_ERROR)) &&
                     c.setFieldInt("LINEA", linea) && c.setFieldInt("ITEM", item) && c.post());
}

void TablaErroresDbf::vaciar() { tabla_.vaciar(); }

}  // namespace zel
