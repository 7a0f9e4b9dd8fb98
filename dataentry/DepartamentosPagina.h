#pragma once
// What the departments page does to its tables, apart from any widget: the
// department to start on, the lines and teachers of one department, the
// page's summary and the marking of every line.

#include <string>

namespace zel {

// Opens Depart.dbf (appending "-" when it has no rows) and leaves it on the
// department the page starts on: the first one, or the second when the first
// is "-" and there are others. Returns its DEP ("" when the table cannot be
// opened).
std::string DepartamentoInicial();

// Filters the department lines table and the teachers list to department
// `dep` (texts quoted, so any name is taken literally), orders the lines by
// the page's sort field and renumbers them.
void FiltrarDepartamento(const std::string& dep);

// The summary labels of one department.
struct ResumenDepartamento {
  std::string nombre;
  int profesores = 0;
  double horas = 0;  // the exact total: groups times weekly hours
};

// Recomputes THORAS of the lines shown and sums them; counts the teachers of
// department `dep`.
ResumenDepartamento ResumenDepart(const std::string& dep);

// Sets (or clears) MARCA on every line shown, each row reaching its record.
void MarcarLineasDepart(bool marca);

}  // namespace zel
