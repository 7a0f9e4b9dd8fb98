#include "app/ArchivosIdioma.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IniFile.h"
#include "storage/Configuracion.h"
#include "storage/Idioma.h"

namespace zel {

namespace {

constexpr std::size_t kLargoTermino = 20;

// The four headings, their keys and their Spanish texts.
struct Termino {
  char* destino;
  const char* clave;
  const char* espanol;
};

const Termino kTerminos[] = {{NomHorario, "SHorario", "Horario"},
                             {NomProfesor, "SProfe", "Profesor"},
                             {NomGrupo, "SGrupo", "Grupo"},
                             {NomAula, "SAula", "Aula"}};

// The stem of a language file as the current language would hold it, or
// empty when it cannot be held: then the file is not offered.
std::string StemAceptable(const QString& stem) {
  const std::string bytes = cp1252::fromUnicode(stem);
  if (cp1252::toUnicode(bytes) != stem) return {};
  return IdiomaAceptable(bytes) ? cp1252::lower(bytes) : std::string();
}

}  // namespace

std::vector<std::string> IdiomasDisponibles(const std::string& carpeta) {
  const QDir dir(QString::fromStdString(carpeta.empty() ? "." : carpeta));
  std::vector<std::string> idiomas;
  for (const QFileInfo& archivo : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
    const QString nombre = archivo.fileName();
    if (nombre.size() <= 4 || !nombre.endsWith(QLatin1String(".IDI"), Qt::CaseInsensitive))
      continue;
    const std::string idioma = StemAceptable(nombre.left(nombre.size() - 4));
    if (!idioma.empty()) idiomas.push_back(idioma);
  }
  std::sort(idiomas.begin(), idiomas.end());
  idiomas.erase(std::unique(idiomas.begin(), idiomas.end()), idiomas.end());
  return idiomas;
}

std::vector<std::string> SeccionesIdioma(const std::string& ruta) {
  return IniFile(ruta).sections();
}

std::vector<FilaIdioma> FilasSeccion(const std::string& ruta, const std::string& seccion) {
  if (seccion.empty()) return {};
  return IniFile(ruta).sectionValues(seccion);
}

bool GuardarFilasSeccion(const std::string& ruta, const std::string& seccion,
                         const std::vector<FilaIdioma>& filas, std::string& error) {
  IniFile archivo(ruta);
  for (const auto& [clave, texto] : filas) {
    if (clave.empty()) continue;
    // Rewriting a text the file holds already would change nothing but the
    // time it takes: a section of hundreds of keys is saved at every choice.
    if (archivo.valueExists(seccion, clave) && archivo.readString(seccion, clave, "") == texto)
      continue;
    if (!archivo.writeString(seccion, clave, texto)) {
      error = archivo.lastError();
      return false;
    }
  }
  return true;
}

std::string TextoOriginal(const std::string& seccion, const std::string& clave) {
  return IniFile(RutaIdiomaOriginal()).readString(seccion, clave, "");
}

void LeerTerminosEntidad() {
  for (const Termino& t : kTerminos)
    cp1252::copyToField(t.destino, kLargoTermino + 1,
                        Traducir(t.clave, t.espanol).substr(0, kLargoTermino));
}

void ReleerTextosIdioma() {
  TraducirTitulos();
  TraducirNombresDias();
  LeerTerminosEntidad();
}

}  // namespace zel
