// Per-hour counts of the grids that allow or forbid each half hour.

#include <cstring>
#include <vector>

#include "model/Cuadricula.h"
#include "model/HorasClase.h"
#include "model/Preferencias.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

// Done flags of the lines while a count over lines runs (null otherwise), so
// that the lines of one connection are counted once, as one merged grid.
std::vector<uint8_t>* LineasHechas = nullptr;

// A character in neither this set nor that of Prohibe raises no counter, so the two counts of a
// half hour may add up to less than the number of grids.
bool Permite(char c) { return c == '.' || c == 'a' || c == 'd' || c == 'o' || c == 'p'; }
bool Prohibe(char c) { return c == 'x' || c == 'z'; }

// Does nothing while no count over lines is running, which lets SumaPermitidosLineas be called on
// its own just to build a grid.
void MarcaHecha(int linea) {
  if (LineasHechas != nullptr && linea >= 0 && linea < static_cast<int>(LineasHechas->size()))
    (*LineasHechas)[linea] = 1;
}

bool Hecha(int linea) {
  return LineasHechas != nullptr && linea >= 0 && linea < static_cast<int>(LineasHechas->size()) &&
         (*LineasHechas)[linea] != 0;
}

// Merges the grids of the teacher, group and room of a line and its code.
void CombinaEntidadesLinea(const LineaAsig& l, char* cuadricula) {
  // An index outside its table adds no grid, so a line without a teacher, group or room is limited
  // only by the entities it has and by its own code.
  if (l.IdProf >= 0 && l.IdProf < CapProfes)
    CombinaCuadricula(cuadricula, Profes[l.IdProf].Cuadricula, 0);
  if (l.IdGrupo >= 0 && l.IdGrupo < CapGrupos)
    CombinaCuadricula(cuadricula, Grupos[l.IdGrupo].Cuadricula, 0);
  if (l.IdAula >= 0 && l.IdAula < CapAulas)
    CombinaCuadricula(cuadricula, Aulas[l.IdAula].Cuadricula, 0);
  CombinaPreferencia(cuadricula, l.CodigoPref, 0);
}

// Whether each of the line's teacher, group and room that it has matches its
// filter by abbreviation.
bool EntidadesCoinciden(const LineaAsig& l, const char* grup, const char* prof, const char* aula) {
  // An entity the line lacks never rejects it: a line with no valid room index passes whatever the
  // room filter is.
  if (l.IdProf >= 0 && l.IdProf < CapProfes && !CoincideComodin(prof, Profes[l.IdProf].ABREV, 0))
    return false;
  if (l.IdGrupo >= 0 && l.IdGrupo < CapGrupos && !CoincideComodin(grup, Grupos[l.IdGrupo].ABREV, 0))
    return false;
  if (l.IdAula >= 0 && l.IdAula < CapAulas && !CoincideComodin(aula, Aulas[l.IdAula].ABREV, 0))
    return false;
  return true;
}

// Works on the texts of the line, not on its indices as EntidadesCoinciden does. Subject, teacher
// and group must all match, while for the room one match among the five room texts is enough.
bool LineaCoincide(const LineaAsig& l, const char* asig, const char* grup, const char* prof,
                   const char* aula) {
  if (!CoincideComodin(asig, l.ASIG, 0) || !CoincideComodin(prof, l.PROF, 0) ||
      !CoincideComodin(grup, l.GRUP, 0))
    return false;
  for (const char* sala : {l.AULA0, l.AULA1, l.AULA2, l.AULA3, l.AULA4})
    if (CoincideComodin(aula, sala, 0)) return true;
  return false;
}

void SumaEntidades(const HorarioEntidad* entidades, int cuenta, const char* filtro,
                   CuentaHora* tabla) {
  for (int i = 0; i < cuenta; ++i) {
    if (entidades[i].ID == SIN_VALOR) continue;
    if (CoincideComodin(filtro, entidades[i].ABREV, 0))
      SumaPermitidosCuadricula(entidades[i].Cuadricula, tabla);
  }
}

}  // namespace

