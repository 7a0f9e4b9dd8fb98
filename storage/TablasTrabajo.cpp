#include "storage/TablasTrabajo.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "generation/Incidencias.h"
#include "model/Carpetas.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/FileLookup.h"
#include "platform/core/Screen.h"
#include "platform/core/TextosFallo.h"
#include "platform/dbf/Dbf.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

dbf::FieldDef CampoDbf(const CampoEsquema& campo) {
  switch (campo.tipo) {
    case TipoCampo::Caracter:
      return dbf::FieldDef::C(campo.nombre, campo.ancho);
    case TipoCampo::Entero16:
      return dbf::FieldDef::S(campo.nombre);
    case TipoCampo::Entero32:
      return dbf::FieldDef::I(campo.nombre);
    case TipoCampo::Real:
      return dbf::FieldDef::F(campo.nombre);
    case TipoCampo::Memo:
      return dbf::FieldDef::M(campo.nombre);
    case TipoCampo::Logico:
      break;
  }
  return dbf::FieldDef::L(campo.nombre);
}

dbf::TagDef TagDbf(const TagEsquema& tag) {
  if (!tag.expresion.empty()) return dbf::TagDef::expr(tag.nombre, tag.expresion);
  return tag.descendente ? dbf::TagDef::desc(tag.nombre) : dbf::TagDef::on(tag.nombre);
}

// A production index file of a table that has no tags is not ours to
// delete: it is moved aside while the table is re-created and put back.
class IndiceAjenoApartado {
 public:
  IndiceAjenoApartado(const std::string& carpeta, const std::string& nombre) {
    origen_ = findFileNoCase(carpeta, nombre + ".mdx");
    if (origen_.empty()) return;
    apartado_ = origen_ + ".apartado";
    std::error_code error;
    fs::rename(origen_, apartado_, error);
    if (error) origen_.clear();
  }
  ~IndiceAjenoApartado() {
    if (origen_.empty()) return;
    std::error_code error;
    fs::rename(apartado_, origen_, error);
  }
  IndiceAjenoApartado(const IndiceAjenoApartado&) = delete;
  IndiceAjenoApartado& operator=(const IndiceAjenoApartado&) = delete;

 private:
  std::string origen_;
  std::string apartado_;
};

// Clears the way for a table about to be made: a table that cannot be
// deleted makes the copy or the creation that follows fail, and that
// failure is the one reported.
void QuitarSiExiste(const dbf::Database& baseDatos, const std::string& nombre) {
  if (baseDatos.tableExists(nombre)) static_cast<void>(baseDatos.deleteTable(nombre));
}

EsquemaTabla ComoCopia(const EsquemaTabla& original, const std::string& nombre) {
  EsquemaTabla copia = original;
  copia.nombre = nombre;
  return copia;
}

// Staging copy of X into Xtemp: X's files go to the scratch folder, are
// renamed there by the table layer (data and tag files together) and come
// back as Xtemp. Without a usable scratch folder Xtemp is created from X's
// layout directly, which gives the same empty table.
std::string CopiaDeTrabajo(const EsquemaTabla& original) {
  const std::string nombreCopia = cp1252::lower(original.nombre) + "temp";
  const dbf::Database programa(DirPrograma);
  QuitarSiExiste(programa, nombreCopia);
  const std::string temporal = CarpetaTemporal();
  if (!temporal.empty()) {
    const dbf::Database borrador(temporal);
    QuitarSiExiste(borrador, nombreCopia);
    if (programa.copyTable(original.nombre, borrador, original.nombre) &&
        borrador.renameTable(original.nombre, nombreCopia) &&
        borrador.copyTable(nombreCopia, programa, nombreCopia))
      return {};
  }
  return RecrearTabla(DirPrograma, ComoCopia(original, nombreCopia));
}

bool MismosNombres(const std::vector<std::string>& campos, const EsquemaTabla& esquema) {
  if (campos.size() != esquema.campos.size()) return false;
  for (std::size_t i = 0; i < campos.size(); ++i)
    if (!cp1252::equalNoCase(campos[i], esquema.campos[i].nombre)) return false;
  return true;
}

// The Import folder's assignment table must have the import layout. It is
// replaced only when it is the program's own blank work table (no TIPOCON,
// the work layout, no rows); a table a management system left there, or
// one holding rows, is never touched.
std::string PrepararAsigImportacion(const std::string& carpeta) {
  const dbf::Database importacion(carpeta);
  if (!importacion.tableExists("asig")) return RecrearTabla(carpeta, EsquemaAsigImportacion());
  dbf::Cursor tabla;
  if (!tabla.open(importacion, "asig")) return {};
  const bool tieneTipoCon = tabla.hasField("TIPOCON");
  const bool esBlancoPropio =
      MismosNombres(tabla.fieldNames(), EsquemaAsig()) && tabla.recordCount() == 0;
  tabla.close();
  if (tieneTipoCon || !esBlancoPropio) return {};
  return RecrearTabla(carpeta, EsquemaAsigImportacion());
}

