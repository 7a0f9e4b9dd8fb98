/*
 * Looks for signs that the week cannot hold the planned classes and adds a warning row for each
 * one found. AvisosComprobacion drives it in a fixed order: class hours against the free cells of
 * groups, teachers and rooms, then the renumbering, then the lines on their merged grids, then the
 * per-hour counts. The count tables are allocated once and refilled for record after record, so a
 * total has to be read before the next count. Grids hold half-hour cells, 2 * NumHoras to a day,
 * while a count table has one entry per hour with separate counts for its two halves.
 */
#include "model/PruebasAvisos.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "model/Cuadricula.h"
#include "model/Modelo.h"
#include "model/Numerar.h"
#include "model/Preferencias.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "model/Validacion.h"
#include "platform/core/SafeFormat.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

// The text is returned as a string of its own because TextoMensaje is shared: a pattern kept for a
// whole loop must outlive later translations.
std::string Texto(const char* clave, const char* espanol) {
  return Traducir(clave, espanol, TextoMensaje);
}

// A warning row; a row number never filled in (0) gives line -1, which names
// no record and so does not stop the generation.
void Aviso(const std::string& texto, const char* tabla, int filaDesdeUno) {
  AnadirError(texto.c_str(), tabla, filaDesdeUno - 1, -1);
}

// Row numbers count from 1. A missing table gives 0, which Aviso turns into line -1.
int FilaDe(const int* tabla, int indice) { return tabla != nullptr ? tabla[indice] : 0; }

// Only 'x' and 'z' close a cell; '.', 'p' and any other mark count as free.
bool Libre(char c) { return c != 'x' && c != 'z'; }

// One kind of record for HuecosEntidades. horas, carga and filas run parallel to entidades, so
// index i must mean the same record in all of them; filas may be null.
struct ClaseEntidad {
  const HorarioEntidad* entidades;
  int cuenta;
  const int32_t* horas;
  float* carga;
  const char* clave;
  const char* espanol;
  const char* tabla;
  const int* filas;
};

// Free time of every record of a kind: its class hours against the free
// cells of its own grid and code.
void HuecosEntidades(const ClaseEntidad& c) {
  const std::string prefijo = Texto(c.clave, c.espanol);
  for (int i = 0; i < c.cuenta; ++i) {
    const HorarioEntidad& e = c.entidades[i];
    int h = c.horas[i];
    int f = CuentaCeldasLibres(e.Cuadricula, e.CodigoPref);
    // The load is class hours over free cells: 30 against 40 gives 0.75, while 42 against 40 gives
    // 1.05 and also a row. With no free cell the division is skipped and carga[i] keeps its
    // earlier value.
    if (f > 0) c.carga[i] = static_cast<float>(h) / static_cast<float>(f);
    // The f <= 0 test also reports a record with neither classes nor free cells, which h > f would
    // miss.
    if (f <= 0 || h > f) Aviso(prefijo + " " + e.ABREV, c.tabla, FilaDe(c.filas, i));
  }
}

// Counts days, not cells: the break leaves a day at its first free cell, so ten free cells spread
// over two days give 2.
int DiasConHueco(const char* g) {
  const int celdasDia = 2 * NumHoras;
  int dias = 0;
  for (int d = 0; d < NumDias; ++d) {
    for (int p = 0; p < celdasDia; ++p) {
      if (Libre(g[d * celdasDia + p])) {
        ++dias;
        break;
      }
    }
  }
  return dias;
}

// The run starts again at 0 each day, so free cells at the end of one day do not join those of the
// next. Two free cells on either side of that boundary do not hold a session of 3.
bool CabeSeguido(const char* g, int celdas) {
  const int celdasDia = 2 * NumHoras;
  for (int d = 0; d < NumDias; ++d) {
    int seguidas = 0;
    for (int p = 0; p < celdasDia; ++p) {
      seguidas = Libre(g[d * celdasDia + p]) ? seguidas + 1 : 0;
      if (seguidas >= celdas) return true;
    }
  }
  return false;
}

// Lengths are in half hours and the list ends at its first 0. The list 2, 3, 2, 0 gives 3; an
// empty one gives 1, for which AvisosLinea skips the search for a run.
int SesionMasLarga(const InfoSesAsig& info) {
  int m = 1;
  for (int k = 0;
       k < NumDias && k < static_cast<int>(sizeof info.Sesiones) && info.Sesiones[k] != 0; ++k)
    m = std::max(m, static_cast<int>(static_cast<unsigned char>(info.Sesiones[k])));
  return m;
}

