#pragma once
// The translator table MatIB.dbf: a list of subjects by level and course
// that an import translator may leave in the scratch folder (QTEMP below the
// program folder). While it is there, the subject editors of the lines offer
// only the subjects of the line's level and course. The data view opens it
// when it is created and closes it when it goes; the presence test and the
// opening name the same file.

#include "platform/dbf/Dbf.h"

namespace zel {

// Whether MatIB.dbf lies in the scratch folder.
bool ExisteMatIB();
// Opens it (index ABREV) when it lies there; the table object or null.
dbf::Cursor* AbrirTablaMatIB();
void CerrarTablaMatIB();
// The open table object, or null.
dbf::Cursor* TablaMatIB();

}  // namespace zel
