/*
 * Works out which modes of the generation assistant can be chosen, and turns a mode into the
 * command that runs it. OfrecerModos counts the placed, unplaced and marked sessions, looks at the
 * sessions in SesionPanel and SesionCelda, and returns an offer with an enabled flag and an added
 * text for the modes. The other functions answer questions about one mode and change no state.
 */
#include "app/PasosAsistenteGenerar.h"

#include "generation/ProfIndet.h"
#include "model/Modelo.h"

namespace zel {
namespace {

// The null test and the range test must come before the table is indexed. `UltimaSesion` is itself
// a valid index, hence the <=.
bool Real(int s) {
  return SesionesHorario != nullptr && s >= 0 && s <= UltimaSesion &&
         SesionesHorario[s].Linea >= 0 && SesionesHorario[s].Linea < CapLineas;
}

bool Colocada(int s) { return Real(s) && SesionesHorario[s].Celda >= 0; }
bool SinColocar(int s) { return Real(s) && SesionesHorario[s].Celda < 0; }

std::string Entre(const std::string& texto) { return " (" + texto + ")"; }

// The result is a string of its own, so it outlives the local buffer.
std::string Descripcion(int s) {
  char buffer[TAM_DESCRIPCION] = {};
  return DescribirSesion(s, buffer);
}

// A mode on one session: enabled, with its description, only when the
// session is in the state the mode needs.
void SobreSesion(OfertaModo& modo, int s, bool (*estado)(int)) {
  modo.habilitado = estado(s);
  if (modo.habilitado) modo.anadido = Entre(Descripcion(s));
}

}  // namespace

// With 3 unplaced sessions PonerNoColocadas gets the text " (3)"; with none it is disabled.
// Without a session table all the counts stay 0.
OfertaModos OfrecerModos() {
  OfertaModos oferta;
  int colocadas = 0, sinColocar = 0, marcadas = 0;
  for (int s = 0; SesionesHorario != nullptr && s <= UltimaSesion; ++s) {
    if (Colocada(s)) ++colocadas;
    if (SinColocar(s)) ++sinColocar;
    if ((SesionesHorario[s].Marcas & MARCA_MARCADA) != 0) ++marcadas;
  }
  oferta.soloPonerTodas = colocadas == 0;
  auto modo = [&oferta](ModoAsistente m) -> OfertaModo& {
    return oferta.modos[static_cast<std::size_t>(m)];
  };
  if (sinColocar > 0) {
    modo(ModoAsistente::PonerNoColocadas).anadido = Entre(std::to_string(sinColocar));
  } else {
    modo(ModoAsistente::PonerNoColocadas).habilitado = false;
  }
  // The "Actual" modes look at SesionPanel and the "Editada" ones at SesionCelda. A session is
  // either placed or unplaced, so it enables its Poner mode or its Mover mode, not both.
  SobreSesion(modo(ModoAsistente::PonerActual), SesionPanel, SinColocar);
  SobreSesion(modo(ModoAsistente::PonerEditada), SesionCelda, SinColocar);
  if (sinColocar == 0) {
    modo(ModoAsistente::PonerEditada).habilitado = false;
    modo(ModoAsistente::PonerActual).habilitado = false;
  }
  if (marcadas > 0) {
    modo(ModoAsistente::MoverMarcadas).anadido = Entre(std::to_string(marcadas));
  } else {
    modo(ModoAsistente::MoverMarcadas).habilitado = false;
  }
  SobreSesion(modo(ModoAsistente::MoverEditada), SesionCelda, Colocada);
  SobreSesion(modo(ModoAsistente::MoverActual), SesionPanel, Colocada);
  return oferta;
}

// The checked mode stands even if the offer disables it; ModoEjecutable judges separately whether
// it can run.
ModoAsistente ModoHabilitado(ModoAsistente marcado, const OfertaModos&) { return marcado; }

bool ModoEjecutable(ModoAsistente modo, const OfertaModos& oferta) {
  if (oferta.de(modo).habilitado) return true;
  // Disabled, the counted modes find nothing to place or move; the modes
  // on one session have no session fit for them.
  return modo == ModoAsistente::PonerNoColocadas || modo == ModoAsistente::MoverMarcadas;
}

bool PruebaHabilitada(ModoAsistente modo) { return modo == ModoAsistente::PonerTodas; }

// Prueba with MoverActual becomes Media1; with PonerTodas it stays.
NivelBoton NivelHabilitado(NivelBoton marcado, ModoAsistente modo) {
  if (marcado == NivelBoton::Prueba && !PruebaHabilitada(modo)) return NivelBoton::Media1;
  return marcado;
}

// The edited and current variants share a name; UsaSesionPanel tells them apart.
const char* NombreModo(ModoAsistente modo) {
  switch (modo) {
    case ModoAsistente::PonerTodas:
      return "PonerTodas";
    case ModoAsistente::PonerNoColocadas:
      return "PonerNoColocadas";
    case ModoAsistente::PonerEditada:
    case ModoAsistente::PonerActual:
      return "PonerEditada";
    case ModoAsistente::MoverNoCondic:
      return "MoverNoCondic";
    case ModoAsistente::MoverMarcadas:
      return "MoverMarcadas";
    case ModoAsistente::MoverEditada:
    case ModoAsistente::MoverActual:
      return "MoverEditada";
  }
  return "PonerTodas";
}

bool UsaSesionPanel(ModoAsistente modo) {
  return modo == ModoAsistente::PonerActual || modo == ModoAsistente::MoverActual;
}

}  // namespace zel
