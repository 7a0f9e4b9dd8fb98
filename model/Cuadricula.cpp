/*
 * Paints preference codes onto week grids, merges grids cell by cell, and counts gaps, free cells
 * and room capacity on them. A code goes from PrefACuadricula to a scratch grid, then through
 * CombinaCuadricula into the caller's grid; CeldasPermitidasAsig repeats this for a line and its
 * teacher, group and room. The caller's grid accumulates, so the order of merges can change the
 * result. Cell numbers depend on the global NumHoras, so a grid painted for one day length does
 * not fit another.
 */
#include "model/Cuadricula.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "model/Preferencias.h"
#include "model/Textos.h"
#include "model/TextosLibres.h"

namespace zel {

namespace {

bool EsRestriccion(char c) { return c == '.' || c == 'p' || c == 'x' || c == 'z'; }

bool EsDiaDeLaSemana(char dia) { return dia >= 'A' && dia < 'A' + NumDias; }

void CombinaCelda(char& dst, char src, int modo) {
  const bool restricciones = modo == COMBINA_RESTRICCIONES || modo == COMBINA_TODO;
  const bool posiciones = modo == COMBINA_POSICIONES || modo == COMBINA_TODO;
  if (restricciones && EsRestriccion(src)) {
    // Character codes do the ranking, so a 'p' also replaces 'a', 'd', 'o' or a digit, while '.'
    // replaces none of these marks.
    if (src > dst) dst = src;
    return;
  }
  if (!posiciones) return;
  switch (src) {
    // In COMBINA_POSICIONES the later of 'a' and 'd' wins; in COMBINA_TODO 'a' beats 'd' in either
    // order.
    case 'a':
      if (dst == '.' || dst == 'd') dst = 'a';
      break;
    case 'd':
      if ((modo == COMBINA_POSICIONES && dst == 'a') || (modo == COMBINA_TODO && dst == '.')) {
        dst = 'd';
      }
      break;
    case 'o':
      if (dst == '.' || dst == 'p' || dst == 'a' || dst == 'd') dst = 'o';
      break;
    default:
      break;
  }
}

void CombinaEntidad(const HorarioEntidad* entidades, int capacidad, int32_t indice, char* dst,
                    int modo) {
  if (indice < 0 || indice >= INDETERMINADO || indice >= capacidad) return;
  CombinaCuadricula(dst, entidades[indice].Cuadricula, modo);
  CombinaPreferencia(dst, entidades[indice].CodigoPref, modo);
}

void CombinaLinea(const LineaAsig& linea, char* dst, int modo) {
  CombinaCuadricula(dst, linea.Cuadricula, modo);
  CombinaPreferencia(dst, linea.CodigoPref, modo);
  CombinaEntidad(Profes, CapProfes, linea.IdProf, dst, modo);
  CombinaEntidad(Grupos, CapGrupos, linea.IdGrupo, dst, modo);
  CombinaEntidad(Aulas, CapAulas, linea.IdAula, dst, modo);
  // The code is merged again because a 'p' of the teacher, group or room outranks an earlier 'o'.
  // In COMBINA_TODO a cell can go from '.' to 'o' by the line, to 'p' by the teacher, and back to
  // 'o' here; an 'x' or 'z' would stay.
  CombinaPreferencia(dst, linea.CodigoPref, modo);
}

bool EsInicioTramo(int media) {
  if (media == 0) return true;
  for (int corte : {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6}) {
    // Cuts count whole hours and media counts half hours: a cut of 3 starts a stretch at half hour
    // 6.
    if (corte > 0 && 2 * corte == media) return true;
  }
  return false;
}

}  // namespace

int DiaDeCelda(int celda) { return CeldasDia() > 0 ? celda / CeldasDia() : 0; }

int MediaDeCelda(int celda) { return CeldasDia() > 0 ? celda % CeldasDia() : 0; }

void CalculaTramos() {
  for (int32_t& inicio : InicioTramo) inicio = -1;
  InicioTramo[0] = 0;
  NumTramos = 1;
  const int32_t cortes[6] = {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6};
  for (int k = 1; k <= 6; ++k) {
    if (cortes[k - 1] <= 0) continue;
    ++NumTramos;
    InicioTramo[k] = 2 * cortes[k - 1];
    // Writes the end of the day as a provisional limit that the next cut overwrites. With NumHoras
    // 6 and the first two cuts at 2 and 4, the entries become 0, 4, 8, 12; a sixth cut reaches
    // index 7.
    InicioTramo[k + 1] = 2 * NumHoras;
  }
  if (NumTramos == 1) InicioTramo[1] = 2 * NumHoras;
}

// Reads ten entries of four characters, so codigo must offer 40: day letter or '@', mark, first
// half hour and exclusive end. With 12 half hours a day, "Bx04" marks cells 12 to 15 with 'x'.
// Later entries overwrite earlier ones; those starting with a digit are skipped here and handled
// by CuentaCeldasLibres.
void PrefACuadricula(char* cuadricula, const char* codigo, int todo) {
  for (int i = 0; i < 10; ++i) {
    const char* e = codigo + 4 * i;
    if (e[1] == 'B' || e[1] == 'I' || e[1] == 'i') continue;
    if (e[0] != '@' && !EsDiaDeLaSemana(e[0])) continue;
    if (todo == 0 && (e[1] == 'a' || e[1] == 'd' || e[1] == 'o')) continue;
    const int desde = e[2] < '0' ? 0 : e[2] - '0';
    int hasta = e[3] - '0';
    if (hasta > CeldasDia()) hasta = CeldasDia();
    const int primerDia = e[0] == '@' ? 0 : e[0] - 'A';
    const int ultimoDia = e[0] == '@' ? NumDias - 1 : primerDia;
    for (int dia = primerDia; dia <= ultimoDia; ++dia) {
      for (int media = desde; media < hasta; ++media) {
        const int celda = dia * CeldasDia() + media;
        if (celda >= 0 && celda < CELDAS_SEMANA) cuadricula[celda] = e[1];
      }
    }
  }
}

void CombinaCuadricula(char* dst, const char* src, int modo) {
  if (modo < COMBINA_RESTRICCIONES || modo > COMBINA_TODO) return;
  const int celdas = CeldasSemanaUsadas();
  for (int s = 0; s < celdas; ++s) CombinaCelda(dst[s], src[s], modo);
}

void CombinaPreferencia(char* dst, const char* codigo, int modo) {
  char pintada[CELDAS_SEMANA];
  // Painting straight into dst would let a 'p' replace an 'x'; the scratch grid sends every cell
  // through the ranking of CombinaCelda.
  std::memset(pintada, '.', sizeof pintada);
  PrefACuadricula(pintada, codigo, modo);
  CombinaCuadricula(dst, pintada, modo);
}

void CeldasPermitidasAsig(const LineaAsig& linea, char* dst, int modo) {
  if (linea.NCON == SIN_VALOR || linea.NCON <= 0) {
    CombinaLinea(linea, dst, modo);
    return;
  }
  const int n = NumLineas < CapLineas ? NumLineas : CapLineas;
  for (int i = 0; i < n; ++i) {
    // The lines of the connection feed the same dst, so when restrictions are merged, a cell
    // prohibited for one is prohibited for the whole connection.
    if (Lineas[i].NCON == linea.NCON) CombinaLinea(Lineas[i], dst, modo);
  }
}

void CuentaHuecos(const HorarioEntidad* entidades, int indice, int& huecos, int& prohibidas,
                  int& noDeseadas) {
  huecos = prohibidas = noDeseadas = 0;
  if (indice < 0 || indice >= CapacidadEntidades(entidades)) return;
  const HorarioEntidad& entidad = entidades[indice];
  if (entidad.Ocupacion == nullptr) return;
  char pintada[CELDAS_SEMANA];
  std::memset(pintada, '.', sizeof pintada);
  std::memcpy(pintada, entidad.Cuadricula, CeldasSemanaUsadas());
  // Painted directly, not merged: here a mark of the code replaces the grid's mark even when it is
  // weaker.
  PrefACuadricula(pintada, entidad.CodigoPref, 1);
  // Where the day's stretches start, worked out once: the advanced mode's
  // scoring counts every teacher it looks at, cell by cell.
  const int porDia = CeldasDia();
  bool inicio[CELDAS_SEMANA + 1];
  for (int media = 0; media <= porDia && media <= CELDAS_SEMANA; ++media)
    inicio[media] = EsInicioTramo(media);
  for (int dia = 0; dia < NumDias; ++dia) {
    int primera = -1, ultima = -1, ocupadas = 0;
    for (int media = 0; media < porDia; ++media) {
      const int celda = dia * porDia + media;
      if (celda >= CELDAS_SEMANA) break;
      // Restarting at each stretch keeps the break between two stretches from counting as a gap.
      if (inicio[media]) primera = ultima = -1, ocupadas = 0;
      if (entidad.Ocupacion[celda] != -1) {
        if (primera < 0) primera = media;
        ultima = media;
        ++ocupadas;
        const char c = pintada[celda];
        if (c == 'x' || c == 'z') ++prohibidas;
        if (c == 'p' || c == 'x' || c == 'z') ++noDeseadas;
      }
      const bool finTramo = media == porDia - 1 || inicio[media + 1];
      // Half hours 0, 1 and 4 occupied in one stretch give 4 - 0 + 1 - 3 = 2 gaps.
      if (finTramo && ocupadas > 0) huecos += ultima - primera + 1 - ocupadas;
    }
  }
}

int CuentaCeldasLibres(const char* cuadricula, const char* codigo) {
  char copia[CELDAS_SEMANA];
  std::memset(copia, '.', sizeof copia);
  const int celdas = CeldasSemanaUsadas();
  std::memcpy(copia, cuadricula, celdas);
  if (codigo != nullptr) CombinaPreferencia(copia, codigo, COMBINA_RESTRICCIONES);
  int libres = 0;
  for (int s = 0; s < celdas; ++s) {
    const char c = copia[s];
    if (c == '.' || c == 'p' || c == 'o' || c == 'a' || c == 'd') ++libres;
    if (c >= '1' && c <= '9') libres += c - '0';
  }
  if (codigo == nullptr) return libres;
  for (int i = 0; i < 10; ++i) {
    const char* e = codigo + 4 * i;
    if (e[0] < '1' || e[0] > '9') continue;
    const int dias = e[0] - '0' < NumDias ? e[0] - '0' : NumDias;
    const int desde = e[2] < '0' ? 0 : e[2] - '0';
    const int hasta = e[3] - '0' > CeldasDia() ? CeldasDia() : e[3] - '0';
    if (hasta <= desde) continue;
    // An entry such as "2x04" takes 4 half hours on 2 days, 8 cells. Cells of that band already
    // 'x' or 'z' were not counted as free, so they are given back, up to 8: with 3 of them the
    // total drops by 5.
    const int reservadas = (hasta - desde) * dias;
    libres -= reservadas;
    int devueltas = 0;
    for (int dia = 0; dia < NumDias && devueltas < reservadas; ++dia) {
      for (int media = desde; media < hasta && devueltas < reservadas; ++media) {
        const char c = copia[dia * CeldasDia() + media];
        if (c == 'x' || c == 'z') ++devueltas;
      }
    }
    libres += devueltas;
  }
  return libres;
}

namespace {

// The uses at once a room's cell allows, by its character: 'z' none, the
// one-use marks one, '2' to '8' that many, anything else no limit (9). Read
// for every cell of every room the fit check looks at, so looked up.
constexpr std::array<uint8_t, 256> kUsosDeCelda = [] {
  std::array<uint8_t, 256> usos{};
  for (auto& u : usos) u = 9;
  usos[static_cast<unsigned char>('z')] = 0;
  for (const char c : {'.', 'p', 'x', 'a', 'd', 'o', '1'}) usos[static_cast<unsigned char>(c)] = 1;
  for (char c = '2'; c <= '8'; ++c)
    usos[static_cast<unsigned char>(c)] = static_cast<uint8_t>(c - '0');
  return usos;
}();

}  // namespace

// The tightest cell decides: marks '4', '3', '5' give 3. An empty range gives 9, and cells before
// 0 or past the week are ignored.
int CapacidadAula(const char* cuadriculaAula, int inicio, int cuenta) {
  int capacidad = 9;
  const int desde = inicio < 0 ? 0 : inicio;
  const int hasta = inicio + cuenta < CELDAS_SEMANA ? inicio + cuenta : CELDAS_SEMANA;
  for (int s = desde; s < hasta && capacidad > 0; ++s) {
    const int tope = kUsosDeCelda[static_cast<unsigned char>(cuadriculaAula[s])];
    if (tope < capacidad) capacidad = tope;
  }
  return capacidad;
}

int UsaMediasHoras() {
  const int lineas = NumLineas < CapLineas ? NumLineas : CapLineas;
  for (int i = 0; i < lineas; ++i) {
    const LineaAsig& l = Lineas[i];
    if (std::memchr(l.NHORAS, MEDIA, strnlen(l.NHORAS, sizeof l.NHORAS)) != nullptr ||
        std::memchr(l.SESI, MEDIA, strnlen(l.SESI, sizeof l.SESI)) != nullptr ||
        std::memchr(l.SESICON, MEDIA, strnlen(l.SESICON, sizeof l.SESICON)) != nullptr) {
      return 1;
    }
  }
  // Also keeps the remainders below from dividing by zero.
  if (HaySolucion == 0 || CeldasDia() <= 0) return 0;
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    const int celda = SesionesHorario[i].Celda;
    if (celda >= 0 && celda % CeldasDia() % 2 == 1) return 2;
  }
  DepurarTextosLibres();
  for (int i = 0; i < CapTextosLibres; ++i) {
    const int celda = TextosLibres[i].Celda;
    if (TextoLibreEnUso(TextosLibres[i]) && celda % CeldasDia() % 2 == 1) return 3;
  }
  return 0;
}

}  // namespace zel
