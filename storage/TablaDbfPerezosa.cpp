/*
 * Opens a borrowed table on first use and turns each failure into a stored text instead of
 * stopping the caller; a later failure replaces that text, while a success leaves the old one in
 * place.
 */
#include "storage/TablaDbfPerezosa.h"

#include <utility>

namespace zel {

TablaDbfPerezosa::TablaDbfPerezosa(dbf::Cursor& tabla, const dbf::Database& baseDatos,
                                   std::string archivo)
    : tabla_(tabla), baseDatos_(baseDatos), archivo_(std::move(archivo)) {}

bool TablaDbfPerezosa::abierta(bool* recienAbierta) {
  if (recienAbierta != nullptr) *recienAbierta = false;
  if (tabla_.isOpen()) return true;
  const dbf::Status estado = tabla_.open(baseDatos_, archivo_);
  if (!estado) {
    ultimoError_ = estado.message;
    return false;
  }
  if (recienAbierta != nullptr) *recienAbierta = true;
  return true;
}

void TablaDbfPerezosa::vaciar() {
  if (!abierta()) return;
  const dbf::Status estado = tabla_.emptyTable();
  if (!estado) ultimoError_ = estado.message;
}

void TablaDbfPerezosa::terminaFila(bool escrita) {
  if (escrita) return;
  // Read before the cancel, so the text kept is the one from the failed write.
  ultimoError_ = tabla_.lastError();
  tabla_.cancel();
}

}  // namespace zel
