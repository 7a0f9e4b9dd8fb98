#pragma once
// The terms the preference wizard adds to a preference text, without its
// window: one term for every day, one for a number of days, or one per
// checked day, each "<days><kind>(<from>,<to>)", separated by a comma from a
// text ending in ")"; then the whole text in its canonical form (parsed into
// a preference code and written back), as the editor would store it.
//
//   TerminoPreferencia t;  t.tipo = 'x';  t.desde = "0";  t.hasta = "2";
//   AnadirTerminos("", t);                 // "x(0,2)" in canonical form

#include <array>
#include <string>

namespace zel {

struct TerminoPreferencia {
  char tipo = 'x';  // z x p a d o; 0 for none
  std::string desde, hasta;
  bool todosLosDias = true;
  bool numeroDeDias = false;
  std::string numDias;
  std::array<bool, 7> dias{};  // Monday .. Sunday
};

// The day letters of the terms, Monday to Sunday.
inline constexpr std::array<char, 7> kLetrasDias = {'L', 'M', 'X', 'J', 'V', 'S', 'D'};

// `texto` (Windows-1252) with the terms of `termino` added, in canonical form.
std::string AnadirTerminos(const std::string& texto, const TerminoPreferencia& termino);

// The canonical form of a preference text.
std::string TextoCanonico(const std::string& texto);

}  // namespace zel
