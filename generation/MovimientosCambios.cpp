/*
 * Reads a combination record and derives what the changes dialog displays: the effect of its moves
 * on a slot, the entities involved, the rows of the move grid and the valuation texts. The slot
 * and entity queries share one path: RecorreMovimientos picks the moves that count, RecorreAnillo
 * visits the members of each moved ring, and Concierne and Cubre decide whether a member matters
 * to the entity and the slot. The move grid has its own loop over the record. Nothing here changes
 * the record or the sessions.
 */
#include "generation/MovimientosCambios.h"

#include <algorithm>
#include <cstdio>

#include "generation/VerCambios.h"
#include "model/AnillosRecorrido.h"
#include "model/Combinacion.h"
#include "model/EdicionSesion.h"
#include "model/Traduccion.h"

namespace zel {

namespace {

// Values from INDETERMINADO upwards are not entity indices, so they never match, even if `indice`
// had the same value.
bool Es(int valor, int indice) { return valor < INDETERMINADO && valor == indice; }

// Whether member s stands in the timetable of entity `indice` of `entidades`.
bool Concierne(const Sesion& s, const HorarioEntidad* entidades, int indice) {
  // The kind of entity is recognised by the array's address, so callers must pass Profes, Grupos
  // or Aulas itself; a pointer to an element inside one matches nothing.
  if (entidades == Profes)
    return Es(s.ProfReasig, indice) || Es(s.Prof, indice) || Es(s.ProfElegido, indice);
  if (entidades == Grupos) return Es(s.GrupoReasig, indice) || Es(s.Grupo, indice);
  if (entidades == Aulas)
    return Es(s.AulaReasig, indice) || Es(s.Aula, indice) || Es(s.AulaElegida, indice);
  return false;
}

// Whether member s of a ring whose start is `inicio` covers `celda`: from
// the ring's start plus the member's offset to the end of its own unit.
// Members are one duration unit long, so the slots of every unit of a moved
// piece are covered by the union over its members.
bool Cubre(const Sesion& s, int inicio, int celda) {
  if (inicio < 0) return false;
  const int u = UnidadDuracion();
  // A longer Duracion is cut to one unit, since further units belong to other members. With units
  // of 2 slots, start 10, Desplazamiento 1, Pieza 0 and Duracion 4, the slots covered are 12 to
  // 13; with Pieza 1 they are 12 to 15.
  const int duracion = std::clamp<int>(s.Duracion, 1, u);
  const int desde = inicio + s.Desplazamiento * u;
  const int hasta = inicio + (s.Desplazamiento + s.Pieza) * u + duracion - 1;
  return desde <= celda && celda <= hasta;
}

const Combinacion* Registro(int combinacion) { return PunteroCombinacion(combinacion); }

// Calls visita(move) for the moves of a record that move a ring: free-text
// moves are skipped, the first empty move or the record's count ends the
// list.
template <class Visita>
void RecorreMovimientos(const Combinacion* c, Visita visita) {
  if (c == nullptr || SesionesHorario == nullptr) return;
  // The stored count is clamped so that the loop stays inside the Movimientos array.
  const int cuenta = std::clamp(c->NumMovimientos, 0, MAX_MOVIMIENTOS);
  for (int k = 0; k < cuenta; ++k) {
    const Movimiento& m = c->Movimientos[k];
    if (m.Sesion == SESION_TEXTO_LIBRE) continue;
    // A negative session marks the end of the list, while an index past the session table only
    // skips that move.
    if (m.Sesion < 0) return;
    if (m.Sesion >= CapSesiones) continue;
    if (!visita(m)) return;
  }
}

std::string Abrev(const HorarioEntidad* entidades, int capacidad, int i) {
  if (entidades == nullptr || i < 0 || i >= capacidad) return "";
  return entidades[i].ABREV;
}

std::string AbrevAsig(int a) {
  if (NomAsignaturas == nullptr || a < 0 || a >= CapNomAsig) return "";
  return NomAsignaturas[a].ABREV;
}

std::string Formato(const char* formato, double valor) {
  char texto[64];
  std::snprintf(texto, sizeof texto, formato, valor);
  return texto;
}

// Turns marks into indices; scanning upwards is what makes the lists ascending and free of
// duplicates.
std::vector<int> Marcadas(const std::vector<bool>& marcas) {
  std::vector<int> lista;
  for (int i = 0; i < static_cast<int>(marcas.size()); ++i)
    if (marcas[i]) lista.push_back(i);
  return lista;
}

}  // namespace

int MovimientoEnCelda(const HorarioEntidad* entidades, int indice, int celda, int& miembro) {
  miembro = -1;
  int resultado = CELDA_SIN_MOVIMIENTO;
  int tomada = -1;
  RecorreMovimientos(Registro(CombinacionActual), [&](const Movimiento& m) {
    RecorreAnillo(m.Sesion, [&](int i) {
      const Sesion& s = SesionesHorario[i];
      if (!EsMiembroReal(s) || !Concierne(s, entidades, indice)) return true;
      // Only provisional: the walk goes on, because another member or a later move may take the
      // slot, and taking it outranks leaving it.
      if (Cubre(s, m.CeldaAnterior, celda)) resultado = CELDA_DESOCUPADA;
      if (Cubre(s, m.CeldaNueva, celda)) {
        // The result is the session named by the move, while `miembro` is the ring member that
        // matters to this entity; the two can differ.
        tomada = m.Sesion;
        miembro = i;
        return false;
      }
      return true;
    });
    // Stops at the first move that takes the slot, so the order of the record decides between two
    // that do.
    return tomada < 0;
  });
  return tomada >= 0 ? tomada : resultado;
}

int MovimientoEnCelda(const HorarioEntidad* entidades, int indice, int celda) {
  int miembro = -1;
  return MovimientoEnCelda(entidades, indice, celda, miembro);
}

PapelCelda PapelEnCelda(const HorarioEntidad* entidades, int indice, int celda) {
  PapelCelda papel;
  RecorreMovimientos(Registro(CombinacionActual), [&](const Movimiento& m) {
    RecorreAnillo(m.Sesion, [&](int i) {
      const Sesion& s = SesionesHorario[i];
      if (!EsMiembroReal(s) || !Concierne(s, entidades, indice)) return true;
      // Both flags accumulate over all moves without stopping early, since one ring may leave the
      // slot and another take it.
      papel.origen = papel.origen || Cubre(s, m.CeldaAnterior, celda);
      papel.destino = papel.destino || Cubre(s, m.CeldaNueva, celda);
      return true;
    });
    return true;
  });
  return papel;
}

int32_t ColorPapel(PapelCelda papel) {
  if (papel.origen && papel.destino) return COLOR_ORIGEN_Y_DESTINO;
  if (papel.origen) return COLOR_ORIGEN;
  if (papel.destino) return COLOR_DESTINO;
  return COLOR_PROPIO;
}

EntidadesCombinacion EntidadesDeCombinacion(int combinacion) {
  std::vector<bool> profes(std::max(CapProfes, 0)), grupos(std::max(CapGrupos, 0)),
      aulas(std::max(CapAulas, 0));
  // Indices outside the array, such as those of an entity not assigned, are dropped here.
  auto marca = [](std::vector<bool>& marcas, int i) {
    if (i >= 0 && i < static_cast<int>(marcas.size())) marcas[i] = true;
  };
  RecorreMovimientos(Registro(combinacion), [&](const Movimiento& m) {
    RecorreAnillo(m.Sesion, [&](int i) {
      const Sesion& s = SesionesHorario[i];
      if (!EsMiembroReal(s)) return true;
      marca(profes, ProfEfectivo(s));
      marca(grupos, GrupoEfectivo(s));
      marca(aulas, AulaEfectiva(s));
      return true;
    });
    return true;
  });
  return {Marcadas(profes), Marcadas(grupos), Marcadas(aulas)};
}

FilaMovimiento CabeceraMovimientos() {
  // The order of these titles must match fila[0] to fila[9] in FilasMovimientos.
  return {Traducir("SNum", "N\xBA"),     Traducir("SAsig", "Asig"),
          Traducir("SGrup", "Grup"),     Traducir("SProf", "Prof"),
          Traducir("SAula", "Aula"),     Traducir("SSes", "Ses"),
          Traducir("STip", "Tip"),       Traducir("SConex", "Conex"),
          Traducir("SOrigen", "Origen"), Traducir("SDestino", "Destino")};
}

std::string TextoCeldaMovimiento(int celda) {
  if (celda < 0 || NumHoras <= 0) return "";
  const int dia = celda / (2 * NumHoras);
  // Adding 2 makes the first slot of a day hour 1.0. With 6 hours, slot 13 is day 1, second half:
  // (1 + 2) * 0.5 = 1.5.
  const double hora = (celda % (2 * NumHoras) + 2) * 0.5;
  return NombreDia(dia) + "(" + Formato("%1.1f", hora) + ")";
}

std::vector<FilaMovimiento> FilasMovimientos(int combinacion) {
  std::vector<FilaMovimiento> filas;
  const Combinacion* c = Registro(combinacion);
  if (c == nullptr || SesionesHorario == nullptr) return filas;
  const int u = UnidadDuracion();
  const int cuenta = std::clamp(c->NumMovimientos, 0, MAX_MOVIMIENTOS);
  for (int k = 0; k < cuenta; ++k) {
    const Movimiento& m = c->Movimientos[k];
    // A negative session is skipped here and the loop goes on to the count, whereas
    // RecorreMovimientos stops at it.
    if (m.Sesion == SESION_TEXTO_LIBRE || m.Sesion < 0 || m.Sesion >= CapSesiones) continue;
    RecorreAnillo(m.Sesion, [&](int i) {
      const Sesion& s = SesionesHorario[i];
      // Later pieces of a session get no row; their length is included in the row of piece 0.
      if (!EsMiembroReal(s) || s.Pieza > 0) return true;
      FilaMovimiento fila;
      char numero[16];
      // Numbered from the rows already written, so the count runs on from one ring to the next.
      std::snprintf(numero, sizeof numero, "%3d", static_cast<int>(filas.size()) + 1);
      fila[0] = numero;
      fila[1] = AbrevAsig(s.Asig);
      fila[2] = Abrev(Grupos, CapGrupos, GrupoEfectivo(s));
      fila[3] = Abrev(Profes, CapProfes, ProfEfectivo(s));
      fila[4] = Abrev(Aulas, CapAulas, AulaEfectiva(s));
      // A Duracion longer than a unit is the full length; otherwise the pieces are counted. With
      // units of 2 slots and 3 pieces, piece 0 gives 6 slots, shown as 3.0 hours.
      const int longitud = s.Duracion > u ? s.Duracion : (s.NumPiezas - s.Pieza) * u;
      if (longitud != 0) fila[5] = Formato("%1.1f", longitud * 0.5);
      if (s.TIPO != 0) fila[6] = std::string(1, static_cast<char>(s.TIPO));
      const int ncon = Lineas != nullptr ? Lineas[s.Linea].NCON : SIN_VALOR;
      if (ncon != SIN_VALOR) fila[7] = std::to_string(ncon);
      fila[8] = TextoCeldaMovimiento(m.CeldaAnterior);
      fila[9] = TextoCeldaMovimiento(m.CeldaNueva);
      filas.push_back(fila);
      return true;
    });
  }
  return filas;
}

TextosValoracion ValoracionDe(int combinacion) {
  TextosValoracion t;
  const Combinacion* c = Registro(combinacion);
  // Without a record every text stays empty, which differs from a valuation of 0.0.
  if (c == nullptr) return t;
  const double huecos = c->Partes[PARTE_HUECOS];
  t.huecos = Formato("%.1f", huecos);
  t.huecosMedia = Formato("%.2f", NumProfes > 0 ? huecos / NumProfes : 0.0);
  t.prohibidas = Formato("%.1f", c->Partes[PARTE_PROHIBIDAS]);
  t.noDeseadas = Formato("%.1f", c->Partes[PARTE_NO_DESEADAS]);
  t.alternancia = Formato("%.1f", c->Partes[PARTE_ALTERNANCIA]);
  t.ponderacion = Formato("%.1f", c->Partes[PARTE_PONDERACION]);
  t.valor = Formato("%.1f", c->Total);
  return t;
}

}  // namespace zel
