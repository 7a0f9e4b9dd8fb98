#include "dataentry/forms/ExtensionesMarcoDatos.h"

#include "platform/core/Seam.h"

namespace {

ExtensionesMarcoDatos& Ninguna() {
  static ExtensionesMarcoDatos ninguna;
  return ninguna;
}

zel::Seam<ExtensionesMarcoDatos>& Instaladas() {
  static zel::Seam<ExtensionesMarcoDatos> costura{Ninguna()};
  return costura;
}

}  // namespace

ExtensionesMarcoDatos& extensionesMarcoDatos() { return Instaladas().get(); }

ExtensionesMarcoDatos* FijarExtensionesMarcoDatos(ExtensionesMarcoDatos* extensiones) {
  return Instaladas().set(extensiones);
}
