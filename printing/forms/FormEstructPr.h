#pragma once
// The structure list (TFormEstructPr): every teacher, group or room of the
// work tables, each followed by the assignment lines that name it (a room:
// the lines where it is the first room). It reads the tables as they lie on
// disk through table objects of its own, so the data view's cursors do not
// move; the tables are opened when the form is built and closed when it is
// freed.
//
//   TFormEstructPr estructura(DataMod->Database, EntidadEstructura::Grupos, marco);
//   estructura.Imprimir(marco);

#include <string>

#include "platform/dbf/Cursor.h"
#include "platform/dbf/Database.h"
#include "printing/forms/FormListaFija.h"

class QWidget;

namespace zel {

enum class EntidadEstructura { Profes, Grupos, Aulas };

// The rooms of the current line of `asig` (AULA0 to AULA4) joined with one
// blank between each two: "A1 A2 A3".
std::string AulasDeLinea(dbf::Cursor& asig);

class TFormEstructPr : public TFormListaFija {
 public:
  // Asks the print settings first; `dueno` owns the settings dialog.
  TFormEstructPr(const dbf::Database& base, EntidadEstructura entidad, QWidget* dueno);
  ~TFormEstructPr() override;

  dbf::Cursor Table1;  // the teachers, groups or rooms: the master records
  dbf::Cursor Table2;  // asig.DBF on the index of the master's kind
  dbf::Cursor Table3;  // NomAsg.DBF by ABREV: the full names of the subjects

 private:
  void Encabezados();
  void Lineas();
  // The full name of subject `abrev`, empty when the table has none.
  std::string NombreAsignatura(const std::string& abrev);

  report::Item* asignatura_ = nullptr;
  report::Item* aulas_ = nullptr;
};

}  // namespace zel
