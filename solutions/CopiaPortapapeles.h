#pragma once
// The text the clipboard copy of timetables builds: cells separated by TAB,
// rows by a line feed, optionally with start and end marks ("QINICIO",
// "QFIN") that a word-processor macro looks for. Everything here is
// Windows-1252 bytes; the window converts the whole text once when it hands
// it to the clipboard.

#include <string>
#include <vector>

#include "model/Modelo.h"

namespace zel {

struct ConfCelda;

// What the selection dialog asked for.
struct OpcionesCopia {
  bool soloActual = false;   // only timetables with the current one's abbreviation
  std::string desde, hasta;  // ordinal range as typed; empty or not a number: off
  std::string abreviaturas;  // "A, B": those abbreviations only; empty: all
  std::string departamento;  // teacher views: only this department; empty: all
  bool marcas = true;        // "QINICIO" / "QFIN" around each timetable
  bool ident = false;        // a row with the timetable's abbreviation
  bool dias = false;         // a day header row
  bool horas = false;        // hour headers
};

// The view the copy reads: its number (1 teacher, 2 group, 3 room, 4 to 6
// all of them), its entities, current timetable and cell layout.
struct VistaCopia {
  int vista = 1;
  const HorarioEntidad* entidades = nullptr;
  int actual = -1;
  const ConfCelda* conf = nullptr;
};

// The timetables to copy, as entity indices in the order of `ids` (the ID
// field of the entity table's rows, walked in its order). Rows naming no
// entity in use are skipped and do not count for the range.
std::vector<int> SeleccionarHorarios(const VistaCopia& vista, const std::vector<int>& ids,
                                     const OpcionesCopia& opciones);

// Results of ComponerTextoCeldaPortapapeles.
constexpr int CELDA_COPIADA = 1;
constexpr int CELDA_SIN_SESION = -1;  // the cell has fewer sessions of the timetable
constexpr int CELDA_SIN_FILA = -2;    // the row is not written

// Line `fila` (from 0) of the cell of timetable `entidad` at hour `hora`
// (from 1), day `dia`, half `mitad` (0 first, 1 second); `sesion` is the
// cell's first occupant (-1 none). On CELDA_COPIADA `salida` holds the
// items, each at its width followed by `separador`, the last separator
// turned into `fin`.
int ComponerTextoCeldaPortapapeles(const VistaCopia& vista, int entidad, int sesion,
                                   std::string& salida, char fin, char separador, int fila,
                                   int hora, int dia, int mitad);

// The text of the single-timetable copy and of the all-timetables copy of
// `horarios` (entity indices).
std::string TextoHorariosPortapapeles(const VistaCopia& vista, const std::vector<int>& horarios,
                                      const OpcionesCopia& opciones);
std::string TextoTodosPortapapeles(const VistaCopia& vista, const std::vector<int>& horarios,
                                   const OpcionesCopia& opciones);

}  // namespace zel
