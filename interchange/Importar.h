#pragma once
// The importers: they turn the tables that a management system, its
// translator or an older version of this program left in the interchange
// folders into this program's work tables, from which the data view then
// reads the school (its second creation mode). Only the day names and the
// hour rows go straight into the model.
//
// - The scratch folder (CarpetaTemporal, in place of "\QTEMP") holds the
//   translators' tables: subject names AsigNomt, groups GRUPOST, teachers
//   proft, rooms AULAT, assignment lines ASIGT, days and hours DIASHORAST,
//   and for the group organiser group types TIPGRUP with CONEX and ASIGCURT.
// - The Import folder below the program folder (CarpetaImportacion) holds
//   the older interchange files, named like the work tables.
//
// Every importer first opens and checks every table it will read (the rules
// are in interchange/ImportarTablas.h); a table that cannot be opened, a
// required field that is missing or a number that cannot be read stops it
// before anything is written, with a message naming the table and the field.
// A missing table is no error: its work table stays empty. Then it runs the
// common opening (model emptied, half hours off, the general-parameters
// dialog through storage's hook, the document flags, "Importando" in the
// status bar), fills the work tables, each emptied first, and ends with the
// status text emptied.
//
// Each returns 1 when the work tables were filled, 0 when it stopped (the
// planner has been told why; the work tables may hold part of the data, so
// callers re-create them).

namespace zel {

// The four master tables of the scratch folder into NOMASG, GRUP, PROF and
// AULA (no opening, no dialog: the importers below call it after theirs).
[[nodiscard]] int ImportarMaestrosTemp();

// Master tables, assignment lines (ASIGT) and the names of days and hours
// (DIASHORAST).
[[nodiscard]] int ImportardatosGestion();

// Master tables, then assignment lines made from the group types (TIPGRUP)
// and the hours of each subject and course (ASIGCURT); the connections of
// CONEX are numbered in the order of their key TNCCON.
[[nodiscard]] int ImportarDatosGrupos();

// The older interchange files of the Import folder.
[[nodiscard]] int ImportarDatosGestionR10();

}  // namespace zel
