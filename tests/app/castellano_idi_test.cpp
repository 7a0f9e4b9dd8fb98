// Every message key the program asks for is in the Spanish language file that
// comes with it, so a planner who edits that file finds every text there. The
// sources are read as they stand: a key is a literal "S..." passed together
// with its Spanish text (a literal, or a variable holding it) to Traducir or
// to any helper that hands both on; TraducirEnSeccion names its section.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/IniFile.h"

namespace {

namespace fs = std::filesystem;

struct Clave {
  std::string seccion, clave, donde;
};

// The folders whose code runs in the program.
const char* const kCarpetasPrograma[] = {"platform", "model",       "generation",
                                         "storage",  "dataentry",   "solutions",
                                         "printing", "interchange", "app"};

std::string Leer(const fs::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  std::ostringstream texto;
  texto << archivo.rdbuf();
  return texto.str();
}

// One string or character literal, or a run of other code.
struct Pieza {
  enum class Tipo { Codigo, Cadena } tipo;
  std::string texto;  // the literal's contents, or the code
  int linea;
};

// Splits a source into code and string literals, dropping comments and
// character literals (line numbers kept).
std::vector<Pieza> Piezas(const std::string& fuente) {
  std::vector<Pieza> piezas;
  std::string codigo;
  int linea = 1, lineaCodigo = 1;
  auto cierraCodigo = [&] {
    if (!codigo.empty()) piezas.push_back({Pieza::Tipo::Codigo, codigo, lineaCodigo});
    codigo.clear();
  };
  size_t i = 0;
  const size_t n = fuente.size();
  while (i < n) {
    const char c = fuente[i];
    if (c == '/' && i + 1 < n && fuente[i + 1] == '/') {
      while (i < n && fuente[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && fuente[i + 1] == '*') {
      const size_t fin = fuente.find("*/", i + 2);
      const size_t hasta = fin == std::string::npos ? n : fin + 2;
      for (; i < hasta; ++i) linea += fuente[i] == '\n';
      codigo += ' ';
    } else if (c == 'R' && i + 1 < n && fuente[i + 1] == '"') {
      const size_t abre = fuente.find('(', i + 2);
      const std::string cierre = ")" + fuente.substr(i + 2, abre - i - 2) + "\"";
      const size_t fin = fuente.find(cierre, abre);
      cierraCodigo();
      piezas.push_back({Pieza::Tipo::Cadena, fuente.substr(abre + 1, fin - abre - 1), linea});
      for (size_t k = i; k < fin + cierre.size(); ++k) linea += fuente[k] == '\n';
      i = fin + cierre.size();
      lineaCodigo = linea;
    } else if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < n && fuente[j] != c && fuente[j] != '\n') j += fuente[j] == '\\' ? 2 : 1;
      if (c == '"') {
        cierraCodigo();
        piezas.push_back({Pieza::Tipo::Cadena, fuente.substr(i + 1, j - i - 1), linea});
        lineaCodigo = linea;
      } else {
        codigo += "' '";
      }
      i = j + 1;
    } else {
      if (codigo.empty()) lineaCodigo = linea;
      linea += c == '\n';
      codigo += c;
      ++i;
    }
  }
  cierraCodigo();
  return piezas;
}

bool EsClave(const std::string& texto) {
  if (texto.size() < 2 || texto[0] != 'S' || !std::isupper(static_cast<unsigned char>(texto[1])))
    return false;
  for (char c : texto)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

std::string SinBlancos(const std::string& texto) {
  std::string resultado;
  for (char c : texto)
    if (!std::isspace(static_cast<unsigned char>(c))) resultado += c;
  return resultado;
}

// Whether the code after a key hands its Spanish text on: a literal follows
// the comma, or a plain lower-case variable that closes the argument.
bool SigueTextoEspanol(const std::vector<Pieza>& piezas, size_t k) {
  if (k + 1 >= piezas.size()) return false;
  const std::string siguiente = SinBlancos(piezas[k + 1].texto);
  if (piezas[k + 1].tipo != Pieza::Tipo::Codigo || siguiente.empty() || siguiente[0] != ',')
    return false;
  // A file extension after a name ({"SVG", ".svg", ...}) is no Spanish text.
  if (siguiente == "," && k + 2 < piezas.size())
    return piezas[k + 2].tipo == Pieza::Tipo::Cadena && piezas[k + 2].texto.compare(0, 1, ".") != 0;
  size_t fin = 1;
  if (fin >= siguiente.size() || !std::islower(static_cast<unsigned char>(siguiente[fin])))
    return false;
  while (fin < siguiente.size() &&
         (std::isalnum(static_cast<unsigned char>(siguiente[fin])) || siguiente[fin] == '_'))
    ++fin;
  return fin < siguiente.size() && (siguiente[fin] == ')' || siguiente[fin] == ',');
}

// A key of a table row or of a named constant has lower-case letters, which
// tells it from a field name such as "SESIONES".
bool TieneMinusculas(const std::string& texto) {
  for (char c : texto)
    if (std::islower(static_cast<unsigned char>(c))) return true;
  return false;
}

// Whether a key comes after its Spanish text inside a table row that goes
// on ({"Obligatoria", "SObl", IMAGEN}), or is held by a named constant
// (kClave = "SClave";) that is handed on with its text further down. A row
// that ends at the name ({">", "SBDer"}) pairs a caption with a component
// name, not with a key.
bool EsClaveDeTablaOConstante(const std::vector<Pieza>& piezas, size_t k) {
  if (k < 1 || k + 1 >= piezas.size() || !TieneMinusculas(piezas[k].texto) ||
      piezas[k - 1].tipo != Pieza::Tipo::Codigo || piezas[k + 1].tipo != Pieza::Tipo::Codigo)
    return false;
  const std::string anterior = SinBlancos(piezas[k - 1].texto);
  const std::string siguiente = SinBlancos(piezas[k + 1].texto);
  if (anterior == "," && k >= 2 && piezas[k - 2].tipo == Pieza::Tipo::Cadena)
    return siguiente.compare(0, 1, ",") == 0;
  return anterior.size() > 1 && anterior.back() == '=' && siguiente.compare(0, 1, ";") == 0;
}

bool TerminaEn(const std::string& codigo, const std::string& final) {
  const std::string limpio = SinBlancos(codigo);
  return limpio.size() >= final.size() &&
         limpio.compare(limpio.size() - final.size(), final.size(), final) == 0;
}

std::vector<Clave> ClavesDe(const fs::path& archivo, const std::string& nombre) {
  std::vector<Clave> claves;
  const std::vector<Pieza> piezas = Piezas(Leer(archivo));
  for (size_t k = 0; k < piezas.size(); ++k) {
    if (piezas[k].tipo != Pieza::Tipo::Cadena) continue;
    const std::string donde = nombre + ":" + std::to_string(piezas[k].linea);
    // TraducirEnSeccion("Seccion", "Clave", ...): the key in its own section.
    if (k >= 1 && k + 2 < piezas.size() && piezas[k - 1].tipo == Pieza::Tipo::Codigo &&
        TerminaEn(piezas[k - 1].texto, "TraducirEnSeccion(") &&
        SinBlancos(piezas[k + 1].texto) == "," && piezas[k + 2].tipo == Pieza::Tipo::Cadena) {
      claves.push_back({piezas[k].texto, piezas[k + 2].texto, donde});
      k += 2;
      continue;
    }
    if (EsClave(piezas[k].texto) &&
        (SigueTextoEspanol(piezas, k) || EsClaveDeTablaOConstante(piezas, k)))
      claves.push_back({"Otros", piezas[k].texto, donde});
  }
  return claves;
}

std::vector<Clave> ClavesDelPrograma() {
  const fs::path fuentes = ZEL_SOURCE_DIR;
  std::vector<Clave> claves;
  for (const char* carpeta : kCarpetasPrograma) {
    if (!fs::exists(fuentes / carpeta)) continue;
    for (const auto& entrada : fs::recursive_directory_iterator(fuentes / carpeta)) {
      const std::string extension = entrada.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      const std::string nombre = fs::relative(entrada.path(), fuentes).generic_string();
      for (Clave& clave : ClavesDe(entrada.path(), nombre)) claves.push_back(std::move(clave));
    }
  }
  return claves;
}

const fs::path kIdioma = fs::path(ZEL_SOURCE_DIR) / "resources/programa/Castellano.IDI";

TEST(CastellanoIdi, HoldsEveryMessageKeyTheProgramAsksFor) {
  ASSERT_TRUE(fs::exists(kIdioma)) << kIdioma;
  const zel::IniFile idioma(kIdioma.string());
  const std::vector<Clave> claves = ClavesDelPrograma();
  // The reading of the sources itself: keys of the shell, of a table of keys,
  // of a helper with a variable, and of a section of a form.
  for (const char* conocida : {"SArchivActModif", "SAtencion", "SLunes", "SDomingo",
                               "SMemoriaInsuf", "SNoHayAyuda", "SNoCabeSes"}) {
    bool hallada = false;
    for (const Clave& c : claves) hallada = hallada || c.clave == conocida;
    EXPECT_TRUE(hallada) << "the reading of the sources misses " << conocida;
  }
  for (const Clave& c : claves)
    EXPECT_TRUE(idioma.valueExists(c.seccion, c.clave))
        << "\"" << c.clave << "\" (asked for in " << c.donde << ") is missing from section ["
        << c.seccion << "] of resources/programa/Castellano.IDI: add " << c.clave
        << "=<its Spanish text>";
}

TEST(CastellanoIdi, ThePristineCopyIsTheSameFile) {
  EXPECT_EQ(Leer(kIdioma), Leer(kIdioma.parent_path() / "Castellano.INI"))
      << "Castellano.INI is the untouched copy of Castellano.IDI";
}

// The reading of the sources on a sample of the forms it must find.
TEST(CastellanoIdi, ReadsKeysOfEveryFormOfCall) {
  const fs::path muestra = fs::temp_directory_path() / "zel_claves_muestra.cpp";
  std::ofstream(muestra, std::ios::binary)
      << "// Traducir(\"SComentario\", \"no\");\n"
         "Traducir(\"SUno\", \"uno\");\n"
         "Texto(\"SDos\",\n      \"dos\" \"y\");\n"
         "const char* espanol = \"tres\"; Texto(\"STres\", espanol);\n"
         "Campo(\"SESION\", 3); setFieldString(\"SESI\", cp1252::fieldText(x, 2));\n"
         "char c = '\"'; TraducirEnSeccion(\"Datos\", \"LDeparProf\", \"Departamento\");\n"
         "/* Traducir(\"SBloque\", \"no\"); */ Traducir(\"SCuatro\", \"a\\\"b\");\n"
         "{\"Obligatoria\", \"SCinco\", IMAGEN}, {\"N\", \"SESIONES\", 2}, {\">\", \"SBDer\"},\n"
         "const char* const kClave = \"SSeis\"; const char* x = \"SIETE\";\n";
  const std::vector<Clave> claves = ClavesDe(muestra, "muestra.cpp");
  fs::remove(muestra);
  std::vector<std::string> halladas;
  for (const Clave& c : claves) halladas.push_back(c.seccion + "/" + c.clave + "@" + c.donde);
  EXPECT_EQ(halladas,
            (std::vector<std::string>{"Otros/SUno@muestra.cpp:2", "Otros/SDos@muestra.cpp:3",
                                      "Otros/STres@muestra.cpp:5", "Datos/LDeparProf@muestra.cpp:7",
                                      "Otros/SCuatro@muestra.cpp:8", "Otros/SCinco@muestra.cpp:9",
                                      "Otros/SSeis@muestra.cpp:10"}));
}

}  // namespace
