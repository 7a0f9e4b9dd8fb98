/*
 * Builds the preference terms the wizard asks for as plain text, appends them to the existing text
 * and passes the result through the parser and writer of model/Preferencias.h, so callers get the
 * canonical form back.
 */
#include "app/ComponerPreferencia.h"

#include <cstring>

#include "model/Preferencias.h"

namespace zel {
namespace {

std::string Termino(const TerminoPreferencia& t, const std::string& delante) {
  std::string termino = delante;
  if (t.tipo != 0) termino += t.tipo;
  return termino + "(" + t.desde + "," + t.hasta + ")";
}

void Anadir(std::string& texto, const std::string& termino) {
  // Only a closed term gets a comma: "x(0,2)" becomes "x(0,2),", while an empty text stays without
  // one.
  if (!texto.empty() && texto.back() == ')') texto += ',';
  texto += termino;
}

}  // namespace

std::string TextoCanonico(const std::string& texto) {
  // The parser reads the first 80 characters of a terminated text.
  char entrada[128] = {};
  // strncpy writes no terminator when it fills all 80 characters; the zeroed buffer supplies it.
  std::strncpy(entrada, texto.c_str(), 80);
  char codigo[64] = {};
  TextoAPref(codigo, entrada);
  char salida[128] = {};
  PrefATexto(codigo, salida);
  return salida;
}

std::string AnadirTerminos(const std::string& texto, const TerminoPreferencia& termino) {
  std::string t = texto;
  if (termino.todosLosDias) {
    Anadir(t, Termino(termino, ""));
  } else if (termino.numeroDeDias) {
    Anadir(t, Termino(termino, termino.numDias));
  } else {
    for (std::size_t d = 0; d < termino.dias.size(); ++d)
      if (termino.dias[d]) Anadir(t, Termino(termino, std::string(1, kLetrasDias[d])));
  }
  return TextoCanonico(t);
}

}  // namespace zel
