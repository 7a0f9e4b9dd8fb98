#pragma once
// A small secondary school for the generation tests, built with
// ConstructorEscuela: 5 days x 6 hours, four groups of two levels, eight
// teachers, five ordinary rooms, a lab taking two classes at once and a gym.
// Every group has 24 class hours: a room for every session exists and the
// teachers are free enough, so a full generation places everything.

#include "tests/support/ConstructorEscuela.h"

namespace zel::prueba {

struct EscuelaGenerar {
  explicit EscuelaGenerar(ConstructorEscuela& e);
  int sesionesEsperadas = 0;  // real sessions the stack will hold
};

}  // namespace zel::prueba
