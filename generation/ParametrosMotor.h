#pragma once
// The engine's parameters: the criterion levels and floors, the depth, the
// time limits, the advanced mode and the five weights of the scorer. Their
// start values are written here once; the generation dialog's record of
// option numbers (ParametrosGenerar) and the settings' default weights take
// theirs from this record.
//
// The dialog's reading turns its controls into one of these records before
// every ring; the search and its checks take it as an argument and never
// write it. The run's own state lives apart in EstadoMotor (EstadoGenerar.h).

#include <cstdint>

namespace zel {

struct ParametrosMotor {
  int8_t Potencia = 2;                           // depths tried, 1..6
  int8_t Ponderacion = 0, PonderacionMin = 0;    // weighting 0..1
  int8_t Alternancia = 0, AlternanciaMin = 0;    // alternate days 0, 2, 3
  int8_t Contiguidad = 0, ContiguidadMin = 0;    // gaps 0..2
  int8_t Preferencias = 0, PreferenciasMin = 0;  // preferences 0..1
  uint8_t Prohibiciones = 1;                     // prohibitions enforced
  char AsigPonderacionAlta = '?';    // heavy subjects: '?', 'P' start, 'F' end, 'A' alternate
  uint8_t MostrarCambiosGen = 0;     // proposals dialog after an advanced placement
  uint8_t CambioEdificioCortes = 1;  // a teacher changes building only at cuts
  uint8_t MinSesionesProf = 0;       // teacher day-load criterion start level
  int TiempoMaxSesion = 0;           // minutes per ring, 0 = no limit
  int TiempoParada = 10;             // seconds of pause after a failure
  int GenAvanzada = 0;               // advanced (scoring) mode
  int PesoHuecos = 50, PesoProhib = 20, PesoPrefer = 10, PesoPonder = 5, PesoAlter = 50;

  friend bool operator==(const ParametrosMotor&, const ParametrosMotor&) = default;
};

// The start values, for records that derive their defaults from them.
inline constexpr ParametrosMotor PARAMETROS_INICIALES{};

// One try of the search for one ring: the depth of the try and what a rung
// of the relaxation ladder sets (the four criterion levels and the rung of
// the day-load criterion). The advanced mode tries with every level at 0.
struct IntentoBusqueda {
  int8_t profundidad = 0;   // depth of the try: the level of its root array
  int8_t ponderacion = 0;   // weighting level of the rung
  int8_t alternancia = 0;   // alternate-days level of the rung
  int8_t contiguidad = 0;   // gaps level of the rung
  int8_t preferencias = 0;  // preferences level of the rung
  int8_t minSesiones = 0;   // rung of the teacher day-load criterion
};

}  // namespace zel
