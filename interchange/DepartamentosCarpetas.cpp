// The folders of the department exchange: where the tables are written, how
// a chosen folder is recognised as that folder, and the copy between them.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "interchange/Departamentos.h"
#include "model/Carpetas.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

std::string Minusculas(std::string texto) {
  std::transform(texto.begin(), texto.end(), texto.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return texto;
}

// The folder as the file system resolves it, without a trailing separator.
std::string Canonica(const std::string& carpeta) {
  std::error_code error;
  fs::path ruta = fs::weakly_canonical(fs::absolute(fs::path(carpeta), error), error);
  std::string texto = ruta.lexically_normal().string();
  while (texto.size() > 1 && texto.back() == '/') texto.pop_back();
  return texto;
}

bool EsTabla(const fs::path& archivo) {
  const std::string extension = Minusculas(archivo.extension().string());
  return extension == ".dbf" || extension == ".mdx" || extension == ".tag" || extension == ".dbt";
}

dbf::Status NoCopiado(const fs::path& archivo) {
  return dbf::Status::failure(Traducir("SNoCopiado", "No se puede copiar el archivo") + " " +
                              archivo.string());
}

}  // namespace

void AvisoDepartamentos(const std::string& texto) {
  // The caption of these warnings is fixed text, not translated.
  screen().message(texto, "Atenci\xF3n", Buttons::Ok, Icon::Warning);
}

std::string CarpetaDepartamentos() {
  if (DataMod != nullptr && !DataMod->DatabaseDepart.path().empty())
    return DataMod->DatabaseDepart.path();
  return UnirRuta(DirPrograma.empty() ? "." : DirPrograma, "Departamentos");
}

std::string DepartamentoMostrado() {
  if (DataMod == nullptr) return {};
  TablaDatos& tabla = DataMod->TablaDepart;
  if (!tabla.isOpen() || tabla.isEmpty()) return {};
  return tabla.fieldAsString("DEP");
}

bool MismaCarpeta(const std::string& a, const std::string& b) {
  std::error_code error;
  if (fs::equivalent(fs::path(a), fs::path(b), error)) return true;
  // Spellings that differ only in letter case name one folder on the
  // systems this program comes from; refusing such a twin costs nothing.
  return Minusculas(Canonica(a)) == Minusculas(Canonica(b));
}

dbf::Status CopiarEnMinusculas(const std::string& origen, const std::string& destino,
                               bool soloTablas) {
  std::error_code error;
  std::vector<fs::path> archivos;
  for (const fs::directory_entry& entrada : fs::directory_iterator(origen, error))
    if (entrada.is_regular_file(error) && (!soloTablas || EsTabla(entrada.path())))
      archivos.push_back(entrada.path());
  if (error) return NoCopiado(origen);
  std::vector<fs::path> existentes;
  for (const fs::directory_entry& entrada : fs::directory_iterator(destino, error))
    existentes.push_back(entrada.path());
  for (const fs::path& archivo : archivos) {
    const std::string nombre = Minusculas(archivo.filename().string());
    // A copy under another letter case would leave two files that the
    // table layer takes for one.
    for (const fs::path& viejo : existentes)
      if (Minusculas(viejo.filename().string()) == nombre) fs::remove(viejo, error);
    const fs::path copia = fs::path(destino) / nombre;
    if (CopiarArchivo(copia.c_str(), archivo.c_str()) != 1) return NoCopiado(archivo);
  }
  return dbf::Status::success();
}

}  // namespace zel
