#include "model/DisgregarSesion.h"

#include <algorithm>
#include <map>
#include <vector>

#include "model/Anillos.h"
#include "model/Modelo.h"

namespace zel {

namespace {

// The fields of a piece that has become a one-unit session of its own.
void HazPiezaUnica(Sesion& s) {
  s.Desplazamiento = 0;
  s.Pieza = 0;
  s.NumPiezas = 1;
  s.IdPieza = static_cast<int16_t>(SIN_VALOR);
  s.Disgregada = 1;
}

// Every member of the ring of `sesion` becomes a ring of one. The next link
// is read before it is overwritten; a broken chain (a link outside the stack
// or one that never comes back) ends the walk.
void DisgregarAnillo(int sesion) {
  OlvidarNumeracionAnillos();
  int i = sesion;
  for (int pasos = 0; pasos < CapSesiones; ++pasos) {
    Sesion& s = SesionesHorario[i];
    const int siguiente = s.Siguiente;
    HazPiezaUnica(s);
    s.Siguiente = i;
    if (siguiente < 0 || siguiente >= CapSesiones || siguiente == sesion) return;
    i = siguiente;
  }
}

// Every unit column of connection `ncon` becomes a ring of the sessions of
// that column, ordered by their row in the connection's matrix: row r links
// to row r - 1 and the first row to the last. The rings are built from the
// sessions' own row and column rather than from their places in the stack,
// so a stack that does not follow the usual layout never links a session
// into another column's or another connection's ring.
void DisgregarConexion(int ncon) {
  OlvidarNumeracionAnillos();
  std::map<int, std::vector<int>> columnas;
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    Sesion& s = SesionesHorario[i];
    if (s.NCON != ncon) continue;
    HazPiezaUnica(s);
    columnas[s.Columna].push_back(i);
    CeldaConexion* celda = PunteroCeldaConexion(ncon, s.Fila, s.Columna);
    if (celda) {
      celda->Pieza = 0;
      celda->NumPiezas = 1;
    }
  }
  for (auto& [columna, miembros] : columnas) {
    std::stable_sort(miembros.begin(), miembros.end(), [](int a, int b) {
      return SesionesHorario[a].Fila < SesionesHorario[b].Fila;
    });
    const size_t n = miembros.size();
    for (size_t k = 0; k < n; ++k) {
      SesionesHorario[miembros[k]].Siguiente = miembros[(k + n - 1) % n];
    }
  }
}

}  // namespace

void DisgregarSesion(int sesion) {
  if (sesion < 0 || sesion >= CapSesiones || SesionesHorario == nullptr) return;
  const Sesion& s = SesionesHorario[sesion];
  if (s.NCON != SIN_VALOR) {
    DisgregarConexion(s.NCON);
  } else if (s.NCONFLEX == SIN_VALOR) {
    DisgregarAnillo(sesion);
  }
  DocumentoEnCurso.SolucionCambiada();
}

}  // namespace zel
