#pragma once
// The changes dialog of a hand change, headless: the explanation written for
// the planner (at most 100 lines of 99 characters) and whether the change is
// impossible, and the seam through which the dialog shows it and answers.
//
// The windowed dialog implements VentanaCambios and installs itself; the
// stand-in declines every change (2) and keeps what it was shown, so that a
// test or a headless run sees the explanation.

#include <string_view>

#include "platform/core/Seam.h"

namespace zel {

constexpr int MAX_LINEAS_CAMBIOS = 100;
constexpr int ANCHO_LINEA_CAMBIOS = 100;  // 99 characters and the terminator

// Answers of the dialog (its modal results).
constexpr int CAMBIOS_PONER = 1;
constexpr int CAMBIOS_NO_PONER = 2;
constexpr int CAMBIOS_ALTO = 3;
constexpr int CAMBIOS_PONER_DESPLAZADAS = 6;

// What one hand change wrote into the dialog (texts Windows-1252).
struct ExplicacionCambios {
  int ColocacionImposible = 0;
  int NumLineasExplicacion = 0;
  char LineasExplicacion[MAX_LINEAS_CAMBIOS][ANCHO_LINEA_CAMBIOS] = {};
};

// Appends a line cut to 99 characters; lines past the hundredth are dropped.
void AnadeLineaCambios(ExplicacionCambios& dialogo, std::string_view texto);

// The combination record the dialog shows (200, the move list, for a hand
// change); kept after the dialog closes.
extern int CombinacionActual;

class VentanaCambios {
 public:
  virtual ~VentanaCambios() = default;
  // Shows the dialog modally in `modo` (1 a hand change over the explanation
  // and record 200) and returns its modal result: CAMBIOS_PONER,
  // CAMBIOS_NO_PONER (also for closing), CAMBIOS_ALTO or
  // CAMBIOS_PONER_DESPLAZADAS. While the change is impossible the dialog
  // offers no placing button.
  virtual int Mostrar(int modo, const ExplicacionCambios& explicacion) = 0;
};

// Declines with CAMBIOS_NO_PONER and records each showing.
class VentanaCambiosSinPantalla : public VentanaCambios {
 public:
  int Mostrar(int modo, const ExplicacionCambios& explicacion) override;
  int veces = 0;
  int ultimoModo = 0;
  ExplicacionCambios ultima;
};

// The dialog in force: the installed one, else the process-wide stand-in.
VentanaCambios& ventanaCambios();
// The seam's holder, installed as every seam is (model/Seams.h).
Seam<VentanaCambios>& CosturaVentanaCambios();

// Shows a change: the working text and the hourglass meanwhile; in mode 1
// the displaced rings of record 200 are listed first (ListaDesplazadas).
// Returns, for "&Poner", CombinacionActual in mode 1 (200) and
// -CombinacionActual in mode 2; otherwise the dialog's answer, any answer
// that the mode does not offer counting as declined (2).
int MostrarCambios(int modo, ExplicacionCambios& explicacion);

}  // namespace zel
