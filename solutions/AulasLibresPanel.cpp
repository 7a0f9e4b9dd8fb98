/*
 * Works out which rooms could take a session at its present cells and writes the answer to the
 * work table of rooms. LlenarAulasLibres gets the free rooms from AulasLibresSesion, which puts
 * the used rooms through Libre, and then closes, empties and reopens the table before appending
 * one row per used room. The rooms, the sessions and the selection are read from the model's
 * globals, so the list is only as fresh as the last call.
 */
#include "solutions/AulasLibresPanel.h"

#include <algorithm>

#include "model/Cuadricula.h"
#include "model/Textos.h"
#include "storage/MensajesAlmacen.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

// The free layer may differ from cell to cell: with two layers allowed, layer 0 free in the first
// cell and layer 1 in the second is enough. The number of layers is asked once, for the first
// cell, and capped at CAPAS_AULA.
bool Libre(int aula, int celda, int celdas, int duracion) {
  const HorarioEntidad& a = Aulas[aula];
  if (a.Ocupacion == nullptr || celda < 0 || celda + celdas > CELDAS_SEMANA) return false;
  const int capas = std::min(CapacidadAula(a.Cuadricula, celda, duracion), CAPAS_AULA);
  if (capas <= 0) return false;
  for (int c = celda; c < celda + celdas; ++c) {
    bool hueco = false;
    for (int k = 0; k < capas && !hueco; ++k) hueco = a.Ocupacion[k * CELDAS_SEMANA + c] == -1;
    if (!hueco) return false;
  }
  return true;
}

}  // namespace

int AulasLibresSesion(int s, int celda, int celdas, int* lista) {
  // Cleared before the checks, so that a return of 0 also leaves no old rooms in the list.
  std::fill(lista, lista + TAM_LISTA_AULAS_PANEL, -1);
  if (Aulas == nullptr || SesionesHorario == nullptr || s < 0 || s > UltimaSesion) return 0;
  const int duracion = std::max<int>(SesionesHorario[s].Duracion, 1);
  int n = 0;
  for (int r = 0; r < NumAulas && r < CapAulas && n < TAM_LISTA_AULAS_PANEL; ++r) {
    if (Aulas[r].ID == SIN_VALOR) continue;
    const int indice = BuscaEntidad(Aulas, Aulas[r].ABREV, -1);
    const int aula = indice >= 0 && indice < CapAulas ? indice : r;
    // Without a cell there is nothing to test: the room is not known busy.
    if (celda >= 0 && !Libre(aula, celda, celdas, duracion)) continue;
    lista[n++] = aula;
  }
  return n;
}

bool LlenarAulasLibres(TDataMod& datos) {
  int lista[TAM_LISTA_AULAS_PANEL];
  std::fill(lista, lista + TAM_LISTA_AULAS_PANEL, -1);
  const int s = SesionSeleccionada;
  if (SesionesHorario != nullptr && s >= 0 && s <= UltimaSesion) {
    const Sesion& ses = SesionesHorario[s];
    // Counts from this piece to the last one: piece 1 of 3 with a unit of 2 half hours gives (3 -
    // 1) * 2 = 4 cells.
    const int celdas = (ses.NumPiezas - ses.Pieza) * UnidadDuracion();
    AulasLibresSesion(s, ses.Celda, celdas, lista);
  }
  TablaDatos& tabla = datos.TablaSTOcup;
  tabla.Cerrar();
  // The list must not keep the rooms of another session: a table that cannot
  // be emptied or opened is told, not left as it was in silence.
  if (const std::string motivo = datos.VaciarTabla(tabla); !motivo.empty())
    return almacen::FalloEscrituraTabla(tabla.tableName(), motivo);
  if (const dbf::Status abierta = tabla.Abrir(); !abierta)
    return almacen::FalloEscrituraTabla(tabla.tableName(), abierta.message);
  if (const dbf::Status orden = tabla.setIndex("OCUP"); !orden)
    return almacen::FalloEscrituraTabla(tabla.tableName(), orden.message);
  bool escrita = true;
  {
    BanderaTemporal carga(datos.CargandoDatos, 1);
    tabla.disableControls();
    int n = 0;
    for (int r = 0; r < NumAulas && r < CapAulas; ++r) {
      if (Aulas[r].ID == SIN_VALOR) continue;
      // Without a valid selected session the list is still all -1, so the rooms are all written as
      // not free.
      const bool libre =
          std::find(lista, lista + TAM_LISTA_AULAS_PANEL, r) != lista + TAM_LISTA_AULAS_PANEL;
      if (!tabla.append()) {
        escrita = almacen::FalloEscrituraTabla(tabla.tableName(), tabla.lastError());
        // Leaving by break, not by return, lets the controls be enabled again below.
        break;
      }
      tabla.setFieldInt("N", ++n);
      tabla.setFieldInt("ID", Aulas[r].ID);
      tabla.setFieldString("OCUP", libre ? "" : "X");
      tabla.setFieldString("ABREV", std::string(Campo(Aulas[r].ABREV)));
      tabla.setFieldString("NOMBRE", std::string(Campo(Aulas[r].NOMBRE)));
      if (!tabla.post()) {
        tabla.cancel();
        escrita = almacen::FalloEscrituraTabla(tabla.tableName(), tabla.lastError());
        break;
      }
    }
    tabla.enableControls();
  }
  tabla.first();
  return escrita;
}

}  // namespace zel
