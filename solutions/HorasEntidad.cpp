/*
 * Counts placed cells, gaps, presence and unplaced cells for one teacher, group or room by
 * scanning its occupancy. ClaseDe turns the array pointer into a capacity, a number of layers and
 * a class code, and BandasDelDia marks where the day's bands open and close. CalcularHorasEntidad
 * then makes one pass per layer and day, resetting its running values at each opening and adding
 * them up at each close.
 */
#include "solutions/HorasEntidad.h"

#include <algorithm>

#include "model/HorasClase.h"

namespace zel {

namespace {

struct Bandas {
  bool Empieza[CELDAS_SEMANA] = {};
  bool Termina[CELDAS_SEMANA] = {};
};

// A band starts at half hour 0 and at twice each cut, and ends one half hour
// before twice each cut and at the day's last half hour.
Bandas BandasDelDia(int celdasDia) {
  Bandas b;
  b.Empieza[0] = true;
  b.Termina[celdasDia - 1] = true;
  for (int corte : {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6}) {
    const int c = 2 * corte;
    // An unused cut, or one at or past the day's end, is skipped; this also keeps c - 1 and c
    // inside the arrays.
    if (corte <= 0 || c >= celdasDia) continue;
    b.Empieza[c] = true;
    b.Termina[c - 1] = true;
  }
  return b;
}

struct Clase {
  int capacidad;
  int capas;
  uint8_t clase;
};

bool ClaseDe(const HorarioEntidad* entidades, Clase& c) {
  if (entidades == nullptr) return false;
  if (entidades == Profes)
    c = {CapProfes, 1, CLASE_PROFESOR};
  else if (entidades == Grupos)
    c = {CapGrupos, 1, CLASE_GRUPO};
  else if (entidades == Aulas)
    c = {CapAulas, CAPAS_AULA, CLASE_AULA};
  else
    return false;
  return true;
}

}  // namespace

bool CalcularHorasEntidad(const HorarioEntidad* entidades, int indice, HorasEntidad& horas) {
  Clase clase{};
  if (!ClaseDe(entidades, clase) || indice < 0 || indice >= clase.capacidad) return false;
  const HorarioEntidad& e = entidades[indice];
  if (e.ID == SIN_VALOR) return false;
  horas = HorasEntidad{};
  // The day has at least one cell, so the division below is valid, and the clamped number of days
  // keeps the scan within one layer of CELDAS_SEMANA cells.
  const int celdasDia = std::clamp(2 * NumHoras, 1, CELDAS_SEMANA);
  const int dias = std::clamp(NumDias, 0, CELDAS_SEMANA / celdasDia);
  const Bandas bandas = BandasDelDia(celdasDia);
  for (int capa = 0; capa < clase.capas && e.Ocupacion != nullptr; ++capa) {
    const int32_t* ocupacion = e.Ocupacion + capa * CELDAS_SEMANA;
    for (int d = 0; d < dias; ++d) {
      int primera = 0, ultima = -1, ocupadas = 0;
      for (int c = 0; c < celdasDia; ++c) {
        if (bandas.Empieza[c]) {
          // A first cell beyond the day lets min take the first busy one, and ultima = -1 marks a
          // band still empty, which adds nothing at its close.
          primera = celdasDia + 1;
          ultima = -1;
          ocupadas = 0;
        }
        if (ocupacion[d * celdasDia + c] != -1) {
          ++horas.Puestas;
          ++ocupadas;
          primera = std::min(primera, c);
          ultima = std::max(ultima, c);
        }
        if (bandas.Termina[c] && ultima >= 0) {
          // With cells 2, 3 and 6 busy the span is 6 - 2 + 1 = 5 cells: presence grows by 5 and
          // gaps by 5 - 3 = 2.
          horas.Huecos += (ultima - primera + 1) - ocupadas;
          horas.Permanencia += ultima - primera + 1;
        }
      }
    }
  }
  horas.SinPoner = std::max(HorasClase(clase.clase, indice) - horas.Puestas, 0);
  return true;
}

}  // namespace zel
