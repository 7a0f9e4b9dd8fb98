#pragma once
// Reading a document file whole, of any version, and the files that go with
// an early one (its solution file and free texts). What cannot be such a file
// is refused before a byte is read: a folder, a device, a pipe (which would
// make the program wait for ever) or a file larger than the largest document
// the model's capacities allow (which would take minutes and gigabytes to
// read only to be refused).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// The size no document, early solution file or free-text file can exceed
// with the present capacities: every block at its capacity in the largest
// record layout of any version, and every connection's matrix at the largest
// size the reader accepts.
std::size_t TamanoMaximoDocumento();

// Reads `ruta` into `datos`. False when refused or unreadable, with the
// reason, naming the file, in `motivo` (Windows-1252, in the program's
// language); nothing is shown.
[[nodiscard]] bool CargarArchivoDocumento(const std::string& ruta, std::vector<uint8_t>& datos,
                                          std::string& motivo);

// Whether the document image `imagen` (as ImagenDocumento builds it) is one
// the reader takes back. A save checks it before it replaces a file, so that
// no save ever leaves a document the program then refuses to open.
[[nodiscard]] bool DocumentoReleible(const std::string& imagen);

}  // namespace zel
