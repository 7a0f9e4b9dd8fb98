#include "dataentry/PrefEnEdicion.h"

namespace zel {
namespace {

// Not owned: an editor must be uninstalled before it is destroyed.
PrefEnEdicion* instalado = nullptr;

}  // namespace

PrefEnEdicion& prefEnEdicion() {
  static PrefEnEdicion ninguno;
  return instalado != nullptr ? *instalado : ninguno;
}

PrefEnEdicion* FijarPrefEnEdicion(PrefEnEdicion* editor) {
  PrefEnEdicion* anterior = instalado;
  instalado = editor;
  return anterior;
}

}  // namespace zel
