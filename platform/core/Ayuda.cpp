#include "platform/core/Ayuda.h"

namespace zel {
namespace {

class AyudaAusente final : public VentanaAyuda {
 public:
  void MostrarTema(int) override {}
  void MostrarContenidos() override {}
  void MostrarComoUsar() override {}
};

// Defined before the seam, which is initialised from it.
AyudaAusente ausente;
Seam<VentanaAyuda> costura{ausente};

}  // namespace

VentanaAyuda& ventanaAyuda() { return costura.get(); }
Seam<VentanaAyuda>& CosturaAyuda() { return costura; }

}  // namespace zel
