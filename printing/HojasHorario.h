#pragma once
// The table behind each printed single timetable, for the savers that keep
// a table's structure (a spreadsheet, a word processor, plain text,
// XHTML): while the report is laid out, every printed timetable becomes a
// sheet named by its abbreviation, with its head above, the printed hours
// down, the days of the week across, each cell's printed lines, fill and
// text colour, a block of hours as one cell over its rows, and the comment
// and subject list below. The report's drawing is not touched.
//
// The single-timetable report calls Reiniciar at the start of a run,
// Empezar when a timetable's head prints, Celda or Continua for every cell
// it writes, and Pie for every comment or list row. The all-timetables
// report, which prints every timetable as a row once per page part, starts
// a timetable's sheet in the first part and chooses it again (Elegir) in
// the others; its cells cover whole hours. Outside a run nothing is
// recorded.

#include <span>
#include <string>
#include <vector>

#include "platform/report/Item.h"
#include "platform/report/RunControl.h"
#include "platform/report/Sheet.h"
#include "printing/CeldaImpresa.h"

namespace zel {

class HojasHorario {
 public:
  void Reiniciar();
  // A new sheet for the timetable `abrev`: the texts of the switched-on
  // head items as its heading, a line per item top; the week's days as its
  // columns; the printed rows from hour `desde` to hour `hasta` (half hours
  // when the week uses them, unless `porHoras`) as its rows. Widths in
  // report pixels. Returns the sheet's number; the cells that follow go
  // into it.
  int Empezar(report::RunControl& run, const std::string& abrev,
              const std::vector<const report::Item*>& cabecera, int desde, int hasta,
              double anchoHoras, double anchoCelda, bool porHoras = false);
  // The cells that follow go into sheet `hoja` (a number Empezar gave).
  void Elegir(int hoja);
  // The cell of day `dia` at half-hour `media` as its lines were written.
  void Celda(int dia, int media, std::span<const LineaImpresa> lineas);
  // The cell of day `dia` at half-hour `media` continues the block above.
  void Continua(int dia, int media);
  // A line below the table.
  void Pie(const std::string& linea);

  // The text of one printed cell line: its item texts left to right, or
  // its free text.
  static std::string TextoLinea(const LineaImpresa& linea);

 private:
  report::SheetCell* CeldaHoja(int dia, int media);

  std::vector<report::Sheet>* hojas_ = nullptr;
  int actual_ = -1;
  int primera_ = 0;
  int paso_ = 2;
};

}  // namespace zel
