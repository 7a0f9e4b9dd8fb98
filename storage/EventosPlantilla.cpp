// Before-post tests of the template tables: a new course, a new subject name
// or a new subject of a course must not repeat one already in the template.
// Only rows being inserted are tested; edits of existing rows are accepted.

#include "model/Traduccion.h"
#include "platform/core/Screen.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

// Looks `clave` up through a separate table object on the template database,
// optionally filtered; true when a row has it.
bool ClaveExiste(const dbf::Database& baseDatos, const char* archivo, const char* indice,
                 const std::string& clave, const std::string& filtro = {}) {
  TablaDatos busqueda(baseDatos, archivo, indice);
  if (!busqueda.Abrir()) return false;
  if (!filtro.empty()) {
    if (!busqueda.setFilter(filtro)) return false;
    busqueda.setFiltered(true);
  }
  return busqueda.findKey(clave);
}

void Rechazar(dbf::Cursor& tabla, const char* clave, const char* espanol) {
  Traducir(clave, espanol, TextoMensaje);
  screen().message(TextoMensaje, TituloAtencion, Buttons::Ok, Icon::Warning);
  tabla.abort();
}

}  // namespace

void TDataMod::TablaNivCurPlBeforePost(dbf::Cursor& tabla) {
  if (tabla.state() != dbf::CursorState::Insert) return;
  const std::string nivel = tabla.fieldAsString("NIVEL");
  const std::string curso = tabla.fieldAsString("CURSO");
  if (nivel.empty() || curso.empty()) return;
  const std::string codigo = nivel + curso;
  if (ClaveExiste(DatabasePlanti, "NivCurPl", "NIVCUR", codigo))
    return Rechazar(tabla, "SCursoExist", "Este curso ya existe.");
  tabla.setFieldString("NIVCUR", codigo);
}

void TDataMod::TablaNomAsgPlBeforePost(dbf::Cursor& tabla) {
  if (tabla.state() != dbf::CursorState::Insert) return;
  const std::string abrev = tabla.fieldAsString("ABREV");
  if (abrev.empty()) return;
  if (ClaveExiste(DatabasePlanti, "NomAsgPl", "ABREV", abrev))
    Rechazar(tabla, "SAsigExist", "Esta asignatura ya existe.");
}

// The course's value is the planner's data: it is quoted, so no text can
// change what the filter selects.
void TDataMod::TablaAsigCurPlBeforePost(dbf::Cursor& tabla) {
  if (tabla.state() != dbf::CursorState::Insert) return;
  const std::string abrev = tabla.fieldAsString("ABREV");
  if (abrev.empty()) return;
  const std::string filtro = "NIVCUR = " + dbf::quoteLiteral(TablaNivCurPl.fieldAsString("NIVCUR"));
  if (ClaveExiste(DatabasePlanti, "AsigCurPl", "ABREV", abrev, filtro))
    Rechazar(tabla, "SAsigExist", "Esta asignatura ya existe.");
}

}  // namespace zel
