#include "solutions/forms/EdicionSoluc.h"

#include "platform/core/Seam.h"

namespace zel {

namespace {

EdicionSoluc& Sustituto() {
  static EdicionSoluc sustituto;
  return sustituto;
}

}  // namespace

Seam<EdicionSoluc>& CosturaEdicionSoluc() {
  static Seam<EdicionSoluc> costura{Sustituto()};
  return costura;
}

EdicionSoluc& edicionSoluc() { return CosturaEdicionSoluc().get(); }

}  // namespace zel
