#pragma once
// The rules the data grids share, without a window: which keys the numeric
// and session columns take, how the titles of the entity columns of a line
// grid show the sort order, which title is painted red, and how a title click
// toggles between an entity's abbreviation and its number.
//
// The line tables (asig.dbf) carry two sort fields per entity column: PROF
// and PROFN, GRUP and GRUPN, AULA0 and AULAN. The title of such a column
// reads "~(abr)" when the table is sorted by the abbreviation and "~(num)"
// when sorted by the number ("~" starts a new title line).

#include <string>

namespace zel {

// The key filter of the line grids, for a key typed into `campo`
// (Windows-1252 byte). Returns false to drop the key; may replace it.
// Backspace always passes. NALUM, NCON and NCONFLEX take digits only;
// NHORAS digits, SESI digits and '.', SESICON digits, '.', '(' and ')', and
// in those three a double quote becomes the half mark '\xBD' (which passes
// there as itself). Every other
// field takes every key.
bool FiltrarTeclaRejilla(const std::string& campo, char& tecla);

// A value typed into a line grid's cell, before it is stored: hours
// written with a decimal half ("1,5", "1.5", ",5") become the half mark
// ("1\xBD"), and a decimal part of zeros ("2,0") goes. Any other text is left
// as typed (the grid refuses what its key filter does not take).
void NormalizarTextoRejilla(const std::string& campo, std::string& texto);

// The column an error of the assignment lines names by its ITEM (the line
// checks' column hints: 0 subject, 1 group, 2 teacher, 3 room, 4 hours,
// 5 sessions, 6 kind of hour, 7 connection, 8 connected sessions); EDIFICIO
// for any other.
std::string CampoDeErrorAsig(int item);

// Whether `campo` is one of the entity columns whose title shows the order
// (PROF, GRUP, AULA0).
bool EsColumnaDeOrden(const std::string& campo);

// The title of an entity column of a line grid for the table's sort field
// `orden`: the translation of "SProf" ("Prof."), "SGrupo" ("Grupo") or
// "SAula" ("Aula", then "1" while undetermined rooms are in use), then
// "~(abr)" or "~(num)" when `orden` is this column's abbreviation or number
// field. The empty text for any other column.
std::string TituloColumnaOrden(const std::string& campo, const std::string& orden);

// Whether the title of `campo` is painted red when the table is sorted by
// `orden`: on a line table an entity column is red for either of its two
// sort fields; otherwise a title is red when its field is `orden`, without
// regard to case.
bool TituloEnRojo(const std::string& campo, const std::string& orden, bool tablaDeLineas);

// The field a title click on a line table sorts by: PROF becomes PROFN when
// the table was sorted by PROF (and back), the same for GRUP and AULA0; any
// other field stays.
std::string CampoTrasClicTitulo(const std::string& campo, const std::string& ordenAnterior);

}  // namespace zel
