// Laying a connection out as its matrix: one row per member line (normal) or
// per level (flexible), one column per duration unit of the week, and the
// block row under them.

#include <algorithm>
#include <new>
#include <tuple>
#include <vector>

#include "model/Claves.h"
#include "model/ClavesInterno.h"
#include "model/Cuadricula.h"
#include "model/Matrices.h"
#include "model/Seams.h"

namespace zel {
namespace {

constexpr int MAX_MIEMBROS_LISTA = 100;

bool EsLineaReal(int linea) { return linea >= 0 && linea < CapLineas; }

int ColumnasDeLaSemana() {
  return std::clamp(NumDias * NumHoras * (MediasHoras + 1), 0, static_cast<int>(CELDAS_SEMANA));
}

CeldaConexion& En(Conexion& cx, int fila, int columna) {
  return cx.Matriz[fila * cx.Columnas + columna];
}

std::vector<int> MiembrosDe(const Conexion& cx) {
  std::vector<int> lista;
  for (int k = 0; cx.Miembros && k < MAX_MIEMBROS_LISTA && cx.Miembros[k] >= 0; ++k) {
    if (EsLineaReal(cx.Miembros[k])) lista.push_back(cx.Miembros[k]);
  }
  return lista;
}

// Allocates an empty matrix with `filas` member rows plus the block row.
bool Reserva(Conexion& cx, int filas, int columnas) {
  const std::size_t celdas = static_cast<std::size_t>(filas + 1) * columnas;
  cx.Matriz = new (std::nothrow) CeldaConexion[celdas];
  if (!cx.Matriz) return false;
  for (std::size_t i = 0; i < celdas; ++i) IniciaCeldaConexion(&cx.Matriz[i]);
  cx.Filas = filas;
  cx.Columnas = columnas;
  return true;
}

// Where a member is within its piece while its connected sessions are read.
struct Pieza {
  int p = 0;  // unit position within the piece
  int n = 1;  // units of the piece
  bool enGrupo = false;
};

// Units of the elements after position `desde`, up to ')' (or '.', when
// paraEnPunto), looking at no element past the fourteenth; at least 1.
int SumaUnidades(const char* ses, int desde, bool paraEnPunto) {
  const int u = UnidadDuracion();
  int suma = 0;
  for (int k = desde + 1; k < MAX_ELEMENTOS_SESIONES && ses[k]; ++k) {
    const char e = ses[k];
    if (e == ')' || (e == '.' && paraEnPunto)) break;
    if (e == '(' || e == '.') continue;
    suma += e / u;
  }
  return std::max(suma, 1);
}

int UnidadesDe(char e) {
  const int u = UnidadDuracion();
  return e > 0 ? (e + u - 1) / u : 0;
}

// Writes an element of e cells from column j on (stopping at the last
// column); returns the column after it.
int Escribe(Conexion& cx, int fila, int j, char e, Pieza& pieza, int numConexion, int linea) {
  const int unidades = UnidadesDe(e);
  for (int k = 0; k < unidades && j < cx.Columnas; ++k, ++j) {
    CeldaConexion& celda = En(cx, fila, j);
    celda.Linea = linea;
    celda.Duracion = static_cast<uint8_t>(UnidadDuracion());
    celda.Pieza = static_cast<int16_t>(pieza.p);
    celda.NumPiezas = static_cast<int16_t>(pieza.n);
    celda.NumConexion = static_cast<int16_t>(numConexion);
    celda.IdPieza = static_cast<int16_t>(pieza.n > 1 ? ContadorPiezas : SIN_VALOR);
    if (pieza.n > 1) ++pieza.p;
  }
  return j;
}

// Row of a normal connection: the member's connected sessions read left to
// right at a running column; '.' leaves a column empty (a gap marker inside
// a parenthesised group).
void EscribeFilaNormal(Conexion& cx, int c, int fila, int linea) {
  const char* ses = InfoLineas[linea].SesConex;
  const int u = UnidadDuracion();
  Pieza pieza;
  int j = 0;
  for (int k = 0; k < MAX_ELEMENTOS_SESIONES && ses[k]; ++k) {
    const char e = ses[k];
    if (e == '(') {
      pieza = {0, SumaUnidades(ses, k, true), true};
      ++ContadorPiezas;
    } else if (e == ')') {
      pieza = {0, 1, false};
    } else if (e == '.') {
      if (pieza.enGrupo && j < cx.Columnas) En(cx, fila, j).Duracion = 1;
      pieza.p = 0;
      pieza.n = pieza.enGrupo ? SumaUnidades(ses, k, true) : 1;
      ++j;
    } else if (e > u) {
      pieza.n = e / u;
      if (!pieza.enGrupo && pieza.n > 1) {
        pieza.p = 0;
        ++ContadorPiezas;
      }
      j = Escribe(cx, fila, j, e, pieza, c, linea);
      if (!pieza.enGrupo) pieza = {0, 1, false};
    } else {
      j = Escribe(cx, fila, j, e, pieza, c, linea);
    }
  }
}

// A column of rows 0..R-1 holding a line of normal connection `ncon`.
bool EsCompanero(Conexion& cx, int R, int columna, int ncon) {
  for (int f = 0; f < R; ++f) {
    const int linea = En(cx, f, columna).Linea;
    if (EsLineaReal(linea) && Lineas[linea].NCON == ncon) return true;
  }
  return false;
}

// Start column for an element of e cells of `linea` in row R, -1 when none.
// A member of a normal connection already laid out in an earlier level goes
// under its partners; any other goes to the first columns free of clashes.
// The element's units take adjacent columns, none used in the row yet.
int BuscaColumna(Conexion& cx, int c, int R, int linea, char e) {
  const int ncon = Lineas[linea].NCON;
  bool alinear = false;
  for (int l = 0; ncon != SIN_VALOR && l < cx.Columnas && !alinear; ++l) {
    alinear = EsCompanero(cx, R, l, ncon);
  }
  const int unidades = std::max(UnidadesDe(e), 1);
  int racha = 0;
  for (int l = 0; l < cx.Columnas; ++l) {
    const bool usada = En(cx, R, l).Linea != SIN_VALOR;
    const bool admisible =
        !usada && (alinear ? EsCompanero(cx, R, l, ncon) : !ConflictoColumnaConexion(c, linea, l));
    racha = admisible ? racha + 1 : 0;
    if (racha >= unidades) return l - racha + 1;
  }
  return -1;
}

// Places one member's connected sessions in row R; false at the first
// element that finds no place.
bool ColocaMiembroFlexible(Conexion& cx, int c, int R, int linea) {
  const char* ses = InfoLineas[linea].SesConex;
  const int u = UnidadDuracion();
  const int ncon = Lineas[linea].NCON;
  Pieza pieza;
  for (int k = 0; k < MAX_ELEMENTOS_SESIONES && ses[k]; ++k) {
    const char e = ses[k];
    if (e == '(') {
      pieza = {0, SumaUnidades(ses, k, false), true};
      ++ContadorPiezas;
      continue;
    }
    if (e == ')' || e == '.') {
      pieza = {0, 1, e == '.' && pieza.enGrupo};
      continue;
    }
    const bool largo = e > u;
    if (largo) {
      pieza.n = e / u;
      if (!pieza.enGrupo && pieza.n > 1) {
        pieza.p = 0;
        ++ContadorPiezas;
      }
    }
    const int inicio = BuscaColumna(cx, c, R, linea, e);
    if (inicio < 0) return false;
    Escribe(cx, R, inicio, e, pieza, ncon, linea);
    if (largo && !pieza.enGrupo) pieza = {0, 1, false};
  }
  return true;
}

// n! capped at 1001 (the arrangement tries at most 1000 orders per phase).
uint32_t FactorialAcotado(int n) {
  uint32_t r = 1;
  for (int i = 2; i <= n && r <= 1000; ++i) r *= static_cast<uint32_t>(i);
  return std::min<uint32_t>(r, 1001);
}

// The k-th order of m members; past 20 members the rest keep list order.
std::vector<int> Orden(int m, uint32_t k) {
  std::vector<int> orden(m);
  for (int i = 0; i < m; ++i) orden[i] = i;
  uint8_t perm[MAX_PERMUTACION];
  const int n = std::min(m, MAX_PERMUTACION);
  Permutacion(n, k, perm);
  for (int i = 0; i < n; ++i) orden[i] = perm[i];
  return orden;
}

// Arranges the members of one level into row R: phase 1 looks for an order
// without failure that ends before column W, phase 2 for any order without
// failure, phase 3 takes the first.
void ArreglaNivel(Conexion& cx, int c, int R, const std::vector<int>& miembros, int W) {
  const int m = static_cast<int>(miembros.size());
  std::vector<int> orden(m);
  for (int i = 0; i < m; ++i) orden[i] = i;
  uint32_t k = 0;
  int fase = 1;
  const uint32_t ordenes = FactorialAcotado(m);
  for (;;) {
    bool fallo = false;
    for (int i : orden) {
      if (!ColocaMiembroFlexible(cx, c, R, miembros[i])) {
        fallo = true;
        break;
      }
    }
    int ultima = -1;
    for (int l = 0; l < cx.Columnas; ++l) {
      if (En(cx, R, l).Linea != SIN_VALOR) ultima = l;
    }
    if (W > cx.Columnas) fase = 3;
    if (fase >= 3 || (!fallo && (fase == 2 || ultima < W))) return;
    for (int l = 0; l < cx.Columnas; ++l) IniciaCeldaConexion(&En(cx, R, l));
    if (k < 1000 && k < ordenes) {
      orden = Orden(m, ++k);
    } else {
      k = 0;
      orden = Orden(m, 0);
      ++fase;
    }
  }
}

ResultadoMatriz ConstruyeFlexible(Conexion& cx, int c, int columnas) {
  const std::vector<int> miembros = MiembrosDe(cx);
  int L = -1;
  for (int linea : miembros) {
    const int nivel = Lineas[linea].NIVELCON;
    if (nivel < 0 || nivel > MAX_NIVEL_CONEXION) return ResultadoMatriz::SinMatriz;
    L = std::max(L, nivel);
  }
  if (L < 0) return ResultadoMatriz::SinMatriz;
  if (!Reserva(cx, L + 1, columnas)) return ResultadoMatriz::SinMemoria;

  std::vector<std::vector<int>> niveles(MAX_NIVEL_CONEXION + 1);
  std::vector<int> celdas(MAX_NIVEL_CONEXION + 1, 0);
  for (int linea : miembros) {
    const int nivel = Lineas[linea].NIVELCON;
    niveles[nivel].push_back(linea);
    const char* ses = InfoLineas[linea].SesConex;
    for (int k = 0; k < MAX_ELEMENTOS_SESIONES && ses[k]; ++k) {
      if (ses[k] != '(' && ses[k] != ')' && ses[k] != '.') celdas[nivel] += ses[k];
    }
    if (nivel == 0 && NumLineasNivelCero < MAX_LINEAS_NIVEL_CERO) {
      LineasNivelCero[NumLineasNivelCero++] = linea;
    }
  }
  const int W = *std::max_element(celdas.begin(), celdas.end()) / UnidadDuracion();
  int R = 0;
  for (int nivel = 0; nivel <= L; ++nivel) {
    if (niveles[nivel].empty()) continue;
    ArreglaNivel(cx, c, R, niveles[nivel], W);
    ++R;
  }
  cx.Filas = R;
  return ResultadoMatriz::Hecha;
}

// The contents by which two arrangements of a row are compared.
using ClaveCelda = std::tuple<int, int, int, int, int>;

ClaveCelda ClaveDe(const CeldaConexion& celda) {
  if (celda.Linea == SIN_VALOR) return {SIN_VALOR, 0, 0, 0, 0};
  return {celda.Linea, celda.Duracion, celda.Pieza, celda.NumPiezas, celda.IdPieza};
}

// Whether a saved arrangement puts, in one column, two lines outside one
// normal connection that share a teacher or a room.
bool AnteriorConChoques(Conexion& ant) {
  for (int l = 0; l < ant.Columnas; ++l) {
    for (int f = 0; f < ant.Filas; ++f) {
      const int a = En(ant, f, l).Linea;
      if (!EsLineaReal(a)) continue;
      for (int g = f + 1; g < ant.Filas; ++g) {
        const int b = En(ant, g, l).Linea;
        if (!EsLineaReal(b)) continue;
        const LineaAsig& la = Lineas[a];
        const LineaAsig& lb = Lineas[b];
        if (la.NCON != SIN_VALOR && la.NCON == lb.NCON) continue;
        if ((la.IdProf == lb.IdProf && la.IdProf != SIN_VALOR) ||
            (la.IdAula == lb.IdAula && la.IdAula != SIN_VALOR)) {
          return true;
        }
      }
    }
  }
  return false;
}

bool MismasFilas(Conexion& nueva, Conexion& ant) {
  for (int f = 0; f < nueva.Filas; ++f) {
    std::vector<ClaveCelda> a, b;
    for (int l = 0; l < nueva.Columnas; ++l) {
      a.push_back(ClaveDe(En(nueva, f, l)));
      b.push_back(ClaveDe(En(ant, f, l)));
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b) return false;
  }
  return true;
}

// Restores the planner's previous arrangement when the rebuilt matrix holds
// the same cells row by row and the old one has no clash.
void ConservaAnterior(int c) {
  if (c == ConexionRedistribuida || !ConexionesAnteriores) return;
  Conexion& cx = Conexiones[c];
  Conexion& ant = ConexionesAnteriores[c];
  if (!cx.Matriz || !ant.Matriz || cx.Filas != ant.Filas || cx.Columnas != ant.Columnas) return;
  if (AnteriorConChoques(ant) || !MismasFilas(cx, ant)) return;
  const std::size_t celdas = static_cast<std::size_t>(cx.Filas + 1) * cx.Columnas;
  std::copy_n(ant.Matriz, celdas, cx.Matriz);
  // Like any rebuilt matrix, the kept one starts with nothing placed.
  for (std::size_t i = 0; i < celdas; ++i) {
    cx.Matriz[i].Celda = -1;
    cx.Matriz[i].SesionPuesta = -1;
  }
}

// Whether one clash rule holds between two lines.
bool Chocan(int a, int b) {
  const LineaAsig& la = Lineas[a];
  const LineaAsig& lb = Lineas[b];
  return (la.IdProf == lb.IdProf && la.IdProf != SIN_VALOR) ||
         (la.IdAula == lb.IdAula && la.IdAula != SIN_VALOR);
}

// Calls f(line) for every member line of c until it returns true; tells
// whether it did. Walks the list in place: the clash test runs for every
// column an arrangement tries.
template <class F>
bool AlgunMiembro(const Conexion& cx, F f) {
  for (int k = 0; cx.Miembros && k < MAX_MIEMBROS_LISTA && cx.Miembros[k] >= 0; ++k) {
    if (EsLineaReal(cx.Miembros[k]) && f(cx.Miembros[k])) return true;
  }
  return false;
}

// Whether any member of c in normal connection ncon clashes with `linea`.
bool ChocaConConexion(const Conexion& cx, int ncon, int linea) {
  return AlgunMiembro(cx, [&](int m) { return Lineas[m].NCON == ncon && Chocan(m, linea); });
}

}  // namespace

void IniciaCeldaConexion(CeldaConexion* celda) {
  if (!celda) return;
  celda->Linea = SIN_VALOR;
  celda->Duracion = 255;
  celda->Pieza = -1;
  celda->NumPiezas = -1;
  celda->Desplazamiento = 0;
  celda->NumConexion = SIN_VALOR;
  celda->IdPieza = SIN_VALOR;
  celda->Celda = -1;
  celda->SesionPuesta = -1;
}

ResultadoMatriz ConstruyeMatriz(int c) {
  ContadorPiezas = -1;
  if (c < 0 || c >= NUM_CONEXIONES || !Conexiones || !InfoLineas) return ResultadoMatriz::SinMatriz;
  if (NumMiembrosConexion[c] <= 0) return ResultadoMatriz::SinMatriz;
  Conexion& cx = Conexiones[c];
  delete[] cx.Matriz;
  cx.Matriz = nullptr;
  cx.Filas = cx.Columnas = 0;
  const int columnas = ColumnasDeLaSemana();
  if (!cx.Miembros || columnas <= 0) return ResultadoMatriz::SinMatriz;

  ResultadoMatriz resultado;
  if (cx.TipoConexion == 0) {
    const std::vector<int> miembros = MiembrosDe(cx);
    if (!Reserva(cx, static_cast<int>(miembros.size()), columnas))
      return ResultadoMatriz::SinMemoria;
    for (int f = 0; f < cx.Filas; ++f) EscribeFilaNormal(cx, c, f, miembros[f]);
    resultado = ResultadoMatriz::Hecha;
  } else {
    resultado = ConstruyeFlexible(cx, c, columnas);
  }
  if (resultado == ResultadoMatriz::Hecha) ConservaAnterior(c);
  return resultado;
}

void NumeraBloquesConexion(int c) {
  if (c < 0 || c >= NUM_CONEXIONES || !Conexiones) return;
  Conexion& cx = Conexiones[c];
  if (!cx.Matriz || cx.Filas <= 0 || cx.Columnas <= 0) return;
  auto continua = [&](int l, bool huecoCuenta) {
    for (int f = 0; f < cx.Filas; ++f) {
      const CeldaConexion& celda = En(cx, f, l);
      if (celda.Linea != SIN_VALOR && celda.Pieza > 0) return true;
      if (huecoCuenta && celda.Linea == SIN_VALOR && celda.Duracion == 1) return true;
    }
    return false;
  };
  int bloque = 1;
  int columna = 0;
  while (columna < cx.Columnas) {
    int s = columna;
    while (s < cx.Columnas && continua(s, false)) ++s;
    if (s >= cx.Columnas) return;
    int e = s + 1;
    while (e < cx.Columnas && continua(e, true)) ++e;
    if (e >= cx.Columnas) return;  // a block reaching the last column stays unnumbered
    for (int l = s; l < e; ++l) {
      bool conCelda = false;
      for (int f = 0; f < cx.Filas; ++f) {
        CeldaConexion& celda = En(cx, f, l);
        if (l == 0) {
          celda.Desplazamiento = 0;
        } else {
          celda.Desplazamiento =
              static_cast<int16_t>(celda.Pieza == 0 ? l - s : En(cx, f, l - 1).Desplazamiento);
        }
        conCelda = conCelda || celda.Duracion != 255;
      }
      if (conCelda) En(cx, cx.Filas, l).Duracion = static_cast<uint8_t>(std::min(bloque, 254));
    }
    ++bloque;
    columna = e;
  }
}

int ConflictoColumnaConexion(int c, int linea, int columna) {
  if (c < 0 || c >= NUM_CONEXIONES || !Conexiones || !EsLineaReal(linea)) return 0;
  Conexion& cx = Conexiones[c];
  if (!cx.Matriz || columna < 0 || columna >= cx.Columnas) return 0;
  const int nL = Lineas[linea].NCON;
  for (int f = 0; f < cx.Filas; ++f) {
    const int o = En(cx, f, columna).Linea;
    if (!EsLineaReal(o) || o == linea) continue;
    const int nO = Lineas[o].NCON;
    if (nL != SIN_VALOR && nO == nL) continue;
    bool choque;
    if ((nL != SIN_VALOR) != (nO != SIN_VALOR)) {
      choque = nL != SIN_VALOR ? ChocaConConexion(cx, nL, o) : ChocaConConexion(cx, nO, linea);
    } else if (nL == SIN_VALOR) {
      choque = Chocan(linea, o);
    } else {
      choque = AlgunMiembro(
          cx, [&](int m) { return Lineas[m].NCON == nL && ChocaConConexion(cx, nO, m); });
    }
    if (choque) return 1;
  }
  return 0;
}

}  // namespace zel
