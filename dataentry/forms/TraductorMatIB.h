#pragma once
// The translator table MatIB.dbf: when a school keeps one in the scratch
// folder (CarpetaTemporal), the subject look-ups of the assignment lines are
// restricted through it. The data view opens it as it is built and closes it
// when it goes; the file is found without regard to case.

#include "platform/dbf/Dbf.h"

// Opens MatIB.dbf of the scratch folder (ordered by ABREV when it has that
// index); nothing when the file is absent or cannot be read.
void AbrirTraductorMatIB();
void CerrarTraductorMatIB();
// The open translator table, or null.
zel::dbf::Cursor* TablaMatIB();
