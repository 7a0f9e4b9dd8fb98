/*
 * Loads a binary notes file lying beside a document into the global NotasEntidad array. The whole
 * file is read first, then cut into fixed-size records, and each abbreviation is turned into an
 * index into the teachers, groups or rooms. Those tables must therefore be filled before the call.
 */
#include "storage/NotasAntiguas.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "model/Modelo.h"
#include "model/Textos.h"
#include "platform/core/BinaryIO.h"

namespace zel {

namespace {

constexpr size_t kCabecera = 14;
constexpr size_t kRegistro = 316;

}  // namespace

std::string RutaNotasAntiguas(const std::string& documento) {
  // "curso.abc" gives "curso.QOM"; a name without an extension gets one added.
  return std::filesystem::path(documento).replace_extension("QOM").string();
}

void LeerNotasAntiguas(const std::string& documento) {
  const std::string ruta = RutaNotasAntiguas(documento);
  std::error_code error;
  // An empty name would give the bare path ".QOM", so it is turned away here. Passing `error`
  // keeps the file test from throwing.
  if (documento.empty() || !std::filesystem::is_regular_file(ruta, error)) return;
  std::string bytes;
  if (!readWholeFile(ruta, bytes, nullptr)) return;
  for (int i = 0; i < CAP_NOTAS; ++i) {
    // A record that runs past the end of the file reads as zeros.
    char registro[kRegistro] = {};
    // Record 2, for example, starts at 14 + 2 * 316 = 646.
    const size_t inicio = kCabecera + static_cast<size_t>(i) * kRegistro;
    if (inicio < bytes.size())
      std::memcpy(registro, bytes.data() + inicio, std::min(kRegistro, bytes.size() - inicio));
    const unsigned char clase = static_cast<unsigned char>(registro[0]);
    // The zero class of a record past the end also stops the loop here; records already stored
    // stay.
    if (clase != 'P' && clase != 'G' && clase != 'A' && clase != 0xFF) return;
    NotaEntidad& nota = NotasEntidad[i];
    nota.Clase = static_cast<char>(clase);
    if (clase != 0xFF) {
      char abrev[6] = {};
      std::memcpy(abrev, registro + 1, 5);
      const HorarioEntidad* entidades = clase == 'P' ? Profes : clase == 'G' ? Grupos : Aulas;
      CuentaBusqueda = clase == 'P' ? &NumProfes : clase == 'G' ? &NumGrupos : &NumAulas;
      nota.Entidad = BuscaEntidad(entidades, abrev, -1);
      CuentaBusqueda = nullptr;
    }
    std::memset(nota.Texto, 0, sizeof nota.Texto);
    const size_t largo = strnlen(registro + 6, std::min<size_t>(kRegistro - 6, TAM_NOTA - 1));
    std::memcpy(nota.Texto, registro + 6, largo);
  }
}

}  // namespace zel
