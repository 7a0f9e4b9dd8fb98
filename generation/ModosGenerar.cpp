/*
 * Translates generation modes to and from their names through one table searched in both
 * directions, and tells which modes move rings already placed.
 */
#include "generation/ModosGenerar.h"

#include <iterator>

namespace zel {

namespace {

struct NombreDeModo {
  ModoGeneracion modo;
  const char* nombre;
};

// Ninguno has no row, so both searches fall through to their default for it. A new mode needs a
// row here to be reachable by name, and an entry in ModoMueve if it moves rings.
constexpr NombreDeModo NOMBRES[] = {
    {ModoGeneracion::PonerTodas, "PonerTodas"},
    {ModoGeneracion::PonerNoColocadas, "PonerNoColocadas"},
    {ModoGeneracion::PonerEditada, "PonerEditada"},
    {ModoGeneracion::PonerDesplazadas, "PonerDesplazadas"},
    {ModoGeneracion::MoverNoCondic, "MoverNoCondic"},
    {ModoGeneracion::MoverMarcadas, "MoverMarcadas"},
    {ModoGeneracion::MoverEditada, "MoverEditada"},
};

}  // namespace

ModoGeneracion ModoDeNombre(const std::string& nombre) {
  for (const NombreDeModo& n : NOMBRES)
    if (nombre == n.nombre) return n.modo;
  return ModoGeneracion::Ninguno;
}

const char* NombreModo(ModoGeneracion modo) {
  for (const NombreDeModo& n : NOMBRES)
    if (modo == n.modo) return n.nombre;
  return "";
}

bool ModoMueve(ModoGeneracion modo) {
  return modo == ModoGeneracion::MoverNoCondic || modo == ModoGeneracion::MoverMarcadas ||
         modo == ModoGeneracion::MoverEditada;
}

}  // namespace zel
