#pragma once
// The generation engine's own state: the parameters of a run (one record,
// ParametrosMotor.h, start values written once) and the run state (driver,
// search, the fit check's work arrays, the per-teacher caches), each gathered
// in one record so that one call puts every value back to its program-start
// value (tests, benchmarks, a clean restart).
//
// The engine reaches its run state through the instance `Motor`. The
// parameters are not part of it: a run reads them from the source it was
// handed (FuenteParametros.h) at its reading points (LeerParametrosGenerar)
// and hands the record down to the search and its checks as an argument.

#include <cstdint>
#include <string>
#include <vector>

#include "generation/CuentaPuntuada.h"
#include "generation/ModosGenerar.h"
#include "generation/ParametrosMotor.h"
#include "model/Modelo.h"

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

// Per-room state of the fit check, one per room slot.
struct EstadoAula {
  int32_t ProfAnillo;    // teacher holding the room in the ring under test
  int32_t Holgura;       // spare places for the member being given a room
  int32_t OcupadasAula;  // occupied cells of the room's first layer
};

struct EstadoMotor {
  // ------------------------------------------------ driver and search state
  int EstadoGenerar = GENERAR_EN_MARCHA;  // 0 run, 1 stop, 2 skip ring, 3 abort
  int CursorGenerar = 0;                  // session index the driver works on
  int SesionEnCurso = 0;                  // index where the current step of a walk began
  int UltimaIntentada = -1;               // last ring handed to the placement
  int SesionPonerEditada = -1;
  int SesionMoverEditada = -1;
  int Colocando = 1;                                     // 1 placing modes, 0 moving modes
  int Regenerando = 0;                                   // chooses the progress banner
  int PasadaRepaso = 0;                                  // review pass 0, 1 or 2
  ModoGeneracion ModoGenerar = ModoGeneracion::Ninguno;  // mode of the last run
  // Unplaced sessions when a "PonerNoColocadas" run began (-1 in other
  // runs): its end tells the planner how many it placed.
  int SinColocarAlEmpezar = -1;
  NodoBusqueda* ArbolBusqueda = nullptr;  // root node array of the current try
  // The rings the nodes of the current try's tree hold, counted by ring
  // number (NumerosAnillo), and how many nodes hold a session without one:
  // while every node is numbered, whether a ring is in the tree is one
  // look-up (ColocarArbol.h).
  std::vector<int32_t> AnillosEnArbol;
  int NodosSinNumero = 0;
  int MemoriaNodos = 0;  // memory counter shown by the dialog
  char TextoFallo[TAM_TEXTO_FALLO] = {};
  double InicioPausa = 0.0;       // total-clock time (days) when the pause began; 0 none
  int ParadaUsuario = 0;          // 1 = no automatic resume
  int IncidenciasGeneracion = 0;  // incident rows written by the current run

  // ------------------------------------------ work arrays of the fit check
  // Sized by the capacities (CapAulas rooms, CapProfes teachers) whatever the
  // counts of the school in memory, so a document read after a run can never
  // index past them: TrabajoFitCheck sizes them before every use, and their
  // bounds are their own sizes. Scratch state of the current fit check only.
  std::vector<EstadoAula> EstadoAulas;
  std::vector<int32_t> AlumnosProfAnillo;  // students per teacher in the ring
  // Every fit check starts from ProfAnillo SIN_VALOR for every room and no
  // students for any teacher. The arrays hold one entry per room or teacher
  // slot, while a ring touches a handful: the entries set since the last
  // reset are listed here, so a reset puts back only those. A false
  // ...Limpio (fresh or resized arrays) makes the next reset go over all.
  std::vector<int32_t> AulasConProfAnillo;
  std::vector<int32_t> ProfesConAlumnos;
  bool ProfAnilloLimpio = false;
  bool AlumnosLimpios = false;

  // -------------------------------------------------- per-teacher caches
  // Filled on first use within one generation; -1 = not computed yet.
  // IniciarCachesProfesores sizes them to CapProfes and clears them.
  std::vector<int32_t> HorasClaseProfCache;
  std::vector<int32_t> DiasSinMinimoProf;

  // ------------------------------------------- the advanced mode's scoring
  // The parts of the last scoring with what they were counted from
  // (CuentaPuntuada.h), and the parameters it was counted with: counts kept
  // under other weights or criteria are counted again.
  CuentaPuntuada Puntuada;
  ParametrosMotor ParametrosPuntuados;
};

extern EstadoMotor Motor;

// The engine's one reset: the run state and the planner's parameters
// (ParametrosDialogoGenerar) back to their start values (the work arrays and
// caches emptied).
void ReiniciarEstadoGenerar();
// Every per-teacher cache entry (CapProfes of them) set to -1, and the
// advanced mode's kept score counts forgotten (OlvidarPartesPuntuadas): done
// at the start of every generation, so a run sees one consistent set of
// figures.
void IniciarCachesProfesores();
// The advanced mode's kept score counts are forgotten: the next scoring
// counts every teacher and session again. Done where the data they were
// counted from may have changed other than by the engine's placing and
// taking away of rings (a new run, a re-deal of a flexible connection).
void OlvidarPartesPuntuadas();
// Sizes the fit check's work arrays to the capacities (kept as they are when
// they already have that size). Inline: every fit check and every conflict
// search asks it, and the arrays almost always have their size already.
void AjustarTrabajoFitCheck();
inline void TrabajoFitCheck() {
  const std::size_t aulas = CapAulas > 0 ? static_cast<std::size_t>(CapAulas) : 0;
  const std::size_t profes = CapProfes > 0 ? static_cast<std::size_t>(CapProfes) : 0;
  if (Motor.EstadoAulas.size() != aulas || Motor.AlumnosProfAnillo.size() != profes)
    AjustarTrabajoFitCheck();
}
// The fit check's writes to its per-room and per-teacher work arrays, and
// their resets (ProfAnillo of every room SIN_VALOR, AlumnosProfAnillo of
// every teacher 0). Every write goes through these, so that a reset touches
// only what was written. Indices must lie inside the arrays.
void FijarProfAnillo(int aula, int32_t profesor);
void SumarAlumnosProfAnillo(int profesor, int alumnos);
void ReiniciarProfAnillo();
void ReiniciarAlumnosProfAnillo();

}  // namespace zel
