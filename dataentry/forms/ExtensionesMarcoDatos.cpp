#include "dataentry/forms/ExtensionesMarcoDatos.h"

namespace {

ExtensionesMarcoDatos& Ninguna() {
  static ExtensionesMarcoDatos ninguna;
  return ninguna;
}

ExtensionesMarcoDatos* instaladas = nullptr;

}  // namespace

ExtensionesMarcoDatos& extensionesMarcoDatos() {
  return instaladas != nullptr ? *instaladas : Ninguna();
}

ExtensionesMarcoDatos* FijarExtensionesMarcoDatos(ExtensionesMarcoDatos* extensiones) {
  ExtensionesMarcoDatos* anteriores = instaladas;
  instaladas = extensiones;
  return anteriores;
}
