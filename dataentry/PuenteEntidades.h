#pragma once
// The bridges between the teachers, groups and rooms of the model and their
// page tables prof.dbf, grup.dbf and aula.dbf (TablaProf, TablaGrup,
// TablaAula), and the filter that selects the line sub-grid of each page.
//
// Column mapping, model to row and row to model:
//   N, ABREV            the record's / read
//   ID                  the record id / not read: the caller names the record
//   teachers            NOMBRE, MAXHDIA, MINHDIA, DEPART
//   groups              TURNO, NIVEL, CURSO, GRUPO, TUTOR, MAXALUM, DESCRIP
//   rooms               NOMBRE, EDIFICIO, MAXALUM
//   PREF, CUAD1, CUAD2  written from the model, never read
// With UsarProfIndet (UsarAulaIndet) prof.dbf (aula.dbf) carries one more row,
// N 0, ID INDETERMINADO, ABREV "*", which stands for the lines whose teacher
// (room) is chosen at placement; it belongs to no record and no reader reads
// it. FilaProf, FilaGrup and FilaAula give each record's row: i + 1 after a
// writer, the running row number after a reader.

#include <string>

#include "dataentry/EstadoMarco.h"
#include "platform/dbf/Dbf.h"
#include "storage/EventosModelo.h"

namespace zel {

// Rebuild the page table of the kind from the model, undetermined row included.
void CargarTablaEntidades(ClaseEntidad clase);
void CargarTablaProf();
void CargarTablaGrup();
void CargarTablaAula();

// Rebuild the records of the kind from its page table, in the table's order
// and keeping its current row, then run the checks of the kind. Records
// without a row are left to the delete events that freed them. An empty
// groups table changes nothing at all.
void LeerTablaEntidades(ClaseEntidad clase);
void LeerTablaProf();
void LeerTablaGrup();
void LeerTablaAula();

// Copy the current row of `tabla` into record `id` (nothing when id is not
// below the capacity of the kind); the preference code and grid stay.
void LeerRegistroEntidad(ClaseEntidad clase, dbf::Cursor& tabla, int id);
void LeerRegistroProf(dbf::Cursor& tabla, int id);
void LeerRegistroGrup(dbf::Cursor& tabla, int id);
void LeerRegistroAula(dbf::Cursor& tabla, int id);

// The filter of the line sub-grid (TablaAsigEstruct) on the teachers, groups
// and rooms pages for the abbreviation A of the page table's current row:
// the lines whose PROF (GRUP) is A; on the rooms page the lines whose only
// room is A, in whichever AULA column it stands, or for the "*" row the lines
// whose room is undetermined (AULAN 29998). When the page table has no rows
// the filter matches no line. Every literal is quoted. Empty for any other
// page.
std::string FiltroSubRejilla(PaginaMarco pagina, bool tablaConFilas, const std::string& abrev);

}  // namespace zel