void AvisosLinea(int i) {
  const LineaAsig& l = Lineas[i];
  const InfoSesAsig* info = PunteroInfoSesAsig(i);
  // Without session information there is neither a number to report nor a session to test, so the
  // line is passed over.
  if (info == nullptr) return;
  char g[CELDAS_SEMANA];
  CuadriculaLinea(i, g);
  const int h = HorasAMedias(l.NHORAS);
  const int fila = info->N;
  const int libres = CuentaCeldasLibres(g, nullptr);
  if (libres <= 0 || libres < h)
    Aviso(Texto("SNumHueInsuf", "N\xBA de huecos insuficiente para asig. n\xBA ") + " " +
              std::to_string(fila),
          "ASIG", fila);
  // Blocks are compared with days, as if each needed a day of its own: 4 blocks with free cells on
  // only 3 days give a row. Types 'B' and 'G' are exempt.
  if (l.TIPO != 'B' && l.TIPO != 'G' && info->NumBloquesConex > DiasConHueco(g))
    Aviso(Texto("SNumDiasInsuf", "N\xBA de dias libres insuf. para las sesiones de asig n\xBA ") +
              " " + std::to_string(fila),
          "ASIG", fila);
  const int m = SesionMasLarga(*info);
  if (m > 1 && !CabeSeguido(g, m)) {
    char horas[32];
    // Half hours back to hours: m = 3 is shown as 1.5.
    std::snprintf(horas, sizeof horas, "%1.1f", m * 0.5);
    const char* espanol = "No cabe la sesi\xF3n de %s horas de la asig. n\xBA %d";
    std::string patron = Texto("SNoCabeSes", espanol);
    safeFormat(TextoMensaje2, sizeof TextoMensaje2, patron, espanol, horas, fila);
    Aviso(TextoMensaje2, "ASIG", fila);
  }
}

void AvisosGrupo(int g, CuentaHora* tabla) {
  const HorarioEntidad& grupo = Grupos[g];
  // The '*' filters leave teacher and room open, so the counts cover the lines of this group. Both
  // the hourly rows and the final total read this one fill.
  CuentaPermitidosPorCelda("*", grupo.ABREV, "*", "*", CUENTA_LINEAS, tabla);
  const char* espanol =
      "N\xBA de asig. permitidas ['.' o 'p'] en grupo %s, dia %s a hora: %2.1f es %d";
  const std::string patron = Texto("SNAsigPermit", espanol);
  const int fila = FilaDe(FilaGrup, g);
  for (int d = 0; d < NumDias; ++d) {
    for (int k = 0; k < NumHoras; ++k) {
      const CuentaHora& hora = tabla[d * NumHoras + k];
      // The table goes by hours and the grid by half hours. With 6 hours a day, the third hour of
      // the second day is table entry 8 and grid cell 16.
      char propia = grupo.Cuadricula[d * 2 * NumHoras + 2 * k];
      // Reports an hour the group itself leaves open when fewer than 3 lines are permitted and at
      // least one is forbidden. An hour in which no line is forbidden gives no row, however few
      // lines there are.
      if (propia < 'x' && hora.PermitidosPrimera < 3 && hora.ProhibidosPrimera >= 1) {
        safeFormat(TextoMensaje2, sizeof TextoMensaje2, patron, espanol, grupo.ABREV, NombreDia(d),
                   k + 1.0, static_cast<int>(hora.PermitidosPrimera));
        Aviso(TextoMensaje2, "GRUPOS", fila);
      }
    }
  }
  if (HorasClasePorGrupo[g] > CeldasPermitidasGrupo(tabla))
    Aviso(
        Texto("SNHorClaMayorGrup", "N\xBA de h. de clase mayor que n\xBA de h. permit. en grupo ") +
            " " + grupo.ABREV,
        "GRUPOS", fila);
}

bool TodoCero(const CuentaHora* tabla) {
  for (int i = 0; i < HorasCuenta(); ++i) {
    const CuentaHora& h = tabla[i];
    if (h.PermitidosPrimera || h.ProhibidosPrimera || h.PermitidosSegunda || h.ProhibidosSegunda)
      return false;
  }
  return true;
}

