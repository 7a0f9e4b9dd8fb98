/*
 * Keeps one shared id list with its count; emptying resets both, leaving no stale ids.
 */
#include "model/ListaEntidades.h"

#include <algorithm>
#include <iterator>

namespace zel {

int ListaEntidades[CAP_LISTA_ENTIDADES];
int NumListaEntidades = 0;

void VaciarListaEntidades() {
  std::fill(std::begin(ListaEntidades), std::end(ListaEntidades), -1);
  NumListaEntidades = 0;
}

}  // namespace zel
