// Checks of an assignment line's place in connections: the numbers of its
// normal and flexible connections, its level, and how it agrees with the
// other lines of the same connections.

#include <cstring>

#include "model/ValidacionAsigReglas.h"

namespace zel {

namespace {

constexpr int MAX_CONEXION = 999;
constexpr int MAX_NIVEL = 20;

// Both limits are accepted values.
bool Fuera(int valor, int minimo, int maximo) { return valor < minimo || valor > maximo; }

bool LineaEnUso(int i) { return Lineas[i].ID != SIN_VALOR; }
int LineasEnRecorrido() { return NumLineas < CapLineas ? NumLineas : CapLineas; }

// The first line in use (other than `excluida`, -1 for none) that `cumple`
// accepts, or -1.
template <typename Condicion>
int PrimeraLinea(int excluida, Condicion cumple) {
  // Goes in index order and skips free lines. Callers that pass -1 let the line under test match
  // itself.
  for (int j = 0; j < LineasEnRecorrido(); ++j)
    if (j != excluida && LineaEnUso(j) && cumple(Lineas[j])) return j;
  return -1;
}

int AulasPuestas(const LineaAsig& l) {
  const char* aulas[] = {l.AULA0, l.AULA1, l.AULA2, l.AULA3, l.AULA4};
  int puestas = 0;
  // A text of blanks would count as a room, so the count relies on ComprobarLineaAsig having
  // removed trailing blanks.
  for (const char* aula : aulas)
    if (aula[0] != '\0') ++puestas;
  return puestas;
}

bool AulaConComodin(const LineaAsig& l) {
  const char* aulas[] = {l.AULA0, l.AULA1, l.AULA2, l.AULA3, l.AULA4};
  for (const char* aula : aulas)
    if (std::strchr(aula, '*') != nullptr) return true;
  return false;
}

// The sessions of this line's level, counted up to this line, do not fit in
// the width of the flexible connection's matrix.
bool NivelDemasiadoLargo(const LineaEnPrueba& p) {
  const LineaAsig& l = p.linea;
  // The number is used as an index into Conexiones. A number out of range has only been reported
  // by then, not stopped, so it is refused here.
  if (Fuera(l.NCONFLEX, 0, NUM_CONEXIONES - 1) || Conexiones == nullptr) return false;
  int suma = 0;
  // Counting stops at this line, so only the lines from the one that overflows the level onwards
  // are reported, not those that still fit.
  for (int j = 0; j <= p.indice && j < LineasEnRecorrido(); ++j) {
    const LineaAsig& o = Lineas[j];
    if (LineaEnUso(j) && o.NCONFLEX == l.NCONFLEX && o.NIVELCON == l.NIVELCON)
      suma += TotalElementos(o.SESICON);
  }
  // With MediasHoras at 1 each element takes a column, otherwise two share one. With MediasHoras
  // at 0, 5 columns and three lines of 4 elements, the sums 4, 8 and 12 need 2, 4 and 6 columns,
  // so only the third line is reported. The division keeps fractions: 11 elements need 5.5 columns
  // and do not fit in 5.
  const float unidad = static_cast<float>(2 - MediasHoras);
  return static_cast<float>(Conexiones[l.NCONFLEX].Columnas) < static_cast<float>(suma) / unidad;
}

// Checks that only a line of a flexible connection undergoes.
void ComprobarFlexible(const LineaEnPrueba& p) {
  const LineaAsig& l = p.linea;
  const int yo = p.indice;
  const bool conNcon = Puesto(l.NCON);
  auto flexYNormal = [](const LineaAsig& o) { return Puesto(o.NCONFLEX) && Puesto(o.NCON); };

  if (Puesto(l.NIVELCON) && std::strchr(l.SESICON, '.') != nullptr)
    HallazgoAsig(p, "SErrNoPtosFlex",
                 "No se puede poner puntos en conexi\xF3n flexible - l\xEDnea n\xBA %d", 8);
  // Looks for another line with the same flexible connection, normal connection and level. The
  // search excludes only the line under test, so each line of such a pair is reported when its own
  // turn comes.
  const int igual = PrimeraLinea(yo, [&](const LineaAsig& o) {
    return flexYNormal(o) && o.NCONFLEX == l.NCONFLEX && o.NCON == l.NCON &&
           o.NIVELCON == l.NIVELCON;
  });
  if (igual >= 0)
    HallazgoAsig(
        p, "SErrIgualNivCon",
        "Igual nivel en la conexi\xF3n %d dentro de conexi\xF3n flexible %d en l\xEDnea n\xBA %d",
        8, {Lineas[igual].NCON, Lineas[igual].NCONFLEX, p.fila});
  if (NivelDemasiadoLargo(p))
    HallazgoAsig(
        p, "SErrDemasHorasNiv",
        "Demasiadas horas en el nivel %d de la conexi\xF3n flexible %d en l\xEDnea n\xBA %d", 8,
        {l.NIVELCON, l.NCONFLEX, p.fila});
  if (l.PROF[0] == '*')
    HallazgoAsig(p, "SErrProfIndetConF",
                 "Profesor indeterminado usado en conexi\xF3n flexible en l\xEDnea n\xBA %d", 8);
  // Two or more rooms are alternatives and a '*' leaves the room open; a flexible connection
  // accepts neither.
  if (AulasPuestas(l) >= 2 || AulaConComodin(l))
    HallazgoAsig(
        p, "SErrAulaindetConF",
        "Aula indeterminada o alternativa usada en Conexi\xF3n Flexible en l\xEDnea n\xBA %d.", 8);
  // Looks for this line's normal number among the flexible numbers. The line itself takes part, so
  // one with 7 in both fields is reported.
  if (PrimeraLinea(-1,
                   [&](const LineaAsig& o) { return flexYNormal(o) && o.NCONFLEX == l.NCON; }) >= 0)
    HallazgoAsig(p, "SErrNUsaConConF",
                 "Conexi\xF3n %d usada como conexi\xF3n normal y como conexi\xF3n flexible en "
                 "l\xEDnea n\xBA %d",
                 8, {l.NCON, p.fila});
  if (conNcon) {
    // The flexible number is not compared here, so a pair caught by the search for the same level
    // above is caught again under this message.
    if (PrimeraLinea(yo, [&](const LineaAsig& o) {
          return flexYNormal(o) && o.NCON == l.NCON && o.NIVELCON == l.NIVELCON;
        }) >= 0)
      HallazgoAsig(p, "SErr2AsigNivelCon",
                   "Dos asignaturas del mismo nivel conectadas en conexi\xF3n flexible %d en "
                   "l\xEDnea n\xBA %d",
                   8, {l.NCONFLEX, p.fila});
    // Compares the number of connected sessions with every other line of the same normal
    // connection; one that differs is enough.
    const int propias = TotalElementos(l.SESICON);
    if (PrimeraLinea(yo, [&](const LineaAsig& o) {
          return flexYNormal(o) && o.NCON == l.NCON && TotalElementos(o.SESICON) != propias;
        }) >= 0)
      HallazgoAsig(
          p, "SErrAsigIgualNSes",
          "Dos asig. conectadas en conex. flexible deben tener el mismo n\xBA de sesiones. "
          "L\xEDnea n\xBA %d",
          8);
    // A normal connection belongs to a single flexible one: if normal 12 is in flexible 3 here and
    // in flexible 4 on another line, both lines are reported.
    if (PrimeraLinea(-1, [&](const LineaAsig& o) {
          return Puesto(o.NCON) && o.NCONFLEX != l.NCONFLEX && o.NCON == l.NCON;
        }) >= 0)
      HallazgoAsig(p, "SErrNConFlexNoFlex",
                   "Conex. normal %d usada dentro y fuera de conex. flexible %d. L\xEDnea n\xBA %d",
                   8, {l.NCON, l.NCONFLEX, p.fila});
  }
  // The case of a line that uses the normal number with no flexible connection at all. Such a line
  // also meets the search above, since its flexible field differs from this one.
  if (PrimeraLinea(-1, [&](const LineaAsig& o) {
        return !Puesto(o.NCONFLEX) && Puesto(o.NCON) && o.NCON == l.NCON;
      }) >= 0)
    HallazgoAsig(p, "SErrNConFlexNoFlex",
                 "Conex. normal %d usada dentro y fuera de conex. flexible %d. L\xEDnea n\xBA %d",
                 8, {l.NCON, l.NCONFLEX, p.fila});
  // The reverse of the earlier search: this line's flexible number used by some line, itself
  // included, as a normal one.
  if (PrimeraLinea(-1, [&](const LineaAsig& o) { return o.NCON == l.NCONFLEX; }) >= 0)
    HallazgoAsig(p, "SErrNUsaConConF",
                 "Conexi\xF3n %d usada como conexi\xF3n normal y como conexi\xF3n flexible en "
                 "l\xEDnea n\xBA %d",
                 8, {l.NCONFLEX, p.fila});
}

}  // namespace

void ComprobarConexionesLinea(const LineaEnPrueba& p) {
  const LineaAsig& l = p.linea;
  // The checks from here on are independent: a number out of range is reported and the line still
  // goes through the rest, ComprobarFlexible included.
  if (Puesto(l.NCON) && Fuera(l.NCON, 1, MAX_CONEXION))
    HallazgoAsig(
        p, "SErrNConIncorr",
        "N\xBA de conexi\xF3n incorrecto (n\xBA con<1 o n\xBA con>999) en l\xEDnea n\xBA %d", 8);
  if (Puesto(l.NCONFLEX) && Fuera(l.NCONFLEX, 1, MAX_CONEXION))
    HallazgoAsig(p, "SErrNConFlexIncorr",
                 "N\xBA de conexi\xF3n flexible incorrecto (n\xBA con<1 o n\xBA con>999) en "
                 "l\xEDnea n\xBA %d",
                 8);
  if (Puesto(l.NIVELCON) && Fuera(l.NIVELCON, 0, MAX_NIVEL))
    HallazgoAsig(p, "SErrNivConIncorr",
                 "Nivel de conexi\xF3n incorrecto (nivel<1 o nivel>5) en l\xEDnea n\xBA %d", 8);
  // Level and flexible number go together; this test and the next report whichever of the two is
  // missing.
  if (Puesto(l.NIVELCON) && !Puesto(l.NCONFLEX))
    HallazgoAsig(p, "SErrNivSinNconF",
                 "Hay nivel de conexi\xF3n sin n\xBA de conexi\xF3n flexible en l\xEDnea n\xBA %d",
                 8);
  if (Puesto(l.NCONFLEX) && !Puesto(l.NIVELCON))
    HallazgoAsig(p, "SErrConFSinNiv",
                 "N\xBA de conexi\xF3n flexible sin nivel en l\xEDnea n\xBA %d", 8);
  if (Puesto(l.NCONFLEX)) ComprobarFlexible(p);
}

}  // namespace zel
