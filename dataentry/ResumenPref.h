#pragma once
// The preference summary of the data view without its window: for every
// hour of the week, how many of the chosen lines, groups, teachers or rooms
// leave each half hour open and how many forbid it, laid out as the
// summary page's string grid shows it.
//
// Shape: NumDias x 2 + 1 columns and NumHoras + 3 rows. Row 0 names the
// days, row 1 holds "Hora" and, with half hours, "1ª/2" and "2ª/2", row 2
// the ".p/xz" key; each hour's row holds its number and, per day, the
// "open/forbidden" counts of its first and second half hour. Without half
// hours the second column of each day is still filled but not shown.

#include <string>
#include <vector>

namespace zel {

// The four buttons of the page, by their Tag.
enum class ResumenDe { Asignaturas = 1, Grupos = 2, Profesores = 3, Aulas = 4 };

struct FiltrosResumenPref {
  std::string asig = "*";
  std::string grup = "*";
  std::string prof = "*";
  std::string aula = "*";
};

struct TablaResumenPref {
  int columnas = 0;
  int filas = 0;
  std::vector<std::string> celdas;  // row by row
  std::vector<bool> columnaOculta;  // per column
  const std::string& Celda(int fila, int columna) const {
    return celdas[static_cast<std::size_t>(fila * columnas + columna)];
  }
};

// Each filter is cut to its first 10 characters and trimmed of blanks at
// both ends before the count.
TablaResumenPref ResumenPref(ResumenDe que, const FiltrosResumenPref& filtros);

}  // namespace zel
