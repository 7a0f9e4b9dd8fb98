/*
 * Writes the timed backup copy of the loaded document and reports what fails. ComprobarRespaldo
 * decides from two times in seconds, the last check and the last copy; when a copy is due it
 * passes the path from RutaCopia to EscribirCopiaDocumento, which writes the document and then its
 * settings file. Document and settings failures each have a flag of their own, so silence about
 * one does not hide the other.
 */
#include "storage/RelojRespaldo.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "generation/BucleGenerar.h"
#include "generation/GenerarDialogo.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "platform/core/BinaryIO.h"
#include "platform/core/Cp1252.h"
#include "platform/core/SafeFormat.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/MensajesAlmacen.h"

namespace zel {

int64_t SegundosSistema() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

RelojRespaldo::RelojRespaldo(FuenteTiempo ahora, std::string carpeta)
    : ahora_(std::move(ahora)), carpeta_(std::move(carpeta)) {
  IniciarRelojRespaldo();
}

// One reading fills both times, so a check in the same second does nothing and the first copy
// waits a whole interval.
void RelojRespaldo::IniciarRelojRespaldo() { ultimoTic_ = ultimaCopia_ = ahora_(); }

std::string RelojRespaldo::RutaCopia() const {
  std::string carpeta = carpeta_;
  if (carpeta.empty()) {
    std::error_code error;
    // With an error code, an unreadable working directory gives an empty path instead of an
    // exception.
    carpeta = std::filesystem::current_path(error).string();
  }
  const std::string nombre =
      NombreCopiaRespaldo(cp1252::fieldText(ArchivoRespaldo, sizeof ArchivoRespaldo));
  return UnirRuta(carpeta, nombre + ".DAT");
}

// A settings file the clock could not write is told once, until one is
// written again: the clock must not ask for a click at every copy.
void RelojRespaldo::AvisarConfiguracion(const std::string& error) {
  if (error.empty()) {
    falloConfiguracionAvisado_ = false;
    return;
  }
  if (falloConfiguracionAvisado_) return;
  falloConfiguracionAvisado_ = true;
  const char* const espanol = "No se ha podido escribir el archivo de configuraci\xF3n %s";
  almacen::Error(safeFormat(almacen::Texto("SFalloConfiguracion", espanol), espanol,
                            {RutaConfiguracion(ConfDocumento)}) +
                 "\n" + error);
}

bool RelojRespaldo::ComprobarRespaldo() {
  const int64_t ahora = ahora_();
  if (ahora == ultimoTic_) return false;
  ultimoTic_ = ahora;
  if (DocumentoCargado == 0) return false;
  // The interval is in minutes and must be exceeded: with 5, a copy is not yet due at 300 seconds
  // but is at 301.
  if (static_cast<double>(ahora - ultimaCopia_) <= IntervaloRespaldo * 60) return false;
  // Set before the outcome is known, so a failed write also waits a whole interval instead of
  // being tried again every second.
  ultimaCopia_ = ahora;
  if (DialogoGenerarAbierto) return false;
  const std::string ruta = RutaCopia();
  std::string error;
  std::string errorConfiguracion;
  if (EscribirCopiaDocumento(ruta, &error, &errorConfiguracion) == 1) {
    falloAvisado_ = false;
    // An empty text here means the settings were written, which arms their warning again.
    AvisarConfiguracion(errorConfiguracion);
    return true;
  }
  if (!falloAvisado_) {
    falloAvisado_ = true;
    const char* const espanol = "No se ha podido escribir la copia de seguridad %s";
    almacen::Error(safeFormat(almacen::Texto("SFalloRespaldo", espanol), espanol, {ruta}) + "\n" +
                   error);
  }
  return false;
}

int EscribirCopiaDocumento(const std::string& ruta, std::string* error,
                           std::string* errorConfiguracion) {
  almacen::EmpiezaTrabajo(ruta);
  const bool escrito = writeFileAtomically(ruta, ImagenDocumento(), error);
  // Ended before the result is tested, so a failed write closes the job too.
  almacen::TerminaTrabajo();
  if (!escrito) return 0;
  std::string motivo;
  if (SalvarConfiguracionJuntoA(ruta, ParametrosDialogoGenerar().Vigentes(), &motivo)) return 1;
  // The caller takes an empty text as success, so a failure without a reason still needs some
  // text.
  if (errorConfiguracion != nullptr) *errorConfiguracion = motivo.empty() ? "?" : motivo;
  return 1;
}

}  // namespace zel
