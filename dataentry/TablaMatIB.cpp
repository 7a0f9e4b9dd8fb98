/*
 * Keeps at most one open cursor on the table, owned here and lent to callers as a plain pointer.
 */
#include "dataentry/TablaMatIB.h"

#include <memory>

#include "model/Carpetas.h"

namespace zel {
namespace {

constexpr const char* kNombre = "MatIB.dbf";

std::unique_ptr<dbf::Cursor>& Tabla() {
  static std::unique_ptr<dbf::Cursor> tabla;
  return tabla;
}

dbf::Database CarpetaMatIB() { return dbf::Database(UnirRuta(DirPrograma, "QTEMP")); }

}  // namespace

bool ExisteMatIB() { return CarpetaMatIB().tableExists(kNombre); }

dbf::Cursor* AbrirTablaMatIB() {
  // Any pointer handed out earlier dies here, even when the opening then fails.
  CerrarTablaMatIB();
  if (!ExisteMatIB()) return nullptr;
  auto tabla = std::make_unique<dbf::Cursor>();
  // The cursor is stored only once both steps succeed, so TablaMatIB never returns a half-opened
  // table.
  if (!tabla->open(CarpetaMatIB(), kNombre) || !tabla->setIndex("ABREV")) return nullptr;
  Tabla() = std::move(tabla);
  return Tabla().get();
}

void CerrarTablaMatIB() { Tabla().reset(); }

dbf::Cursor* TablaMatIB() { return Tabla().get(); }

}  // namespace zel
