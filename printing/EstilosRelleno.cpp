/*
 * Holds the table of eight fill styles and turns a stored style number into its Qt brush.
 */
#include "printing/EstilosRelleno.h"

namespace zel {

// A stored number is a row's position here, so moving rows changes the meaning of saved layouts.
const EstiloRelleno kEstilosRelleno[NUM_ESTILOS_RELLENO] = {
    {"SSolido", "S\xF3lido", Qt::SolidPattern},
    {"SLimpio", "Limpio", Qt::NoBrush},
    {"SHorizontal", "Horizontal", Qt::HorPattern},
    {"SVertical", "Vertical", Qt::VerPattern},
    {"SDiagonal", "Diagonal", Qt::FDiagPattern},
    {"SDiagonalInv", "Diagonal inversa", Qt::BDiagPattern},
    {"SCruz", "Cruz", Qt::CrossPattern},
    {"SCruzDiagonal", "Cruz diagonal", Qt::DiagCrossPattern},
};

Qt::BrushStyle PincelDeEstilo(int estilo) {
  return estilo >= 0 && estilo < NUM_ESTILOS_RELLENO ? kEstilosRelleno[estilo].Pincel
                                                     : Qt::SolidPattern;
}

}  // namespace zel
