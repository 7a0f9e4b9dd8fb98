#include "solutions/forms/EdicionSoluc.h"

namespace zel {

namespace {

EdicionSoluc& Sustituto() {
  static EdicionSoluc sustituto;
  return sustituto;
}

EdicionSoluc* instalada = nullptr;

}  // namespace

EdicionSoluc& edicionSoluc() { return instalada != nullptr ? *instalada : Sustituto(); }

EdicionSoluc* FijarEdicionSoluc(EdicionSoluc* edicion) {
  EdicionSoluc* anterior = instalada;
  instalada = edicion;
  return anterior;
}

}  // namespace zel
