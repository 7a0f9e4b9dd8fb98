/*
 * Finds and replaces text in one field of an open table, moving that table's own cursor.
 * CoincideTexto decides the matches for the other three functions: BuscaSiguiente steps from the
 * current row, ReemplazarActual falls back on it when the current row does not match, and
 * ReemplazarTodo gathers its rows before changing any. A replacement sets the whole field, not
 * only the part found.
 */
#include "dataentry/BuscarTexto.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "dataentry/PuenteComun.h"
#include "platform/core/Cp1252.h"

namespace zel {

bool CoincideTexto(const std::string& valor, const std::string& texto,
                   const OpcionesBusqueda& opciones) {
  // When mayusculasOMinusculas is set both sides are raised to upper case, so case is ignored.
  const std::string v = opciones.mayusculasOMinusculas ? cp1252::upper(valor) : valor;
  const std::string t = opciones.mayusculasOMinusculas ? cp1252::upper(texto) : texto;
  // Compares the whole field: "Lab" does not match "Lab 1". An empty text matches empty fields
  // here, but nothing in the partial search.
  if (opciones.palabraCompleta) return v == t;
  return !t.empty() && v.find(t) != std::string::npos;
}

bool BuscaSiguiente(dbf::Cursor& tabla, const std::string& campo, const std::string& texto,
                    const OpcionesBusqueda& opciones) {
  if (!tabla.isOpen() || !tabla.hasField(campo)) return false;
  tabla.disableControls();
  bool encontrada = false;
  auto paso = [&] { return opciones.haciaAtras ? tabla.prior() : tabla.next(); };
  // Steps before testing, so repeated calls advance past the current match; there is no
  // wrap-around.
  for (bool hay = paso(); hay; hay = paso())
    if (CoincideTexto(tabla.fieldAsString(campo), texto, opciones)) {
      encontrada = true;
      break;
    }
  tabla.enableControls();
  return encontrada;
}

bool ReemplazarActual(dbf::Cursor& tabla, const std::string& campo, const std::string& texto,
                      const std::string& reemplazo, const OpcionesBusqueda& opciones) {
  if (!tabla.isOpen() || tabla.isEmpty() || !tabla.hasField(campo)) return false;
  if (!CoincideTexto(tabla.fieldAsString(campo), texto, opciones))
    return BuscaSiguiente(tabla, campo, texto, opciones);
  if (tabla.state() == dbf::CursorState::Browse && !Comprobado(tabla.edit(), tabla)) return true;
  Comprobado(tabla.setFieldString(campo, reemplazo), tabla);
  return true;
}

int ReemplazarTodo(dbf::Cursor& tabla, const std::string& campo, const std::string& texto,
                   const std::string& reemplazo, const OpcionesBusqueda& opciones) {
  if (!tabla.isOpen() || tabla.isEmpty() || !tabla.hasField(campo)) return 0;
  if (!GrabarPendiente(tabla)) return 0;
  const std::vector<dbf::Bookmark> filas = FilasEnOrden(tabla);
  const dbf::Bookmark actual = tabla.bookmark();
  std::vector<dbf::Bookmark> coincidentes;
  const auto desde = std::find(filas.begin(), filas.end(), actual);
  const auto recoger = [&](dbf::Bookmark fila) {
    if (CoincideTexto(tabla.fieldAsStringOf(fila, campo), texto, opciones))
      coincidentes.push_back(fila);
  };
  // The current row is left out either way. With rows A, B, C, D and C current, backwards takes B
  // then A, forwards only D.
  if (opciones.haciaAtras) {
    for (auto f = std::make_reverse_iterator(desde); f != filas.rend(); ++f) recoger(*f);
  } else if (desde != filas.end()) {
    for (auto f = std::next(desde); f != filas.end(); ++f) recoger(*f);
  }
  int reemplazadas = 0;
  // Works from bookmarks gathered beforehand, since a new value may move a row within the active
  // index.
  for (const dbf::Bookmark fila : coincidentes) {
    if (!tabla.gotoBookmark(fila) || !Comprobado(tabla.edit(), tabla)) break;
    if (!Comprobado(tabla.setFieldString(campo, reemplazo), tabla)) break;
    ++reemplazadas;
  }
  if (reemplazadas > 0 && !GrabarPendiente(tabla)) return reemplazadas;
  if (opciones.haciaAtras)
    tabla.first();
  else
    tabla.last();
  return reemplazadas;
}

}  // namespace zel