int HorasCuenta() { return NumDias * NumHoras; }

// Adds to what the table already holds, so the caller must clear it before the first grid.
void SumaPermitidosCuadricula(const char* cuadricula, CuentaHora* tabla) {
  const int celdasDia = 2 * NumHoras;
  for (int d = 0; d < NumDias; ++d) {
    for (int h = 0; h < NumHoras; ++h) {
      // With 12 hours a day, a day takes 24 cells: day 1, hour 3 (both from 0) is record 15 and
      // reads cells 30 and 31.
      CuentaHora& hora = tabla[d * NumHoras + h];
      char primera = cuadricula[d * celdasDia + 2 * h];
      char segunda = cuadricula[d * celdasDia + 2 * h + 1];
      if (Permite(primera)) ++hora.PermitidosPrimera;
      if (Prohibe(primera)) ++hora.ProhibidosPrimera;
      if (Permite(segunda)) ++hora.PermitidosSegunda;
      if (Prohibe(segunda)) ++hora.ProhibidosSegunda;
    }
  }
}

void SumaPermitidosLineas(int linea, const char* grup, const char* prof, const char* aula,
                          char* cuadricula) {
  // The caller reuses one buffer for many lines, so each call must start from a fully permitted
  // grid; an index out of range returns it in that state.
  std::memset(cuadricula, '.', CELDAS_SEMANA);
  if (linea < 0 || linea >= CapLineas) return;
  const LineaAsig& l = Lineas[linea];
  if (l.NCON == SIN_VALOR) {
    CombinaEntidadesLinea(l, cuadricula);
    MarcaHecha(linea);
    return;
  }
  // Every used line with this NCON is merged, even those the filters reject, because the
  // restrictions of any member bind the whole connection. Only members whose entities pass the
  // filters are marked done.
  for (int j = 0; j < NumLineas; ++j) {
    const LineaAsig& otra = Lineas[j];
    if (otra.ID == SIN_VALOR || otra.NCON != l.NCON) continue;
    CombinaEntidadesLinea(otra, cuadricula);
    if (EntidadesCoinciden(otra, grup, prof, aula)) MarcaHecha(j);
  }
}

void CuentaPermitidosPorCelda(const char* asig, const char* grup, const char* prof,
                              const char* aula, int modo, CuentaHora* tabla) {
  screen().setStatusText(0, Traducir("STrabajando", " - Trabajando . . .", TextoMensaje));
  screen().setBusy(true);
  // Clearing comes before the choice of mode, so an unknown mode returns a table of zeros.
  std::memset(tabla, 0, sizeof(CuentaHora) * HorasCuenta());
  switch (modo) {
    case CUENTA_LINEAS: {
      // Sized by the capacity of the line table, with one flag per line, and fresh for each count
      // so that no marks carry over from an earlier one.
      std::vector<uint8_t> hechas(CapLineas, 0);
      LineasHechas = &hechas;
      char cuadricula[CELDAS_SEMANA];
      for (int i = 0; i < NumLineas; ++i) {
        const LineaAsig& l = Lineas[i];
        if (Hecha(i) || l.ID == SIN_VALOR || !LineaCoincide(l, asig, grup, prof, aula)) continue;
        SumaPermitidosLineas(i, grup, prof, aula, cuadricula);
        SumaPermitidosCuadricula(cuadricula, tabla);
      }
      // The flags are local to this block; a pointer left set would make a later
      // SumaPermitidosLineas write into freed memory.
      LineasHechas = nullptr;
      break;
    }
    case CUENTA_GRUPOS:
      SumaEntidades(Grupos, NumGrupos, grup, tabla);
      break;
    case CUENTA_PROFESORES:
      SumaEntidades(Profes, NumProfes, prof, tabla);
      break;
    case CUENTA_AULAS:
      SumaEntidades(Aulas, NumAulas, aula, tabla);
      break;
    default:
      break;
  }
  // Every mode, even an unknown one, reaches this point, so the busy state set at the start is
  // always taken back.
  screen().setStatusText(0, " ");
  screen().setBusy(false);
}

}  // namespace zel
