#pragma once
// Validation of the school's data into the errors table. Each validator reads
// one kind of record of the model and writes every finding as a row of the
// errors table (model/TablaErrores.h), preceded by one heading row. Findings
// are data, not failures: nothing is shown, nothing stops the pass. The only
// repairs are trailing blanks removed from texts and bad availability cells
// set to '.'.

#include "model/Modelo.h"

namespace zel {

// Row of each record in its table's current display order, counted from 1,
// indexed by record id. Each pass of a validator refreshes the table of its
// kind; the pre-generation checks read them to number their own messages.
// The row of an assignment line is InfoSesAsig::N instead.
extern int FilaNomAsig[CAP_NOM_ASIG];
extern int FilaAsigProf[CAP_ASIG_PROF];
extern int FilaGrup[CAP_GRUPOS];
extern int FilaProf[CAP_PROFES];
extern int FilaAula[CAP_AULAS];

// Set by every row of table "ASIG" other than its heading; cleared when the
// assignment lines are validated again. While set the data view keeps the
// assignment page unfiltered.
extern int ErroresEnAsig;

// Puts the row-number tables and ErroresEnAsig back to their start values.
void ReiniciarValidacion();

// Appends one row to the errors table. A line of 0 or more sets HayErrores;
// a row of table "ASIG" whose text is not the heading of that table sets
// ErroresEnAsig. Keeps no shared message buffer, so a caller may pass any.
void AnadirError(const char* texto, const char* tabla, int linea, int item);

// Subject names.
void ComprobarNomAsg();
void ComprobarLineaNomAsg(int indice);

// Teacher-subject rows; the checks over every row run with the last index.
void ComprobarAsigProf();
void ComprobarLineaAsigProf(int indice);

// Groups, teachers or rooms: `clase` is "Grup", "Prof" or "Aula" (any case).
// Returns 1 when this call wrote a finding, else 0; an empty page writes
// nothing, not even the heading.
int ComprobarGrupProfAula(const char* clase);

}  // namespace zel
