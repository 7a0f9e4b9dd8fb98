#pragma once
// The general timetable parameters as the parameters dialog edits them: the
// shape of the week, the cuts of the day, the daily limits given to new
// teachers and seven options of the model. The dialog reads them with
// LeerParametrosGenerales and hands what the planner typed to
// AplicarParametrosGenerales, which checks and stores it.

namespace zel {

constexpr int NUM_CORTES = 6;

struct ValoresParaGen {
  int dias = 5;
  int horas = 6;
  int cortes[NUM_CORTES] = {0, 0, 0, 0, 0, 0};
  int maxHoras = 5;
  int minHoras = 2;
  bool mediasHoras = false;
  bool prGrAs = false;
  bool profIndet = false;
  bool aulaIndet = false;
  bool conexFlex = false;
  bool macrosPref = false;
  bool noNuevosNombres = false;
};

// Results of AplicarParametrosGenerales, as the dialog's modal results.
constexpr int PARAMETROS_OK = 1;
constexpr int PARAMETROS_CANCELAR = 2;
constexpr int PARAMETROS_REPETIR = 3;  // refused: the dialog is shown again

// The values in force (check boxes ticked when their global is non-zero).
ValoresParaGen LeerParametrosGenerales();

// Checks and stores `valores`. The options "undetermined teacher",
// "undetermined room" and "flexible connections" are ticked in `valores`
// whenever some assignment line uses the feature. Nothing is stored unless
// every check passes; a refusal shows its message, puts the refused box
// back in `valores` and returns PARAMETROS_REPETIR:
// - "SCortesAcumulados": a cut follows an empty one;
// - "SCortesOrden": the cuts are not strictly increasing or not below the
//   new number of hours;
// - "SAsigMediasHoras" / "SSesEnMedio" / "STextEnMedio": half hours are
//   switched off while the data still need them (the box is ticked again).
// Then every value but the shape is stored and the day segments computed
// again. A new shape that would take sessions out asks "SQuitarSesiones"
// (OK / Cancel); Cancel keeps the old shape (the rest stays stored) and
// returns PARAMETROS_CANCELAR. A new shape re-lays the model (Redimensiona)
// and makes every cell layout show hours 1 to the new number of hours. Any
// stored change sets ArchivoModificado. Otherwise returns PARAMETROS_OK.
[[nodiscard]] int AplicarParametrosGenerales(ValoresParaGen& valores);

// Makes each of the six cell layouts show hours 1 to NumHoras.
void MostrarTodasLasHoras();

}  // namespace zel
