#include "tests/support/JuegoGuionizado.h"

#include "model/Regenerar.h"

namespace zel {
namespace {

JuegoGuionizado* juegoActivo = nullptr;

int Renumerar(int fase) {
  if (juegoActivo != nullptr) ++juegoActivo->renumeraciones;
  return RenumerarAsigEnOrden(fase);
}

// Refuses at the check, before the model is touched.
int LeerVersionAntigua(const std::string& ruta, PasoLecturaAntigua) {
  if (juegoActivo != nullptr) juegoActivo->lecturasAntiguas.push_back(ruta);
  return 0;
}

void ReconstruirMenus() {
  if (juegoActivo != nullptr) ++juegoActivo->menusHistoria;
}

int RegenerarContando() {
  if (juegoActivo != nullptr) ++juegoActivo->regeneraciones;
  return Regenerar();
}

int DialogoParametros() {
  if (juegoActivo == nullptr) return 1;
  ++juegoActivo->dialogosParametros;
  return juegoActivo->resultadoParametros;
}

void AbrirSolucionAntiguaContando() {
  if (juegoActivo != nullptr) ++juegoActivo->solucionesAntiguas;
}

void NuevaSolucionContando() {
  if (juegoActivo != nullptr) ++juegoActivo->solucionesNuevas;
}

int AsistenteImportarGuionizado() {
  if (juegoActivo == nullptr) return -1;
  ++juegoActivo->asistentesImportar;
  return juegoActivo->resultadoAsistenteImportar;
}

void AsistenteExportarContando() {
  if (juegoActivo != nullptr) ++juegoActivo->asistentesExportar;
}

}  // namespace

JuegoGuionizado::JuegoGuionizado()
    : anterior_(juegoActivo),
      renumerar_(&Renumerar, &costuras_),
      lector_(&LeerVersionAntigua, &costuras_),
      menus_(&ReconstruirMenus, &costuras_),
      regenerar_(&RegenerarContando, &costuras_),
      parametros_(&DialogoParametros, &costuras_),
      solucionAntigua_(&AbrirSolucionAntiguaContando, &costuras_),
      solucionNueva_(&NuevaSolucionContando, &costuras_),
      asistenteImportar_(&AsistenteImportarGuionizado, &costuras_),
      asistenteExportar_(&AsistenteExportarContando, &costuras_) {
  juegoActivo = this;
}

JuegoGuionizado::~JuegoGuionizado() { juegoActivo = anterior_; }

JuegoGuionizado* JuegoGuionizado::activo() { return juegoActivo; }

}  // namespace zel
