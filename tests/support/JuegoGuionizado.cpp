#include "tests/support/JuegoGuionizado.h"

namespace zel {
namespace {

JuegoGuionizado* juegoActivo = nullptr;

int Renumerar(int fase) {
  if (juegoActivo != nullptr) ++juegoActivo->renumeraciones;
  return RenumerarAsigEnOrden(fase);
}

int LeerVersionAntigua(const std::string& ruta) {
  if (juegoActivo != nullptr) juegoActivo->lecturasAntiguas.push_back(ruta);
  return 0;
}

void ReconstruirMenus() {
  if (juegoActivo != nullptr) ++juegoActivo->menusHistoria;
}

}  // namespace

JuegoGuionizado::JuegoGuionizado()
    : anterior_(juegoActivo),
      renumerarAnterior_(FijarRenumerarAsig(&Renumerar)),
      lectorAnterior_(FijarLectorVersionAntigua(&LeerVersionAntigua)),
      menusAnteriores_(FijarMenusHistoria(&ReconstruirMenus)) {
  juegoActivo = this;
}

JuegoGuionizado::~JuegoGuionizado() {
  FijarMenusHistoria(menusAnteriores_);
  FijarLectorVersionAntigua(lectorAnterior_);
  FijarRenumerarAsig(renumerarAnterior_);
  juegoActivo = anterior_;
}

JuegoGuionizado* JuegoGuionizado::activo() { return juegoActivo; }

}  // namespace zel
