#pragma once
// A work table reached through the program's table object and opened on
// first use. The writers of the generation's incidents and of the validation's
// errors share it: a failure never stops the caller, its reason is kept for
// ultimoError().

#include <string>

#include "platform/dbf/Dbf.h"

namespace zel {

class TablaDbfPerezosa {
 public:
  // `tabla` is the program's table object on `archivo` of `baseDatos`.
  // Neither is owned.
  TablaDbfPerezosa(dbf::Cursor& tabla, const dbf::Database& baseDatos, std::string archivo);

  // Opens the table when it is closed. False, with the reason kept, when it
  // cannot be opened; `recienAbierta` (when given) tells whether this call
  // opened it.
  [[nodiscard]] bool abierta(bool* recienAbierta = nullptr);
  // Removes every row (when the table can be opened).
  void vaciar();
  // Ends a row the caller appended and filled: when `escrita` is false the
  // reason is kept and the row dropped.
  void terminaFila(bool escrita);

  dbf::Cursor& cursor() { return tabla_; }
  const std::string& ultimoError() const { return ultimoError_; }

 private:
  dbf::Cursor& tabla_;
  const dbf::Database& baseDatos_;
  std::string archivo_;
  std::string ultimoError_;
};

}  // namespace zel
