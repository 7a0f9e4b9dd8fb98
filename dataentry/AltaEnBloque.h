#pragma once
// Bulk creation of teachers and rooms without its windows: the staging copy
// of prof.dbf (aula.dbf) that the dialog edits, the numbered blocks it adds
// and the confirmation that writes the staging rows back.
//
//   PrepararAltaEnBloque(ClaseEntidad::Profesor);        // opening
//   BloqueAlta b;  b.numero = 3;  b.prefijoAbrev = "Pr";  b.prefijoNombre = "Profesor";
//   AnadirBloqueAlta(ClaseEntidad::Profesor, b);          // Pr02, Pr04, Pr05 ...
//   ResultadoAlta r = ConfirmarAltaEnBloque(ClaseEntidad::Profesor);   // OK
//
// Only the confirmation writes to the work table; rows it writes do not pass
// through the data module's new-record event, so N, ID and the grids come
// from here. Teachers and rooms share every rule but the fields they carry.

#include <string>
#include <utility>

#include "storage/EventosModelo.h"

namespace zel {

// What the opening did.
struct AperturaAlta {
  // The lone row without a name was deleted from the work table.
  bool borradaFilaVacia = false;
  // The copy reached the end of the work table (it stops at the capacity).
  bool copiaCompleta = true;
};

// Opening: the work table's lone row without a name (a placeholder) is
// deleted through the data module's table object, so its deletion rules run
// (a refused deletion leaves it and the opening goes on); the staging table
// is emptied and refilled with a copy of the work table in its current order,
// at most the kind's capacity of rows.
AperturaAlta PrepararAltaEnBloque(ClaseEntidad clase);

// The block controls of the dialog.
struct BloqueAlta {
  int numero = 5;
  std::string prefijoAbrev;
  std::string prefijoNombre;
  std::string departamento;  // teachers only
  std::string edificio;      // rooms only (the field keeps its first character)
  int maxAlumnos = 40;       // rooms only
};

// The abbreviation of number k: the prefix followed by k in "%02d", the
// prefix shortened so that the whole fits the 10 characters of ABREV.
std::string AbrevBloque(const std::string& prefijo, int k);

// Appends `bloque.numero` staging rows, each with the lowest number whose
// abbreviation neither the work table nor the staging table holds; nothing
// below 1. Returns the rows added.
int AnadirBloqueAlta(ClaseEntidad clase, const BloqueAlta& bloque);

// The block prefixes a department proposes: its first two characters, and
// the translation of "SProfe" followed by the department.
std::pair<std::string, std::string> PrefijosDepartamento(const std::string& departamento);

// The staging row about to be stored by the grid: its department (teachers)
// is registered in Depart.dbf unless it is empty.
void RegistrarDepartamentoFila(const std::string& departamento);

// What the confirmation did.
struct ResultadoAlta {
  int escritas = 0;    // rows written (new or updated)
  int noEscritas = 0;  // new rows that found no place
};

// Writes every staging row in ABREV order into the work table: a row whose
// abbreviation the table holds updates that record (N and ID kept), any
// other takes the lowest free record slot of the model not handed out
// before in this confirmation and N = (rows + 1) × 10. A new row finds no
// place once the table holds the capacity or no slot is free: it is counted
// as not written and the other rows go on (updates still apply). Teachers'
// departments are registered.
ResultadoAlta ConfirmarAltaEnBloque(ClaseEntidad clase);

}  // namespace zel
