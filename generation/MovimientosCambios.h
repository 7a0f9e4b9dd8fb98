#pragma once
// What the changes dialog shows of one combination record, headless: which
// session a move puts at a cell of a teacher, group or room, whether a slot
// is left (origin), taken (destination) or both, the colour of each case,
// the entities a combination touches, the rows of the move grid and the
// texts of the valuation. The dialog (generation/forms/) only paints them.
//
// Every function reads the record CombinacionActual (VerCambios.h) unless it
// takes a record number. A move whose session is SESION_TEXTO_LIBRE removes
// a free text: it never changes a mini timetable nor a row of the move grid.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Modelo.h"

namespace zel {

// The session value of a move that removes a free text.
constexpr int SESION_TEXTO_LIBRE = 20000;

// Results of MovimientoEnCelda besides a session index.
constexpr int CELDA_SIN_MOVIMIENTO = -1;
constexpr int CELDA_DESOCUPADA = -2;

// Windows colour values (0x00BBGGRR) of the cells a combination touches.
constexpr int32_t COLOR_ORIGEN_Y_DESTINO = 0x00FFFF;  // yellow
constexpr int32_t COLOR_ORIGEN = 0x00FF00;            // lime
constexpr int32_t COLOR_DESTINO = 0xFFFF00;           // aqua
constexpr int32_t COLOR_PROPIO = -1;                  // the grid's own background

// What the current combination puts at slot `celda` of entity `indice` of
// `entidades` (Profes, Grupos or Aulas): the session of the move whose ring
// takes the slot (the first such move wins), CELDA_DESOCUPADA when a moved
// ring leaves it and none takes it, CELDA_SIN_MOVIMIENTO when no move
// touches it. A member of a moved ring counts for the entity when its
// reassigned, own or chosen teacher (group, room) is `indice`.
int MovimientoEnCelda(const HorarioEntidad* entidades, int indice, int celda);

// As above; `miembro` receives the member of the ring that takes the slot for
// this entity (its subject is the one to show), -1 when none does.
int MovimientoEnCelda(const HorarioEntidad* entidades, int indice, int celda, int& miembro);

struct PapelCelda {
  bool origen = false;   // some moved ring of the entity leaves the slot
  bool destino = false;  // some moved ring of the entity takes it
};
PapelCelda PapelEnCelda(const HorarioEntidad* entidades, int indice, int celda);

// Yellow for origin and destination, lime for origin only, aqua for
// destination only, COLOR_PROPIO otherwise.
int32_t ColorPapel(PapelCelda papel);

// The teachers, groups and rooms (their effective ones) of every member of
// every ring that record `combinacion` moves, each list ascending.
struct EntidadesCombinacion {
  std::vector<int> profes;
  std::vector<int> grupos;
  std::vector<int> aulas;
};
EntidadesCombinacion EntidadesDeCombinacion(int combinacion);

// One row of the move grid: number ("%3d"), subject, group, teacher, room,
// hours, type, connection, origin, destination (Windows-1252 texts).
constexpr int COLUMNAS_MOVIMIENTOS = 10;
using FilaMovimiento = std::array<std::string, COLUMNAS_MOVIMIENTOS>;

// The header of the move grid, translated.
FilaMovimiento CabeceraMovimientos();
// One row per real member with Pieza 0 (or less) of every ring that record
// `combinacion` moves, numbered from 1; as many rows as there are.
std::vector<FilaMovimiento> FilasMovimientos(int combinacion);

// "Monday(1.5)": the day's name and the hour number of a week slot; "" for
// a negative slot.
std::string TextoCeldaMovimiento(int celda);

// The valuation of one record: gaps ("%.1f"), gaps per teacher ("%.2f",
// 0.00 with no teachers), prohibited and not-desired cells, alternation,
// weighting and total ("%.1f").
struct TextosValoracion {
  std::string huecos, huecosMedia, prohibidas, noDeseadas, alternancia, ponderacion, valor;
};
TextosValoracion ValoracionDe(int combinacion);

}  // namespace zel
