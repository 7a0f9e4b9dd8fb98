// fuzz_seeds CORPUS EJEMPLO.DAT
//
// Writes the seed corpora of the fuzz targets into CORPUS/<target>/: the
// sample school's document and settings, an empty document, the work tables
// the program creates (with a few rows and memos written through the table
// layer), language and INI files in the line ends the program meets, filter
// texts of the kinds the program builds, a document of each early version,
// early solution files with and without free texts, the merge's small school
// and the import's interchange tables.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/checks/ReaderChecks.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "platform/dbf/Dbf.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/EsquemasTablas.h"
#include "storage/TablasTrabajo.h"
#include "tests/storage/DocumentoAntiguoPrueba.h"

namespace fs = std::filesystem;
using namespace zel;

namespace {

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeSeed(const fs::path& folder, const std::string& name, const std::string& bytes) {
  fs::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string companion(const fs::path& data, const char* extension) {
  fs::path path = data;
  path.replace_extension(extension);
  return fs::exists(path) ? readBytes(path) : std::string();
}

// The table's data, memo and tag files as one input of the table target.
std::string tableSeed(const fs::path& data) {
  const std::string separator(fuzz::kTablePartSeparator);
  return readBytes(data) + separator + companion(data, ".dbt") + separator +
         companion(data, ".tag");
}

// A few rows in every work table: each field gets a value of its kind.
void fillRows(const std::string& folder, const EsquemaTabla& schema) {
  dbf::Database db(folder);
  dbf::Cursor c;
  if (!c.open(db, schema.nombre)) return;
  const char* texts[] = {"MAT", "1A", "\xD1U\xD1O", ""};
  for (int row = 0; row < 3; ++row) {
    if (!c.append()) return;
    for (const dbf::FieldDef& f : c.fieldDefs()) {
      if (f.isNumeric())
        (void)c.setFieldInt(f.name, row * 7 - 3);
      else if (f.type == 'L')
        (void)c.setFieldBool(f.name, row % 2 == 0);
      else
        (void)c.setFieldString(f.name, texts[row]);
    }
    if (!c.post()) return;
  }
}

void tableSeeds(const fs::path& corpus) {
  const fs::path folder = fs::temp_directory_path() / "zel_fuzz_seeds_tables";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::vector<EsquemaTabla> schemas = EsquemasTrabajo();
  schemas.push_back(EsquemaConfGen());
  for (const EsquemaTabla& schema : schemas) {
    if (!RecrearTabla(folder.string(), schema).empty()) continue;
    fillRows(folder.string(), schema);
  }
  // A table with a memo, a date and a deleted row, as other dBase programs
  // leave them.
  dbf::Database db(folder.string());
  if (db.createTable(
          "memos",
          {dbf::FieldDef::C("TEXTO", 20), dbf::FieldDef::N("N", 5, 1), dbf::FieldDef::L("MARCA"),
           dbf::FieldDef::D("FECHA"), dbf::FieldDef::M("NOTA")},
          {dbf::TagDef::on("TEXTO"), dbf::TagDef::desc("N")})) {
    dbf::Cursor c;
    if (c.open(db, "memos")) {
      for (int row = 0; row < 4; ++row) {
        if (!c.append()) break;
        (void)c.setFieldString("TEXTO", "fila " + std::to_string(row));
        (void)c.setFieldDouble("N", row * 2.5);
        (void)c.setFieldBool("MARCA", row == 1);
        (void)c.setFieldString("FECHA", "2024013" + std::to_string(row));
        (void)c.setFieldString("NOTA", std::string(static_cast<std::size_t>(row) * 300, 'm'));
        if (!c.post()) break;
      }
      if (c.first()) (void)c.deleteRecord();
    }
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".dbf" && extension != ".DBF") continue;
    writeSeed(corpus / "table", entry.path().stem().string(), tableSeed(entry.path()));
  }
  fs::remove_all(folder);
}

void iniSeeds(const fs::path& corpus) {
  const std::string language =
      "; Archivo de idioma\r\n[Menu]\r\nMArchivo=&Archivo\r\nMAbrir=Abrir...\r\n"
      "[Mensajes]\r\nSImposibleAbrir=Imposible abrir archivo.\r\n"
      "SGuardaAnonimo=\xBFSalvar?\r\nNumero=0x1F\r\n[TFormEstados]\r\nCaption=Estados\r\n";
  writeSeed(corpus / "ini", "idioma_crlf", language);
  writeSeed(corpus / "ini", "zelterra_lf",
            "[Path]\nDatos=/home/planificador/datos\nIdioma=Castellano\nNumero=-12\n");
  writeSeed(corpus / "ini", "bom_cr_final", "\xEF\xBB\xBF[Menu]\r\nMAbrir = Abrir \r\nfinal=1\r");
  writeSeed(corpus / "ini", "duplicados",
            "clave=antes\n[A]\nx=1\n[a]\nX=2\ny=\n[B\nbasura\n=sin clave\n[A]\nz=3");
}

void filterSeeds(const fs::path& corpus) {
  const char* filters[] = {
      "ASIG='MAT'",
      "ASIG='MAT' AND N>=1",
      "N >= 10 AND NOT (ASIG = 'C' OR ASIG = 'O''NEILL')",
      "MARCA = TRUE",
      "PESO < -1e3 OR PESO > 2.5",
      "(ASIG <> '') AND (N != 0) OR MARCA = 'F'",
      "NOT NOT (N <= 9)",
      "N>0 AND N>0 AND N>0 AND N<9",
      "ASIG STARTS 'MA' OR UPPER(ASIG) CONTAINS '\xF1u'",
  };
  int n = 0;
  for (const char* text : filters) writeSeed(corpus / "filter", "f" + std::to_string(n++), text);
}

void earlySeeds(const fs::path& corpus) {
  for (char v : std::string("23456789ABCDEFG")) {
    writeSeed(corpus / "early", std::string("version_") + v, prueba::DocumentoAntiguo(v));
    prueba::OpcionesAntiguo o;
    o.flexible = v == 'D';
    o.prefLinea = "L0_1";
    o.nombreAsig = "Educaci\xF3n";
    o.dias = 6;
    o.horas = 8;
    o.cortes15 = 3 + 21 * 5;
    writeSeed(corpus / "early", std::string("otra_") + v, prueba::DocumentoAntiguo(v, o));
  }
}

// One session of the early document's only line, as versions '4' to '8'
// and 'D' lay it out.
std::string oldSession(char v, int next, int start, int length) {
  prueba::RegistroBytes r(v <= '8' ? 33 : 68);
  r.Texto(0, "LEN").Texto(5, "1ESA").Texto(10, "PAZ");
  if (v <= '8') {
    r.Texto(15, "A1").Corto(25, next).Byte(28, start).Byte(29, length).Corto(30, 20);
  } else {
    r.Texto(20, "A1").Corto(46, next).Corto(50, start).Byte(52, length).Corto(53, 20);
    r.Corto(58, 0).Corto(62, 29999).Corto(66, 29999);
  }
  return r.Bytes();
}

void solutionSeeds(const fs::path& corpus) {
  const std::string separator(fuzz::kTablePartSeparator);
  for (char v : {'7', 'D'}) {
    std::string file = std::string("TALUMA-V") + v + ".00E 2 ";
    file += oldSession(v, 1, 2, 2) + oldSession(v, 0, 4, 2) + oldSession(v, 2, 255, 2);
    prueba::RegistroBytes comments(1200);
    comments.Texto(0, "Revisada");
    file += comments.Bytes();
    writeSeed(corpus / "solution", std::string("sesiones_") + v, file);
    std::string texts = std::string("TALUMA-V") + v + ".00E 1 ";
    prueba::RegistroBytes text(v <= '8' ? 164 : 148);
    text.Byte(0, 3).Texto(v <= '8' ? 1 : 2, "PAZ").Texto(v <= '8' ? 34 : 17, "Guardia");
    writeSeed(corpus / "solution", std::string("con_textos_") + v,
              file + separator + texts + text.Bytes());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "uso: fuzz_seeds CORPUS EJEMPLO.DAT\n");
    return 2;
  }
  const fs::path corpus = argv[1];
  const fs::path ejemplo = argv[2];
  fs::create_directories(corpus);
  FijarDirPrograma(fuzz::scratchFolder());
  if (ReiniciarModelo() == 0) return 1;
  // The merge's small school first: the settings below change what the
  // data checks make of it.
  writeSeed(corpus / "merge", "escuela_pequena", fuzz::smallSchoolDocument());

