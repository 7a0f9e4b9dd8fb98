#pragma once
// Combinations: lists of ring moves with the score of the timetable they
// lead to. Records 0..199 of the table hold the generator's proposals (their
// number in NumCombinaciones), record 200 the move list being built (also by
// manual changes), record 201 the score of the current timetable. Memory
// only; never saved.
//
// The scoring of a timetable and the recording of proposals belong to the
// advanced generation mode (generation/Avanzada.h); this header holds the
// record, its table, its reset and the sort callbacks.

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
  PARTE_HUECOS = 0,        // gaps
  PARTE_NO_DESEADAS = 1,   // cells on not-desired or worse marks
  PARTE_PROHIBIDAS = 2,    // cells on prohibited marks
  PARTE_PREFERENCIAS = 3,  // unfulfilled preference entries
  PARTE_CARGA_DIA = 4,     // teachers failing the day-load criterion
  PARTE_PONDERACION = 5,   // sessions failing the weighting criterion
  PARTE_ALTERNANCIA = 6,   // alternation shortfall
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

// Empties record 200 (modo 1) or records 0..200 (any other modo): every move
// (-1, -1, -1), the count, the parts and the total 0. Record 201 is never
// touched. NumCombinaciones := 0 in both cases.
void BorrarCombinaciones(int modo);

// Callbacks of OrdenaShell over the proposals: -1 when record i's total is
// lower than j's, 0 when equal, 1 otherwise; the swap exchanges whole records.
int ComparaCombinaciones(int i, int j);
void IntercambiaCombinaciones(int i, int j);

// Sorts the proposals 0..NumCombinaciones-1, lowest total first (the order
// of equal totals is that of the Shell sort).
void OrdenaCombinaciones();

// The rings a manual change took out and did not place again, in move order,
// followed by -1 (every entry after the end is -1). The generation mode
// "PonerDesplazadas" places them again.
constexpr int TAM_DESPLAZADAS = 205;
constexpr int MAX_DESPLAZADAS_MANUAL = 200;  // entries the generation looks at
extern int Desplazadas[TAM_DESPLAZADAS];
// Every entry of Desplazadas := -1.
void VaciarDesplazadas();

}  // namespace zel
