#include "app/FabricasVistas.h"

namespace zel {

namespace {

FabricaMarcoDatos fabricaDatos = nullptr;
FabricaMarcoSoluc fabricaSoluc = nullptr;

template <typename T>
T Instala(T& actual, T nueva) {
  T anterior = actual;
  actual = nueva;
  return anterior;
}

}  // namespace

FabricaMarcoDatos FijarFabricaMarcoDatos(FabricaMarcoDatos fabrica) {
  return Instala(fabricaDatos, fabrica);
}

QWidget* CrearMarcoDatos(QWidget* principal, int modo) {
  return fabricaDatos != nullptr ? fabricaDatos(principal, modo) : nullptr;
}

FabricaMarcoSoluc FijarFabricaMarcoSoluc(FabricaMarcoSoluc fabrica) {
  return Instala(fabricaSoluc, fabrica);
}

QWidget* CrearMarcoSoluc(QWidget* principal, int ranura) {
  return fabricaSoluc != nullptr ? fabricaSoluc(principal, ranura) : nullptr;
}

}  // namespace zel
