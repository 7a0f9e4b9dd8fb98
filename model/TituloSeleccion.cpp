/*
 * Maps view numbers 1 to 6 to a translated selection title, passing Traducir both a key and the
 * Spanish text; other numbers get a plain title that isn't translated.
 */
#include "model/TituloSeleccion.h"

#include "model/Traduccion.h"

namespace zel {

std::string TituloSeleccion(int vista) {
  struct Titulo {
    const char* clave;
    const char* espanol;
  };
  static const Titulo kTitulos[6] = {
      {"SSelecProfesores", "Selecci\xF3n de profesores"},
      {"SSelecGrupos", "Selecci\xF3n de grupos"},
      {"SSelecAulas", "Selecci\xF3n de horarios de aulas"},
      {"SSelecHorProfesores", "Selecci\xF3n de horarios de profesores"},
      {"SSelecHorGrupos", "Selecci\xF3n de horarios de grupos"},
      {"SSelecHorAulas", "Selecci\xF3n de horarios de aulas"},
  };
  if (vista < 1 || vista > 6) return "Selecci\xF3n";  // no view has another number
  // Views count from 1 and the array from 0: view 4 reads kTitulos[3], the teachers' timetables.
  const Titulo& t = kTitulos[vista - 1];
  return Traducir(t.clave, t.espanol);
}

}  // namespace zel
