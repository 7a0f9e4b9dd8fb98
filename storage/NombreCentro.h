#pragma once
// The school's name, an installation setting printed in the header of every
// report and shown in the about box. It lives in the program's INI file
// "Zelterra.ini" in the program folder, section "Centro", key "NombreCentro",
// as Windows-1252 text; the file is found without regard to the case of its
// name.

#include <string>

namespace zel {

// The stored name; "" when the file or the key is missing.
std::string NombreCentro();
// Stores the name; false when the INI file cannot be written.
[[nodiscard]] bool FijarNombreCentro(const std::string& nombre);

}  // namespace zel
