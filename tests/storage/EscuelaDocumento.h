#pragma once
// A small school for the document tests: subjects, groups, teachers, rooms,
// lines, a teacher-subject and a department line, a connection with its
// matrix, placed and unplaced sessions (a two-piece ring and a connection
// ring among them), free texts with a gap, notes and comments. Every record
// is in the state a save and a load leave it in, so a round trip must give
// the same model back.

#include <filesystem>
#include <string>

namespace zel::prueba {

// Resets the whole model and fills it with the school (placed through the
// ring placement, so the occupancy is built).
void CrearEscuela();

// The connection number of the school's connection, its member rows and the
// last column that holds a line.
constexpr int kConexion = 5;
constexpr int kFilasConexion = 2;
constexpr int kUltimaColumnaConexion = 5;

// A fresh empty folder below the system's temporary folder.
std::filesystem::path CarpetaTemporalPrueba(const std::string& nombre);

// Every record, count, global and occupancy cell of the model, as text, for
// comparing two models (pointers left out).
std::string DescribirModelo();

// Bytes of a file (empty when it cannot be read), and writing them.
std::string LeerBytes(const std::filesystem::path& ruta);
void EscribirBytes(const std::filesystem::path& ruta, const std::string& bytes);

}  // namespace zel::prueba
