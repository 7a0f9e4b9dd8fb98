/*
 * Holds the no-op extensions object and the seam that starts out on it, both function-local
 * statics built on the first call.
 */
#include "dataentry/forms/ExtensionesMarcoDatos.h"

#include "platform/core/Seam.h"

namespace {

ExtensionesMarcoDatos& Ninguna() {
  static ExtensionesMarcoDatos ninguna;
  return ninguna;
}

}  // namespace

zel::Seam<ExtensionesMarcoDatos>& CosturaExtensionesMarcoDatos() {
  static zel::Seam<ExtensionesMarcoDatos> costura{Ninguna()};
  return costura;
}

ExtensionesMarcoDatos& extensionesMarcoDatos() { return CosturaExtensionesMarcoDatos().get(); }
