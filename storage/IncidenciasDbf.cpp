/*
 * Records the incidents of a run as rows of a table that is opened on first use. Every operation
 * except closing goes through abierta(), and when the table cannot be opened vaciar and anadir do
 * nothing and contiene answers false.
 */
#include "storage/IncidenciasDbf.h"

#include <utility>

namespace zel {

IncidenciasDbf::IncidenciasDbf(dbf::Cursor& tabla, const dbf::Database& baseDatos,
                               std::string archivo)
    : tabla_(tabla, baseDatos, std::move(archivo)) {}

bool IncidenciasDbf::abierta() {
  bool recienAbierta = false;
  if (!tabla_.abierta(&recienAbierta)) return false;
  // Only a fresh opening selects the tag; conIndice_ keeps the outcome, and without the tag
  // contiene scans the rows instead.
  if (recienAbierta) conIndice_ = static_cast<bool>(tabla_.cursor().setIndex("NASIG"));
  return true;
}

void IncidenciasDbf::vaciar() {
  if (abierta()) tabla_.vaciar();
}

bool IncidenciasDbf::contiene(int linea) {
  if (!abierta()) return false;
  dbf::Cursor& c = tabla_.cursor();
  if (conIndice_) return c.findKey(std::to_string(linea));
  for (c.first(); !c.eof(); c.next()) {
    if (c.fieldAsInt("NASIG") == linea) return true;
  }
  return false;
}

void IncidenciasDbf::cerrar() { tabla_.cursor().close(); }

void IncidenciasDbf::anadir(const Incidencia& incidencia) {
  if (!abierta()) return;
  dbf::Cursor& c = tabla_.cursor();
  const std::string texto = incidencia.TEXTO.substr(0, ANCHO_TEXTO_INCIDENCIA);
  // The chain stops at the first step that fails, and terminaFila gets the result of the whole
  // row.
  tabla_.terminaFila(c.append() && c.setFieldInt("NASIG", incidencia.NASIG) &&
                     c.setFieldString("TEXTO", texto) && c.post());
}

}  // namespace zel
