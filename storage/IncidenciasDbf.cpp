#include "storage/IncidenciasDbf.h"

namespace zel {

IncidenciasDbf::IncidenciasDbf(dbf::Cursor& tabla, const dbf::Database& baseDatos,
                               std::string archivo)
    : tabla_(tabla), baseDatos_(baseDatos), archivo_(std::move(archivo)) {}

bool IncidenciasDbf::abierta() {
  if (!tabla_.isOpen()) {
    const dbf::Status estado = tabla_.open(baseDatos_, archivo_);
    if (!estado) {
      ultimoError_ = estado.message;
      return false;
    }
    conIndice_ = static_cast<bool>(tabla_.setIndex("NASIG"));
  }
  return true;
}

void IncidenciasDbf::vaciar() {
  if (!abierta()) return;
  const dbf::Status estado = tabla_.emptyTable();
  if (!estado) ultimoError_ = estado.message;
}

bool IncidenciasDbf::contiene(int linea) {
  if (!abierta()) return false;
  if (conIndice_) return tabla_.findKey(std::to_string(linea));
  for (tabla_.first(); !tabla_.eof(); tabla_.next()) {
    if (tabla_.fieldAsInt("NASIG") == linea) return true;
  }
  return false;
}

void IncidenciasDbf::anadir(const Incidencia& incidencia) {
  if (!abierta()) return;
  const std::string texto = incidencia.TEXTO.substr(0, ANCHO_TEXTO_INCIDENCIA);
  const bool escrita = tabla_.append() && tabla_.setFieldInt("NASIG", incidencia.NASIG) &&
                       tabla_.setFieldString("TEXTO", texto) && tabla_.post();
  if (!escrita) {
    ultimoError_ = tabla_.lastError();
    tabla_.cancel();
  }
}

}  // namespace zel
