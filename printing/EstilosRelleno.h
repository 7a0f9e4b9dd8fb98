#pragma once
// The fill styles of subjects and connections on paper, 0 .. 7, with their
// message keys, Spanish texts and brushes.

#include <Qt>

namespace zel {

constexpr int NUM_ESTILOS_RELLENO = 8;

struct EstiloRelleno {
  const char* Clave;
  const char* Texto;  // Windows-1252
  Qt::BrushStyle Pincel;
};

extern const EstiloRelleno kEstilosRelleno[NUM_ESTILOS_RELLENO];

// The brush of a stored style; solid for a value outside 0 .. 7.
Qt::BrushStyle PincelDeEstilo(int estilo);

}  // namespace zel
