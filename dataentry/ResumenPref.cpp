/*
 * Turns the counts of open and forbidden half hours into a grid of strings. The four filters are
 * normalised and passed to the count, which fills one entry per day and hour; the headings and
 * then the hour rows are written from those entries.
 */
#include "dataentry/ResumenPref.h"

#include <cstdio>

#include "model/HorasClase.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"

namespace zel {

namespace {

// The cut comes before the trim, so leading blanks use up the ten characters: eight blanks and
// "MATE" give "MA". A text of blanks alone gives an empty string.
std::string Filtro(const std::string& texto) {
  std::string f = texto.substr(0, 10);
  const std::size_t inicio = f.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  return f.substr(inicio, f.find_last_not_of(' ') - inicio + 1);
}

std::string Par(int abiertas, int prohibidas) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%d/%d", abiertas, prohibidas);
  return texto;
}

}  // namespace

// The tags 1 to 4 reach the count as 0 to 3.
TablaResumenPref ResumenPref(ResumenDe que, const FiltrosResumenPref& filtros) {
  std::vector<CuentaHora> cuentas(static_cast<std::size_t>(HorasCuenta()));
  CuentaPermitidosPorCelda(Filtro(filtros.asig).c_str(), Filtro(filtros.grup).c_str(),
                           Filtro(filtros.prof).c_str(), Filtro(filtros.aula).c_str(),
                           static_cast<int>(que) - 1, cuentas.data());
  TablaResumenPref t;
  t.columnas = NumDias * 2 + 1;
  t.filas = NumHoras + 3;
  t.celdas.assign(static_cast<std::size_t>(t.columnas * t.filas), std::string());
  t.columnaOculta.assign(static_cast<std::size_t>(t.columnas), false);
  auto celda = [&t](int fila, int columna) -> std::string& {
    return t.celdas[static_cast<std::size_t>(fila * t.columnas + columna)];
  };
  celda(1, 0) = Traducir("SHora", "Hora");
  for (int d = 0; d < NumDias; ++d) {
    // Column 0 holds the hours, so day d owns columns 2d+1 and 2d+2: day 1 has 3 and 4.
    celda(0, 2 * d + 1) = NombreDia(d);
    if (MediasHoras != 0) {
      celda(1, 2 * d + 1) = "1\xAA/2";
      celda(1, 2 * d + 2) = "2\xAA/2";
    } else {
      t.columnaOculta[static_cast<std::size_t>(2 * d + 2)] = true;
    }
    celda(2, 2 * d + 1) = celda(2, 2 * d + 2) = ".p/xz";
  }
  for (int h = 0; h < NumHoras; ++h) {
    char hora[16];
    std::snprintf(hora, sizeof hora, "%2d", h + 1);
    celda(h + 3, 0) = hora;
    for (int d = 0; d < NumDias; ++d) {
      // The counts run day by day: with 6 hours, day 2 and hour 3 is entry 15.
      const CuentaHora& c = cuentas[static_cast<std::size_t>(d * NumHoras + h)];
      celda(h + 3, 2 * d + 1) = Par(c.PermitidosPrimera, c.ProhibidosPrimera);
      celda(h + 3, 2 * d + 2) = Par(c.PermitidosSegunda, c.ProhibidosSegunda);
    }
  }
  return t;
}

}  // namespace zel
