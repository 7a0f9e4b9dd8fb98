// The document and settings readers: refusal leaves everything as it was,
// acceptance survives a write and a read unchanged. The helpers the other
// model checks share live here too.

#include <cstdlib>
#include <fstream>

#include "fuzz/checks/ModelState.h"
#include "fuzz/checks/ReaderChecks.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/LecturaAntigua.h"

namespace zel::fuzz {

void writeBytes(const std::string& path, std::string_view bytes) {
  // Binary mode keeps line ends from being converted on Windows, and truncation removes what a
  // longer earlier input left in the same file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void prepareModel() {
  static bool ready = false;
  if (ready) return;
  FijarDirPrograma(scratchFolder());
  // Without the model's arrays there is nothing to check documents against.
  if (ReiniciarModelo() != 1) std::abort();
  CosturaLectorVersionAntigua().set(&LeerDocumentoAntiguo);
  ready = true;
}

// Joins the document's image, seven flags written as digits and the data file's name. A refused
// read that alters only a flag or the name is therefore noticed too.
std::string modelState() {
  std::string state = ImagenDocumento();
  for (int flag :
       {int(DocumentoCargado), int(HaySolucion), int(SolucionModificada), int(ArchivoModificado),
        int(ClavesPendientes), int(HayErrores), int(ModeloRegenerado)})
    state += char('0' + flag);
  return state + ArchivoDatos;
}

std::string firstDifference(const std::string& a, const std::string& b) {
  // Counts from 0 and stops at the end of the shorter text: for ab and abc it reports byte 2 of 2
  // / 3.
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return " (first difference at byte " + std::to_string(i) + " of " + std::to_string(a.size()) +
         " / " + std::to_string(b.size()) + ")";
}

// Returns an empty text when all is well, otherwise the complaint. The image must be taken before
// Leer, which replaces the model it is compared with.
std::string savedAndReadBack(const std::string& what, const std::string& name) {
  const std::string image = ImagenDocumento();
  const std::string copy = scratchFolder() + "/" + name;
  writeBytes(copy, image);
  if (Leer(copy) == 0) return "a document written from " + what + " is refused";
  const std::string again = ImagenDocumento();
  if (again != image)
    return what + ", saved and read back, differs" + firstDifference(image, again);
  return {};
}

// Returns at most the number of parts asked for, and what follows the last one is dropped: a, b
// and c with a limit of 2 give a and b. Empty input gives one empty part. The parts are views, so
// the bytes must outlive them.
std::vector<std::string_view> splitParts(std::string_view bytes, std::size_t most) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = bytes.find(kTablePartSeparator, start);
    // When no separator is left, npos passed as the length takes the rest of the input.
    parts.push_back(bytes.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos || parts.size() == most) break;
    start = at + kTablePartSeparator.size();
  }
  return parts;
}

std::string checkDocument(std::string_view bytes) {
  prepareModel();
  const std::string folder = scratchFolder();
  // Each input starts from an empty model named after a file that does not
  // exist, so that a run depends on its input alone.
  DocumentoEnCurso.Nombrado(folder + "/previo.DAT");
  InicializaDatos();
  BorraSesiones(1);
  // Taken after the reset and before the read, so a difference can only come from Leer.
  const std::string before = modelState();
  const std::string input = folder + "/entrada.DAT";
  writeBytes(input, bytes);
  if (Leer(input) == 0) {
    const std::string after = modelState();
    if (after != before)
      return "a refused document changed the model" + firstDifference(before, after);
    return {};
  }
  return savedAndReadBack("an accepted document", "copia.DAT");
}

std::string checkSettings(std::string_view bytes) {
  prepareModel();
  if (bytes.empty()) return {};
  // The lowest bit of the first byte picks the kind and the rest is the file: a leading 'a' (0x61)
  // means ConfGlobal, 'b' (0x62) ConfDocumento.
  const TipoConfiguracion kind = (bytes[0] & 1) != 0 ? ConfGlobal : ConfDocumento;
  const std::string file(bytes.substr(1));
  const std::string before = ImagenConfiguracion(kind, ParametrosDialogoGenerar().Vigentes());
  if (!AplicarConfiguracion(kind, file, ParametrosDialogoGenerar().ParaConfiguracion())) {
    const std::string after = ImagenConfiguracion(kind, ParametrosDialogoGenerar().Vigentes());
    if (after != before) return "a refused settings file changed the settings";
    return {};
  }
  const std::string image = ImagenConfiguracion(kind, ParametrosDialogoGenerar().Vigentes());
  // The image of the accepted settings is applied over those same settings; it must be accepted
  // and give the same image again.
  if (!AplicarConfiguracion(kind, image, ParametrosDialogoGenerar().ParaConfiguracion()))
    return "settings written from accepted ones are refused";
  const std::string again = ImagenConfiguracion(kind, ParametrosDialogoGenerar().Vigentes());
  if (again != image)
    return "accepted settings applied again differ" + firstDifference(image, again);
  return {};
}

}  // namespace zel::fuzz