  writeSeed(corpus / "document", "vacio", ImagenDocumento());
  const std::string school = readBytes(ejemplo);
  if (school.empty()) {
    std::fprintf(stderr, "fuzz_seeds: cannot read %s\n", ejemplo.string().c_str());
    return 1;
  }
  writeSeed(corpus / "document", "ejemplo", school);

  ConfiguracionPorDefecto();
  writeSeed(corpus / "settings", "global",
            "\x01" + ImagenConfiguracion(ConfGlobal, ParametrosDialogoGenerar().Vigentes()));
  writeSeed(corpus / "settings", "documento",
            std::string(1, '\0') +
                ImagenConfiguracion(ConfDocumento, ParametrosDialogoGenerar().Vigentes()));
  const std::string cfg = companion(ejemplo, ".CFG");
  if (!cfg.empty()) writeSeed(corpus / "settings", "ejemplo", std::string(1, '\0') + cfg);

  tableSeeds(corpus);
  iniSeeds(corpus);
  filterSeeds(corpus);
  earlySeeds(corpus);
  solutionSeeds(corpus);
  writeSeed(corpus / "merge", "ejemplo", school);
  int k = 0;
  for (const std::string& seed : fuzz::importSeeds())
    writeSeed(corpus / "import", "tabla" + std::to_string(k++), seed);
  LiberaMemoria();
  return 0;
}