void AvisosPermitidas(CuentaHora* grupos, CuentaHora* profes, CuentaHora* aulas) {
  for (int g = 0; g < NumGrupos; ++g)
    if (Grupos[g].ID != SIN_VALOR) AvisosGrupo(g, grupos);
  const std::string prof =
      Texto("SNHorClaMayorProf", "N\xBA de h. de clase mayor que n\xBA de h. permit. en prof. ");
  for (int p = 0; p < NumProfes; ++p) {
    if (Profes[p].ID == SIN_VALOR) continue;
    CuentaPermitidosPorCelda("*", "*", Profes[p].ABREV, "*", CUENTA_LINEAS, profes);
    // A table without any count is no basis for a comparison: its 0 permitted cells would flag
    // every teacher who has class hours.
    if (!TodoCero(profes) && HorasClaseProfesor[p] > CeldasPermitidasEntidad(profes))
      Aviso(prof + " " + Profes[p].ABREV, "PROFES", FilaDe(FilaProf, p));
  }
  const std::string aula =
      Texto("SNHorClaMayorAula", "N\xBA de h. de clase mayor que n\xBA de h. permit. en aula ");
  for (int a = 0; a < NumAulas; ++a) {
    if (Aulas[a].ID == SIN_VALOR) continue;
    CuentaPermitidosPorCelda("*", "*", "*", Aulas[a].ABREV, CUENTA_LINEAS, aulas);
    if (HorasClasePorAula[a] > CeldasPermitidasAula(aulas, Aulas[a].Cuadricula))
      Aviso(aula + " " + Aulas[a].ABREV, "AULAS", FilaDe(FilaAula, a));
  }
}

// Adds the hours an entity is free for classes (its own grid with its code
// merged) to a count table.
void SumaHorasLibres(const HorarioEntidad& e, CuentaHora* tabla) {
  char g[CELDAS_SEMANA];
  // The merge works on a local copy, so the entity's own grid is not changed. Only the used week
  // is copied in; the cells after it stay '.'.
  std::memset(g, '.', sizeof g);
  std::memcpy(g, e.Cuadricula, CeldasSemanaUsadas());
  CombinaPreferencia(g, e.CodigoPref, COMBINA_RESTRICCIONES);
  SumaPermitidosCuadricula(g, tabla);
}

// Per hour, the groups open for classes against the teachers the week needs
// then. Counting every free teacher would flag nearly every hour of a school
// with more teachers than groups; the shortage that matters is a teacher
// whose class hours fill all his free cells, who must teach at every hour he
// is free. An hour where fewer groups with classes are open than such
// teachers are free leaves one of them without a class. An hour counts by
// its first half, as in the group rule. The row names no record (table "",
// line -1): it informs and never stops the generation.
void AvisosGruposProfes(CuentaHora* grupos, CuentaHora* profes) {
  // AvisosPermitidas leaves its last counts in these tables and SumaHorasLibres adds to what it
  // finds, so both must start from 0.
  std::memset(grupos, 0, sizeof(CuentaHora) * HorasCuenta());
  std::memset(profes, 0, sizeof(CuentaHora) * HorasCuenta());
  for (int g = 0; g < NumGrupos; ++g)
    if (Grupos[g].ID != SIN_VALOR && HorasClasePorGrupo[g] > 0) SumaHorasLibres(Grupos[g], grupos);
  for (int p = 0; p < NumProfes; ++p) {
    const HorarioEntidad& prof = Profes[p];
    if (prof.ID == SIN_VALOR) continue;
    const int libres = CuentaCeldasLibres(prof.Cuadricula, prof.CodigoPref);
    // With 20 free cells, a teacher with 20 class hours is counted and one with 18 is not.
    if (libres > 0 && HorasClaseProfesor[p] >= libres) SumaHorasLibres(prof, profes);
  }
  const char* espanol = "N\xBA de grup. permit. menor n\xBA de prof. permit. en %s hora: %2.1f";
  const std::string patron = Texto("SNGrupPermit", espanol);
  for (int d = 0; d < NumDias; ++d) {
    for (int k = 0; k < NumHoras; ++k) {
      const int i = d * NumHoras + k;
      // Equal numbers pass: 4 open groups for 4 such teachers give no row, 3 for 4 do.
      if (grupos[i].PermitidosPrimera >= profes[i].PermitidosPrimera) continue;
      safeFormat(TextoMensaje2, sizeof TextoMensaje2, patron, espanol, NombreDia(d), k + 1.0);
      Aviso(TextoMensaje2, "", 0);
    }
  }
}

