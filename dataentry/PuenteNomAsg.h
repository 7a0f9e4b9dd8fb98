#pragma once
// The bridge between the subject names of the model (NomAsig) and
// Nomasg.dbf (TablaNomAsg).
//
// Column mapping, model to row and row to model:
//   N                      1, 2, 3 ... in record order / FilaNomAsig
//   ID                     the record id / selects the record
//   NOMBRE, ABREV, ABREV8  texts
//   POND                   the weight (one byte)
//   ACTIV                  the flag; read as 1 whenever a line in use has
//                          the name as its activity
//   COLORFONDO, ESTILOFOND, COLORFUENT  decimal texts; a white background
//                          becomes the palette colour of the record's index,
//                          a fill style above 7 becomes 0 and a white font
//                          colour 0, in the record too. The row parser applies
//                          the same replacements, so the model never holds a
//                          colour that the next rewrite would change.

#include "platform/dbf/Dbf.h"

namespace zel {

// Rebuilds Nomasg.dbf from the records; reopens TablaNomAsgList.
void CargarTablaNomAsg();
// Rebuilds every record from TablaNomAsg (records without a row are freed),
// keeping the current row, then validates the names.
void LeerTablaNomAsg();
// Reads the current row of `tabla` into record `k` (nothing when k is not
// below CapNomAsig).
void LeerRegistroNomAsg(dbf::Cursor& tabla, int k);

}  // namespace zel
