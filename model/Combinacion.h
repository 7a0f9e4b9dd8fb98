#pragma once
// Combinations: lists of ring moves with the score of the timetable they
// lead to. Records 0..199 of the table hold the generator's proposals (their
// number in NumCombinaciones), record 200 the move list being built (also by
// manual changes), record 201 the score of the current timetable. Memory
// only; never saved.
//
// This header holds the record and its table; the scoring, the recording of
// proposals and the reset of the table belong to the advanced generation
// mode, which completes it.

namespace zel {

constexpr int MAX_MOVIMIENTOS = 200;       // moves of one combination
constexpr int MAX_PROPUESTAS = 200;        // records 0..199
constexpr int COMBINACION_EN_CURSO = 200;  // move list being built
constexpr int COMBINACION_ACTUAL = 201;    // score of the current timetable
constexpr int NUM_REGISTROS_COMBINACION = 202;

// One move: the representative session of a moved ring, where it goes and
// where it was (-1 when it was unplaced). An unused move is (-1, -1, -1).
struct Movimiento {
  int Sesion;
  int CeldaNueva;
  int CeldaAnterior;
};

// Indices of the seven score parts, in their order.
enum ParteCombinacion {
  PARTE_HUECOS = 0,         // gaps
  PARTE_NO_DESEADAS = 1,    // cells on not-desired or worse marks
  PARTE_PROHIBIDAS = 2,     // cells on prohibited marks
  PARTE_PREFERENCIAS = 3,   // unfulfilled preference entries
  PARTE_CARGA_DIA = 4,      // teachers failing the day-load criterion
  PARTE_PONDERACION = 5,    // sessions failing the weighting criterion
  PARTE_ALTERNANCIA = 6,    // alternation shortfall
  NUM_PARTES_COMBINACION = 7
};

struct Combinacion {
  Movimiento Movimientos[MAX_MOVIMIENTOS];
  int NumMovimientos;  // moves in use, from the front
  float Partes[NUM_PARTES_COMBINACION];
  float Total;  // weighted score; lower is better
};

extern Combinacion TablaCombinaciones[NUM_REGISTROS_COMBINACION];
extern int NumCombinaciones;

// Record i, or null when i is outside 0..201.
Combinacion* PunteroCombinacion(int i);

}  // namespace zel
