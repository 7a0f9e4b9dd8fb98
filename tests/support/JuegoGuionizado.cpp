/*
 * Supplies the functions that a JuegoGuionizado installs in the core's function seams. Plain
 * function pointers carry no object, so each hook finds the set to count in, and the answer to
 * give, through juegoActivo. The constructor makes its set the active one and the destructor
 * brings back the one before, so sets may nest as long as they end in reverse order.
 */
#include "tests/support/JuegoGuionizado.h"

#include "model/Regenerar.h"

namespace zel {
namespace {

// Not owned; null outside the life of any set, which is why each hook tests it first.
JuegoGuionizado* juegoActivo = nullptr;

int Renumerar(int fase) {
  if (juegoActivo != nullptr) ++juegoActivo->renumeraciones;
  // The standard renumbering runs even with no active set; only the count depends on one.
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
  // With no set to ask, the answer is 1, the same as the default of resultadoParametros.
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

void AsistenteGenerarAnotando(int tag) {
  if (juegoActivo != nullptr) juegoActivo->asistentesGenerar.push_back(tag);
}

int AsistenteFundirGuionizado() {
  if (juegoActivo == nullptr) return 0;
  ++juegoActivo->asistentesFundir;
  return juegoActivo->resultadoAsistenteFundir;
}

// Ignores the key and hands the Spanish text back, so tests can compare failures with the literal
// wording.
std::string FalloEnEspanol(const char* /*clave*/, const char* espanol) {
  if (juegoActivo != nullptr) ++juegoActivo->fallosTraducidos;
  return espanol;
}

void PropuestaContando(const Combinacion& /*propuesta*/, const ParametrosMotor& /*parametros*/) {
  if (juegoActivo != nullptr) ++juegoActivo->propuestasObservadas;
}

}  // namespace

// anterior_ is read before the body replaces juegoActivo. The object seams are installed by the
// member initializers in the header, after the objects they point to have been built.
JuegoGuionizado::JuegoGuionizado()
    : anterior_(juegoActivo),
      renumerar_(CosturaRenumerarAsig(), &Renumerar, &costuras_),
      lector_(CosturaLectorVersionAntigua(), &LeerVersionAntigua, &costuras_),
      menus_(CosturaMenusHistoria(), &ReconstruirMenus, &costuras_),
      regenerar_(CosturaRegenerar(), &RegenerarContando, &costuras_),
      parametros_(CosturaDialogoParametrosGenerales(), &DialogoParametros, &costuras_),
      solucionAntigua_(CosturaAbrirSolucionAntigua(), &AbrirSolucionAntiguaContando, &costuras_),
      solucionNueva_(CosturaNuevaSolucion(), &NuevaSolucionContando, &costuras_),
      asistenteImportar_(CosturaAsistenteImportar(), &AsistenteImportarGuionizado, &costuras_),
      asistenteExportar_(CosturaAsistenteExportar(), &AsistenteExportarContando, &costuras_),
      asistenteGenerar_(CosturaAsistenteGenerar(), &AsistenteGenerarAnotando, &costuras_),
      asistenteFundir_(CosturaAsistenteFundirHorarios(), &AsistenteFundirGuionizado, &costuras_),
      traductorFallos_(CosturaTraductorFallos(), &FalloEnEspanol, &costuras_),
      observadorPropuestas_(CosturaObservadorPropuestas(), &PropuestaContando, &costuras_) {
  juegoActivo = this;
}

// The body runs before the members are destroyed, so hooks already see the previous set while the
// seams are being restored.
JuegoGuionizado::~JuegoGuionizado() { juegoActivo = anterior_; }

JuegoGuionizado* JuegoGuionizado::activo() { return juegoActivo; }

}  // namespace zel
