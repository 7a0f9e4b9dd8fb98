#pragma once
// The records of one document merged into the model (the merge's inner part;
// storage/FundirHorarios.h is its entry point).

#include <cstdint>
#include <string>
#include <vector>

#include "model/Modelo.h"
#include "storage/PlanDocumento.h"

namespace zel::fusion {

// One planned document and where it goes in the merged day.
struct Documento {
  std::string ruta;
  std::vector<uint8_t> datos;
  lectura::Plan plan;
  int numero = 0;    // 1 or 2
  int comienzo = 1;  // hour of the merged day its first hour lands on
  int dias = 0;
  int horas = 0;
};

// What the records of the document being merged became in the model: for
// each record index of the document, its model slot (-1 none). The
// connection numbers are shared by both documents: `numeroUsado`[c] is 1 when
// the model holds connection number c, `nuevoNumero`[c] the number the
// second document's connection c took (-1 while unseen).
struct Correspondencias {
  std::vector<int> nomAsig, grupos, profes, aulas, lineas, asigProf, sesiones;
  int numeroUsado[NUM_CONEXIONES] = {};
  int nuevoNumero[NUM_CONEXIONES] = {};
  // The half-hour cells of the merged day the first document covers.
  int primeraCelda = 0, finCeldasPrimero = 0;
};

// Merges every block of `doc` into the model, whose week is already the
// merged one. `solapan`: the documents' hours intersect, so lines and
// teacher-subject lines identical to one already held are left out. Returns
// false when a block does not fit beside what the model holds.
[[nodiscard]] bool FundirDocumento(const Documento& doc, bool solapan, Correspondencias& corresp);

// The later blocks, after the lines (FundirDocumento calls them in order).
// Connections: each number the merged lines use takes the kind and matrix of
// the document whose lines use it. Sessions and free texts: false when they
// do not fit.
[[nodiscard]] bool FundirConexiones(const Documento& doc, Correspondencias& corresp);
[[nodiscard]] bool FundirSesionesYTextos(const Documento& doc, Correspondencias& corresp);

}  // namespace zel::fusion
