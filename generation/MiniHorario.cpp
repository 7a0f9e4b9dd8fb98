/*
 * Works out what each cell of a teacher's, group's or room's small timetable shows once the
 * current combination is applied, without painting anything. The tag gives an entity array and
 * index, the column and row give a day and hour. Each half-hour slot starts from the entity's
 * recorded occupation, which any move touching the slot overrides. In half-hour mode both halves
 * are resolved this way and then compared, so that one session spanning them is labelled once.
 */
#include "generation/MiniHorario.h"

#include "generation/MovimientosCambios.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"

namespace zel {

namespace {

// What one slot shows before the halves are compared.
struct Ocupante {
  int sesion = -1;
  int movimiento = -1;  // the session of the move that puts it there, -1 none
};

Ocupante OcupanteEn(const HorarioEntidad* entidades, int indice, int celda) {
  Ocupante o;
  const HorarioEntidad& e = entidades[indice];
  if (e.Ocupacion != nullptr) o.sesion = e.Ocupacion[celda];  // rooms: layer 0
  int miembro = -1;
  const int movida = MovimientoEnCelda(entidades, indice, celda, miembro);
  if (movida >= 0) {
    o.sesion = miembro;
    o.movimiento = movida;
  } else if (movida == CELDA_DESOCUPADA) {
    // A ring leaves the slot and none arrives, so the session still recorded in Ocupacion must not
    // be shown.
    o.sesion = -1;
  }
  // An index outside the session table becomes -1, so the functions below can index
  // SesionesHorario after a mere sign test.
  if (o.sesion < 0 || o.sesion >= CapSesiones || SesionesHorario == nullptr) o.sesion = -1;
  return o;
}

bool ConLineaReal(int sesion) { return sesion >= 0 && EsMiembroReal(SesionesHorario[sesion]); }

std::string AbrevAsignatura(int sesion) {
  const int a = SesionesHorario[sesion].Asig;
  if (NomAsignaturas == nullptr || a < 0 || a >= CapNomAsig) return "";
  return NomAsignaturas[a].ABREV;
}

ParteMini Parte(const HorarioEntidad* entidades, int indice, int dia, int media, Ocupante& o) {
  ParteMini p;
  // Slots run day by day, two per hour: with 6 hours, day 2 and half 3 give 2 * 6 * 2 + 3 = 27.
  p.celda = dia * NumHoras * 2 + media;
  o = OcupanteEn(entidades, indice, p.celda);
  p.sesion = o.sesion;
  p.textoLibre = BuscarTextoLibre(dia, media, entidades, indice);
  p.color = ColorPapel(PapelEnCelda(entidades, indice, p.celda));
  p.disponibilidad = entidades[indice].Cuadricula[p.celda];
  // A real session's abbreviation wins over a free text at the same slot, though textoLibre still
  // carries the text's index.
  if (ConLineaReal(p.sesion)) {
    p.texto = AbrevAsignatura(p.sesion);
  } else if (p.textoLibre >= 0) {
    p.texto = TextosLibres[p.textoLibre].Renglones[0];
  }
  return p;
}

// Whether the lower half continues the upper one: the same lines there. A
// ring shown where a move puts it is not yet at that cell, so two halves of
// moved rings are compared by their move and line instead.
bool Continua(const Ocupante& arriba, const Ocupante& abajo, int celdaArriba, int celdaAbajo) {
  if (arriba.sesion < 0 || abajo.sesion < 0) return false;
  if (arriba.movimiento >= 0 || abajo.movimiento >= 0) {
    return arriba.movimiento == abajo.movimiento &&
           SesionesHorario[arriba.sesion].Linea == SesionesHorario[abajo.sesion].Linea;
  }
  return AnillosIgualesEnCelda(arriba.sesion, abajo.sesion, celdaArriba, celdaAbajo) != 0;
}

std::string Primeros(const std::string& texto, std::size_t n) { return texto.substr(0, n); }

}  // namespace

const HorarioEntidad* EntidadesDeEtiqueta(int etiqueta, int& indice) {
  indice = -1;
  struct Clase {
    int base;
    HorarioEntidad* entidades;
    int capacidad;
  };
  const Clase clases[] = {{ETIQUETA_MINI_PROFES, Profes, CapProfes},
                          {ETIQUETA_MINI_GRUPOS, Grupos, CapGrupos},
                          {ETIQUETA_MINI_AULAS, Aulas, CapAulas}};
  if (etiqueta <= 998) return nullptr;
  for (const Clase& c : clases) {
    // The ranges do not overlap: tag 2005 gives 1005 for teachers, which is refused, then 5 for
    // groups. A match past the array's capacity returns null with indice still -1.
    const int i = etiqueta - c.base;
    if (i >= 0 && i < 1000) {
      if (c.entidades == nullptr || i >= c.capacidad) return nullptr;
      indice = i;
      return c.entidades;
    }
  }
  return nullptr;
}

GeometriaMini GeometriaMiniHorario() {
  GeometriaMini g;
  g.ancho = NumDias * g.anchoColumna + 28;
  g.alto = 13 * NumHoras + 21;
  if (MediasHoras) {
    g.alto += 12 * NumHoras;
    g.altoFila = 24;
  }
  return g;
}

PlanCeldaMini PlanificarCeldaMini(int etiqueta, int columna, int fila) {
  PlanCeldaMini plan;
  int indice = -1;
  const HorarioEntidad* entidades = EntidadesDeEtiqueta(etiqueta, indice);
  if (entidades == nullptr || columna < 0 || fila < 0 || columna > NumDias || fila > NumHoras)
    return plan;
  if (fila == 0 && columna == 0) return plan;
  if (fila == 0) {
    plan.tipo = PlanCeldaMini::Tipo::Dia;
    plan.texto = Primeros(NombreDia(columna - 1), 4);
    return plan;
  }
  if (columna == 0) {
    plan.tipo = PlanCeldaMini::Tipo::Hora;
    // The hours table is counted in half hours, so grid row 3 points at its row 4.
    plan.filaTablaHoras = 2 * (fila - 1);
    return plan;
  }
  plan.tipo = PlanCeldaMini::Tipo::Datos;
  const int dia = columna - 1;
  const int hora = fila - 1;
  Ocupante arriba, abajo;
  plan.partes.push_back(Parte(entidades, indice, dia, 2 * hora, arriba));
  if (MediasHoras) {
    ParteMini p = Parte(entidades, indice, dia, 2 * hora + 1, abajo);
    // A continued lower half keeps its colour and availability but loses its text and gets no
    // dividing line. A free text there always stops the halves from being joined.
    if (p.textoLibre < 0 && Continua(arriba, abajo, plan.partes[0].celda, p.celda)) {
      p.texto.clear();
    } else {
      p.lineaSuperior = ConLineaReal(p.sesion);
    }
    plan.partes.push_back(p);
  }
  return plan;
}

}  // namespace zel
