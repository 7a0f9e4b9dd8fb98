#pragma once
// What the table events of the data module do to the in-memory model when
// the planner adds or deletes a row: finding a free record, numbering a new
// teacher, group or room, freeing a record and cutting every reference to it.
// The table side (fields, questions, aborts) lives in the data module; these
// functions touch only the model, so they can be used and tested alone.

#include "model/Modelo.h"

namespace zel {

enum class ClaseEntidad { Profesor, Grupo, Aula };

// The model array, its count and its capacity for a kind of entity.
HorarioEntidad* EntidadesDe(ClaseEntidad clase);
int& CuentaDe(ClaseEntidad clase);
int CapacidadDe(ClaseEntidad clase);
// The record index and the text by which a line names its entity of a kind.
int32_t& IndiceEnLinea(ClaseEntidad clase, LineaAsig& linea);
char* TextoEnLinea(ClaseEntidad clase, LineaAsig& linea);

// First record from 0 up to the capacity (not the count) whose ID is
// SIN_VALOR; -1 when every record is in use.
int PrimerLibreNomAsig();
int PrimerLibreEntidad(ClaseEntidad clase);
int PrimerLibreLinea();
int PrimerLibreAsigProf();
int PrimerLibreAsigDepart();

// The largest row number N the tables hold (a 16-bit field).
constexpr int MAX_NUMERO_FILA = 32767;
// Order number of a new teacher, group or room: 10 more than the largest N
// among the records in use (at most MAX_NUMERO_FILA); 10 when none has an N
// above 0.
int SiguienteNumeroEntidad(ClaseEntidad clase);

// Whether a session, an assignment line or (teachers only) a teacher-subject
// line refers to the entity.
bool EntidadEnUso(ClaseEntidad clase, int id);

// Frees the entity's record: emptied, ID SIN_VALOR, grid all '.', every
// occupancy cell -1 (its occupancy storage kept); the count recounted.
void LiberarEntidad(ClaseEntidad clase, int id);

// Cuts the entity out of the lines (text emptied, index SIN_VALOR), the
// teacher-subject lines (teachers) and the sessions (each referring session's
// ring is taken off the timetable first, then the field becomes SIN_VALOR).
void DesvincularEntidad(ClaseEntidad clase, int id);

// A free line record: empty, every index and number SIN_VALOR, grid all '.',
// no preference code, so a new line that takes the record inherits nothing.
void VaciarRegistroLinea(LineaAsig& linea);

// Frees an assignment line. Its sessions are taken off the timetable first,
// so that a new line that reuses the record cannot inherit their placement
// when the timetable is regenerated.
void LiberarLinea(int id);
void LiberarAsigProf(int id);
void LiberarAsigDepart(int id);

// Claims a free department-line record for a new row that is posted at once:
// the record gets its ID (every index SIN_VALOR) and the count covers it, so
// the next new row cannot be given the same record.
void ReservarAsigDepart(int id);
// The same for an assignment line whose new row the new-record event posts
// at once (its index switch posts it): the row's later edits fill the record.
void ReservarLinea(int id);

// Frees a subject name and replaces it by "-" in the lines (subject and
// activity) and teacher-subject lines that use it; sessions of that subject
// lose it (SIN_VALOR), their placement is kept.
void LiberarNomAsig(int id);

// NumLineas := 1 + the highest line index whose ID is not SIN_VALOR (0 when
// none).
void RecontarLineas();

}  // namespace zel
