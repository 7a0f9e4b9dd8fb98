#pragma once
// The check that an exchanged table opens and holds the fields a reader or
// writer of it needs, before anything is written.

#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace zel {

// Success when table `tabla` of `base` opens and has every field named;
// else the table layer's reason, or "Falta el campo ... en la tabla ..."
// (key "SFaltaCampo").
dbf::Status ComprobarCamposTabla(const dbf::Database& base, const std::string& tabla,
                                 const std::vector<std::string>& nombres);

// The same for a cursor already open on the table.
dbf::Status ComprobarCamposAbiertos(const dbf::Cursor& tabla, const std::string& nombreTabla,
                                    const std::vector<std::string>& nombres);

}  // namespace zel
