#include "app/FabricasVistas.h"

#include "platform/core/Seam.h"

namespace zel {

namespace {

// Without a factory the main window simply has no such view.
QWidget* SinMarcoDatos(QWidget* /*principal*/, int /*modo*/) { return nullptr; }
QWidget* SinMarcoSoluc(QWidget* /*principal*/, int /*ranura*/) { return nullptr; }

Seam<QWidget*(QWidget*, int)> fabricaDatos{SinMarcoDatos};
Seam<QWidget*(QWidget*, int)> fabricaSoluc{SinMarcoSoluc};

}  // namespace

FabricaMarcoDatos FijarFabricaMarcoDatos(FabricaMarcoDatos fabrica) {
  return fabricaDatos.set(fabrica);
}

QWidget* CrearMarcoDatos(QWidget* principal, int modo) {
  return fabricaDatos.get()(principal, modo);
}

FabricaMarcoSoluc FijarFabricaMarcoSoluc(FabricaMarcoSoluc fabrica) {
  return fabricaSoluc.set(fabrica);
}

QWidget* CrearMarcoSoluc(QWidget* principal, int ranura) {
  return fabricaSoluc.get()(principal, ranura);
}

}  // namespace zel
