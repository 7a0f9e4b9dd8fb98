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

Seam<QWidget*(QWidget*, int)>& CosturaFabricaMarcoDatos() { return fabricaDatos; }
Seam<QWidget*(QWidget*, int)>& CosturaFabricaMarcoSoluc() { return fabricaSoluc; }

QWidget* CrearMarcoDatos(QWidget* principal, int modo) {
  return fabricaDatos.get()(principal, modo);
}

QWidget* CrearMarcoSoluc(QWidget* principal, int ranura) {
  return fabricaSoluc.get()(principal, ranura);
}

}  // namespace zel
