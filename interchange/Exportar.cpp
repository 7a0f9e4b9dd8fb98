#include "interchange/Exportar.h"

#include <filesystem>
#include <system_error>

#include "interchange/Asistentes.h"
#include "interchange/CamposIntercambio.h"
#include "interchange/DiasHorasExportados.h"
#include "interchange/SolucionExportada.h"
#include "model/Carpetas.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"

namespace zel {
namespace {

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
  std::error_code error;
  std::filesystem::create_directories(CarpetaExportacion(), error);
  const dbf::Database programa = Programa();
  const dbf::Database exportacion(CarpetaExportacion());
  for (const char* tabla : kCopiadas)
    if (!Avisar(programa.copyTable(tabla, exportacion, tabla))) return 0;
  for (const char* tabla : {"prof", "aula"})
    if (!Avisar(BorrarAsterisco(exportacion, tabla))) return 0;
  return Avisar(EscribirSolucion(exportacion, "soluc", FilasSolucion(false)));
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
