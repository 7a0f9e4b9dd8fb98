/*
 * Checks that a table has the required fields, either through a cursor opened just for the check
 * or through the caller's own.
 */
#include "interchange/CamposIntercambio.h"

#include "model/Traduccion.h"
#include "platform/core/SafeFormat.h"

namespace zel {

dbf::Status ComprobarCamposTabla(const dbf::Database& base, const std::string& tabla,
                                 const std::vector<std::string>& nombres) {
  dbf::Cursor cursor;
  // The table layer's own failure is passed on unchanged.
  if (dbf::Status abierta = cursor.open(base, tabla); !abierta) return abierta;
  return ComprobarCamposAbiertos(cursor, tabla, nombres);
}

dbf::Status ComprobarCamposAbiertos(const dbf::Cursor& tabla, const std::string& nombreTabla,
                                    const std::vector<std::string>& nombres) {
  // The first missing field ends the check, so the message names just that one; an empty list
  // succeeds.
  for (const std::string& nombre : nombres)
    if (!tabla.hasField(nombre))
      return dbf::Status::failure(
          safeFormat(Traducir("SFaltaCampo", "Falta el campo %s en la tabla %s."),
                     "Falta el campo %s en la tabla %s.", nombre, nombreTabla));
  return dbf::Status::success();
}

}  // namespace zel
