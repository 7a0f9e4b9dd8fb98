#include "interchange/Exportar.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "interchange/Asistentes.h"
#include "interchange/CamposIntercambio.h"
#include "interchange/DiasHorasExportados.h"
#include "interchange/SolucionExportada.h"
#include "model/Carpetas.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// The work tables copied into the Export folder, as they lie on disk.
constexpr const char* kCopiadas[] = {"nomasg", "prof", "grup", "aula", "asig", "soluc"};

// The hourglass for the length of one step.
class Reloj {
 public:
  Reloj() { screen().setBusy(true); }
  ~Reloj() { screen().setBusy(false); }
  Reloj(const Reloj&) = delete;
  Reloj& operator=(const Reloj&) = delete;
};

dbf::Database Programa() { return dbf::Database(DirPrograma.empty() ? "." : DirPrograma); }

int Avisar(const dbf::Status& estado) {
  if (estado) return 1;
  screen().message(Traducir("SNoExportado", "No se ha podido exportar.") + "\n" + estado.message,
                   TituloAtencion, Buttons::Ok, Icon::Error);
  return 0;
}

dbf::Status CarpetaTemporalCreada(dbf::Database& temporal) {
  const std::string carpeta = CarpetaTemporal();
  if (carpeta.empty())
    return dbf::Status::failure(
        Traducir("SNoCarpetaTemporal", "No se puede crear la carpeta de intercambio QTEMP."));
  temporal.setPath(carpeta);
  return dbf::Status::success();
}

// Deletes every row of `tabla` whose ABREV is "*" (the undetermined teacher
// or room, which no management system knows).
dbf::Status BorrarAsterisco(const dbf::Database& base, const char* tabla) {
  dbf::Cursor cursor;
  if (dbf::Status abierta = cursor.open(base, tabla); !abierta) return abierta;
  bool borrado = true;
  while (borrado) {
    borrado = false;
    for (cursor.first(); !cursor.eof(); cursor.next()) {
      if (cursor.fieldAsString("ABREV") != "*") continue;
      if (!cursor.deleteRecord()) return dbf::Status::failure(cursor.lastError());
      borrado = true;
      break;
    }
  }
  return dbf::Status::success();
}

// The hidden folder inside Export where a new set is written first.
constexpr const char* kCarpetaNueva = ".exportacion-nueva";

// The six tables into `exportacion`, each checked to open whole afterwards.
dbf::Status EscribirExportacion(const dbf::Database& exportacion) {
  const dbf::Database programa = Programa();
  for (const char* tabla : kCopiadas)
    if (dbf::Status copiada = programa.copyTable(tabla, exportacion, tabla); !copiada)
      return copiada;
  for (const char* tabla : {"prof", "aula"})
    if (dbf::Status limpia = BorrarAsterisco(exportacion, tabla); !limpia) return limpia;
  if (dbf::Status escrita = EscribirSolucion(exportacion, "soluc", FilasSolucion(false)); !escrita)
    return escrita;
  for (const char* tabla : kCopiadas) {
    dbf::Cursor cursor;
    if (dbf::Status abierta = cursor.open(exportacion, tabla); !abierta) return abierta;
  }
  return dbf::Status::success();
}

bool MismoNombre(const std::string& a, const std::string& b) {
  return cp1252::lower(a) == cp1252::lower(b);
}

// Whether `archivo` belongs to one of the exported tables (its stem in any
// letter case).
bool DeTablaExportada(const fs::path& archivo) {
  for (const char* tabla : kCopiadas)
    if (MismoNombre(archivo.stem().string(), tabla)) return true;
  return false;
}

// Moves every file of the complete set in `nueva` into `carpeta`, where it
// replaces the file of its name in any letter case; the old set's files
// that the new one lacks (a memo file no longer written) go. Renames inside
// one folder need no room on the disk.
dbf::Status PonerEnSuSitio(const std::string& nueva, const std::string& carpeta) {
  std::error_code error;
  std::vector<fs::path> nuevos, viejos;
  for (fs::directory_iterator it(nueva, error), fin; !error && it != fin; it.increment(error))
    if (it->is_regular_file(error)) nuevos.push_back(it->path());
  for (fs::directory_iterator it(carpeta, error), fin; !error && it != fin; it.increment(error))
    if (it->is_regular_file(error) && DeTablaExportada(it->path())) viejos.push_back(it->path());
  for (const fs::path& viejo : viejos) {
    const bool reemplazado = std::any_of(nuevos.begin(), nuevos.end(), [&](const fs::path& n) {
      return n.filename() == viejo.filename();
    });
    if (!reemplazado) fs::remove(viejo, error);
  }
  for (const fs::path& archivo : nuevos) {
    fs::rename(archivo, fs::path(carpeta) / archivo.filename(), error);
    if (error)
      return dbf::Status::failure(Traducir("SNoCopiado", "No se puede copiar el archivo") + " " +
                                  archivo.string());
  }
  return dbf::Status::success();
}

}  // namespace

std::string CarpetaExportacion() {
  return UnirRuta(DirPrograma.empty() ? "." : DirPrograma, "Export");
}

dbf::Status ComprobarExportacion() {
  const dbf::Database programa = Programa();
  for (const char* tabla : kCopiadas)
    if (dbf::Status bien = ComprobarCamposTabla(programa, tabla, {}); !bien) return bien;
  for (const char* tabla : {"prof", "aula"})
    if (dbf::Status bien = ComprobarCamposTabla(programa, tabla, {"ABREV"}); !bien) return bien;
  if (dbf::Status bien = ComprobarCamposTabla(programa, "soluc", CamposSolucion()); !bien)
    return bien;
  dbf::Database temporal;
  if (dbf::Status bien = CarpetaTemporalCreada(temporal); !bien) return bien;
  if (dbf::Status bien = ComprobarNombresIntercambio(programa, temporal); !bien) return bien;
  return ComprobarDiasHoras(temporal);
}

int Exportar() {
  Reloj reloj;
  const std::string carpeta = CarpetaExportacion();
  std::error_code error;
  fs::create_directories(carpeta, error);
  // The new set is written whole beside the old one and takes its place
  // only then: a full disk leaves the previous export as it was.
  const std::string nueva = UnirRuta(carpeta, kCarpetaNueva);
  fs::remove_all(nueva, error);
  fs::create_directories(nueva, error);
  dbf::Status escrita =
      error ? dbf::Status::failure(Traducir("SNoCopiado", "No se puede copiar el archivo") + " " +
                                   nueva)
            : EscribirExportacion(dbf::Database(nueva));
  if (escrita) escrita = PonerEnSuSitio(nueva, carpeta);
  fs::remove_all(nueva, error);
  if (escrita) return 1;
  return Avisar(dbf::Status::failure(
      escrita.message + "\n" +
      Traducir("SExportAnteriorIntacta", "La exportaci\xF3n anterior sigue como estaba.")));
}

int Exportar2() {
  Reloj reloj;
  const dbf::Database programa = Programa();
  dbf::Database temporal;
  if (!Avisar(CarpetaTemporalCreada(temporal))) return 0;
  if (!Avisar(ExportarNombresIntercambio(programa, temporal))) return 0;
  if (!Avisar(programa.copyTable("soluc", temporal, "SOLUC"))) return 0;
  if (!Avisar(EscribirSolucion(temporal, "SOLUC", FilasSolucion(true)))) return 0;
  return Avisar(ExportarDiasHoras(temporal));
}

void MExportarClick() {
  if (!Avisar(ComprobarExportacion())) return;
  if (Exportar() != 1 || Exportar2() != 1) return;
  CosturaAsistenteExportar().get()();
}

}  // namespace zel
