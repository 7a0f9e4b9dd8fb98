#pragma once
// The rings that the same-subject rule of the conflict search displaces: a
// ring on the member's day in its group's row that teaches the member's
// subject to the member's own group. Walking every occupant's ring to find
// out costs, on a school whose connections join a whole level, a walk of
// tens of members per occupied hour of the day, for every member of every
// ring tried at every cell. Which rings hold such a member depends only on
// the rings' links and the members' subject, group and type, which stay as
// they are while one ring numbering is in force; so the members are gathered
// by subject and group once per numbering, with their ring numbers, and the
// search compares numbers.

#include <cstdint>

#include "model/Modelo.h"

namespace zel {

// A real member with a given subject and own group.
struct MiembroAsignatura {
  int32_t anillo;  // its ring number
  bool grupal;     // of type 'G'
};

// The members that clash with one session by the same-subject rule.
struct ChoquesAsignatura {
  // False with no ring numbering in force (or a ring that does not close):
  // the rings are to be walked.
  bool conocidos = false;
  const MiembroAsignatura* primero = nullptr;
  const MiembroAsignatura* fin = nullptr;
  bool grupal = false;  // the session has type 'G': members of type 'G' do not clash

  // Whether ring number `anillo` holds a clashing member.
  bool Choca(int32_t anillo) const {
    for (const MiembroAsignatura* m = primero; m != fin; ++m)
      if (m->anillo == anillo && !(grupal && m->grupal)) return true;
    return false;
  }
  // Whether no ring at all can clash.
  bool Ninguno() const {
    for (const MiembroAsignatura* m = primero; m != fin; ++m)
      if (!(grupal && m->grupal)) return false;
    return true;
  }
};

// The clashing members for session s: those of s's subject and own group
// (none when s has type 'B', which the rule lets through).
ChoquesAsignatura ChoquesDeAsignatura(const Sesion& s);

}  // namespace zel
