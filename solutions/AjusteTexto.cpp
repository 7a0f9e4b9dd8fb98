/*
 * Fits a text into a box by breaking it at blanks and shrinking it if needed. AjustarTexto tries
 * the unbroken text at full size, then whole words at each scale, and at last cuts words and drops
 * lines at the floor scale. All sizes come from MedidaAjuste, so it must measure in the unit of
 * the box.
 */
#include "solutions/AjusteTexto.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace zel {

namespace {

// Tried from the left, so the largest scale that fits wins.
const double kEscalas[] = {1.0, 0.9, 0.8, ESCALA_MINIMA_AJUSTE};

std::vector<std::string> Palabras(const std::string& texto) {
  std::vector<std::string> r;
  std::istringstream in(texto);
  std::string p;
  while (in >> p) r.push_back(p);
  return r;
}

// The longest start of `palabra` that fits `ancho` (at least one character).
std::string CortarPalabra(const std::string& palabra, double ancho, double escala,
                          const MedidaAjuste& m) {
  std::string r = palabra;
  while (r.size() > 1 && m.Ancho(escala, r) > ancho) r.pop_back();
  return r;
}

// Greedy breaking at blanks. False when a single word is wider than the box
// (it is then cut when `cortar` is set).
bool Partir(const std::vector<std::string>& palabras, double ancho, double escala,
            const MedidaAjuste& m, bool cortar, std::vector<std::string>& renglones) {
  renglones.clear();
  bool enteras = true;
  for (const std::string& p : palabras) {
    std::string palabra = p;
    if (m.Ancho(escala, palabra) > ancho) {
      enteras = false;
      // renglones is incomplete here, so a caller that passed cortar as false must discard it.
      if (!cortar) return false;
      palabra = CortarPalabra(palabra, ancho, escala, m);
    }
    if (!renglones.empty()) {
      // With room for 9 equally wide characters, "uno dos tres" gives "uno dos" and "tres", since
      // all three words need 12.
      const std::string junto = renglones.back() + " " + palabra;
      if (m.Ancho(escala, junto) <= ancho) {
        renglones.back() = junto;
        continue;
      }
    }
    renglones.push_back(palabra);
  }
  return enteras;
}

}  // namespace

TextoAjustado AjustarTexto(const std::string& texto, double ancho, double alto,
                           const MedidaAjuste& m) {
  TextoAjustado r;
  const std::vector<std::string> palabras = Palabras(texto);
  if (palabras.empty()) return r;
  if (m.Ancho(1.0, texto) <= ancho) {
    r.Renglones = {texto};
    return r;
  }
  std::vector<std::string> renglones;
  for (double escala : kEscalas) {
    if (!Partir(palabras, ancho, escala, m, false, renglones)) continue;
    // Half a unit of tolerance: three lines of 10 still fit a height of 29.5.
    if (static_cast<double>(renglones.size()) * m.AltoRenglon(escala) <= alto + 0.5) {
      r.Escala = escala;
      r.Renglones = renglones;
      return r;
    }
  }
  // Nothing fits whole: the lines the height holds at the floor size.
  r.Escala = ESCALA_MINIMA_AJUSTE;
  const bool enteras = Partir(palabras, ancho, r.Escala, m, true, renglones);
  // The floor of 1 prevents a division by zero. A height of 25 with lines of 10 holds two, and at
  // least one line is kept however low the box.
  const double altoRenglon = std::max(1.0, m.AltoRenglon(r.Escala));
  const auto caben =
      static_cast<std::size_t>(std::max(1.0, std::floor((alto + 0.5) / altoRenglon)));
  r.Recortado = !enteras || renglones.size() > caben;
  if (renglones.size() > caben) renglones.resize(caben);
  r.Renglones = renglones;
  return r;
}

std::string UnirRenglones(const std::vector<std::string>& renglones) {
  std::string r;
  for (const std::string& l : renglones) {
    if (!r.empty()) r += '\n';
    r += l;
  }
  return r;
}

}  // namespace zel
