/*
 * Decides which sessions belong to each list and turns a session into a row of text fields for a
 * table. LlenarListaSesiones walks the sessions by index, asks SesionEnLista about each and passes
 * the accepted ones to AnadirFilaLista, which takes its texts from FilaDeSesion and posts them.
 * The helpers in the unnamed namespace turn lengths, cells and entity indices into those texts, an
 * empty one standing for no value.
 */
#include "solutions/ListasSesiones.h"

#include <cstdio>

#include "generation/EdicionComprobar.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Modelo.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/dbf/Cursor.h"

namespace zel {

namespace {

constexpr size_t kAnchoDiaHora = 15;  // width of the DIAHORA field

std::string Numero(int valor) { return valor == SIN_VALOR ? std::string() : std::to_string(valor); }

std::string Entidad(const HorarioEntidad* entidades, int indice) {
  return indice >= 0 && indice < INDETERMINADO ? AbrevEntidad(entidades, indice) : std::string();
}

// Half-hour cells the session stands for: its own length when longer than
// one duration unit, otherwise the units from its piece to the end of its
// block.
int LongitudEfectiva(const Sesion& s) {
  // The unit is 2 cells when MediasHoras is 0 and 1 cell when it is 1. With unit 2, piece 1 of a
  // block of 3 gives (3 - 1) * 2 = 4 cells, which FilaDeSesion prints as "2.0".
  const int unidad = 2 - MediasHoras;
  if (s.Duracion > unidad) return s.Duracion;
  return (s.NumPiezas - s.Pieza) * unidad;
}

// "MARTES (3.5)": the day name shortened when needed so that the hour, the
// part the planner sorts and reads by, always fits the field whole.
std::string DiaHora(int celda) {
  if (celda < 0) return ".......";
  const int mediasDia = 2 * NumHoras;
  char hora[16];
  // Hours are shown from 1 and halves as .5: cell 0 of a day gives 1.0 and cell 5 gives (5 + 2) *
  // 0.5 = 3.5.
  std::snprintf(hora, sizeof hora, " (%1.1f)", (celda % mediasDia + 2) * 0.5);
  std::string dia = NombreDia(celda / mediasDia);
  const std::string sufijo = hora;
  // The suffix " (3.5)" takes 6 of the 15 characters and leaves 9 for the day; " (10.5)" leaves 8.
  if (dia.size() + sufijo.size() > kAnchoDiaHora)
    dia.resize(sufijo.size() < kAnchoDiaHora ? kAnchoDiaHora - sufijo.size() : 0);
  return dia + sufijo;
}

bool CumpleAlternos(const Sesion& s) {
  const InfoSesAsig* info = PunteroInfoSesAsig(s.Linea);
  const int n = info != nullptr ? info->SesionesSemana : 0;
  // With 5 days only 2 or 3 weekly sessions pass: 3 is tested at level 1 and 2 at level 2. A line
  // without information counts as 0 and is left out.
  if (n < 2 || n > NumDias - 2) return false;
  const uint8_t nivel = n == NumDias - 2 ? 1 : 2;
  return CompruebaDiasAlternos(s, s.Celda, nivel) <= 0;
}

}  // namespace

bool SesionEnLista(const std::string& clave, int s) {
  const Sesion* sesion = PunteroSesion(s);
  if (sesion == nullptr || s > UltimaSesion || !EsMiembroReal(*sesion) || sesion->Pieza > 0)
    return false;
  const Sesion& ses = *sesion;
  const bool puesta = ses.Celda >= 0;
  if (clave == "sincolocar") return !puesta;
  if (clave == "colocadas") return puesta;
  if (clave == "fijas") return puesta && (ses.Marcas & MARCA_FIJA) != 0;
  if (clave == "marcadas") return puesta && (ses.Marcas & MARCA_MARCADA) != 0;
  // Placed and unplaced sessions both qualify here, so this test must stay above the one that
  // turns unplaced sessions away.
  if (clave == "libres")
    return ses.ProfReasig < INDETERMINADO || ses.GrupoReasig < INDETERMINADO ||
           ses.AulaReasig < INDETERMINADO;
  // The remaining lists test conditions at the session's own cell, so they need a placed session.
  if (!puesta) return false;
  if (clave == "noprohib") {
    // These codes and those of "nopref" do not overlap, so one result puts a session in at most
    // one of the two lists.
    const int c = ComprobarCondiciones(ses, ses.Celda);
    return c == -1 || c == -2 || c == -3 || c == -7;
  }
  if (clave == "nopref") {
    // -8, an avoid-if-possible cell of the line's own grid, belongs here
    // with those of the group, the teacher and the room.
    const int c = ComprobarCondiciones(ses, ses.Celda);
    return c == -4 || c == -5 || c == -6 || c == -8;
  }
  if (clave == "noalter") return CumpleAlternos(ses);
  return false;
}

FilaListaSesion FilaDeSesion(int s, int num) {
  FilaListaSesion fila;
  fila.posicion = s;
  fila.num = num;
  const Sesion* sesion = PunteroSesion(s);
  if (sesion == nullptr) return fila;
  const Sesion& ses = *sesion;
  if (ses.Asig >= 0 && ses.Asig < CapNomAsig) fila.asig = AbrevAsignatura(ses.Asig);
  // The chosen teacher appears only when the line's own is not a definite one; a reassigned
  // teacher has its own column and never replaces this one.
  fila.prof = Entidad(Profes, ses.Prof < INDETERMINADO ? ses.Prof : ses.ProfElegido);
  fila.profr = Entidad(Profes, ses.ProfReasig);
  fila.grup = Entidad(Grupos, ses.Grupo);
  fila.grupr = Entidad(Grupos, ses.GrupoReasig);
  fila.aula = Entidad(Aulas, ses.Aula < INDETERMINADO ? ses.Aula : ses.AulaElegida);
  fila.aular = Entidad(Aulas, ses.AulaReasig);
  const int longitud = LongitudEfectiva(ses);
  if (longitud > 0) {
    char horas[16];
    std::snprintf(horas, sizeof horas, "%1.1f", longitud * 0.5);
    fila.sesion = horas;
  }
  if (ses.TIPO != 0) fila.tipo = std::string(1, static_cast<char>(ses.TIPO));
  if (const LineaAsig* linea = PunteroLinea(ses.Linea)) {
    fila.con = Numero(linea->NCON);
    fila.conflex = Numero(linea->NCONFLEX);
    fila.nivelcon = Numero(linea->NIVELCON);
  }
  fila.diahora = DiaHora(ses.Celda);
  return fila;
}

bool AnadirFilaLista(dbf::Cursor& tabla, int s, int num) {
  const FilaListaSesion fila = FilaDeSesion(s, num);
  if (!tabla.append()) return false;
  tabla.setFieldInt("POSICION", fila.posicion);
  tabla.setFieldInt("NUM", fila.num);
  const std::pair<const char*, const std::string*> textos[] = {
      {"ASIG", &fila.asig},      {"PROF", &fila.prof},       {"PROFR", &fila.profr},
      {"GRUP", &fila.grup},      {"GRUPR", &fila.grupr},     {"AULA", &fila.aula},
      {"AULAR", &fila.aular},    {"SESION", &fila.sesion},   {"TIPO", &fila.tipo},
      {"CON", &fila.con},        {"CONFLEX", &fila.conflex}, {"NIVELCON", &fila.nivelcon},
      {"DIAHORA", &fila.diahora}};
  // Empty texts are skipped, so those fields keep what the append gave them.
  for (const auto& [campo, texto] : textos)
    if (!texto->empty()) tabla.setFieldString(campo, *texto);
  if (tabla.post()) return true;
  tabla.cancel();
  return false;
}

int LlenarListaSesiones(dbf::Cursor& tabla, const std::string& clave) {
  int contador = 0;
  for (int s = 0; s <= UltimaSesion; ++s) {
    if (!SesionEnLista(clave, s)) continue;
    // The counter rises only after a successful post, so numbering has no gaps: if row 3 is
    // refused, the next accepted session is tried as 3 again.
    if (AnadirFilaLista(tabla, s, contador + 1)) ++contador;
  }
  return contador;
}

}  // namespace zel
