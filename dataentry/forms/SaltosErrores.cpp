/*
 * Keeps one map for the whole program from a table name to its jump, and gives the jumps two
 * helpers: one places a cursor on a row, the other turns a position into a field name.
 */
#include "dataentry/forms/SaltosErrores.h"

#include <map>

#include "platform/dbf/Dbf.h"
#include "storage/CamposDeclarados.h"

namespace {

std::map<std::string, SaltoError>& Saltos() {
  static std::map<std::string, SaltoError> saltos;
  return saltos;
}

}  // namespace

SaltoError FijarSaltoError(const std::string& tabla, SaltoError salto) {
  // Copied before the map changes, so the caller can put the earlier jump back later.
  SaltoError anterior = SaltoDeError(tabla);
  if (salto)
    Saltos()[tabla] = std::move(salto);
  else
    Saltos().erase(tabla);
  return anterior;
}

SaltoError SaltoDeError(const std::string& tabla) {
  const auto it = Saltos().find(tabla);
  return it == Saltos().end() ? SaltoError{} : it->second;
}

void IrALinea(zel::dbf::Cursor& tabla, int linea) {
  if (!tabla.isOpen()) return;
  tabla.first();
  for (int i = 0; i < linea && !tabla.eof(); ++i) tabla.next();
  if (tabla.eof()) tabla.last();
}

std::string CampoEnPosicion(const std::string& objetoTabla, zel::dbf::Cursor& tabla, int posicion) {
  if (posicion < 0) return {};
  const std::vector<std::string> archivo = tabla.fieldNames();
  std::vector<std::string> lista;
  // A declared list shorter than the file's would leave trailing fields without a name, so it is
  // then passed over.
  if (const zel::TablaDeclarada* declarada = zel::CamposDe(objetoTabla);
      declarada != nullptr && declarada->campos.size() >= archivo.size()) {
    for (const zel::CampoDeclarado& campo : declarada->campos) lista.push_back(campo.campo);
  } else {
    lista = archivo;
  }
  return posicion < static_cast<int>(lista.size()) ? lista[posicion] : std::string{};
}
