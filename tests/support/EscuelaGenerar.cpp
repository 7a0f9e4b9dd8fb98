/*
 * Fills a ConstructorEscuela with subjects, groups, teachers and rooms, then crosses four groups
 * with a table of eight subjects to add 32 assignment lines. The lines name everything by
 * abbreviation, so the builder's claves() or resuelveLineas() must still run before their indices
 * can be used.
 */
#include "tests/support/EscuelaGenerar.h"

#include <string>

namespace zel::prueba {

EscuelaGenerar::EscuelaGenerar(ConstructorEscuela& e) {
  for (const char* a : {"MAT", "LEN", "ING", "CIE", "HIS", "EF", "TEC", "MUS"}) e.asignatura(a);
  e.grupo("1A", "1", "ESO", "A");
  e.grupo("1B", "1", "ESO", "B");
  e.grupo("2A", "2", "ESO", "A");
  e.grupo("2B", "2", "ESO", "B");
  for (const char* p : {"ANA", "BEA", "CAR", "DAN", "EVA", "FER", "GIL", "HUGO"}) e.profesor(p);
  for (const char* a : {"A1", "A2", "A3", "A4", "A5"}) e.aula(a);
  const int lab = e.aula("LAB");
  ConstructorEscuela::llena(e.a(lab).Cuadricula, '2');
  e.aula("GIM");
  struct Clase {
    const char* asig;
    const char* prof1;  // first-level groups
    const char* prof2;  // second-level groups
    const char* aula;
    const char* horas;
    const char* sesi;
  };
  const Clase clases[] = {
      {"MAT", "ANA", "BEA", "", "5", "11111"}, {"LEN", "CAR", "DAN", "", "5", "11111"},
      {"ING", "EVA", "EVA", "", "4", "1111"},  {"CIE", "FER", "FER", "LAB", "3", "21"},
      {"HIS", "GIL", "CAR", "", "3", "111"},   {"EF", "HUGO", "HUGO", "GIM", "2", "11"},
      {"TEC", "BEA", "ANA", "", "1", "1"},     {"MUS", "DAN", "GIL", "", "1", "1"},
  };
  const char* grupos[] = {"1A", "1B", "2A", "2B"};
  const char* aulaGrupo[] = {"A1", "A2", "A3", "A4"};
  for (int g = 0; g < 4; ++g) {
    for (const Clase& c : clases) {
      // An empty room in the table means the group's own room: MAT of 2A goes to A3, CIE to LAB.
      const char* aula = c.aula[0] != 0 ? c.aula : aulaGrupo[g];
      e.linea(c.asig, grupos[g], g < 2 ? c.prof1 : c.prof2, aula, c.horas, c.sesi);
      // Adds hours, not session blocks: CIE as "21" counts 3, so each group gives 24 and the
      // school 96.
      sesionesEsperadas += std::stoi(c.horas);
    }
  }
}

}  // namespace zel::prueba
