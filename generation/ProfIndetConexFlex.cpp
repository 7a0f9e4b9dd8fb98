// Re-dealing a flexible connection whose ring cannot be placed.
//
// The connection's sessions are stored as consecutive indices, one column of
// the matrix per ring. A re-deal steps the matrix to its next arrangement and
// lays the same session records out again column by column. It only ever
// rewrites the connection's own records (an arrangement whose layout does not
// match them exactly is not applied) and it never moves a placed session to
// another index, since the occupancy grids name placed sessions by index.

#include <vector>

#include "generation/EstadoGenerar.h"
#include "generation/ProfIndet.h"
#include "model/Anillos.h"
#include "model/Matrices.h"

namespace zel {

namespace {

constexpr int MAX_ARREGLOS = 6;

struct Sesiones {
  std::vector<int> indices;  // the connection's sessions, ascending
  int lo = -1;
};

// The connection's sessions, recorded in its matrix. False when the
// connection cannot be re-dealt (split sessions, a session outside the
// matrix, indices that are not one consecutive run).
bool RegistraArreglo(int ncon, Conexion& cx, Sesiones& out) {
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    const Sesion& s = SesionesHorario[i];
    if (s.NCONFLEX != ncon) continue;
    out.indices.push_back(i);
    if (s.IdPieza != SIN_VALOR) return false;
    CeldaConexion* celda = PunteroCeldaConexion(ncon, s.Fila, s.Columna);
    if (!celda || s.Fila >= cx.Filas) return false;
    celda->Linea = s.Linea;
    celda->Duracion = static_cast<uint8_t>(s.Duracion);
    celda->Pieza = s.Pieza;
    celda->NumPiezas = s.NumPiezas;
    celda->Desplazamiento = s.Desplazamiento;
    celda->IdPieza = s.IdPieza;
    celda->Celda = s.Celda;
    celda->SesionPuesta = i;
  }
  if (out.indices.empty()) return false;
  out.lo = out.indices.front();
  return out.indices.back() - out.lo + 1 == static_cast<int>(out.indices.size());
}

int ColumnasUsadas(const Conexion& cx) {
  int ultima = 0;
  for (int f = 0; f < cx.Filas; ++f) {
    for (int c = 0; c < cx.Columnas; ++c) {
      const CeldaConexion& celda = cx.Matriz[f * cx.Columnas + c];
      if (celda.Linea >= 0 && celda.Linea < CapLineas) ultima = c;
    }
  }
  return ultima + 1;
}

// Lays the copied records out in the matrix's current arrangement. False
// (nothing written) when the layout would not use each record exactly once,
// or would move a placed session.
bool Redistribuye(int ncon, const Conexion& cx, const Sesiones& ses,
                  const std::vector<Sesion>& copia) {
  const int n = static_cast<int>(copia.size());
  const int columnas = ColumnasUsadas(cx);
  if (columnas * cx.Filas != n) return false;
  std::vector<int> origen(n, -1);
  std::vector<bool> usado(n, false);
  for (int c = 0; c < columnas; ++c) {
    for (int r = 0; r < cx.Filas; ++r) {
      const CeldaConexion* celda = PunteroCeldaConexion(ncon, r, c);
      const int k = celda ? celda->SesionPuesta - ses.lo : -1;
      if (k < 0 || k >= n || usado[k]) return false;
      const int destino = c * cx.Filas + r;
      if (copia[k].Celda != -1 && k != destino) return false;
      usado[k] = true;
      origen[destino] = k;
    }
  }
  for (int d = 0; d < n; ++d) {
    const int idx = ses.lo + d;
    const int r = d % cx.Filas;
    Sesion& s = SesionesHorario[idx];
    s = copia[origen[d]];
    s.Fila = static_cast<uint8_t>(r);
    s.Columna = static_cast<uint8_t>(d / cx.Filas);
    s.Siguiente = r == 0 ? idx + cx.Filas - 1 : idx - 1;
  }
  return true;
}

// Line and piece of the ring at a (a, a - 1, ... a - Filas + 1), bounded to
// the connection's own records.
std::vector<std::pair<int, int>> HuellaAnillo(int a, int filas, const Sesiones& ses) {
  std::vector<std::pair<int, int>> huella;
  for (int k = 0; k < filas; ++k) {
    const int i = a - k;
    if (i < ses.lo || i > ses.indices.back()) break;
    huella.emplace_back(SesionesHorario[i].Linea, SesionesHorario[i].Pieza);
  }
  return huella;
}

}  // namespace

int ReintentarConexFlex(int a) {
  if (Motor.ModoGenerar != ModoGeneracion::PonerTodas) return 0;
  OlvidarNumeracionAnillos();  // a re-deal links the connection's rings anew
  if (a < 0 || a > UltimaSesion || a >= CapSesiones || !SesionesHorario || !Conexiones) return 0;
  const int ncon = SesionesHorario[a].NCONFLEX;
  if (ncon == SIN_VALOR || ncon < 0 || ncon >= NUM_CONEXIONES) return 0;
  Conexion& cx = Conexiones[ncon];
  if (cx.TipoConexion == 2 || !cx.Matriz || cx.Filas <= 0) return 0;

  Sesiones ses;
  if (!RegistraArreglo(ncon, cx, ses)) return 0;
  const auto antes = HuellaAnillo(a, cx.Filas, ses);
  for (int vez = 0; vez < MAX_ARREGLOS; ++vez) {
    if (!ReorganizaConexFlexible(ncon)) return 0;
    const std::vector<Sesion> copia(SesionesHorario + ses.lo,
                                    SesionesHorario + ses.lo + ses.indices.size());
    if (!Redistribuye(ncon, cx, ses, copia)) continue;
    if (HuellaAnillo(a, cx.Filas, ses) != antes) return 1;
  }
  return 0;
}

}  // namespace zel
