/*
 * Turns the assignment lines into the indexed, counted and laid-out form that session work needs.
 * AsignaClav guards ConstruyeClaves, which resolves the texts, fills InfoLineas, saves the old
 * matrices, counts members, rebuilds the member lists and then builds and numbers the matrices.
 * Each step reads what the earlier ones left in the global tables, so their order matters.
 * ConexionesAnteriores is filled only for the length of a build and emptied on each way out after
 * that, failures included.
 */
#include "model/Claves.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <utility>

#include "model/ClavesAvisos.h"
#include "model/ClavesInterno.h"
#include "model/Preferencias.h"
#include "model/Textos.h"

namespace zel {

int8_t NumMiembrosConexion[NUM_CONEXIONES];
int32_t ContadorPiezas = -1;
int32_t NumLineasNivelCero = 0;
int32_t LineasNivelCero[MAX_LINEAS_NIVEL_CERO];

namespace {

// A connection number that names an entry of the table.
bool EsConexion(int n) { return n >= 0 && n < NUM_CONEXIONES; }

bool Usada(const LineaAsig& linea) { return linea.ID != SIN_VALOR; }

// Resolves the four indices of every line and sets the options they imply.
void ResuelveLineas() {
  // The three options are only switched on here; a build never clears one that no line needs any
  // more.
  for (int i = 0; i < NumLineas; ++i) {
    LineaAsig& l = Lineas[i];
    ResuelveIndicesLinea(l);
    if (l.IdAula == INDETERMINADO) UsarAulaIndet = 1;
    if (l.IdProf == INDETERMINADO) UsarProfIndet = 1;
    if (l.NCONFLEX < INDETERMINADO) UsarConexFlex = 1;
  }
}

// Applies only to a line whose teacher text starts with '*' and whose group is a real slot. The
// match is on subject index plus the group's level and course, and the first matching record wins.
// IdGrupo and IdAsig must already be resolved.
int IndiceAsigProfDe(const LineaAsig& l) {
  if (l.PROF[0] != '*' || l.IdGrupo < 0 || l.IdGrupo >= CapGrupos) return SIN_VALOR;
  const HorarioEntidad& grupo = Grupos[l.IdGrupo];
  for (int r = 0; r < NumAsigProf && r < CapAsigProf; ++r) {
    const RegAsigProf& reg = AsigProfs[r];
    if (reg.ID == SIN_VALOR || reg.IdAsig != l.IdAsig) continue;
    if (std::strncmp(reg.NIVEL, grupo.NIVEL, sizeof reg.NIVEL) == 0 &&
        std::strncmp(reg.CURSO, grupo.CURSO, sizeof reg.CURSO) == 0) {
      return r;
    }
  }
  return SIN_VALOR;
}

// Reads the elements of a sessions text into a 15-byte buffer. The texts
// hold up to 28 elements but the buffer 14: the rest are not read (the data
// checks report a line with more than 14 sessions).
template <std::size_t N>
int LeeElementos(const char (&texto)[N], char (&destino)[MAX_ELEMENTOS_SESIONES + 1]) {
  // The field may be filled to its last byte with no terminator, so it is read from a copy one
  // byte longer that ends in zero.
  char copia[N + 1];
  std::memcpy(copia, texto, N);
  copia[N] = '\0';
  std::memset(destino, 0, sizeof destino);
  int n = 0;
  while (n < MAX_ELEMENTOS_SESIONES) {
    const char e = ElementoSesiones(copia, n);
    if (e == 0) break;
    destino[n++] = e;
  }
  return n;
}

bool EsMarca(char e) { return e == '(' || e == ')' || e == '.'; }

// Rebuilds one line's record from its texts. Example: a SESICON read as '(' 2 2 ')' 2 gives
// NumSesConex 3 and NumBloquesConex 2, one block for the group and one for the session after it.
void RellenaInfo(int i) {
  const LineaAsig& l = Lineas[i];
  InfoSesAsig& info = InfoLineas[i];
  // The row number belongs to the assignment table, so it is carried across the clearing.
  const int32_t fila = info.N;
  std::memset(&info, 0, sizeof info);
  info.N = fila;
  info.IndiceAsigProf = IndiceAsigProfDe(l);
  info.NumSesiones = LeeElementos(l.SESI, info.Sesiones);
  const int n = LeeElementos(l.SESICON, info.SesConex);
  bool enGrupo = false;
  for (int k = 0; k < n; ++k) {
    const char e = info.SesConex[k];
    if (!EsMarca(e)) ++info.NumSesConex;
    if (e == '(') {
      enGrupo = true;
      ++info.NumBloquesConex;
    } else if (e == ')') {
      enGrupo = false;
    } else if (!enGrupo && e >= 1 && e <= 19) {
      ++info.NumBloquesConex;
    }
  }
}

// Keeps each connection's colours, kind, shape and a copy of its matrix so
// that an unchanged arrangement can be restored after the rebuild.
bool GuardaAnteriores() {
  // Has to run before RehaceListas, which releases the matrices copied here and resets the kinds.
  for (int c = 0; c < NUM_CONEXIONES; ++c) {
    const Conexion& cx = Conexiones[c];
    Conexion& ant = ConexionesAnteriores[c];
    LiberaConexion(ant);
    ant.COLORFONDO = cx.COLORFONDO;
    ant.ESTILOFOND = cx.ESTILOFOND;
    ant.COLORFUENT = cx.COLORFUENT;
    ant.TipoConexion = cx.TipoConexion;
    ant.Filas = cx.Filas;
    ant.Columnas = cx.Columnas;
    if (cx.Filas > 0 && cx.Columnas > 0 && cx.Matriz) {
      const std::size_t celdas = static_cast<std::size_t>(cx.Filas + 1) * cx.Columnas;
      ant.Matriz = new (std::nothrow) CeldaConexion[celdas];
      if (!ant.Matriz) return false;
      std::copy_n(cx.Matriz, celdas, ant.Matriz);
    }
  }
  return true;
}

void LiberaAnteriores() {
  if (!ConexionesAnteriores) return;
  for (int c = 0; c < NUM_CONEXIONES; ++c) {
    Conexion& ant = ConexionesAnteriores[c];
    LiberaConexion(ant);
    ant.Filas = ant.Columnas = ant.TipoConexion = 0;
  }
}

// Counts member lines per connection (normal members first, then flexible
// ones, then the normal connection of lines in both). Returns the first
// connection that reaches 100 members, or -1.
int CuentaMiembros(int (&cuenta)[NUM_CONEXIONES]) {
  std::fill(std::begin(cuenta), std::end(cuenta), 0);
  // The range test comes first, so SIN_VALOR or any other number outside the table is never used
  // as an index. A count of 99 is the highest that passes.
  auto suma = [&cuenta](int c) { return EsConexion(c) && ++cuenta[c] >= 100; };
  for (int i = 0; i < NumLineas; ++i) {
    // A line in both a normal and a flexible connection counts once in each. The order of the
    // three passes only decides which connection is named when several are too large.
    const LineaAsig& l = Lineas[i];
    if (Usada(l) && l.NCON != SIN_VALOR && l.NCONFLEX == SIN_VALOR && suma(l.NCON)) return l.NCON;
  }
  for (int i = 0; i < NumLineas; ++i) {
    const LineaAsig& l = Lineas[i];
    if (Usada(l) && l.NCONFLEX != SIN_VALOR && suma(l.NCONFLEX)) return l.NCONFLEX;
  }
  for (int i = 0; i < NumLineas; ++i) {
    const LineaAsig& l = Lineas[i];
    if (Usada(l) && l.NCON != SIN_VALOR && l.NCONFLEX != SIN_VALOR && suma(l.NCON)) return l.NCON;
  }
  return -1;
}

bool RehaceListas(const int (&cuenta)[NUM_CONEXIONES]) {
  for (int c = 0; c < NUM_CONEXIONES; ++c) {
    Conexion& cx = Conexiones[c];
    cx.Filas = cx.Columnas = cx.TipoConexion = 0;
    LiberaConexion(cx);
    if (cuenta[c] > 0) {
      // The extra entry keeps a -1 after the last member; the loops that walk the list stop there.
      cx.Miembros = new (std::nothrow) int32_t[cuenta[c] + 1];
      if (!cx.Miembros) return false;
      std::fill_n(cx.Miembros, cuenta[c] + 1, -1);
    }
  }
  int llenos[NUM_CONEXIONES] = {};
  auto anade = [&](int c, int linea) {
    // The count taken by CuentaMiembros is the size of the list, so refusing to go past it
    // protects the closing -1.
    if (!EsConexion(c) || llenos[c] >= cuenta[c]) return false;
    Conexiones[c].Miembros[llenos[c]++] = linea;
    return true;
  };
  for (int i = 0; i < NumLineas; ++i) {
    const LineaAsig& l = Lineas[i];
    if (!Usada(l)) continue;
    if (anade(l.NCON, i)) Conexiones[l.NCON].TipoConexion = 0;
    if (anade(l.NCONFLEX, i)) {
      // Kind 2 is kept from the saved copy because the loop above has just reset the kind to 0.
      Conexiones[l.NCONFLEX].TipoConexion =
          ConexionesAnteriores[l.NCONFLEX].TipoConexion == 2 ? 2 : 1;
    }
  }
  return true;
}

// Sessions of the line's subject its group has in the week, the sessions
// taught together in a normal connection counted once.
void CuentaSesionesSemana() {
  // First adds up the sessions of each subject and group pair, then replaces the sum for lines in
  // a normal connection. Example: two connected lines of one pair, each with 4 sessions of which 3
  // are connected, first get 8, then 3 + 1 + 1 = 5.
  std::map<std::pair<int, int>, int> porAsigGrupo;
  auto conGrupo = [](const LineaAsig& l) { return l.IdGrupo >= 0 && l.IdGrupo < INDETERMINADO; };
  for (int i = 0; i < NumLineas; ++i) {
    const LineaAsig& l = Lineas[i];
    if (Usada(l) && conGrupo(l)) porAsigGrupo[{l.IdAsig, l.IdGrupo}] += InfoLineas[i].NumSesiones;
  }
  for (int i = 0; i < NumLineas; ++i) {
    const LineaAsig& l = Lineas[i];
    if (Usada(l) && conGrupo(l)) InfoLineas[i].SesionesSemana = porAsigGrupo[{l.IdAsig, l.IdGrupo}];
  }
  for (int i = 0; i < NumLineas; ++i) {
    const LineaAsig& l = Lineas[i];
    if (!Usada(l) || !EsConexion(l.NCON) || !Conexiones[l.NCON].Miembros) continue;
    int mayor = 0;
    int sueltas = 0;
    const int32_t* miembros = Conexiones[l.NCON].Miembros;
    for (int k = 0; k < 100 && miembros[k] >= 0; ++k) {
      const LineaAsig& m = Lineas[miembros[k]];
      if (m.IdAsig != l.IdAsig || m.IdGrupo != l.IdGrupo) continue;
      const InfoSesAsig& info = InfoLineas[miembros[k]];
      mayor = std::max(mayor, info.NumSesConex);
      sueltas += info.NumSesiones - info.NumSesConex;
    }
    InfoLineas[i].SesionesSemana = mayor + sueltas;
  }
}

// Gives up a build after a failed allocation.
int FallaMemoria(const char* lugar) {
  AvisoMemoria(lugar);
  LiberaAnteriores();
  LiberaInfoSesAsig();
  return 0;
}

int ConstruyeClaves() {
  if (!Lineas || !Conexiones || !ConexionesAnteriores) return 0;  // model not allocated
  if (!InfoLineas) {
    InfoLineas = new (std::nothrow) InfoSesAsig[CapLineas + EXTRA_REGISTROS];
    if (!InfoLineas) {
      AvisoMemoria("EN ASIGNACLAV 1");
      return 0;
    }
    // RellenaInfo carries N over from the old record, so a new table must start at zero.
    std::memset(InfoLineas, 0, sizeof(InfoSesAsig) * (CapLineas + EXTRA_REGISTROS));
  }
  ResuelveLineas();
  // Needs the indices resolved just above, since the teacher-subject search reads the line's group
  // and subject.
  for (int i = 0; i < NumLineas; ++i) RellenaInfo(i);
  if (!GuardaAnteriores()) return FallaMemoria("EN ASIGNACLAV 2");

  int cuenta[NUM_CONEXIONES];
  // Checked before RehaceListas touches anything, so a refused build leaves the lists and matrices
  // as they were.
  const int excedida = CuentaMiembros(cuenta);
  if (excedida >= 0) {
    AvisoDemasiadosMiembros(excedida);
    BorraInfoSesAsig();
    LiberaAnteriores();
    return 0;
  }
  if (!RehaceListas(cuenta)) return FallaMemoria("EN ASIGNACLAV 2");
  // Must precede ConstruyeMatriz, which skips a connection whose count here is 0. Counts stop at
  // 99, so they fit in a signed byte.
  for (int c = 0; c < NUM_CONEXIONES; ++c) NumMiembrosConexion[c] = static_cast<int8_t>(cuenta[c]);
  CuentaSesionesSemana();

  // Building flexible matrices appends to this list, so it is emptied once before the loop.
  NumLineasNivelCero = 0;
  for (int c = 0; c < NUM_CONEXIONES; ++c) {
    // A connection without a matrix is normal and the loop goes on; only a failed allocation ends
    // the build.
    if (ConstruyeMatriz(c) == ResultadoMatriz::SinMemoria) return FallaMemoria("EN ASIGNACLAV 2");
  }
  for (int c = 0; c < NUM_CONEXIONES; ++c) NumeraBloquesConexion(c);
  // The saved copies are needed until here, as ConstruyeMatriz compares each new matrix with its
  // old one.
  LiberaAnteriores();
  return 1;
}

}  // namespace

void ResuelveIndicesLinea(LineaAsig& l) {
  l.IdAsig = BuscaNomAsig(l.ASIG, -1);
  // The name lookup takes its record count through this pointer, so it is set to the matching
  // table before each search and cleared at the end.
  CuentaBusqueda = &NumGrupos;
  l.IdGrupo = BuscaEntidad(Grupos, l.GRUP, -1);
  CuentaBusqueda = &NumProfes;
  l.IdProf = BuscaEntidad(Profes, l.PROF, -1);
  const char* aulas[] = {l.AULA0, l.AULA1, l.AULA2, l.AULA3, l.AULA4};
  int conTexto = 0;
  for (const char* a : aulas) conTexto += a[0] != '\0';
  CuentaBusqueda = &NumAulas;
  l.IdAula = conTexto >= 2 ? INDETERMINADO : BuscaEntidad(Aulas, l.AULA0, -1);
  CuentaBusqueda = nullptr;
}

// The flag stays set, so a caller that does not clear it gets a full rebuild at the next call.
int AsignaClav() {
  if (!ClavesPendientes) return 1;
  AvisoTrabajando(true);
  const int resultado = ConstruyeClaves();
  AvisoTrabajando(false);
  return resultado;
}

// Does not number blocks: NumeraBloquesConexion has to follow for the block row and Desplazamiento
// of a newly laid-out matrix.
int RehaceMatrizConexion(int c) { return ConstruyeMatriz(c) == ResultadoMatriz::Hecha ? 1 : 0; }

void LiberaInfoSesAsig() {
  // Clearing the pointer makes the next build allocate a new table and makes ConstruyeMatriz
  // refuse to run until then.
  delete[] InfoLineas;
  InfoLineas = nullptr;
}

float TamanoConexion(int c) {
  if (!EsConexion(c) || !Conexiones || !Conexiones[c].Miembros) return 0.0f;
  int n = 0;
  while (n < 100 && Conexiones[c].Miembros[n] >= 0) ++n;
  return static_cast<float>(n);
}

// Resets counters only; InfoLineas and the connection tables keep their contents.
void ReiniciaEstadoClaves() {
  std::fill(std::begin(NumMiembrosConexion), std::end(NumMiembrosConexion), 0);
  ContadorPiezas = -1;
  NumLineasNivelCero = 0;
}

}  // namespace zel
