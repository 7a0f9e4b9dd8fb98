#include "dataentry/CrearPlantilla.h"

#include <algorithm>
#include <filesystem>

#include "model/Carpetas.h"
#include "platform/core/Cp1252.h"
#include "platform/core/FileLookup.h"
#include "storage/TablasTrabajo.h"

namespace zel {

namespace fs = std::filesystem;

bool NombrePlantillaValido(const std::string& nombre) {
  const bool control = std::any_of(nombre.begin(), nombre.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  return !nombre.empty() && nombre.size() <= 40 && nombre != "." && nombre != ".." && !control &&
         nombre.find_first_of("/\\:") == std::string::npos;
}

bool EsCarpetaPlantilla(const fs::path& carpeta) {
  std::error_code error;
  return fs::symlink_status(carpeta, error).type() == fs::file_type::directory;
}

bool CrearPlantilla(const std::string& nombre) {
  if (!NombrePlantillaValido(nombre)) return false;
  const fs::path plantillas = resolvePathNoCase(DirPrograma, "Plantillas");
  const fs::path carpeta = plantillas / nombre;
  std::error_code error;
  // A link under a template's name would have the tables written wherever
  // it points: only a real folder inside Plantillas is a template.
  if (fs::symlink_status(carpeta, error).type() != fs::file_type::not_found &&
      !EsCarpetaPlantilla(carpeta))
    return false;
  fs::create_directories(carpeta, error);
  if (error || !EsCarpetaPlantilla(carpeta)) return false;
  bool copiadas = true;
  for (fs::directory_iterator it(plantillas, error), fin; !error && it != fin;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string extension = cp1252::lower(it->path().extension().string());
    if (extension != ".dbf" && extension != ".tag" && extension != ".mdx") continue;
    const fs::path destino = carpeta / it->path().filename();
    if (fs::exists(destino, error)) continue;
    if (CopiarArchivo(destino.string().c_str(), it->path().string().c_str()) == 1) continue;
    // A copy cut short is removed, or the next try would keep it as a table
    // the template already has.
    if (fs::symlink_status(destino, error).type() == fs::file_type::regular)
      fs::remove(destino, error);
    copiadas = false;
  }
  return copiadas;
}

}  // namespace zel
