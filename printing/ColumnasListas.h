#pragma once
// The columns of the list reports built from a table: which fields print, in
// which order, how many characters wide and under which title. The rules
// are kept apart from the report forms so that they can be checked without
// a screen; the forms only turn characters into pixels.

#include <string>
#include <vector>

#include "platform/dbf/Types.h"

namespace zel {

// The tables TFormListas prints.
enum class FuenteListado { Incidencias, Errores, NomAsg, Asig, Prof, Grup, Aula, AsigProf };

// An entry of a grid's column list: the field, its width in characters and
// its title. A zero width or an empty title means "the field's own".
struct EntradaColumna {
  std::string campo;
  int ancho = 0;
  std::string titulo;
};

// One printed column: field, width in characters, printed title.
struct ColumnaListado {
  std::string campo;
  int ancho = 0;
  std::string titulo;
};

// The title with its first "~" removed, the two parts joined.
std::string SinPrimeraTilde(const std::string& titulo);

// The printed title of a field of TFormListas: the translation of the
// fields that have one ("AULA0" prints "Aula1"), otherwise `titulo` without
// its first tilde.
std::string TituloCampoListado(const std::string& campo, const std::string& titulo);

// The translated title of the list of a table ("Lista de aulas", ...).
std::string TituloListado(FuenteListado fuente);

// The hidden column lists of the teachers, groups and rooms listings (the
// data view edits those tables through single-record fields); empty for the
// other tables.
std::vector<EntradaColumna> ColumnasFicticias(FuenteListado fuente);

// The columns of TFormListas for `campos` (the table's fields in table
// order) under the grid's column list `lista`: the listed fields first, in
// the list's order, then the others in table order; excluded fields left
// out, `ABREV` 10 wide in the entity listings, every width at least 3.
std::vector<ColumnaListado> ColumnasListas(FuenteListado fuente,
                                           const std::vector<dbf::FieldDef>& campos,
                                           const std::vector<EntradaColumna>& lista);

// The teacher reports of TFormListasE.
enum class InformeProfes { Horarios, Disponibilidad };

// The columns of TFormListasE: table order, the first three fields at
// their own width, the others 7 (timetable) or 2 (availability) wide, none
// wider than 20; in the availability report a day-hour field outside the
// week of `numDias` days and `numHoras` hours is left out.
std::vector<ColumnaListado> ColumnasListasE(InformeProfes informe,
                                            const std::vector<dbf::FieldDef>& campos, int numDias,
                                            int numHoras);
std::string TituloListasE(InformeProfes informe);

// TFormListasd: the title of a session list by its report key
// ("sincolocar", "colocadas", "libres", ...); empty for an unknown key.
std::string TituloListasd(const std::string& clave);

// One fixed column of TFormListasd: field, heading and the positions of
// heading and value, in report pixels.
struct ColumnaListasd {
  const char* campo;
  std::string encabezado;
  int izquierdaEncabezado;
  int izquierdaValor;
  int anchoValor;
};
std::vector<ColumnaListasd> ColumnasListasd();

// TFormListasb: the last row to print of a grid given as rows of cells, the
// highest row whose first cell is not empty (0 when only the titles are).
int UltimaFilaListasb(const std::vector<std::vector<std::string>>& celdas);

}  // namespace zel
