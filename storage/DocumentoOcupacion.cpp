#include "storage/DocumentoOcupacion.h"

#include "model/Anillos.h"
#include "model/Modelo.h"
#include "model/ReconstruirOcupacion.h"
#include "model/RecuentoUsosProf.h"

namespace zel {

int ReconstruirOcupacion() {
  for (int s = 0; s <= UltimaSesion; ++s)
    if (SesionesHorario[s].Duracion == 1) MediasHoras = 1;
  const int sinColocar = ReconstruirOcupacionAnillos();
  for (int s = 0; s <= UltimaSesion; ++s) AsignaProfEnlace(s);
  // The uses read from the file (and those AsignaProfEnlace has just added)
  // are replaced by one count from the sessions, so a save and a load never
  // change them.
  RecuentaUsosProf();
  return sinColocar;
}

}  // namespace zel
