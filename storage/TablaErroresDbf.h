#pragma once
// The errors table of the validation over the work table "errores.dbf"
// (TEXTO C100, TABLA C20, LINEA S, ITEM S; no tags). The shell installs it
// over CosturaTablaErrores() once the data module exists; every row is appended
// and posted at once, so the errors list and other readers see it directly.

#include <string>

#include "model/TablaErrores.h"
#include "platform/dbf/Dbf.h"
#include "storage/TablaDbfPerezosa.h"

namespace zel {

class TablaErroresDbf : public TablaErrores {
 public:
  // Writes through `tabla`, the program's table object on the errors table
  // of `baseDatos` (opened here when it is closed). Neither is owned.
  TablaErroresDbf(dbf::Cursor& tabla, const dbf::Database& baseDatos,
                  std::string archivo = "errores.dbf");

  // Texts are cut to their fields. A row that cannot be written (the file is
  // missing or damaged) is dropped; the reason stays in ultimoError().
  void anadir(const char* texto, const char* tabla, int linea, int item) override;
  // Removes every row.
  void vaciar() override;

  const std::string& ultimoError() const { return tabla_.ultimoError(); }

 private:
  TablaDbfPerezosa tabla_;
};

}  // namespace zel
