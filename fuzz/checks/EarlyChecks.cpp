// The readers of what the early versions wrote: their documents, and the
// solution file (with its free-text companion) read over an early document.
// A refused file leaves the model as it was; whatever is accepted is saved
// and read back as the same document.

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "fuzz/checks/ModelState.h"
#include "fuzz/checks/ReaderChecks.h"
#include "model/Modelo.h"
#include "storage/Documento.h"
#include "storage/SolucionAntigua.h"
#include "tests/storage/DocumentoAntiguoPrueba.h"

namespace zel::fuzz {
namespace {

// The version letter of a signature "TALUMA-V?", or 0.
char versionLetter(std::string_view bytes) {
  const std::string_view prefix = "TALUMA-V";
  std::size_t start = 0;
  while (start < bytes.size() && (bytes[start] == ' ' || bytes[start] == '\n')) ++start;
  if (bytes.size() < start + prefix.size() + 1) return 0;
  return bytes[start + prefix.size()];
}

}  // namespace

std::string checkEarlyDocument(std::string_view bytes) {
  // The current versions are the document target's.
  const char letter = versionLetter(bytes);
  if (static_cast<unsigned char>(letter) >= 'H' && letter != 0) return {};
  return checkDocument(bytes);
}

std::string checkEarlySolution(std::string_view bytes) {
  prepareModel();
  const std::string folder = scratchFolder();
  const std::string document = folder + "/antiguo.DAT";
  static bool written = false;
  if (!written) {
    // The early document of the solution tests: one subject, group,
    // teacher, room and line, no connection.
    prueba::OpcionesAntiguo options;
    options.ncon = 0;
    writeBytes(document, prueba::DocumentoAntiguo('D', options));
    written = true;
  }
  if (Leer(document) != 1) return "the early document the solutions are read over is refused";
  const std::vector<std::string_view> parts = splitParts(bytes, 2);
  const std::string solution = folder + "/antiguo.R01";
  const std::string companion = folder + "/antiguo.T01";
  writeBytes(solution, parts[0]);
  std::error_code ignored;
  if (parts.size() > 1)
    writeBytes(companion, parts[1]);
  else
    std::filesystem::remove(companion, ignored);

  const std::string before = modelState();
  if (LeerSoluciones(solution) == 0) {
    const std::string after = modelState();
    if (after != before)
      return "a refused solution changed the model" + firstDifference(before, after);
    return {};
  }
  return savedAndReadBack("an early document with its solution", "con_solucion.DAT");
}

}  // namespace zel::fuzz
