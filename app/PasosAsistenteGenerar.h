#pragma once
// What the generation wizard offers at each step, as a function of the model
// and of how it was opened, without its window: which modes make sense now
// (counts of placed, unplaced and marked sessions, the session of the
// clicked cell and of the session panel), the counts and descriptions added
// to the captions, which mode and level stay checked, and the mode name a
// choice runs.
//
//   OfertaModos oferta = OfrecerModos();
//   if (oferta.soloPonerTodas) ...;                  // straight to the level step
//   modo = ModoHabilitado(modo, oferta);            // never a disabled mode

#include <array>
#include <string>

namespace zel {

// The mode buttons, in the order of the window.
enum class ModoAsistente {
  PonerTodas,
  PonerNoColocadas,
  PonerEditada,
  PonerActual,
  MoverNoCondic,
  MoverMarcadas,
  MoverEditada,
  MoverActual
};
inline constexpr int kModosAsistente = 8;

// The levels, in the order of the window.
enum class NivelBoton { Prueba, Media1, Media2, Alta };

struct OfertaModo {
  bool habilitado = true;
  // What follows the caption: " (12)" or " (MAT  1A ...)"; empty for none.
  std::string anadido;
};

struct OfertaModos {
  // Nothing is placed: only placing everything makes sense, and the wizard
  // goes straight to the level step.
  bool soloPonerTodas = false;
  std::array<OfertaModo, kModosAsistente> modos{};
  const OfertaModo& de(ModoAsistente m) const { return modos[static_cast<std::size_t>(m)]; }
};

// Step 1 from the model: the real sessions 0..UltimaSesion (fillers of
// connections are no sessions), SesionCelda and SesionPanel.
OfertaModos OfrecerModos();

// The mode that stays checked: disabling a mode does not change which one
// is. In particular, with every session placed "Poner las sesiones no
// colocadas." stays checked (and places nothing): falling back on "Poner
// todas las sesiones." would regenerate the whole timetable and lose every
// hand edit at two clicks of "Siguiente".
ModoAsistente ModoHabilitado(ModoAsistente marcado, const OfertaModos& oferta);
// Whether the checked mode runs at the last step: an enabled one does; a
// disabled counted mode ("no colocadas", "marcadas") runs and finds nothing
// to do; a disabled mode on one session (the edited or the panel's) has no
// session fit for it and runs nothing.
bool ModoEjecutable(ModoAsistente modo, const OfertaModos& oferta);

// Step 2: the quick test applies only to a generation from scratch.
bool PruebaHabilitada(ModoAsistente modo);
// The level that stays checked: the quick test gives way to the medium
// level when it is not available.
NivelBoton NivelHabilitado(NivelBoton marcado, ModoAsistente modo);

// The generation mode a choice runs ("PonerTodas", "PonerEditada", ...).
const char* NombreModo(ModoAsistente modo);
// "Poner sesión actual" and "Mover sesión actual" work on the panel's
// session: it is copied into SesionCelda before the run.
bool UsaSesionPanel(ModoAsistente modo);

}  // namespace zel
