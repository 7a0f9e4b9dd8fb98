/*
 * Keeps numbered copies of the current document as sibling files and lets the program save, list,
 * recover and delete them. Both the paths it builds and the folder it searches come from
 * ArchivoDatos, and no index is kept: saving and deleting by number list the folder afresh.
 * Recovering a state also leaves its path in estadoPorPreguntar, which PreguntarDestinoSalvar
 * checks at the next save.
 */
#include "storage/EstadosGuardados.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/SafeFormat.h"
#include "platform/core/Screen.h"
#include "storage/ComandosDocumento.h"
#include "storage/Documento.h"
#include "storage/MensajesAlmacen.h"
#include "storage/RutasDocumento.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

constexpr int ULTIMO_ESTADO = 99;

// Gives 0 when the time cannot be read, so the file is still listed.
std::time_t FechaArchivo(const fs::directory_entry& entrada) {
  std::error_code error;
  const auto fecha = entrada.last_write_time(error);
  if (error) return 0;
  const auto sistema = std::chrono::file_clock::to_sys(fecha);
  return std::chrono::system_clock::to_time_t(sistema);
}

// For document "Centro.DAT" and number 5 this gives "Centro.Q05" in the same folder.
std::string RutaEstado(int numero) {
  const fs::path documento(ArchivoDatos);
  return (documento.parent_path() /
          (documento.stem().string() + safeFormat(".Q%02d", ".Q%02d", {numero})))
      .string();
}

// The state recovered last, until its first save has asked where it goes.
std::string estadoPorPreguntar;

}  // namespace

int NumeroEstado(const std::string& extension) {
  if (extension.size() < 2 || extension[0] != '.' || cp1252::toUpper(extension[1]) != 'Q')
    return -1;
  const std::string cifras = extension.substr(2);
  // At most six digits keeps stoi within int range; ".Q" alone or seven digits count as 0.
  if (cifras.empty() || cifras.size() > 6 ||
      !std::all_of(cifras.begin(), cifras.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(cifras);
}

std::vector<EstadoGuardado> ListarEstados() {
  std::vector<EstadoGuardado> estados;
  const fs::path documento(ArchivoDatos);
  const std::string nombre = documento.stem().string();
  std::error_code error;
  fs::directory_iterator carpeta(documento.parent_path(), error);
  if (error || nombre.empty()) return estados;
  for (const fs::directory_entry& entrada : carpeta) {
    const fs::path archivo = entrada.path();
    // Ignoring case also finds "CENTRO.q05" for "Centro.DAT" where file names are case-sensitive.
    if (!cp1252::equalNoCase(archivo.stem().string(), nombre)) continue;
    const int numero = NumeroEstado(archivo.extension().string());
    if (numero < 0) continue;
    estados.push_back({numero, archivo.string(), FechaArchivo(entrada)});
  }
  // Folder order is unspecified, and ".Q7" and ".Q07" share number 7, so the path settles ties.
  std::sort(estados.begin(), estados.end(), [](const EstadoGuardado& a, const EstadoGuardado& b) {
    return a.numero != b.numero ? a.numero < b.numero : a.ruta < b.ruta;
  });
  return estados;
}

std::string TextoEstado(const EstadoGuardado& estado) {
  char fecha[32] = "";
  std::tm local{};
  if (localtime_r(&estado.fecha, &local) != nullptr)
    std::strftime(fecha, sizeof fecha, "%Y-%m-%d  %H:%M:%S", &local);
  return safeFormat("%02d   %s", "%02d   %s", {estado.numero, fecha});
}

int MSalvarestadoactualClick() {
  std::error_code error;
  // ListarEstados gives an empty list both for no states and for an unreadable folder; without
  // this probe the second case would make state 1 look free.
  fs::directory_iterator prueba(fs::path(ArchivoDatos).parent_path(), error);
  if (error || ArchivoDatos.empty()) return 0;
  // Indexed directly by state number, with slot 0 unused. With 1, 2 and 4 taken, the search below
  // stops at 3.
  bool usado[ULTIMO_ESTADO + 1] = {};
  for (const EstadoGuardado& estado : ListarEstados())
    if (estado.numero >= 1 && estado.numero <= ULTIMO_ESTADO) usado[estado.numero] = true;
  int numero = 1;
  while (numero <= ULTIMO_ESTADO && usado[numero]) ++numero;
  if (numero > ULTIMO_ESTADO) {
    screen().message(almacen::Texto("SLimiteEstados",
                                    "Se ha alcanzado el limite de estados \\nDeben ser borrados "
                                    "algunos de los existentes"),
                     TituloAtencion, Buttons::Ok, Icon::Warning);
    return 0;
  }
  return SalvarDatos(RutaEstado(numero)) == 1 ? numero : 0;
}

int RecuperarEstado(const EstadoGuardado& estado) {
  // Asked before anything is closed, so a refusal leaves the current document and its views as
  // they were.
  if (!PreguntarGuardarCambios()) return 0;
  CerrarDocumentoAnterior();
  std::error_code error;
  if (!fs::exists(estado.ruta, error)) return 0;
  if (LeerDocumento(estado.ruta) != 1) return 0;
  // Set only after a successful read, from the path now current, which later saves are compared
  // with.
  estadoPorPreguntar = ArchivoDatos;
  MostrarDocumentoLeido();
  return 1;
}

bool EsRutaEstado(const std::string& ruta) {
  const int numero = NumeroEstado(fs::path(ruta).extension().string());
  return numero >= 1 && numero <= ULTIMO_ESTADO;
}

std::string DocumentoDeEstado(const std::string& ruta) {
  return RutaSinCaso(fs::path(ruta).replace_extension(".DAT").string());
}

DestinoSalvar PreguntarDestinoSalvar() {
  // The question lapses once another document has become current, and the stale path is dropped.
  if (estadoPorPreguntar.empty() || !EsRutaEstado(ArchivoDatos) ||
      !MismoDocumento(estadoPorPreguntar, ArchivoDatos)) {
    estadoPorPreguntar.clear();
    return DestinoSalvar::Actual;
  }
  // Bytes are Windows-1252. The first %s takes the state's file name and the second the
  // document's.
  const char* const espanol =
      "Se est\xE1 editando el estado %s.\\n\xBFSalvar en el documento %s? (No: salvar en el "
      "estado)";
  const std::string texto =
      safeFormat(almacen::Texto("SSalvarEstadoEn", espanol), espanol,
                 {fs::path(ArchivoDatos).filename().string(),
                  fs::path(DocumentoDeEstado(ArchivoDatos)).filename().string()});
  switch (screen().message(texto, TituloAdvertencia, Buttons::YesNoCancel, Icon::Question)) {
    case Answer::Yes:
      estadoPorPreguntar.clear();
      return DestinoSalvar::Documento;
    case Answer::No:
      estadoPorPreguntar.clear();
      return DestinoSalvar::Actual;
    // The pending path stays set, so the next save asks again.
    default:
      return DestinoSalvar::Cancelado;
  }
}

void BorrarEstado(const EstadoGuardado& estado) {
  if (estado.numero < 1 || estado.numero > ULTIMO_ESTADO) return;
  std::error_code error;
  fs::remove(estado.ruta, error);
}

void BorrarEstado(int numero) {
  if (numero == 0) return;
  // The list is complete before the first removal, and the other overload's range check still
  // spares numbers such as 0 or 100.
  for (const EstadoGuardado& estado : ListarEstados())
    if (numero == -1 || estado.numero == numero) BorrarEstado(estado);
}

}  // namespace zel
