#include "storage/Idioma.h"

#include <cstring>

#include "model/Carpetas.h"
#include "platform/core/Cp1252.h"
#include "platform/core/FileLookup.h"
#include "storage/Configuracion.h"

namespace zel {

namespace {

std::string RutaEnPrograma(const std::string& extension) {
  NormalizarIdiomaActual();
  const std::string nombre = cp1252::fieldText(IdiomaActual, sizeof IdiomaActual) + extension;
  // The stem is Windows-1252 text; file names are in the file system's
  // encoding, so "catal\xE0" finds the file the language chooser listed.
  return resolvePathNoCase(DirPrograma, cp1252::toUnicode(nombre).toStdString());
}

}  // namespace

bool IdiomaAceptable(const std::string& idioma) {
  return !idioma.empty() && idioma.size() <= MAX_IDIOMA &&
         idioma.find_first_of("/\\:") == std::string::npos &&
         idioma.find("..") == std::string::npos && idioma.find('\0') == std::string::npos;
}

void NormalizarIdiomaActual() {
  // A field that fills its 41 bytes without a terminator is longer than 40.
  const bool terminado = std::memchr(IdiomaActual, 0, sizeof IdiomaActual) != nullptr;
  if (terminado && IdiomaAceptable(IdiomaActual)) return;
  cp1252::copyToField(IdiomaActual, sizeof IdiomaActual, IDIOMA_PREDETERMINADO);
}

std::string RutaIdioma() { return RutaEnPrograma(".IDI"); }

std::string RutaIdiomaOriginal() { return RutaEnPrograma(".INI"); }

}  // namespace zel
