#pragma once
// A hand change of several rings at once (a permutation, an exchange of
// hours or teachers): every ring it takes out of the timetable is recorded
// with the start it had and the rooms its undetermined-room members had
// chosen, so that a refused or impossible change puts the timetable back
// exactly as it was. A ring is recorded once, at its first removal.

#include <cstdint>
#include <vector>

#include "generation/VerCambios.h"

namespace zel {

class AnillosQuitados {
 public:
  // Records a's ring (when not recorded yet) and takes it out. Returns the
  // start it had, -1 when it was not placed.
  int Quitar(int a);
  bool Contiene(int a) const;
  // The start the ring of a had when it was first taken out; -1 unknown.
  int InicioDe(int a) const;
  // Takes every recorded ring out again (wherever the change put it) and
  // puts each one that was placed back at its start with its rooms.
  void Restaurar();

 private:
  struct Quitado {
    int sesion;
    int inicio;
    std::vector<int32_t> aulas;  // AulaElegida of each member, ring order
  };
  std::vector<Quitado> quitados_;
};

// Shows the change preview when something was reported or the change is
// impossible (adding "SImposibleCambios" then) and returns the answer:
// CAMBIOS_NO_PONER for an impossible change, else the preview's answer, or
// CAMBIOS_PONER when nothing needed showing.
int RespuestaCambios(ExplicacionCambios& dialogo, int imposible, int problemas);

}  // namespace zel
