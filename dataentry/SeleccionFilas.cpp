/*
 * Extends a grid selection to a clicked row. It first sorts the selected rows that are shown, then
 * walks from the first or the last of them towards the click, adding rows not yet selected.
 */
#include "dataentry/SeleccionFilas.h"

#include <algorithm>
#include <cstdlib>

namespace zel {
namespace {

long long NDeFila(dbf::Cursor& tabla, dbf::Bookmark fila) {
  return std::atoll(tabla.fieldAsStringOf(fila, "N").c_str());
}

void Seleccionar(std::vector<dbf::Bookmark>& seleccion, dbf::Bookmark fila) {
  if (std::find(seleccion.begin(), seleccion.end(), fila) == seleccion.end())
    seleccion.push_back(fila);
}

}  // namespace

void ExtenderSeleccion(dbf::Cursor& tabla, std::vector<dbf::Bookmark>& seleccion,
                       long long nPulsada) {
  std::vector<std::pair<int, dbf::Bookmark>> visibles;
  for (const dbf::Bookmark fila : seleccion)
    if (const int posicion = tabla.positionOfRow(fila); posicion >= 0)
      visibles.emplace_back(posicion, fila);
  if (visibles.empty()) return;
  std::sort(visibles.begin(), visibles.end());
  // Moves the shown rows to the front and keeps the hidden ones in their order behind them, so the
  // sorted rows can then overwrite exactly the first visibles.size() places.
  std::stable_partition(seleccion.begin(), seleccion.end(),
                        [&](dbf::Bookmark fila) { return tabla.positionOfRow(fila) >= 0; });
  for (std::size_t i = 0; i < visibles.size(); ++i) seleccion[i] = visibles[i].second;
  const int filas = tabla.rowCountInOrder();
  const auto [primera, filaPrimera] = visibles.front();
  // With rows numbered 1 to 6 and only 3 selected, a click on 5 adds 4 and 5, while a click on 1
  // takes the backward walk and adds 2 and 1.
  if (NDeFila(tabla, filaPrimera) <= nPulsada) {
    for (int p = primera; p < filas; ++p) {
      const dbf::Bookmark fila = tabla.bookmarkAt(p);
      Seleccionar(seleccion, fila);
      if (NDeFila(tabla, fila) >= nPulsada) break;
    }
    return;
  }
  for (int p = visibles.back().first; p >= 0; --p) {
    const dbf::Bookmark fila = tabla.bookmarkAt(p);
    Seleccionar(seleccion, fila);
    if (NDeFila(tabla, fila) <= nPulsada) break;
  }
}

}  // namespace zel
