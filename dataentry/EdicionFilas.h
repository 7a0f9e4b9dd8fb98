#pragma once
// The row commands of the data pages, without a window: cut, copy, paste,
// delete the selected rows, insert a line, suppress a line (kept in the
// deposit for recovery), recover it and replicate an assignment line for
// every teacher or group. Each works on one page table and, where rows are
// chosen, on the grid's list of selected rows (bookmarks); the frame enables
// and disables its commands from what they report.
//
// Rows the program inserts (paste, recover, replicate) are written while
// CargandoDatos holds the data module's new-record events out: each takes
// the first free model record of its table below the capacity, gets it in
// ID and is read into the model by the table's row reader. When no record
// is free the row is given up, the planner is told and the command stops,
// so no row ever carries the ID of another.
//
//   EdicionFilas edicion;                       // one per data view
//   edicion.Cortar(DataMod->TablaAsig, rejilla.SelectedList());
//   DataMod->TablaAsig.gotoBookmark(destino);
//   edicion.Pegar(DataMod->TablaAsig);          // before the current row

#include <vector>

#include "dataentry/Deposito.h"
#include "platform/dbf/Dbf.h"

namespace zel {

enum class ClaseReplica { Profesores = 1, Grupos = 2 };

class EdicionFilas {
 public:
  Deposito& TablaDeposito() { return deposito_; }

  // Cortar: every selected row, in list order, goes into the deposit and
  // leaves the table; the selection is emptied and the cursor goes back to
  // the row it was on, or to the first row when that one went too. False
  // (nothing done) when the table has no rows.
  bool Cortar(dbf::Cursor& tabla, std::vector<dbf::Bookmark>& seleccion);
  // Copiar: every selected row goes into the deposit; the selection and the
  // current row stay. False when the deposit cannot be prepared.
  [[nodiscard]] bool Copiar(dbf::Cursor& tabla, const std::vector<dbf::Bookmark>& seleccion);
  // Pegar: every deposit row is inserted with the N of the current row, so
  // the rows stand before it once the table is ordered by N. Returns the
  // rows inserted, or -1 when the deposit does not fit the table.
  int Pegar(dbf::Cursor& tabla);
  // BorrarCeldas on a grid: the selected rows are deleted (not kept), the
  // selection emptied and the cursor put on the first row. False when the
  // table had no rows.
  bool BorrarFilas(dbf::Cursor& tabla, std::vector<dbf::Bookmark>& seleccion);
  // InsertarLinea: a new row (the data module's new-record event fills it)
  // with the N of the current row, the table ordered by N, so it stands just
  // before that row. False when the table refused it.
  bool Insertar(dbf::Cursor& tabla);

  enum class Supresion { TablaVacia, Cancelada, Hecha };
  // SuprimirLinea: the current row goes into the deposit and leaves the
  // table. With `preguntar`, a subject name still in use is deleted only
  // after the planner answers Yes to "SAsigUsada".
  Supresion Suprimir(dbf::Cursor& tabla, bool preguntar);
  // RecuperarLinea: the deposit's first row is inserted with the N of the
  // current row; it stays in the deposit, so it can be brought back again.
  // False when the deposit does not fit the table or no record is free.
  bool Recuperar(dbf::Cursor& tabla);
  // ReplicarLinea on asig.dbf: a copy of the current line for every teacher
  // (or group) in use other than the line's own, with every other field
  // kept, N included. Returns the copies added; the cursor stays on the
  // line.
  int Replicar(dbf::Cursor& tabla, ClaseReplica clase);

 private:
  // Inserts the deposit's current row into `tabla` with N `numero` (and the
  // field `campo` set to `valor` when given) on its own model record; false
  // (told, with `lugar`) when no record is free or the table refuses it.
  [[nodiscard]] bool InsertarCopia(dbf::Cursor& tabla, const std::string& numero, const char* lugar,
                                   const char* campo = nullptr, const std::string& valor = {});

  Deposito deposito_;
};

// Whether a session, a line in use (as its subject or its activity) or a
// teacher-subject line in use names subject name `id`.
bool NomAsigEnUso(int id);

}  // namespace zel
