#include "dataentry/CrearPlantilla.h"

#include <filesystem>

#include "model/Carpetas.h"
#include "platform/core/Cp1252.h"
#include "platform/core/FileLookup.h"
#include "storage/TablasTrabajo.h"

namespace zel {

namespace fs = std::filesystem;

bool NombrePlantillaValido(const std::string& nombre) {
  return !nombre.empty() && nombre.size() <= 40 && nombre != "." && nombre != ".." &&
         nombre.find_first_of("/\\:") == std::string::npos;
}

bool CrearPlantilla(const std::string& nombre) {
  if (!NombrePlantillaValido(nombre)) return false;
  const fs::path plantillas = resolvePathNoCase(DirPrograma, "Plantillas");
  const fs::path carpeta = plantillas / nombre;
  std::error_code error;
  fs::create_directories(carpeta, error);
  if (error || !fs::is_directory(carpeta, error)) return false;
  for (fs::directory_iterator it(plantillas, error), fin; !error && it != fin;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string extension = cp1252::lower(it->path().extension().string());
    if (extension != ".dbf" && extension != ".tag" && extension != ".mdx") continue;
    const fs::path destino = carpeta / it->path().filename();
    if (fs::exists(destino, error)) continue;
    CopiarArchivo(destino.string().c_str(), it->path().string().c_str());
  }
  return true;
}

}  // namespace zel
