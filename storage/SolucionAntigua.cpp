// Reading the solution file of an early document and its free texts.

#include "storage/SolucionAntigua.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "model/Carpetas.h"
#include "model/Claves.h"
#include "model/Cuadricula.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "platform/core/BinaryIO.h"
#include "platform/core/Cp1252.h"
#include "platform/core/FileChooser.h"
#include "platform/core/SafeFormat.h"
#include "platform/core/Screen.h"
#include "storage/BytesLE.h"
#include "storage/ComandosDocumento.h"
#include "storage/DocumentoOcupacion.h"
#include "storage/DocumentoTablas.h"
#include "storage/FormatoDocumento.h"
#include "storage/LecturaAntiguaFormato.h"
#include "storage/MensajesAlmacen.h"
#include "storage/PlanDocumento.h"

namespace zel {

namespace fs = std::filesystem;
using lectura::Fallo;

namespace {

// A solution file read and judged whole, waiting to replace the open one.
struct SolucionLeida {
  lectura::Cabecera cabecera;
  std::vector<Sesion> sesiones;
  std::vector<char> comentarios = std::vector<char>(TAM_COMENTARIOS, '\0');
  std::vector<TextoLibre> textos;
};

// The signature and one number; versions before '4' wrote no such file.
Fallo LeerCabeceraSolucion(const std::vector<uint8_t>& datos, lectura::Cabecera& cabecera) {
  const Fallo fallo = lectura::LeerCabeceraDe(datos, cabecera, 1);
  if (fallo == Fallo::Ninguno && static_cast<unsigned char>(cabecera.letra) < '4')
    return Fallo::Incompatible;
  return fallo;
}

// Every successor inside the stack, and each session the successor of
// exactly one, so that every walk round a ring comes back to its start.
bool AnillosCerrados(const std::vector<Sesion>& sesiones) {
  std::vector<uint8_t> apuntada(sesiones.size(), 0);
  for (const Sesion& s : sesiones) {
    if (s.Siguiente < 0 || static_cast<size_t>(s.Siguiente) >= sesiones.size()) return false;
    if (apuntada[static_cast<size_t>(s.Siguiente)] != 0) return false;
    apuntada[static_cast<size_t>(s.Siguiente)] = 1;
  }
  return true;
}

Fallo LeerSesiones(const std::vector<uint8_t>& datos, SolucionLeida& leida) {
  const Fallo fallo = LeerCabeceraSolucion(datos, leida.cabecera);
  if (fallo != Fallo::Ninguno) return fallo;
  const int ultima = leida.cabecera.numeros[0];
  if (ultima < 0) return Fallo::Danado;
  if (ultima >= CapSesiones) return Fallo::NoCabe;
  const char version = leida.cabecera.letra;
  const size_t tam = static_cast<size_t>(TamSesionAntigua(version));
  const size_t inicio = leida.cabecera.inicioBloques;
  const size_t comentarios = inicio + tam * static_cast<size_t>(ultima + 1);
  if (comentarios + TAM_COMENTARIOS > datos.size()) return Fallo::Danado;
  leida.sesiones.resize(static_cast<size_t>(ultima) + 1);
  const int duracionMaxima = 2 * NumHoras;
  for (int i = 0; i <= ultima; ++i) {
    Sesion& s = leida.sesiones[static_cast<size_t>(i)];
    const int duracion = LeerSesionAntigua(s, &datos[inicio + tam * i], version);
    if (duracion < 0 || duracion > duracionMaxima) return Fallo::Danado;
    if (duracion == 0) s.Celda = -1;  // an empty record holds no placement
    // A session of a line without length (which no version wrote) would be
    // saved into a document that could not be opened again: the file is
    // damaged, and refused with the open solution left as it is.
    if (!lectura::SesionValida(s, ultima)) return Fallo::Danado;
    // The piece fields place a member within its ring's cells.
    if (s.Desplazamiento < 0 || s.Desplazamiento >= CELDAS_SEMANA || s.Pieza < 0 ||
        s.Pieza >= CELDAS_SEMANA || s.NumPiezas < 0 || s.NumPiezas > CELDAS_SEMANA)
      return Fallo::Danado;
  }
  if (!AnillosCerrados(leida.sesiones)) return Fallo::Danado;
  std::memcpy(leida.comentarios.data(), &datos[comentarios], TAM_COMENTARIOS);
  leida.comentarios.back() = '\0';
  if (version < 'B')
    cp1252::copyToField(leida.comentarios.data(), TAM_COMENTARIOS,
                        cp1252::fromOem850(leida.comentarios.data()));
  return Fallo::Ninguno;
}

// The companion of the solution file: the same name with the extension's
// first letter "T", in any letter case.
std::optional<fs::path> Companero(const fs::path& solucion) {
  std::string extension = solucion.extension().string();
  if (extension.size() < 2) return std::nullopt;
  extension[1] = 'T';
  const std::string buscado = solucion.stem().string() + extension;
  const fs::path carpeta = solucion.has_parent_path() ? solucion.parent_path() : fs::path(".");
  std::error_code error;
  if (fs::is_regular_file(carpeta / buscado, error)) return carpeta / buscado;
  for (fs::directory_iterator it(carpeta, error), fin; !error && it != fin; it.increment(error))
    if (cp1252::equalNoCase(it->path().filename().string(), buscado) && it->is_regular_file(error))
      return it->path();
  return std::nullopt;
}

void Abreviatura(char (&texto)[12], const uint8_t* p, size_t n, bool oem) {
  bytes::TomaTexto(texto, sizeof texto, p, n);
  if (oem) cp1252::copyToField(texto, sizeof texto, cp1252::fromOem850(texto));
  QuitaBlancosDcha(texto);
}

// One free-text record of the companion's version `v`.
void LeerTextoLibre(const uint8_t* p, char v, TextoLibre& t) {
  std::memset(&t, 0, sizeof t);
  const bool oem = v < 'B';
  const size_t ancho = v <= '8' || v == 'A' ? 11 : 5;
  size_t pos = 0;
  if (v <= '8') {
    t.Celda = static_cast<int16_t>(p[0] == 255 ? -1 : p[0]);
    pos = 1;
  } else if (v == 'A') {
    t.Celda = static_cast<int16_t>(p[0] == 255 ? -1 : p[0]);
    pos = 2;
  } else {
    t.Celda = bytes::Toma16(p);
    pos = 2;
  }
  if (t.Celda < 0 || t.Celda >= CeldasSemanaUsadas()) t.Celda = -1;
  char prof[12], grupo[12], aula[12];
  Abreviatura(prof, p + pos, ancho, oem);
  Abreviatura(grupo, p + pos + ancho, ancho, oem);
  Abreviatura(aula, p + pos + 2 * ancho, ancho, oem);
  t.Prof = antiguo::BuscarAbreviaturaAntigua(Profes, &NumProfes, prof);
  t.Grupo = antiguo::BuscarAbreviaturaAntigua(Grupos, &NumGrupos, grupo);
  t.Aula = antiguo::BuscarAbreviaturaAntigua(Aulas, &NumAulas, aula);
  const uint8_t* renglones = p + pos + 3 * ancho;
  for (int r = 0; r < RENGLONES_TEXTO_LIBRE; ++r) {
    char* renglon = t.Renglones[r];
    bytes::TomaTexto(renglon, ANCHO_RENGLON, renglones + r * ANCHO_RENGLON, ANCHO_RENGLON);
    if (oem) cp1252::copyToField(renglon, ANCHO_RENGLON, cp1252::fromOem850(renglon));
  }
}

Fallo LeerTextosLibres(const std::vector<uint8_t>& datos, SolucionLeida& leida) {
  lectura::Cabecera cabecera;
  const Fallo fallo = lectura::LeerCabeceraDe(datos, cabecera, 1);
  if (fallo != Fallo::Ninguno) return fallo;
  const int cuantos = cabecera.numeros[0];
  if (cuantos < 0) return Fallo::Danado;
  const char v = cabecera.letra;
  const size_t tam = v <= '8' ? 164 : v == 'A' ? 165 : 148;
  const size_t leidos = static_cast<size_t>(std::min(cuantos, CapTextosLibres));
  if (cabecera.inicioBloques + tam * leidos > datos.size()) return Fallo::Danado;
  leida.textos.resize(leidos);
  for (size_t i = 0; i < leidos; ++i)
    LeerTextoLibre(&datos[cabecera.inicioBloques + tam * i], v, leida.textos[i]);
  return Fallo::Ninguno;
}

// Reads and judges the solution file and its companion; nothing changes.
bool Preparar(const std::string& ruta, SolucionLeida& leida) {
  std::vector<uint8_t> datos;
  if (!antiguo::CargarArchivoAntiguo(ruta, datos)) return false;
  Fallo fallo = LeerSesiones(datos, leida);
  if (fallo != Fallo::Ninguno) {
    lectura::MostrarFallo(fallo, ruta);
    return false;
  }
  const std::optional<fs::path> companero = Companero(fs::path(ruta));
  if (!companero) return true;
  if (!antiguo::CargarArchivoAntiguo(companero->string(), datos)) return false;
  fallo = LeerTextosLibres(datos, leida);
  lectura::MostrarFallo(fallo, companero->string());
  return fallo == Fallo::Ninguno;
}

void CerrarMarcosSoluc() {
  ValidacionActiva = 0;
  serviciosShell().CerrarMarcosSoluc();
  ValidacionActiva = 1;
}

// The judged solution replaces the open one.
void Aplicar(const std::string& ruta, const SolucionLeida& leida) {
  CerrarMarcosSoluc();
  almacen::EmpiezaTrabajo(ruta);
  BorraSesiones(1);
  static_cast<void>(AsignaClav());
  std::memcpy(VersionArchivo, leida.cabecera.firma, sizeof VersionArchivo);
  UltimaSesion = static_cast<int>(leida.sesiones.size()) - 1;
  for (size_t i = 0; i < leida.sesiones.size(); ++i) SesionesHorario[i] = leida.sesiones[i];
  const int sinColocar = ReconstruirOcupacion();
  std::memcpy(ComentariosSolucion, leida.comentarios.data(), TAM_COMENTARIOS);
  NumTextosLibres = static_cast<int>(leida.textos.size());
  for (size_t i = 0; i < leida.textos.size(); ++i) TextosLibres[i] = leida.textos[i];
  // The model is the master copy: a words table that refused a row has
  // been reported and is filled again at the next read.
  static_cast<void>(AnadirTextosCeldaDeTextosLibres());
  DocumentoEnCurso.SolucionLeida();
  ModeloRegenerado = 0;
  ClavesPendientes = 1;
  serviciosShell().ActualizarTitulo();
  screen().setProgress(0);
  almacen::TerminaTrabajo();
  if (sinColocar > 0) {
    const char* const espanol =
        "%d sesiones guardadas chocaban con otras o ca\xED"
        "an fuera de la semana: han quedado sin colocar.";
    almacen::Aviso(
        safeFormat(almacen::Texto("SSesionesNoRecolocadas", espanol), espanol, sinColocar));
  }
}

}  // namespace

int LeerSoluciones(const std::string& ruta) {
  SolucionLeida leida;
  if (!Preparar(ruta, leida)) return 0;
  Aplicar(ruta, leida);
  return 1;
}

void MAbrirSolClick() {
  const std::string documento = NombreDocumento();
  FileRequest peticion;
  peticion.folder = DirDatos;
  // The file dialog shows the pattern beside the description itself.
  peticion.filter = almacen::Texto("SArchiSoluc", "Archivos de soluciones de Zelterra") + "|" +
                    documento + ".R??";
  const std::optional<std::string> elegido = fileChooser().chooseToOpen(peticion);
  if (!elegido) return;
  const fs::path ruta(*elegido);
  if (!cp1252::equalNoCase(ruta.stem().string(), documento)) {
    almacen::Error(almacen::Texto("SIgualNombre",
                                  "El nombre del fichero 'soluci\xF3n', debe ser el mismo que el "
                                  "del fichero 'datos'."));
    return;
  }
  const std::string extension = ruta.extension().string();
  if (extension.size() < 2 || (extension[1] != 'R' && extension[1] != 'r')) {
    almacen::Error(
        almacen::Texto("SPriLetraR", "La primera letra de la extensi\xF3n debe ser 'R'"));
    return;
  }
  if (LeerSoluciones(*elegido) == 1) serviciosShell().MostrarMarcoSoluc();
}

}  // namespace zel
