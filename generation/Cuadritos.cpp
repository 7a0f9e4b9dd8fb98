/*
 * Holds the rows of the mini grid, works out what a cell paints and measures the whole.
 * CargarGruposCuadritos has to run first, since the other two functions use the row count it
 * leaves. A colour is found by following the group's occupancy to a session, then to its subject.
 */
#include "generation/Cuadritos.h"

#include <algorithm>

#include "model/Modelo.h"

namespace zel {

std::vector<int> GruposCuadritos;
int NumGruposCuadritos = 0;

void CargarGruposCuadritos(const std::vector<int>& ids) {
  GruposCuadritos.clear();
  for (const int id : ids) {
    if (static_cast<int>(GruposCuadritos.size()) >= CapGrupos) break;
    if (id >= 0 && id < CapGrupos) GruposCuadritos.push_back(id);
  }
  NumGruposCuadritos = static_cast<int>(GruposCuadritos.size());
}

std::optional<int32_t> ColorCuadrito(int fila, int columna) {
  if (fila < 0 || fila >= NumGruposCuadritos || Grupos == nullptr) return COLOR_CUADRITO_LIBRE;
  const int g = GruposCuadritos[static_cast<std::size_t>(fila)];
  if (g < 0 || g >= CapGrupos || Grupos[g].ID != g || Grupos[g].Ocupacion == nullptr)
    return COLOR_CUADRITO_LIBRE;
  // Occupancy is kept in half-hour cells, so without half hours column 5 reads cell 10.
  const int celda = MediasHoras != 0 ? columna : 2 * columna;
  if (columna < 0 || celda >= CELDAS_SEMANA) return COLOR_CUADRITO_LIBRE;
  const int o = Grupos[g].Ocupacion[celda];
  if (o < 0 || o >= CapSesiones || SesionesHorario == nullptr) return COLOR_CUADRITO_LIBRE;
  const int asig = SesionesHorario[o].Asig;
  if (asig == SIN_VALOR || asig < 0 || asig >= CapNomAsig || NomAsignaturas == nullptr)
    return std::nullopt;
  return NomAsignaturas[asig].COLORFONDO;
}

MedidasCuadritos MedirCuadritos() {
  MedidasCuadritos m;
  m.filas = NumGruposCuadritos;
  m.columnas = NumDias * NumHoras * (MediasHoras != 0 ? 2 : 1);
  // Thirty columns give 90 pixels and a margin of 60; past 70 columns the width stays at 210.
  m.ancho = std::min(m.columnas * LADO_CUADRITO, ANCHO_CUADRITOS);
  m.alto = std::min(m.filas * LADO_CUADRITO, ALTO_CUADRITOS);
  m.margenX = (ANCHO_CUADRITOS - m.ancho) / 2;
  m.margenY = (ALTO_CUADRITOS - m.alto) / 2;
  return m;
}

}  // namespace zel
