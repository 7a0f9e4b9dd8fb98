#pragma once
// The export command: the school's data and its placed timetable are
// written for a school-management system, then the export wizard hands them
// to the system the planner chooses.
//
// Two sets of tables are written, whatever system is chosen:
// - Exportar: copies of the work tables nomasg, prof, grup, aula, asig and
//   soluc in the Export folder below the program folder, without the "*"
//   teacher and room, and the copy of soluc filled with one row per session;
// - Exportar2: the interchange tables of the scratch folder (CarpetaTemporal)
//   that the translators read: the name tables AsigNomt, GRUPOST, proft and
//   AULAT get the names whose abbreviation they do not hold yet, SOLUC is
//   copied there and filled with the activity of each line, and DiasHorast
//   is brought up to date. An interchange table that is missing (the school
//   was never imported) is skipped.
//
// Everything the export reads and writes is checked before the first file
// is touched, so a missing table or field, or an hour row whose minutes are
// no number, stops it with a message naming them and leaves every file as it
// was; the wizard is then not shown.

#include <string>

#include "platform/dbf/Dbf.h"

namespace zel {

// The Export folder below the program folder.
std::string CarpetaExportacion();

// Checks every table and field the two steps use and the minutes of the
// week's hour rows; the reason of the first failure, or success.
dbf::Status ComprobarExportacion();

// The two steps; each returns 1, or 0 after telling the planner why.
[[nodiscard]] int Exportar();
[[nodiscard]] int Exportar2();

// The name tables of Exportar2 by themselves (the scratch folder `temporal`).
dbf::Status ComprobarNombresIntercambio(const dbf::Database& programa,
                                        const dbf::Database& temporal);
dbf::Status ExportarNombresIntercambio(const dbf::Database& programa,
                                       const dbf::Database& temporal);

// The menu item "&Exportar" (MExportar): checks, writes both sets of tables
// and then shows the export wizard.
void MExportarClick();

}  // namespace zel
