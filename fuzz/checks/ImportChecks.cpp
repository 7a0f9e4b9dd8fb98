// The import of the interchange tables: one table of any bytes among the
// tables a translator leaves for a small school, imported by the command the
// planner runs.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <vector>

#include "dataentry/DatosSinVentana.h"
#include "dataentry/NucleoMarco.h"
#include "fuzz/checks/ModelState.h"
#include "fuzz/checks/ReaderChecks.h"
#include "interchange/Asistentes.h"
#include "interchange/ComandoImportar.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "platform/dbf/Dbf.h"
#include "storage/ComandosDocumento.h"
#include "storage/Documento.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"

namespace zel::fuzz {
namespace {

namespace fs = std::filesystem;
using dbf::FieldDef;
using Row = std::vector<std::string>;

// The main window's part in an import: the data view reads the model back
// from the work tables the importer filled.
class ImportShell : public ServiciosShell {
 public:
  // The importer only asks the shell to show the data frame; building it straight away stands in
  // for the window and loads the model before the command returns.
  void MostrarMarcoDatos(int modo) override { CrearMarcoDatos(modo); }
};

int firstEntry() { return 0; }          // the program's own interchange tables
int parametersAccepted() { return 1; }  // the week's dialog closed with OK

// Cells are matched to fields by position: extra cells are ignored and missing ones stay unset.
// The first call that fails ends the work with false, so a false result can leave a table holding
// only some of its rows.
bool writeTable(const std::string& folder, const std::string& file,
                const std::vector<FieldDef>& fields, const std::vector<Row>& rows) {
  dbf::Database base(folder);
  if (!base.createTable(file, fields, {})) return false;
  dbf::Cursor table;
  if (!table.open(base, file)) return false;
  for (const Row& row : rows) {
    if (!table.append()) return false;
    for (std::size_t i = 0; i < row.size() && i < fields.size(); ++i)
      if (!table.setFieldString(fields[i].name, row[i])) return false;
    if (!table.post()) return false;
  }
  return true;
}

// The tables of a small school as a translator leaves them, in the order
// of kImportTables.
bool writeSmallSchool(const std::string& folder) {
  fs::create_directories(folder);
  // The chain creates the tables from left to right and stops at the first failure. Each index
  // ties a field list to a file name, so reordering kImportTables means moving these blocks too.
  // The lesson rows of table 4 refer to codes in the others: MAT, P1, 1A and A1 must keep matching
  // rows there.
  return writeTable(folder, kImportTables[0],
                    {FieldDef::C("NOMBRE", 40), FieldDef::C("COD", 10), FieldDef::C("CODLARGO", 10),
                     FieldDef::L("ESTAREA")},
                    {{"Matem\xE1ticas", "MAT", "MATEM", "F"},
                     {"Lengua", "LEN", "LENGUA", "T"},
                     {"Educaci\xF3n f\xEDsica", "EF", "EDFIS", ""}}) &&
         writeTable(folder, kImportTables[1],
                    {FieldDef::C("ABREV", 10), FieldDef::C("TURNO", 1), FieldDef::C("NIVEL", 5),
                     FieldDef::C("CURSO", 3), FieldDef::C("GRUPO", 1), FieldDef::C("TUTOR", 10)},
                    {{"1A", "M", "ESO", "1", "A", "P1"}, {"1B", "M", "ESO", "1", "B", "P2"}}) &&
         writeTable(
             folder, kImportTables[2],
             {FieldDef::C("ABREV", 10), FieldDef::C("NOMBRE", 40), FieldDef::C("DEPART", 40)},
             {{"P1", "Ana", "Ciencias"}, {"P2", "Luis", "Letras"}}) &&
         writeTable(
             folder, kImportTables[3],
             {FieldDef::C("ABREV", 10), FieldDef::C("NOMBRE", 40), FieldDef::C("EDIFICIO", 1)},
             {{"A1", "Aula 1", "N"}, {"A2", "Laboratorio", "S"}}) &&
         writeTable(folder, kImportTables[4],
                    {FieldDef::C("CASIG", 10), FieldDef::C("CPROF", 10), FieldDef::C("CGRUP", 10),
                     FieldDef::C("CAULA", 10), FieldDef::N("HORAS", 4, 1),
                     FieldDef::C("SESIONES", 14), FieldDef::C("CTAREA", 5)},
                    {{"MAT", "P1", "1A", "A1", "3", "111", "CLASE"},
                     {"LEN", "P2", "1B", "A2", "2.5", "11\xBD", ""},
                     {"EF", "P2", "1A", "", "2", "2", ""}}) &&
         writeTable(
             folder, kImportTables[5],
             {FieldDef::C("DIA", 2), FieldDef::C("TEXTODIA", 12), FieldDef::C("HORA", 2),
              FieldDef::C("HORADESDE", 5), FieldDef::C("MINUTOS", 3), FieldDef::C("TEXTOHOR", 10)},
             {{"1", "Lunes", "1", "8:30", "55", "Primera"},
              {"2", "Martes", "2", "9:25", "55", "Segunda"}});
}

// Everything the import command needs around it, set once per process.
struct ImportSetting {
  // The order matters: the model is prepared before the data module is created, and the seams are
  // set before any import runs. The tables of the school are written only when CrearTablas returns
  // 1, and a failure of either leaves ready false.
  ImportSetting() {
    prepareModel();
    module = std::make_unique<TDataMod>();
    CosturaShell().set(&shell);
    CosturaDatos().set(&data);
    CosturaAsistenteImportar().set(&firstEntry);
    CosturaDialogoParametrosGenerales().set(&parametersAccepted);
    base = scratchFolder() + "/base_intercambio";
    ready = CrearTablas() == 1 && writeSmallSchool(base);
  }
  // The seams hold the addresses of shell and data, so this object must stay in place as long as
  // imports can run; checkImport keeps it in a static.
  ImportShell shell;
  DatosSinVentana data;
  std::unique_ptr<TDataMod> module;
  std::string base;
  bool ready = false;
};

// A file that cannot be opened reads as an empty string, so a table without a tag file simply
// yields an empty part in its seed.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Builds the school in its own folder, cleared beforehand, and turns each table into one input
// laid out as checkImport parses it. An empty result means the school could not be written.
std::vector<std::string> importSeeds() {
  const fs::path folder = fs::temp_directory_path() / "zel_fuzz_seeds_import";
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  std::vector<std::string> seeds;
  if (!writeSmallSchool(folder.string())) return seeds;
  const std::string separator(kTablePartSeparator);
  for (std::size_t k = 0; k < sizeof kImportTables / sizeof kImportTables[0]; ++k) {
    fs::path data = folder / kImportTables[k], tag = data;
    // Two separators in a row make an empty memo part. For k = 2 the seed is the byte 2, the bytes
    // of proft.DBF, both separators and the bytes of proft.tag; splitting it gives three parts,
    // and checkImport writes no memo file for the empty one.
    seeds.push_back(std::string(1, static_cast<char>(k)) + readBytes(data) + separator + separator +
                    readBytes(tag.replace_extension(".tag")));
  }
  fs::remove_all(folder, ignored);
  return seeds;
}

std::string checkImport(std::string_view bytes) {
  // Built on the first call and kept for the process. A setting that failed is not tried again, so
  // every later call reports the same error.
  static ImportSetting setting;
  if (!setting.ready) return "the import's setting cannot be made";
  if (bytes.empty()) return {};
  // The cast keeps the index from going negative for bytes from 0x80 up. With six tables, byte 8
  // picks index 2 (proft.DBF) and byte 255 picks index 3 (AULAT.DBF).
  const std::size_t pick =
      static_cast<unsigned char>(bytes[0]) % (sizeof kImportTables / sizeof kImportTables[0]);
  const std::vector<std::string_view> parts = splitParts(bytes.substr(1), 3);

  const std::string folder = CarpetaTemporal();
  std::error_code ignored;
  // The whole temporary folder is deleted and refilled from the base copy for each input, so files
  // changed or left by an earlier import do not carry over.
  fs::remove_all(folder, ignored);
  fs::copy(setting.base, folder, fs::copy_options::recursive, ignored);
  const fs::path table = fs::path(folder) / kImportTables[pick];
  // The files of the picked table go first, in both letter cases, since a case-sensitive file
  // system keeps .dbt and .DBT apart. Otherwise the input could be read with the tag or memo file
  // of the school's own table.
  for (const char* extension : {".DBF", ".dbt", ".tag", ".TAG", ".DBT"}) {
    fs::path companion = table;
    fs::remove(companion.replace_extension(extension), ignored);
  }
  writeBytes(table.string(), parts[0]);
  // replace_extension changes the path it is called on, hence the separate copies. An empty part
  // writes no file at all, which is a different case for the reader than a file of zero bytes.
  fs::path memo = table, tag = table;
  if (parts.size() > 1 && !parts[1].empty()) writeBytes(memo.replace_extension(".dbt"), parts[1]);
  if (parts.size() > 2 && !parts[2].empty()) writeBytes(tag.replace_extension(".tag"), parts[2]);

  DocumentoEnCurso.SinCambios();
  MImportardatosClick();
  // DocumentoCargado is what tells a refusal from an acceptance. The model may still hold the
  // school of the previous input when the command starts, so a refusal passes only if these three
  // counts are back at zero, not merely unchanged.
  if (DocumentoCargado == 0) {
    if (NumNomAsig != 0 || NumLineas != 0 || NumProfes != 0)
      return "a refused import left data in the model";
    return {};
  }
  return savedAndReadBack("an imported school", "importado.DAT");
}

}  // namespace zel::fuzz
