#pragma once
// State and parameters of the generation engine, gathered in one record so
// that one call puts every value back to its program-start value (tests,
// benchmarks, a clean restart).
//
// The engine code uses the historical global names (EstadoGenerar, Potencia,
// ...). Each is a reference bound to a field of the one instance `Motor`, so
// `Potencia = 3` and `Motor.Potencia = 3` are the same write.
//
// Start values are those of the program at start-up; they survive from one
// generation dialog to the next within a run (only the weights are stored, in
// the settings file).

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

struct NodoBusqueda;  // one node of the displacement search tree

// Values of EstadoGenerar.
constexpr int GENERAR_EN_MARCHA = 0;
constexpr int GENERAR_PARADO = 1;
constexpr int GENERAR_SALTAR = 2;
constexpr int GENERAR_ABORTAR = 3;
// CursorGenerar after a search that was abandoned (stop, memory).
constexpr int CURSOR_ABANDONADO = -111;

constexpr std::size_t TAM_TEXTO_FALLO = 400;

struct EstadoMotor {
  // ------------------------------------------------ driver and search state
  int EstadoGenerar = GENERAR_EN_MARCHA;  // 0 run, 1 stop, 2 skip ring, 3 abort
  int CursorGenerar = 0;                  // session index the driver works on
  int SesionEnCurso = 0;                  // index where the current step of a walk began
  int UltimaIntentada = -1;               // last ring handed to the placement
  int SesionPonerEditada = -1;
  int SesionMoverEditada = -1;
  int Colocando = 1;                      // 1 placing modes, 0 moving modes
  int Regenerando = 0;                    // chooses the progress banner
  int PasadaRepaso = 0;                   // review pass 0, 1 or 2
  std::string ModoGenerar;                // mode name of the last run ("PonerTodas", ...)
  int8_t MinSesionesActual = 0;           // current rung of the day-load criterion
  int8_t ProfundidadIntento = 0;          // depth of the current try
  NodoBusqueda* ArbolBusqueda = nullptr;  // root node array of the current try
  int MemoriaNodos = 0;                   // memory counter shown by the dialog
  char TextoFallo[TAM_TEXTO_FALLO] = {};

  // ------------------------------------------------------------ parameters
  int8_t Potencia = 2;                           // depths tried, 1..6
  int8_t Ponderacion = 0, PonderacionMin = 0;    // weighting 0..1
  int8_t Alternancia = 0, AlternanciaMin = 0;    // alternate days 0, 2, 3
  int8_t Contiguidad = 0, ContiguidadMin = 0;    // gaps 0..2
  int8_t Preferencias = 0, PreferenciasMin = 0;  // preferences 0..1
  uint8_t Prohibiciones = 1;                     // prohibitions enforced
  char AsigPonderacionAlta = '?';  // heavy subjects: '?', 'P' start, 'F' end, 'A' alternate
  uint8_t MostrarCambiosGen = 0;
  uint8_t CambioEdificioCortes = 1;  // a teacher changes building only at cuts
  uint8_t MinSesionesProf = 0;       // teacher day-load criterion start level
  int TiempoMaxSesion = 0;           // minutes per ring, 0 = no limit
  int TiempoParada = 10;             // seconds of pause after a failure
  int GenAvanzada = 0;               // advanced (scoring) mode
  int PesoHuecos = 50, PesoProhib = 20, PesoPrefer = 10, PesoPonder = 5, PesoAlter = 50;
  double InicioPausa = 0.0;  // total-clock time (days) when the pause began; 0 none
  int ParadaUsuario = 0;     // 1 = no automatic resume

  // -------------------------------------------------- per-teacher caches
  // Filled on first use within one generation; -1 = not computed yet.
  // IniciarCachesProfesores sizes them to CapProfes and clears them.
  std::vector<int32_t> HorasClaseProfCache;
  std::vector<int32_t> DiasSinMinimoProf;
};

extern EstadoMotor Motor;

// Everything back to the start values (the caches emptied).
void ReiniciarEstadoGenerar();
// Every per-teacher cache entry (CapProfes of them) set to -1: done at the
// start of every generation, so a run sees one consistent set of figures.
void IniciarCachesProfesores();

// The historical names, bound to the fields above.
inline int& EstadoGenerar = Motor.EstadoGenerar;
inline int& CursorGenerar = Motor.CursorGenerar;
inline int& SesionEnCurso = Motor.SesionEnCurso;
inline int& UltimaIntentada = Motor.UltimaIntentada;
inline int& SesionPonerEditada = Motor.SesionPonerEditada;
inline int& SesionMoverEditada = Motor.SesionMoverEditada;
inline int& Colocando = Motor.Colocando;
inline int& Regenerando = Motor.Regenerando;
inline int& PasadaRepaso = Motor.PasadaRepaso;
inline std::string& ModoGenerar = Motor.ModoGenerar;
inline int8_t& MinSesionesActual = Motor.MinSesionesActual;
inline int8_t& ProfundidadIntento = Motor.ProfundidadIntento;
inline NodoBusqueda*& ArbolBusqueda = Motor.ArbolBusqueda;
inline int& MemoriaNodos = Motor.MemoriaNodos;
inline char (&TextoFallo)[TAM_TEXTO_FALLO] = Motor.TextoFallo;
inline int8_t& Potencia = Motor.Potencia;
inline int8_t& Ponderacion = Motor.Ponderacion;
inline int8_t& PonderacionMin = Motor.PonderacionMin;
inline int8_t& Alternancia = Motor.Alternancia;
inline int8_t& AlternanciaMin = Motor.AlternanciaMin;
inline int8_t& Contiguidad = Motor.Contiguidad;
inline int8_t& ContiguidadMin = Motor.ContiguidadMin;
inline int8_t& Preferencias = Motor.Preferencias;
inline int8_t& PreferenciasMin = Motor.PreferenciasMin;
inline uint8_t& Prohibiciones = Motor.Prohibiciones;
inline char& AsigPonderacionAlta = Motor.AsigPonderacionAlta;
inline uint8_t& MostrarCambiosGen = Motor.MostrarCambiosGen;
inline uint8_t& CambioEdificioCortes = Motor.CambioEdificioCortes;
inline uint8_t& MinSesionesProf = Motor.MinSesionesProf;
inline int& TiempoMaxSesion = Motor.TiempoMaxSesion;
inline int& TiempoParada = Motor.TiempoParada;
inline int& GenAvanzada = Motor.GenAvanzada;
inline int& PesoHuecos = Motor.PesoHuecos;
inline int& PesoProhib = Motor.PesoProhib;
inline int& PesoPrefer = Motor.PesoPrefer;
inline int& PesoPonder = Motor.PesoPonder;
inline int& PesoAlter = Motor.PesoAlter;
inline double& InicioPausa = Motor.InicioPausa;
inline int& ParadaUsuario = Motor.ParadaUsuario;
inline std::vector<int32_t>& HorasClaseProfCache = Motor.HorasClaseProfCache;
inline std::vector<int32_t>& DiasSinMinimoProf = Motor.DiasSinMinimoProf;

}  // namespace zel