// Allocates one count table, reporting its tag on failure.
CuentaHora* TablaCuenta(const char* etiqueta) {
  // The trailing () zeroes the counts, and nothrow turns a failed allocation into null, which the
  // caller has to test.
  CuentaHora* tabla = new (std::nothrow) CuentaHora[std::max(HorasCuenta(), 1)]();
  if (tabla == nullptr) MensajeMemoriaInsuficiente(etiqueta);
  return tabla;
}

}  // namespace

void CuadriculaLinea(int linea, char* cuadricula) {
  // The whole buffer is filled, so it may arrive uninitialised but must hold CELDAS_SEMANA cells
  // even when the week in use is shorter.
  std::memset(cuadricula, '.', CELDAS_SEMANA);
  CeldasPermitidasAsig(Lineas[linea], cuadricula, 0);
}

int CeldasLibresLinea(int linea) {
  char g[CELDAS_SEMANA];
  CuadriculaLinea(linea, g);
  // No code is passed because the line's own is already merged into g.
  return CuentaCeldasLibres(g, nullptr);
}

// The second half is not looked at: 25 hours permitted in their first half give 50.
int CeldasPermitidasGrupo(const CuentaHora* tabla) {
  int p = 0;
  for (int i = 0; i < HorasCuenta(); ++i)
    if (tabla[i].PermitidosPrimera > 0) p += 2;
  return p;
}

int CeldasPermitidasAula(const CuentaHora* tabla, const char* cuadriculaAula) {
  int p = 0;
  for (int i = 0; i < HorasCuenta(); ++i) {
    // Entry i covers cells 2i and 2i + 1. In a room that takes two classes, entry 7 adds 2 for
    // cell 14 and 2 for cell 15 when both halves are permitted.
    if (tabla[i].PermitidosPrimera > 0) p += CapacidadAula(cuadriculaAula, 2 * i, 1);
    if (tabla[i].PermitidosSegunda > 0) p += CapacidadAula(cuadriculaAula, 2 * i + 1, 1);
  }
  return p;
}

// An hour permitted only in its first half adds 1 here, against 2 under the group rule.
int CeldasPermitidasEntidad(const CuentaHora* tabla) {
  int p = 0;
  for (int i = 0; i < HorasCuenta(); ++i) {
    if (tabla[i].PermitidosPrimera > 0) ++p;
    if (tabla[i].PermitidosSegunda > 0) ++p;
  }
  return p;
}

int AvisosComprobacion(FuncionRenumerarAsig renumerar) {
  screen().setStatusText(0, Texto("STrabajando", " - Trabajando . . ."));
  screen().setBusy(true);
  AnadirError(Texto("SADVERTENCIAS", "ADVERTENCIAS").c_str(), "", -1, -1);
  // Cleared after the heading row, so its final value depends on the findings alone.
  HayErrores = 0;

  HuecosEntidades({Grupos, NumGrupos, HorasClasePorGrupo, CargaGrupo, "SHueHorGrup",
                   "N\xBA de huecos menor que n\xBA de horas de clase en grupo: ", "GRUPOS",
                   FilaGrup});
  HuecosEntidades({Profes, NumProfes, HorasClaseProfesor, CargaProfesor, "SHueHorProf",
                   "N\xBA de huecos menor que n\xBA de horas de clase en prof: ", "PROFES",
                   FilaProf});
  HuecosEntidades({Aulas, NumAulas, HorasClasePorAula, CargaAula, "SHueHorAula",
                   "N\xBA de huecos menor que n\xBA de horas de clase en aula: ", "AULAS",
                   FilaAula});

  // A 0 ends the run before the line and hour checks; the rows and loads written so far remain.
  if (renumerar(2) == 0) return 0;
  for (int i = 0; i < NumLineas; ++i)
    if (Lineas[i].ID != SIN_VALOR) AvisosLinea(i);

  // Each table is requested only if the one before it was obtained. A non-null third table
  // therefore proves all three, and a failure is reported once.
  CuentaHora* tablas[3] = {TablaCuenta("EN PRUEBAS 1"), nullptr, nullptr};
  if (tablas[0] != nullptr) tablas[1] = TablaCuenta("EN PRUEBAS 2");
  if (tablas[1] != nullptr) tablas[2] = TablaCuenta("EN PRUEBAS 3");
  const bool reservadas = tablas[2] != nullptr;
  if (reservadas) {
    AvisosPermitidas(tablas[0], tablas[1], tablas[2]);
    AvisosGruposProfes(tablas[0], tablas[1]);
  }
  // This also frees a partial set, since delete[] on null does nothing.
  for (CuentaHora* t : tablas) delete[] t;
  return reservadas ? 1 : 0;
}

}  // namespace zel
