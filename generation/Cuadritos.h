#pragma once
// The mini grid of the generation dialog, headless: one row per group of the
// groups table, one column per duration unit of the week, each cell painted
// in the background colour of the subject that occupies the group there.

#include <cstdint>
#include <optional>
#include <vector>

namespace zel {

// Colour of a free cell (Windows colour 0x00BBGGRR: red 11, green 192, blue 213).
constexpr int32_t COLOR_CUADRITO_LIBRE = 14008331;

// Group index of every row, and the row count. Never more than CapGrupos rows.
extern std::vector<int> GruposCuadritos;
extern int NumGruposCuadritos;

// The rows from the ids of the groups table in its order: every id from 0 to
// CapGrupos - 1, at most CapGrupos of them.
void CargarGruposCuadritos(const std::vector<int>& ids);

// What a cell paints: the free colour when the row's group is unused or free
// at that cell; the subject's background colour when a session with a
// subject occupies it; nothing (the brush keeps its colour) for a session
// without a subject.
std::optional<int32_t> ColorCuadrito(int fila, int columna);

// Size and place of the grid inside its 210 x 141 pixel area: cells of 3 x 3
// pixels, one column per duration unit (NumDias x NumHoras, doubled with
// half hours).
struct MedidasCuadritos {
  int filas = 0, columnas = 0;
  int ancho = 0, alto = 0;       // at most 210 and 141
  int margenX = 0, margenY = 0;  // a smaller grid is centred
};
constexpr int LADO_CUADRITO = 3;
constexpr int ANCHO_CUADRITOS = 210;
constexpr int ALTO_CUADRITOS = 141;
MedidasCuadritos MedirCuadritos();

}  // namespace zel
