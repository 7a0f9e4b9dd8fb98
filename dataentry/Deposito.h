#pragma once
// The deposit table deposito.dbf: the clipboard of the data pages' row
// commands (cut, copy, suppress, replicate). It lies beside the page table it
// was last prepared for, with that table's fields in the same order, names,
// kinds and sizes, and no index; it holds the rows of the last cut or copy,
// or the one line of the last suppression, and stays on disk between runs.
//
//   Deposito deposito;
//   if (deposito.Preparar(DataMod->TablaAsig)) deposito.Guardar(DataMod->TablaAsig);
//   if (deposito.Compatible(DataMod->TablaAsig)) ...;  // paste may go on

#include <memory>
#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"
#include "storage/ModuloDatos.h"

namespace zel {

class Deposito {
 public:
  // PrepararDeposito: the table is rebuilt from the fields of `actual` when
  // the file is missing or of another structure, then emptied and opened.
  // False (the planner told) when it cannot be made, emptied or opened.
  [[nodiscard]] bool Preparar(const dbf::Cursor& actual);
  // DepositoCompatible: the deposit exists and has as many fields as
  // `actual` and, position by position, the same kind and size. A deposit
  // left on disk by an earlier run is opened to be judged.
  bool Compatible(const dbf::Cursor& actual);
  // Appends the current row of `origen`, every field by position, and posts
  // it; false (told) when the deposit refuses it.
  [[nodiscard]] bool Guardar(dbf::Cursor& origen);
  // TablaDeposito: null before the first use.
  TablaDatos* Tabla() const { return tabla_.get(); }

 private:
  // Points the table object at the folder of `actual`, closed.
  void Apuntar(const dbf::Cursor& actual);

  dbf::Database base_;
  std::unique_ptr<TablaDatos> tabla_;
};

// Whether two tables' fields match in count and, position by position, in
// kind and size (names do not count).
bool MismaEstructura(const std::vector<dbf::FieldDef>& a, const std::vector<dbf::FieldDef>& b);

// Copies every field of the current row of `origen` into the row in edit of
// `destino`, by position; false (with the reason in destino's lastError)
// when a value is refused.
[[nodiscard]] bool CopiarCampos(dbf::Cursor& origen, dbf::Cursor& destino);

}  // namespace zel
