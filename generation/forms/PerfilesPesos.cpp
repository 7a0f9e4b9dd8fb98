/*
 * Looks up a weight profile by its five numbers, using the cursor's position as the result:
 * whichever row it rests on is the selected profile. Both public searches share one scan from the
 * top and differ in what they do when nothing matches.
 */
#include "generation/forms/PerfilesPesos.h"

namespace zel {

namespace {

PesosPerfil PesosDeFila(dbf::Cursor& tabla) {
  const auto campo = [&tabla](const char* nombre) {
    return static_cast<int>(tabla.fieldAsInt(nombre));
  };
  return {campo("HUECOS"), campo("PROHIB"), campo("PREFER"), campo("PONDER"), campo("ALTER")};
}

bool BuscarPerfil(dbf::Cursor& tabla, const PesosPerfil& pesos) {
  // Returning at the match leaves the cursor there; with duplicate profiles the topmost wins, and
  // the description is not compared.
  for (bool hay = tabla.first(); hay && !tabla.eof(); hay = tabla.next())
    if (PesosDeFila(tabla) == pesos) return true;
  return false;
}

}  // namespace

std::optional<PesosPerfil> PesosFilaActual(dbf::Cursor& tabla) {
  if (!tabla.isOpen() || tabla.isEmpty() || tabla.eof()) return std::nullopt;
  return PesosDeFila(tabla);
}

bool SituarEnPerfil(dbf::Cursor& tabla, const PesosPerfil& pesos) {
  if (!tabla.isOpen()) return false;
  if (BuscarPerfil(tabla, pesos)) return true;
  // The failed scan has run past the last row, so a current row must be set again.
  tabla.first();
  return false;
}

bool SeleccionarOAnadirPerfil(dbf::Cursor& tabla, const PesosPerfil& pesos,
                              const std::string& descripcion) {
  if (!tabla.isOpen()) return false;
  if (BuscarPerfil(tabla, pesos)) return true;
  if (!tabla.append()) return false;
  tabla.setFieldString("DESCRIP", descripcion);
  tabla.setFieldInt("HUECOS", pesos.huecos);
  tabla.setFieldInt("PROHIB", pesos.prohib);
  tabla.setFieldInt("PREFER", pesos.prefer);
  tabla.setFieldInt("PONDER", pesos.ponder);
  tabla.setFieldInt("ALTER", pesos.alter);
  if (tabla.post()) return true;
  // A refused post leaves the new row pending; cancelling discards it.
  tabla.cancel();
  return false;
}

}  // namespace zel
