// The merge's reading of its second document: any bytes as the second of a
// merge whose first is a small school.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/checks/ModelState.h"
#include "fuzz/checks/ReaderChecks.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "storage/Documento.h"
#include "storage/FundirHorarios.h"
#include "tools/escuela-ejemplo/DescripcionEscuela.h"

namespace zel::fuzz {
namespace {

// Two groups, a connection of two optional subjects and double sessions:
// what the merge matches, renumbers and places.
constexpr const char* kSmallSchool = R"([semana]
dias = 5
horas = 6
cortes = 3

[asignaturas]
LEN | Lengua | 3
MAT | Matematicas | 3
FRA | Frances | 1
REF | Refuerzo | 1
EF  | Educacion Fisica | 1

[aulas]
A1  | Aula 1 | A | 30
A2  | Aula 2 | A | 30
GIM | Gimnasio | B | 60

[profesores]
P1 | Ana Ruiz  | Lengua | 5 | 1
P2 | Luis Paz  | Ciencias | 5 | 1 | Vz(5,6)
P3 | Eva Gil   | Idiomas | 5 | 1
P4 | Juan Sol  | Deporte | 5 | 1

[grupos]
1A | 1 | ESO | A | 25 | A1 | P1 | Primero A
1B | 1 | ESO | B | 25 | A2 | P2 | Primero B | p(6,6)

[lineas]
LEN | 1A 1B | P1 | = | 4 | 1111
MAT | 1A 1B | P2 | = | 3 | 21
FRA | 1A    | P3 | = | 2 | 11 | 11 | 11
REF | 1A    | P2 | A2 | 2 | 11 | 11 | 11
EF  | 1A 1B | P4 | GIM | 2 | 2
)";

// The first document, written once per process.
const std::string& firstDocument() {
  static std::string path;
  if (!path.empty()) return path;
  std::string error;
  if (!CargarDescripcionEscuela(kSmallSchool, error) || !PrepararEscuela(error)) {
    std::fprintf(stderr, "merge: the small school does not load: %s\n", error.c_str());
    std::abort();
  }
  path = scratchFolder() + "/primero.DAT";
  writeBytes(path, ImagenDocumento());
  return path;
}

}  // namespace

std::string smallSchoolDocument() {
  prepareModel();
  const std::string& path = firstDocument();
  if (Leer(path) != 1) return {};
  return ImagenDocumento();
}

std::string checkMerge(std::string_view bytes) {
  prepareModel();
  const std::string& first = firstDocument();
  DocumentoEnCurso.Nombrado(scratchFolder() + "/previo.DAT");
  InicializaDatos();
  BorraSesiones(1);
  const std::string before = modelState();
  const std::string second = scratchFolder() + "/segundo.DAT";
  writeBytes(second, bytes);
  // The second document starts within the first's day or right after it.
  const int start = 1 + static_cast<int>(bytes.size() % 8);
  if (FundirHorarios(first, 1, second, start) == 0) {
    const std::string after = modelState();
    const bool emptied = DocumentoCargado == 0 && HaySolucion == 0 &&
                         ArchivoDatos == UnirRuta(DirDatos, "anonimo.dat");
    if (after != before && !emptied)
      return "a refused merge changed the model" + firstDifference(before, after);
    return {};
  }
  return savedAndReadBack("a merged document", "fundido.DAT");
}

}  // namespace zel::fuzz
