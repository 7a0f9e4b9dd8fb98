#pragma once
// The bridge between the department lines of the model (RegAsigDepart) and
// AsigDepart.DBF (TablaAsigDepart), and the hours arithmetic of the
// departments page.
//
// Column mapping, model to row and row to model:
//   N                 a running number / NumeroLineaDepart of the record
//   ID                the record id / selects the record (1000 or more: none)
//   DEPART, ASIG, NIVEL, CURSO, NHORAS, SESI, GRUPOS  texts; the subject id by
//                     BuscaNomAsig
//   MARCA, PROFINDET  logicals
//   TIPO              one character, empty for the zero byte
//   NGRUPOS           the number
//   THORAS            the whole hours / the whole part of the real value
//   PRn, NGRn, GRn    teacher position n: abbreviation, number of groups,
//                     group letters. A PRn naming no teacher keeps its text
//                     with no teacher id, no groups and no group letters;
//                     so does a PRn that is a pattern ("*").

#include <string>

#include "platform/dbf/Dbf.h"

namespace zel {

// Per department-line record, the N of its row as last read.
extern int NumeroLineaDepart[1000];

// Rebuilds AsigDepart.DBF from the records.
void CargarTablaAsigDepart();
// Rebuilds every record from every row of TablaAsigDepart, whatever its
// department filter (which is put back, as is the current row).
void LeerTablaAsigDepart();
// Reads the current row of `tabla` into record `i` (nothing when i is 1000 or
// more). A row whose subject is "-", empty or "." is not read and the record
// keeps what it holds.
void LeerRegistroAsigDepart(dbf::Cursor& tabla, int i);

// The total hours of a department line: its groups times its weekly hours.
double HorasTotalesDepart(const char* nhoras, int ngrupos);
// Recomputes THORAS of every row of `tabla` that its filter shows (the
// current department's lines), keeping the current row; returns their sum.
double RecalcularHorasDepart(dbf::Cursor& tabla);
// A number of hours in its shortest decimal form ("7.5", "12").
std::string TextoHoras(double horas);

}  // namespace zel
