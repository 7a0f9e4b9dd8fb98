#include "storage/VistaValidacionTablas.h"

#include "storage/MensajesAlmacen.h"

namespace zel {

namespace {

// A row the planner left pending is posted before the page is checked; one
// the table refuses is reported (a refusal by the table's own event has been
// told by the event).
void GrabarPendiente(dbf::Cursor& tabla) {
  if (!tabla.isOpen()) return;
  if (tabla.state() != dbf::CursorState::Edit && tabla.state() != dbf::CursorState::Insert) return;
  // An untouched new row is dropped, never written as a blank line.
  if (tabla.state() == dbf::CursorState::Insert && !tabla.modified()) return tabla.cancel();
  if (!tabla.post() && !tabla.lastError().empty())
    almacen::FalloEscrituraTabla(tabla.tableName(), tabla.lastError());
}

}  // namespace

TablaDatos& VistaValidacionTablas::TablaDePagina(TablaValidada tabla) {
  switch (tabla) {
    case TablaValidada::NomAsg:
      return datos_.TablaNomAsg;
    case TablaValidada::Asig:
      return datos_.TablaAsig;
    case TablaValidada::AsigProf:
      return datos_.TablaAsigProf;
    case TablaValidada::Grupos:
      return datos_.TablaGrup;
    case TablaValidada::Profes:
      return datos_.TablaProf;
    case TablaValidada::Aulas:
      return datos_.TablaAula;
  }
  return datos_.TablaNomAsg;
}

bool VistaValidacionTablas::idsEnOrden(TablaValidada tabla, std::vector<int>& ids) {
  TablaDatos& pagina = TablaDePagina(tabla);
  ids.clear();
  if (!pagina.isOpen()) return false;
  const dbf::Bookmark actual = pagina.bookmark();
  for (pagina.first(); !pagina.eof(); pagina.next())
    ids.push_back(static_cast<int>(pagina.fieldAsInt("ID")));
  if (actual != dbf::kNoBookmark) pagina.gotoBookmark(actual);
  return true;
}

void VistaValidacionTablas::grabarTablasAsig() {
  GrabarPendiente(datos_.TablaAsigEstruct);
  GrabarPendiente(datos_.TablaAsig);
}

}  // namespace zel
