#pragma once
// Swapping hours and teachers. The hour exchange moves the rings that start
// in one hour (or on one day, or in one hour of every day) to the other and
// back, limited to sessions whose teachers, groups and rooms match three
// patterns; the teacher exchange gives two assignment lines each other's
// teacher. Both are explained into the change preview and undone as a whole
// when impossible or refused.

#include <string>
#include <vector>

namespace zel {

// The dialog's values: days and hours from 0, -1 for the whole band (the
// dialog's 0); patterns of abbreviations as CoincideComodin reads them.
struct DatosIntercambioHoras {
  int dia1 = -1, hora1 = -1, dia2 = -1, hora2 = -1;
  std::string prof = "*", grupo = "*", aula = "*";
};

// One ring to swap: its representative and the start of the ring.
struct AnilloIntercambio {
  int sesion = -1;
  int inicio = -1;
};
struct SeleccionIntercambio {
  std::vector<AnilloIntercambio> lado1, lado2;
};

// Whether the values name an exchange: two single hours, the same two hours
// on every day (both days -1) or two whole days (both hours -1), sides
// different and inside the week.
bool IntercambioValido(const DatosIntercambioHoras& datos);
// The placed rings whose start lies on either side and of which some real
// member has every teacher, group and room (reassigned, own, chosen)
// matching the patterns. Each ring is taken once, with its start.
SeleccionIntercambio SeleccionarHoras(const DatosIntercambioHoras& datos);
// Where a ring of side `lado` (1 or 2) that starts at `inicio` goes: the
// first half of the other hour (on the other day, or on its own day when the
// exchange is of every day), or the same half hour of the other day.
int DestinoIntercambio(const DatosIntercambioHoras& datos, int lado, int inicio);

// The hour exchange. Returns the preview's answer (CAMBIOS_PONER when none
// was needed), CAMBIOS_NO_PONER when it was impossible or refused (the
// timetable is as before), 0 when there was nothing to exchange.
int IntercambiarHoras(const DatosIntercambioHoras& datos);

// The two lines of the teacher exchange, by abbreviations.
struct DatosIntercambioProfes {
  std::string asig1, grupo1, prof1;
  std::string asig2, grupo2, prof2;
};
// "Datos incompletos" or "El profesor es el mismo." when the texts do not
// name an exchange (the planner was told); true otherwise.
bool ComprobarIntercambioProfes(const DatosIntercambioProfes& datos);
// The teacher exchange: every session of the first line takes the second
// line's teacher and the other way round, only those sessions; placed ones
// are tested where they are. Refused or impossible, every teacher and ring
// is back. Standing, the lines' records change too and reach the data view.
// Returns as IntercambiarHoras; 0 when a line was not found (told).
int IntercambiarProfesores(const DatosIntercambioProfes& datos);

}  // namespace zel
