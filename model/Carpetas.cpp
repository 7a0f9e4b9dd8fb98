/*
 * Holds the program and data folders as shared state and builds paths from them. FijarDirPrograma
 * should run before CarpetaTemporal, which otherwise puts QTEMP under the current folder.
 */
#include "model/Carpetas.h"

#include <QDir>
#include <QString>

namespace zel {

std::string DirPrograma;
std::string DirDatos;

void FijarDirPrograma(const std::string& carpeta) {
  // The trimming stops at one character, so the root "/" survives.
  DirPrograma = carpeta;
  while (DirPrograma.size() > 1 && DirPrograma.back() == '/') DirPrograma.pop_back();
}

std::string UnirRuta(const std::string& carpeta, const std::string& nombre) {
  if (carpeta.empty()) return nombre;
  if (carpeta.back() == '/') return carpeta + nombre;
  return carpeta + "/" + nombre;
}

std::string CarpetaTemporal() {
  const std::string ruta = UnirRuta(DirPrograma.empty() ? "." : DirPrograma, "QTEMP");
  if (!QDir().mkpath(QString::fromLocal8Bit(ruta.c_str()))) return {};
  return ruta;
}

}  // namespace zel
