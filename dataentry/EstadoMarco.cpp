/*
 * Keeps one data-view state record and one sort field per page, both handed out by reference so
 * callers change them in place; the reset registered at start-up restores both.
 */
#include "dataentry/EstadoMarco.h"

#include <array>

#include "storage/Reinicio.h"

namespace zel {
namespace {

EstadoMarco estado;

std::array<std::string, NUM_PAGINAS_MARCO> CamposIniciales() {
  std::array<std::string, NUM_PAGINAS_MARCO> campos;
  campos.fill("ASIG");
  campos[static_cast<int>(PaginaMarco::NomAsg)] = "ABREV";
  return campos;
}

std::array<std::string, NUM_PAGINAS_MARCO> campos = CamposIniciales();

}  // namespace

EstadoMarco& Marco() { return estado; }

// The page's value is the index itself, so it must lie below NUM_PAGINAS_MARCO.
std::string& CampoOrden(PaginaMarco pagina) { return campos[static_cast<int>(pagina)]; }

void ReiniciarEstadoMarco() {
  estado = EstadoMarco{};
  campos = CamposIniciales();
}

namespace {

// The program's one reset puts the data view's state back too.
[[maybe_unused]] const bool kReinicioRegistrado = RegistrarReinicio(&ReiniciarEstadoMarco);

}  // namespace

}  // namespace zel
