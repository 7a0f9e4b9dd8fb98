#pragma once
// Helpers shared by the bridges between the page tables of the data view and
// the model: fixed-width texts in and out of rows, the grid's split over
// CUAD1 and CUAD2, the fixed number forms of the tables, the colour
// normalisation of subject names and connections, and the guard on the
// count that entity look-ups search.

#include <cstddef>
#include <string>
#include <vector>

#include "model/Modelo.h"
#include "platform/core/Cp1252.h"
#include "platform/dbf/Dbf.h"

namespace zel {

class TablaDatos;

// The text of a fixed field of the model as a row takes it.
template <std::size_t N>
std::string TextoDe(const char (&campo)[N]) {
  return cp1252::fieldText(campo, N);
}

// Copies a field of the current row into a fixed text of the model, cut to its
// width and zero-filled.
template <std::size_t N>
void CopiarDeFila(char (&destino)[N], dbf::Cursor& tabla, const char* campo) {
  cp1252::copyToField(destino, N, tabla.fieldAsString(campo));
}

// One character as a one-character text; empty for the zero byte.
std::string TextoCaracter(char caracter);
// The first character of a field of the current row; the zero byte when empty.
char PrimerCaracter(dbf::Cursor& tabla, const char* campo);

// Half-hour cells of the week in use: 2 x NumDias x NumHoras.
int CeldasSemana();
// CUAD1 is the first min(200, cells) cells of a grid, CUAD2 the cells beyond
// the 200th (empty when the week has at most 200).
std::string PrimeraParteCuadricula(const char* cuadricula);
std::string SegundaParteCuadricula(const char* cuadricula);
// The readable form of a preference code, as PREF shows it.
std::string TextoPreferencias(const char* codigo);
// Writes PREF, CUAD1 and CUAD2 of the current row from a code and a grid.
void EscribirPrefYCuadricula(dbf::Cursor& tabla, const char* codigo, const char* cuadricula);

// "%03d" for a connection number of 1 to 999, else the empty text.
std::string TextoConexion(int numero);
// "%d" for 1 .. maximo, else the empty text.
std::string TextoEnRango(int numero, int maximo);
// "%d", the empty text for 0.
std::string TextoNoCero(int numero);
// The decimal value of a cell: 0 for an empty cell or one that is no number.
int EnteroDeTexto(const std::string& texto);

// Colours kept per subject name and per connection: a background of white
// (16777215) or more becomes the palette colour of `indicePaleta`, a fill
// style above 7 becomes 0, a font colour of white or more becomes 0 (black).
void NormalizarColores(int32_t& fondo, int32_t& estilo, int32_t& fuente, int indicePaleta);

// Points the count that BuscaEntidad reads at `cuenta` for a scope and puts
// back what it pointed at.
class CuentaBusquedaTemporal {
 public:
  explicit CuentaBusquedaTemporal(int* cuenta);
  ~CuentaBusquedaTemporal();
  CuentaBusquedaTemporal(const CuentaBusquedaTemporal&) = delete;
  CuentaBusquedaTemporal& operator=(const CuentaBusquedaTemporal&) = delete;

 private:
  int* anterior_;
};

// The record id that an entity look-up gives, or SIN_VALOR when it gives no
// record of the array (no match, or INDETERMINADO for a pattern).
int IdEntidad(const HorarioEntidad* entidades, int* cuenta, const char* texto);

// A table call of the bridges that failed: the planner is told the table and
// the reason, and false comes back, so no page is left short in silence. A
// write that an event of the table refused (no reason given) has been told
// by that event and is not told again.
bool Comprobado(const dbf::Status& estado, const std::string& tabla);
bool Comprobado(bool hecho, const dbf::Cursor& tabla);

// Empties and opens a page table (closed by the caller) for a filling from
// the model; false (told) when it cannot be emptied or opened, since rows
// added to the old ones would double them.
[[nodiscard]] bool AbrirVaciada(TablaDatos& tabla);

// Ends a filling of a page table from the model that a row was refused in
// (told by Comprobado): the rows written so far go, since a later read of a
// short page would take it for the whole set and lose the rest. The caller
// has disabled the table's controls; they are enabled again.
void DescartarCargaIncompleta(TablaDatos& tabla);

// Posts a pending insert or edit of an open table; false (told) when the
// table refuses it. A new row that nothing has been typed into since its
// new-record event filled it is dropped instead.
bool GrabarPendiente(dbf::Cursor& tabla);

// Starts a new row ready for the planner to type into (an empty page or
// sub-grid opens on one). Until something is typed the row is no change of
// the document: the marks its new-record event sets are put back, and an
// untouched row is dropped when left (GrabarPendiente).
[[nodiscard]] bool AnadirFilaParaEscribir(dbf::Cursor& tabla);

// Bookmarks of the rows visible through the table's filter and range, in its
// current order. A walk that writes fields of the active index visits the
// rows through this list, so every row is visited once.
std::vector<dbf::Bookmark> FilasEnOrden(dbf::Cursor& tabla);

}  // namespace zel
