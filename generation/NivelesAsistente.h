#pragma once
// The levels of the generation wizard as the generation dialog applies them:
// fixed options of the condition tree, the level's depth, time limits,
// advanced switch and the five weights of the profile it selects (or adds).
// The criterion levels themselves stay AplicarParametrosGenerar's.

#include "generation/GenerarDialogo.h"
#include "model/Seams.h"

namespace zel {

// The five weights of a profile: HUECOS, PROHIB, PREFER, PONDER, ALTER.
struct PesosPerfil {
  int huecos = 0, prohib = 0, prefer = 0, ponder = 0, alter = 0;
  bool operator==(const PesosPerfil&) const = default;
};

struct DatosNivelAsistente {
  int tiempoMaxSesion;
  int tiempoParada;
  int potencia;
  bool genAvanzada;
  bool condicionesEnNo;  // option 0 of the five criteria (the quick trial)
  PesosPerfil pesos;
  const char* descripcion;  // DESCRIP of the profile row added when none matches
};

// The row of a level; null for NivelAsistente::Ninguno.
const DatosNivelAsistente* DatosDeNivel(NivelAsistente nivel);

PesosPerfil PesosDe(const ParametrosGenerar& p);
void PonerPesos(ParametrosGenerar& p, const PesosPerfil& pesos);

// Applies the wizard's choice to the dialog's parameters: "Mostrar Cambios"
// as the wizard's box says, no position for heavy subjects, no sessions on a
// half hour, building changes anywhere, the teachers' day-load criterion on;
// then the level's row. False (nothing changed) without a level.
bool AplicarNivelAParametros(ParametrosGenerar& p, const EleccionAsistente& eleccion);

}  // namespace zel
