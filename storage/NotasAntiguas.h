#pragma once
// The notes file (".QOM") that old versions kept beside a document: read
// when present, never written.

#include <string>

namespace zel {

// Reads the notes of the ".QOM" file beside `documento` into the notes array
// from record 0 on (at most as many as the array holds). A missing file
// changes nothing.
void LeerNotasAntiguas(const std::string& documento);

// The path of the notes file of a document.
std::string RutaNotasAntiguas(const std::string& documento);

}  // namespace zel