// Copies the work tables that the import reads into the Import folder, each
// only when the folder has no table of that name; a table's data and tag
// files go together, so a table found there never gets another's tags.
// Returns an empty text when every copy was made, else the first failure:
// a copy cut short is removed, so that the next start copies it again
// instead of taking the broken file for the table.
std::string CopiarTablasAImportacion(const std::string& carpeta) {
  static const char* const kNombres[] = {"nomasg", "prof", "grup", "aula", "asig"};
  std::string primerFallo;
  for (const char* nombre : kNombres) {
    const std::string datos = findFileNoCase(DirPrograma, std::string(nombre) + ".dbf");
    if (datos.empty() || !findFileNoCase(carpeta, std::string(nombre) + ".dbf").empty()) continue;
    for (const char* extension : {".dbf", ".tag", ".mdx", ".dbt"}) {
      const std::string origen = findFileNoCase(DirPrograma, std::string(nombre) + extension);
      if (origen.empty() || !findFileNoCase(carpeta, std::string(nombre) + extension).empty())
        continue;
      const std::string destino = UnirRuta(carpeta, fs::path(origen).filename().string());
      if (CopiarArchivo(destino.c_str(), origen.c_str()) == 1) continue;
      std::error_code error;
      if (fs::symlink_status(destino, error).type() == fs::file_type::regular)
        fs::remove(destino, error);
      if (primerFallo.empty())
        primerFallo = "Import: " + Texto(fallo::kNoSePuedeCopiar) + " " + origen;
    }
  }
  return primerFallo;
}

std::string CompletarImportacion() {
  const std::string carpeta = CarpetaImportacion();
  std::error_code error;
  fs::create_directories(carpeta, error);
  if (!fs::is_directory(carpeta, error)) return "Import: no se puede crear la carpeta " + carpeta;
  const std::string copia = CopiarTablasAImportacion(carpeta);
  const std::string asig = PrepararAsigImportacion(carpeta);
  return copia.empty() ? asig : copia;
}

void AvisarFallos(const std::vector<std::string>& fallos) {
  std::string texto =
      Traducir("SErrCrearTablas", "No se han podido crear algunas tablas de trabajo:");
  for (const std::string& fallo : fallos) texto += "\n" + fallo;
  screen().message(texto, TituloAtencion, Buttons::Ok, Icon::Warning);
}

}  // namespace

std::string RecrearTabla(const std::string& carpeta, const EsquemaTabla& esquema,
                         const std::string& archivo) {
  std::vector<dbf::FieldDef> campos;
  for (const CampoEsquema& campo : esquema.campos) campos.push_back(CampoDbf(campo));
  std::vector<dbf::TagDef> tags;
  for (const TagEsquema& tag : esquema.tags) tags.push_back(TagDbf(tag));
  std::optional<IndiceAjenoApartado> indiceAjeno;
  if (tags.empty()) indiceAjeno.emplace(carpeta, esquema.nombre);
  const dbf::Database baseDatos(carpeta);
  if (!archivo.empty()) QuitarSiExiste(baseDatos, esquema.nombre);
  const dbf::Status estado =
      baseDatos.createTable(archivo.empty() ? esquema.nombre + ".dbf" : archivo, campos, tags);
  return estado ? std::string() : estado.message;
}

int CrearTablaAsig() {
  const std::string fallo = RecrearTabla(DirPrograma, EsquemaAsig());
  if (fallo.empty()) return 1;
  AvisarFallos({fallo});
  return 0;
}

int CrearTablas() {
  if (DataMod != nullptr) DataMod->CerrarTablas();
  // The incidents table has a table object of its own, outside the data module.
  CerrarIncidencias();
  std::vector<std::string> fallos;
  auto anotar = [&fallos](const std::string& fallo) {
    if (!fallo.empty()) fallos.push_back(fallo);
  };
  anotar(RecrearTabla(DirPrograma, EsquemaNomAsg()));
  for (const EsquemaTabla* esquema :
       {&EsquemaAsig(), &EsquemaProf(), &EsquemaGrup(), &EsquemaAula()}) {
    const std::string fallo = RecrearTabla(DirPrograma, *esquema);
    anotar(fallo);
    if (fallo.empty()) anotar(CopiaDeTrabajo(*esquema));
  }
  for (const EsquemaTabla& esquema : EsquemasTrabajoRestantes())
    anotar(RecrearTabla(DirPrograma, esquema));
  anotar(CompletarImportacion());
  if (!fallos.empty()) AvisarFallos(fallos);
  return fallos.empty() ? 1 : 0;
}

int CopiarArchivo(const char* destino, const char* origen) {
  if (destino == nullptr || origen == nullptr) return 0;
  std::FILE* entrada = std::fopen(origen, "rb");
  if (entrada == nullptr) return 0;
  std::FILE* salida = std::fopen(destino, "wb");
  if (salida == nullptr) {
    std::fclose(entrada);
    return 0;
  }
  char bloque[65536];
  bool correcto = true;
  std::size_t leidos = 0;
  while ((leidos = std::fread(bloque, 1, sizeof bloque, entrada)) > 0)
    if (std::fwrite(bloque, 1, leidos, salida) != leidos) {
      correcto = false;
      break;
    }
  correcto = correcto && !std::ferror(entrada);
  std::fclose(entrada);
  correcto = std::fclose(salida) == 0 && correcto;
  return correcto ? 1 : 0;
}

std::string CrearTablasPlantilla(const std::string& carpeta) {
  std::error_code error;
  fs::create_directories(carpeta, error);
  for (const EsquemaTabla* esquema :
       {&EsquemaNomAsgPl(), &EsquemaNivCurPl(), &EsquemaAsigCurPl()}) {
    const std::string fallo = RecrearTabla(carpeta, *esquema);
    if (!fallo.empty()) return fallo;
  }
  return {};
}

std::string CarpetaImportacion() { return resolvePathNoCase(DirPrograma, "Import"); }

}  // namespace zel
