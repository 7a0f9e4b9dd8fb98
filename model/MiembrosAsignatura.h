#pragma once
// The rings that hold a real member of a given subject and own group, by
// ring number. Two rules ask for them over a day of an occupancy row: the
// conflict search's same-subject rule (a ring there that teaches the
// member's subject to its group has to move) and the alternate-days test (a
// day is taken by such a ring). Walking every occupant's ring to find out
// costs, on a school whose connections join a whole level, a walk of tens of
// members per occupied hour, for every member of every ring tried at every
// cell and for every session the advanced score counts again. Which rings
// hold such a member depends only on the ring links and the members'
// subject, group and type, which stay as they are while one ring numbering is
// in force; so the members are gathered by subject and group once per
// numbering, with their ring numbers, and the rules compare numbers.

#include <cstddef>
#include <cstdint>

#include "model/Anillos.h"
#include "model/Modelo.h"

namespace zel {

// A real member with a given subject and own group.
struct MiembroAsignatura {
  int32_t anillo;  // its ring number
  bool grupal;     // of type 'G'
};

// The members of one subject and own group.
struct MiembrosAsignatura {
  // False with no ring numbering in force (or a ring that does not close):
  // the rings are to be walked.
  bool conocidos = false;
  const MiembroAsignatura* primero = nullptr;
  const MiembroAsignatura* fin = nullptr;

  // Whether ring number `anillo` holds one of them; with `sinGrupales`,
  // members of type 'G' are left out.
  bool EnAnillo(int32_t anillo, bool sinGrupales = false) const {
    for (const MiembroAsignatura* m = primero; m != fin; ++m)
      if (m->anillo == anillo && !(sinGrupales && m->grupal)) return true;
    return false;
  }
  // Whether there is none at all (`sinGrupales` as above).
  bool Ninguno(bool sinGrupales = false) const {
    for (const MiembroAsignatura* m = primero; m != fin; ++m)
      if (!(sinGrupales && m->grupal)) return false;
    return true;
  }
};

// The real members of subject `asig` and own group `grupo` (the raw fields
// Asig and Grupo of the session records).
MiembrosAsignatura MiembrosDeAsignatura(int32_t asig, int32_t grupo);

// Where the index in force lies, read inline by the look-up for a session
// record (the conflict search asks it for every member of every candidate
// cell). `serie` 0: none in force, or not every member numbered.
struct VistaMiembrosAsignatura {
  uint32_t serie = 0;  // the ring numbering it was made for
  const MiembroAsignatura* miembros = nullptr;
  const int32_t* tramos = nullptr;  // [first, end) of each session's own stretch
  int64_t sesiones = 0;             // sessions with a stretch
};
extern VistaMiembrosAsignatura VistaMiembros;
MiembrosAsignatura MiembrosDeAsignaturaIndexando(const Sesion& s);

// The same for s's own subject and group; found without a look-up for a
// session record of the array.
inline MiembrosAsignatura MiembrosDeAsignatura(const Sesion& s) {
  const VistaMiembrosAsignatura& v = VistaMiembros;
  if (v.serie != 0 && v.serie == NumerosAnillo.serie && SesionesHorario) {
    const std::ptrdiff_t i = &s - SesionesHorario;
    if (i >= 0 && i < v.sesiones) {
      MiembrosAsignatura m;
      m.conocidos = true;
      m.primero = v.miembros + v.tramos[2 * i];
      m.fin = v.miembros + v.tramos[2 * i + 1];
      return m;
    }
  }
  return MiembrosDeAsignaturaIndexando(s);
}

}  // namespace zel
