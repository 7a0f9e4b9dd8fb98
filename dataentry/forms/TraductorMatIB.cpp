/*
 * Holds at most one open cursor on the translator table; TablaMatIB lends it out, and the pointer
 * lasts until the next opening or closing.
 */
#include "dataentry/forms/TraductorMatIB.h"

#include <memory>

#include "model/Carpetas.h"

namespace {

std::unique_ptr<zel::dbf::Cursor> tabla;

}  // namespace

void AbrirTraductorMatIB() {
  // Closing first means that a failed opening leaves no table, not the previous one.
  CerrarTraductorMatIB();
  const std::string carpeta = zel::CarpetaTemporal();
  if (carpeta.empty()) return;
  // One database names both the presence test and the table opened.
  const zel::dbf::Database base(carpeta);
  if (!base.tableExists("MatIB.dbf")) return;
  auto abierta = std::make_unique<zel::dbf::Cursor>();
  if (!abierta->open(base, "MatIB.dbf")) return;
  static_cast<void>(abierta->setIndex("ABREV"));
  tabla = std::move(abierta);
}

void CerrarTraductorMatIB() { tabla.reset(); }

zel::dbf::Cursor* TablaMatIB() { return tabla.get(); }
