#pragma once
// The generation modes. Inside the engine a mode is this enumeration; its
// names ("PonerTodas", ...) are used only where a mode is chosen by name: the
// menus' entry EjecutarGenerar and the benchmark's command line.

#include <cstdint>
#include <string>

namespace zel {

enum class ModoGeneracion : uint8_t {
  Ninguno,           // no run yet, or a name that is not a mode
  PonerTodas,        // clears, rebuilds and places every ring, then review passes
  PonerNoColocadas,  // places every unplaced, unfixed ring
  PonerEditada,      // places the session captured in SesionPonerEditada
  PonerDesplazadas,  // places the rings listed in Desplazadas
  MoverNoCondic,     // moves every placed ring that breaks the criteria
  MoverMarcadas,     // moves every marked ring
  MoverEditada,      // moves the session captured in SesionMoverEditada
};

// The mode of an exact (case-sensitive) name; Ninguno for any other text.
ModoGeneracion ModoDeNombre(const std::string& nombre);
// The name of a mode; "" for Ninguno.
const char* NombreModo(ModoGeneracion modo);
// Moving modes (the ring already placed looks for another cell).
bool ModoMueve(ModoGeneracion modo);

}  // namespace zel
