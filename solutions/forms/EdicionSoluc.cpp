#include "solutions/forms/EdicionSoluc.h"

#include "platform/core/Seam.h"

namespace zel {

namespace {

EdicionSoluc& Sustituto() {
  static EdicionSoluc sustituto;
  return sustituto;
}

Seam<EdicionSoluc>& Costura() {
  static Seam<EdicionSoluc> costura{Sustituto()};
  return costura;
}

}  // namespace

EdicionSoluc& edicionSoluc() { return Costura().get(); }

EdicionSoluc* FijarEdicionSoluc(EdicionSoluc* edicion) { return Costura().set(edicion); }

}  // namespace zel
