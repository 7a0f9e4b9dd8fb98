#pragma once
// Editing curriculum templates, without their window: choosing the template
// the data module's templates database points at, creating one, and the
// rules of the two grids (numbering, sorting by a column, inserting and
// deleting, the courses page showing one course at a time). The window
// (dataentry/forms/MarcoPlanti) drives one instance per opening:
//
//   ConfigurarPlantillas c;
//   if (!c.Abrir()) ...                  // no template folder in Plantillas
//   c.EntrarCursos();                    // the courses page of the current course
//   c.OrdenarPor("ABREV");               // numbers the rows in that order
//   c.Insertar();                        // a new row beside the current one
//
// The tables are the data module's TablaNomAsgPl, TablaNomAsgPlList,
// TablaNivCurPl, TablaNivCurPlList and TablaAsigCurPl; their new-record and
// before-post events (storage/EventosPlantilla.cpp) give a new row its
// number and course and refuse repeated subjects and courses.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace zel {

// Gives field N of a template table the numbers 1, 2, 3 ... in its present
// order (within the filter in force), keeps the current row and leaves the
// table in the order of tag N.
void RenumerarPlanti(dbf::Cursor& tabla);

class ConfigurarPlantillas {
 public:
  enum class Creacion { Hecha, NombreNoValido, NoCreada };

  ConfigurarPlantillas() = default;
  ~ConfigurarPlantillas();
  ConfigurarPlantillas(const ConfigurarPlantillas&) = delete;
  ConfigurarPlantillas& operator=(const ConfigurarPlantillas&) = delete;

  // Lists the templates and opens PlantillaActual when listed, else the
  // first one (PlantillaActual stays as it is). False, with nothing open,
  // when there is no template or its tables cannot be opened (told).
  [[nodiscard]] bool Abrir();
  // Closes the template tables (the database keeps pointing at the template).
  void Cerrar();

  // The template folders of Plantillas whose names a template may have, in
  // the order the file system lists them.
  const std::vector<std::string>& Plantillas() const { return plantillas_; }
  const std::string& Plantilla() const { return plantilla_; }
  // Opens a listed template (compared without regard to case) and makes it
  // PlantillaActual; false for a name not listed or tables that cannot be
  // opened.
  [[nodiscard]] bool ElegirPlantilla(const std::string& nombre);
  // Makes the template `nombre` from the blank tables (an existing one only
  // gets the files it lacks), lists it and chooses it.
  Creacion Crear(const std::string& nombre);

  // ---- the pages ----
  // The table the current page edits: the subject names or the subjects of
  // the current course; null before a template is open.
  dbf::Cursor* TablaPlantiActual() const { return actual_; }
  bool EnCursos() const;
  void EntrarNombres();
  // Renumbers and writes the subject names (so that the pick list offers
  // subjects just added), then shows the current course's subjects.
  void EntrarCursos();
  // The current course moved or changed: the courses page shows its
  // subjects, renumbered. Nothing happens while it is the course shown.
  void CambioCurso();
  const std::string& CursoMostrado() const { return cursoMostrado_; }
  // Posts a changed course row (its check runs); false when refused.
  [[nodiscard]] bool GrabarCurso();
  void Renumerar() {
    if (actual_ != nullptr) RenumerarPlanti(*actual_);
  }

  // ---- sorting ----
  // Numbers the current table's rows in the order of `campo` (not N, and
  // only a field of the table); false when nothing was done.
  bool OrdenarPor(const std::string& campo);
  // The table's component name and the field the rows were last numbered by.
  const std::string& OrdenPlanti() const { return ordenPlanti_; }
  // Whether the title of `campo` in the grid of `tabla` is the sort column.
  bool TituloRojo(const dbf::Cursor& tabla, const std::string& campo) const;

  // ---- rows ----
  // The current cell moved: the next new row takes the current row's N.
  void CeldaCambiada();
  // Inserts a row in the current table beside the current one.
  bool Insertar();
  // Deletes the current row at once; false in an empty table.
  bool Suprimir();

  // The template's name of a subject (the courses grid shows it beside the
  // abbreviation); empty when the template lacks it.
  std::string NombreAsignatura(const std::string& abrev);
  // Writes a subject's colours into the current subject-name row.
  bool GuardarColores(int32_t fondo, int estilo, int32_t fuente);

 private:
  [[nodiscard]] bool AbrirPlantilla(const std::string& nombre);
  void FiltrarCurso();
  static const char* NombreComponente(const dbf::Cursor& tabla);

  std::vector<std::string> plantillas_;
  std::string plantilla_;
  dbf::Cursor* actual_ = nullptr;
  std::string ordenPlanti_;
  std::string cursoMostrado_;
  bool hayCursoMostrado_ = false;
  dbf::Cursor nombres_;  // the look-up of subject names, apart from the grids' cursors
};

}  // namespace zel
