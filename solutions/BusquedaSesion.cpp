/*
 * Moves the search dialog's boxes into the shared edit texts, where HayCamposBusqueda then looks
 * for something to search by.
 */
#include "solutions/BusquedaSesion.h"

#include <cstring>

#include "model/Modelo.h"

namespace zel {

namespace {

void Copia(char* destino, const std::string& texto, std::size_t ancho) {
  // The cut comes before the trim, so leading blanks use up width: three blanks and ten letters
  // leave seven letters.
  std::string t = texto.substr(0, ancho);
  const auto inicio = t.find_first_not_of(' ');
  t = inicio == std::string::npos ? std::string() : t.substr(inicio);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  // Zeroing the whole buffer first gives the copied text its final zero.
  std::memset(destino, 0, TAM_TEXTO_EDICION);
  std::memcpy(destino, t.data(), std::min<std::size_t>(t.size(), TAM_TEXTO_EDICION - 1));
}

}  // namespace

void CopiarCamposBusqueda(const CamposBusqueda& campos) {
  Copia(TextoAsigActual, campos.asig, 10);
  Copia(TextoProfActual, campos.prof, 10);
  Copia(TextoGrupActual, campos.grupo, 10);
  Copia(TextoAulaActual, campos.aula, 10);
  Copia(TextoHorasActual, campos.sesion, 4);
}

bool HayCamposBusqueda() {
  return TextoAsigActual[0] != 0 || TextoGrupActual[0] != 0 || TextoProfActual[0] != 0 ||
         TextoAulaActual[0] != 0;
}

}  // namespace zel
