// Writes the curriculum templates that come with the program into
// <program folder>/Plantillas: the blank template tables lying directly in
// Plantillas (the templates window copies them into every template it
// creates), the blank template "general", and one template for each readable
// description given, in a folder named after the description's file name.
//
// Usage: zel_plantillas <program folder> <description.txt>...

#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/dbf/Dbf.h"
#include "storage/TablasTrabajo.h"

namespace {

namespace fs = std::filesystem;

// Carriage returns count as blanks, so a description with CRLF line ends reads the same as one
// with LF. A text of nothing but blanks gives an empty string; without that early return, substr
// would be called with npos as its start and throw.
std::string Recortar(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(" \t\r");
  if (inicio == std::string::npos) return {};
  const auto fin = texto.find_last_not_of(" \t\r");
  return texto.substr(inicio, fin - inicio + 1);
}

// The description is UTF-8; the tables hold Windows-1252.
std::string A1252(const std::string& utf8) {
  return zel::cp1252::fromUnicode(
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// Splits at every '|' and trims each piece. Empty fields are kept, so the callers' count checks
// see them: "MAT | | Mates |" gives four fields, the second and fourth empty.
std::vector<std::string> Campos(const std::string& linea) {
  std::vector<std::string> campos;
  std::string::size_type inicio = 0;
  for (;;) {
    const auto barra = linea.find('|', inicio);
    // At the last field barra is npos, and the huge count that results is cut by substr to the
    // rest of the line.
    campos.push_back(Recortar(linea.substr(inicio, barra - inicio)));
    if (barra == std::string::npos) return campos;
    inicio = barra + 1;
  }
}

// Writes the rows of one template folder through three table cursors. Abrir must succeed before
// any row method is called, and Curso must come before the AsignaturaDeCurso calls that belong to
// it, since they take nivCur and numEnCurso from it. Methods that return false leave the reason in
// fallo.
struct Escritor {
  zel::dbf::Cursor nombres, cursos, asignaturas;
  std::string nivCur;
  int numEnCurso = 0;
  std::string fallo;

  bool Abrir(const std::string& carpeta) {
    const zel::dbf::Database base(carpeta);
    // The pairs hold pointers so that open acts on the members themselves, not on copies.
    for (auto [cursor, tabla] : {std::pair{&nombres, "NomAsgpl"}, std::pair{&cursos, "NivCurPl"},
                                 std::pair{&asignaturas, "AsigCurPl"}}) {
      const zel::dbf::Status estado = cursor->open(base, tabla);
      if (!estado) {
        fallo = estado.message;
        return false;
      }
    }
    return true;
  }

  // Last step of each row method, once append and the field settings are done.
  bool Guardar(zel::dbf::Cursor& tabla) {
    if (tabla.post()) return true;
    fallo = tabla.lastError();
    return false;
  }

  // Here numero runs through the whole description, while the N of a course's subject restarts
  // with each course.
  bool Asignatura(const std::vector<std::string>& c, int numero) {
    if (c.size() != 4)
      return Error("una asignatura lleva ABREV | abreviatura larga | nombre | ponderación");
    if (!nombres.append()) return Error(nombres.lastError());
    nombres.setFieldInt("N", numero);
    nombres.setFieldString("ABREV", A1252(c[0]));
    nombres.setFieldString("ABREV8", A1252(c[1]));
    nombres.setFieldString("NOMBRE", A1252(c[2]));
    nombres.setFieldInt("POND", std::stoi(c[3]));
    return Guardar(nombres);
  }

  // Splits the heading at its first space, so a level cannot contain one but a course name can: "1
  // ESO A" gives level "1", course "ESO A" and the key "1ESO A".
  bool Curso(const std::string& cabecera) {
    const auto blanco = cabecera.find(' ');
    if (blanco == std::string::npos) return Error("un curso se abre con [curso NIVEL CURSO]");
    const std::string nivel = A1252(Recortar(cabecera.substr(0, blanco)));
    const std::string curso = A1252(Recortar(cabecera.substr(blanco + 1)));
    nivCur = nivel + curso;
    // The next subject line takes number 1 again.
    numEnCurso = 0;
    if (!cursos.append()) return Error(cursos.lastError());
    cursos.setFieldString("NIVCUR", nivCur);
    cursos.setFieldString("NIVEL", nivel);
    cursos.setFieldString("CURSO", curso);
    return Guardar(cursos);
  }

  bool AsignaturaDeCurso(const std::vector<std::string>& c) {
    if (c.size() != 4 || (c[1] != "C" && c[1] != "O"))
      return Error("una asignatura de curso lleva ABREV | C u O | horas | sesiones");
    if (!asignaturas.append()) return Error(asignaturas.lastError());
    asignaturas.setFieldInt("N", ++numEnCurso);
    asignaturas.setFieldString("NIVCUR", nivCur);
    asignaturas.setFieldString("ABREV", A1252(c[0]));
    // Needs no conversion: the check above leaves only the plain letters C and O.
    asignaturas.setFieldString("BLOQUE", c[1]);
    // Hours and sessions are stored as text, without being parsed as numbers.
    asignaturas.setFieldString("NHORAS", A1252(c[2]));
    asignaturas.setFieldString("SESIONES", A1252(c[3]));
    return Guardar(asignaturas);
  }

  // Returns false so that callers can record the reason and fail in one return statement.
  bool Error(const std::string& motivo) {
    fallo = motivo;
    return false;
  }
};

// Fills the template folder `carpeta` (its blank tables already made) from
// the description at `ruta`. Returns an empty text or the reason.
std::string EscribirPlantilla(const std::string& ruta, const std::string& carpeta) {
  std::ifstream entrada(ruta);
  if (!entrada) return "no se puede leer " + ruta;
  Escritor escritor;
  if (!escritor.Abrir(carpeta)) return escritor.fallo;
  enum class Seccion { Ninguna, Asignaturas, Curso } seccion = Seccion::Ninguna;
  int numAsignatura = 0, numLinea = 0;
  std::string linea;
  while (std::getline(entrada, linea)) {
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // line in the file.
    ++numLinea;
    linea = Recortar(linea);
    if (linea.empty() || linea[0] == '#') continue;
    bool bien = true;
    if (linea == "[asignaturas]") {
      seccion = Seccion::Asignaturas;
    } else if (linea.rfind("[curso ", 0) == 0 && linea.back() == ']') {
      seccion = Seccion::Curso;
      // Drops the 7 characters of "[curso " and the closing bracket: "[curso 1 A]" has 11
      // characters, so 3 are taken, "1 A".
      bien = escritor.Curso(Recortar(linea.substr(7, linea.size() - 8)));
    } else if (seccion == Seccion::Asignaturas) {
      // An unknown heading inside a section also lands in a data branch, where it is refused for
      // not having four fields.
      bien = escritor.Asignatura(Campos(linea), ++numAsignatura);
    } else if (seccion == Seccion::Curso) {
      bien = escritor.AsignaturaDeCurso(Campos(linea));
    } else {
      bien = escritor.Error("línea fuera de sección");
    }
    if (!bien) return ruta + ":" + std::to_string(numLinea) + ": " + escritor.fallo;
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: zel_plantillas <program folder> <description.txt>...\n");
    return 2;
  }
  const fs::path plantillas = fs::path(argv[1]) / "Plantillas";
  // An empty description marks a folder that gets only blank tables.
  std::vector<std::pair<std::string, std::string>> destinos{
      {plantillas.string(), {}}, {(plantillas / "general").string(), {}}};
  for (int i = 2; i < argc; ++i)
    destinos.emplace_back((plantillas / fs::path(argv[i]).stem()).string(), argv[i]);
  for (const auto& [carpeta, descripcion] : destinos) {
    std::string fallo = zel::CrearTablasPlantilla(carpeta);
    // The tables must exist before the description is read, because Escritor only opens them. The
    // first failure ends the run, leaving the folders already written in place.
    if (fallo.empty() && !descripcion.empty()) fallo = EscribirPlantilla(descripcion, carpeta);
    if (!fallo.empty()) {
      std::fprintf(stderr, "zel_plantillas: %s\n", fallo.c_str());
      return 1;
    }
  }
  return 0;
}
