#pragma once
// The exchange of one department's planning with the departments tool, a
// program outside this one. The departments page's two buttons drive it:
// - "Exportar hacia TalumaDep" writes four tables describing the department
//   shown on the page (Depart: the department and the week's shape; Profe:
//   its teachers; asigdepart: its active lines; asigdeprof: one row per
//   teacher and active line) into the folder Departamentos below the
//   program folder, and copies that folder's files to a folder the planner
//   chooses;
// - "Importar desde TalumaDep" copies the tables back from a folder the
//   planner chooses and applies two of them: asigdeprof (how many groups of
//   each line a teacher takes) to the department lines, and Profe (the
//   teachers' availability) to the teachers.
//
// The tool's keys are cut to four characters. The import resolves them:
// a teacher key against the department's teachers (an exact abbreviation,
// else the only one that begins with it), a subject key against the subject
// names likewise; a key matching none or several is reported in the errors
// list and its row is skipped, so a cut key never lands as a new teacher.
// A Profe row whose grid is still the blank the export wrote is not applied.

#include <string>

#include "platform/dbf/Dbf.h"

class QObject;

namespace zel {

// The folder Departamentos below the program folder (the data module's
// third database).
std::string CarpetaDepartamentos();

// The department shown on the departments page: the current row of the
// departments table; empty without one.
std::string DepartamentoMostrado();

// Whether two folder paths name one folder, whatever their spelling (a
// trailing separator, "." or "..", a link, letter case).
bool MismaCarpeta(const std::string& a, const std::string& b);

// Copies the files of folder `origen` into `destino` under their names in
// lower case, replacing a file of that name in any letter case; with
// `soloTablas` only data, index, tag and memo files (.dbf, .mdx, .tag,
// .dbt). The first failure stops the copy and gives its reason.
dbf::Status CopiarEnMinusculas(const std::string& origen, const std::string& destino,
                               bool soloTablas);

// Writes the four exchange tables of department `dep` into Departamentos.
dbf::Status EscribirTablasDepartamento(const std::string& dep);

// What an import applied: the changes counted and the error rows written.
struct ResultadoImportacion {
  int cambios = 0;
  int errores = 0;
};

// Applies the exchange tables in Departamentos to department `dep` (checked
// beforehand with ComprobarTablasImportacion).
ResultadoImportacion AplicarTablasDepartamento(const std::string& dep);
// Checks that `carpeta` holds asigdeprof and Profe with the fields the
// import reads.
dbf::Status ComprobarTablasImportacion(const std::string& carpeta);

// The warning box of the exchange, under the fixed caption "Atención".
void AvisoDepartamentos(const std::string& texto);

// The two buttons' commands.
void BExportarDepartClick();
void BImportarDepartClick();

// Registers the two commands ("BExportarDepartClick", "BImportarDepartClick")
// with the data view `marcoDatos` as their owner.
void RegistrarComandosDepartamentos(QObject* marcoDatos);

}  // namespace zel
