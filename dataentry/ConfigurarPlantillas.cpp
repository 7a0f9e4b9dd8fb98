/*
 * Keeps one curriculum template open for editing and applies the numbering, sorting and row rules
 * of its two grids. Abrir, ElegirPlantilla and Crear all end in AbrirPlantilla, which points the
 * shared database at the template's folder and opens the data module's tables there. After that,
 * actual_ says which table the row and sort methods work on, and EntrarNombres and EntrarCursos
 * switch it. The subjects table is filtered to the current course, so numbering it touches that
 * course alone. Field N holds the lasting order of the rows: a sort by another column is turned
 * into new values of N.
 */
#include "dataentry/ConfigurarPlantillas.h"

#include <algorithm>

#include "dataentry/AnadirGrupo.h"
#include "dataentry/CrearPlantilla.h"
#include "dataentry/PuenteComun.h"
#include "model/Carpetas.h"
#include "platform/core/Cp1252.h"
#include "platform/core/FileLookup.h"
#include "platform/core/Screen.h"
#include "storage/Configuracion.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

// One list serves both opening and closing, so a table added here gets both. DataMod must not be
// null.
std::vector<TablaDatos*> TablasPlantilla() {
  return {&DataMod->TablaNomAsgPl, &DataMod->TablaNomAsgPlList, &DataMod->TablaNivCurPl,
          &DataMod->TablaNivCurPlList, &DataMod->TablaAsigCurPl};
}

// Posts the row in edit; a new row nothing was typed into is dropped, as the
// grid drops it when the planner leaves it. False (told) when refused.
bool GrabarFila(dbf::Cursor& tabla) {
  if (tabla.isOpen() && tabla.state() == dbf::CursorState::Insert && !tabla.modified()) {
    tabla.cancel();
    return true;
  }
  return GrabarPendiente(tabla);
}

// Guards callers that go on to read or delete the current row: a table with rows is not enough,
// the cursor must also stand on one.
bool HayFila(dbf::Cursor& tabla) {
  return tabla.isOpen() && !tabla.isEmpty() && tabla.bookmark() != dbf::kNoBookmark;
}

}  // namespace

void RenumerarPlanti(dbf::Cursor& tabla) {
  if (DataMod == nullptr || !tabla.isOpen()) return;
  BanderaTemporal sinRefresco(DataMod->SinRefresco, 1);
  screen().setBusy(true);
  tabla.disableControls();
  // A row the template refuses (a repeated subject) stays in edit, told;
  // the others are not renumbered around it.
  if (GrabarFila(tabla)) {
    // Taken after the pending row is posted or dropped, so it names the row the cursor is really
    // left on.
    const dbf::Bookmark actual = tabla.bookmark();
    int numero = 0;
    for (const dbf::Bookmark fila : FilasEnOrden(tabla)) {
      if (!tabla.gotoBookmark(fila)) continue;
      ++numero;
      // Rows already numbered right are not written: with N at 1, 3, 4 only the last two are
      // edited, to 2 and 3.
      if (tabla.fieldAsInt("N") == numero) continue;
      if (!Comprobado(tabla.edit(), tabla)) break;
      tabla.setFieldInt("N", numero);
      if (!Comprobado(tabla.post(), tabla)) break;
    }
    // Must follow the loop: switching to tag N earlier would walk the rows in their old numbering
    // and lose the order being recorded.
    Comprobado(tabla.setIndex("N"), tabla.tableName());
    if (actual != dbf::kNoBookmark) tabla.gotoBookmark(actual);
  }
  tabla.enableControls();
  screen().setBusy(false);
}

// Only the look-up cursor belongs to this object; the data module's tables are closed by Cerrar().
ConfigurarPlantillas::~ConfigurarPlantillas() { nombres_.close(); }

bool ConfigurarPlantillas::Abrir() {
  if (DataMod == nullptr) return false;
  plantillas_.clear();
  // A folder whose name no template may have (PlantillaActual could not
  // remember it) is left out.
  for (const std::string& nombre : AnadirGrupo::ListarPlantillas())
    if (NombrePlantillaValido(nombre)) plantillas_.push_back(nombre);
  if (plantillas_.empty()) return false;
  // With "Base" and "Eso" listed, a PlantillaActual of "ESO" opens "Eso", and one that matches
  // neither opens "Base".
  const auto elegida = std::find_if(plantillas_.begin(), plantillas_.end(), [](const auto& n) {
    return cp1252::equalNoCase(n, PlantillaActual);
  });
  return AbrirPlantilla(elegida != plantillas_.end() ? *elegida : plantillas_.front());
}

// Leaves actual_ pointing at its table, now closed, so the row and sort methods test isOpen() as
// well as null.
void ConfigurarPlantillas::Cerrar() {
  nombres_.close();
  if (DataMod == nullptr) return;
  for (TablaDatos* tabla : TablasPlantilla()) {
    tabla->setFiltered(false);
    tabla->Cerrar();
  }
}

bool ConfigurarPlantillas::AbrirPlantilla(const std::string& nombre) {
  // The tables of the former template have to be closed before the database path moves to another
  // folder.
  Cerrar();
  plantilla_ = nombre;
  ordenPlanti_.clear();
  hayCursoMostrado_ = false;
  cursoMostrado_.clear();
  DataMod->DatabasePlanti.setPath(
      resolvePathNoCase(resolvePathNoCase(DirPrograma, "Plantillas"), nombre));
  for (TablaDatos* tabla : TablasPlantilla())
    if (!Comprobado(tabla->Abrir(), tabla->Archivo())) {
      // Closes the tables opened before the one that failed, so no template stays half open.
      Cerrar();
      return false;
    }
  (void)nombres_.open(DataMod->DatabasePlanti, "NomAsgpl.dbf");
  (void)nombres_.setIndex("ABREV");
  TablaDatos& asigCur = DataMod->TablaAsigCurPl;
  Comprobado(asigCur.setIndex("N"), asigCur.tableName());
  // FiltrarCurso below reads the course from this table's current row, so the row is set first.
  DataMod->TablaNivCurPl.first();
  actual_ = &DataMod->TablaNomAsgPl;
  actual_->first();
  FiltrarCurso();
  return true;
}

bool ConfigurarPlantillas::ElegirPlantilla(const std::string& nombre) {
  const auto elegida = std::find_if(plantillas_.begin(), plantillas_.end(),
                                    [&](const auto& n) { return cp1252::equalNoCase(n, nombre); });
  if (elegida == plantillas_.end() || !AbrirPlantilla(*elegida)) return false;
  // Written only once the tables are open, so a template that fails to open does not become the
  // remembered one.
  cp1252::copyToField(PlantillaActual, sizeof PlantillaActual, *elegida);
  return true;
}

ConfigurarPlantillas::Creacion ConfigurarPlantillas::Crear(const std::string& nombre) {
  if (!NombrePlantillaValido(nombre)) return Creacion::NombreNoValido;
  // A name typed in another case is the template already listed.
  const auto listada = std::find_if(plantillas_.begin(), plantillas_.end(),
                                    [&](const auto& n) { return cp1252::equalNoCase(n, nombre); });
  // Using the listed spelling keeps a case-sensitive file system from getting a second folder for
  // the same template.
  const std::string carpeta = listada != plantillas_.end() ? *listada : nombre;
  if (!CrearPlantilla(carpeta)) return Creacion::NoCreada;
  if (listada == plantillas_.end()) plantillas_.push_back(carpeta);
  // NoCreada also covers a template that was made but could not be opened; its name then stays in
  // the list.
  return ElegirPlantilla(carpeta) ? Creacion::Hecha : Creacion::NoCreada;
}

bool ConfigurarPlantillas::EnCursos() const {
  return DataMod != nullptr && actual_ == &DataMod->TablaAsigCurPl;
}

void ConfigurarPlantillas::EntrarNombres() {
  if (DataMod == nullptr) return;
  actual_ = &DataMod->TablaNomAsgPl;
  Renumerar();
}

void ConfigurarPlantillas::EntrarCursos() {
  if (DataMod == nullptr) return;
  // Renumerar works on whatever actual_ points at, so the names table is made current before the
  // switch to the courses.
  actual_ = &DataMod->TablaNomAsgPl;
  Renumerar();
  GrabarFila(*actual_);
  actual_ = &DataMod->TablaAsigCurPl;
  hayCursoMostrado_ = false;
  // The filter comes before the numbering, so that the course's own rows count from 1.
  FiltrarCurso();
  Renumerar();
}

void ConfigurarPlantillas::CambioCurso() {
  if (DataMod == nullptr || !DataMod->TablaNivCurPl.isOpen()) return;
  const std::string curso = DataMod->TablaNivCurPl.fieldAsString("NIVCUR");
  // The flag tells "no course shown yet" from a shown course whose code is empty.
  if (hayCursoMostrado_ && curso == cursoMostrado_) return;
  FiltrarCurso();
  if (EnCursos()) Renumerar();
}

// The course's code is the planner's data: it is quoted, so no text can
// change what the filter selects.
void ConfigurarPlantillas::FiltrarCurso() {
  TablaDatos& asigCur = DataMod->TablaAsigCurPl;
  if (!asigCur.isOpen()) return;
  // A row still in edit belongs to the course shown until now, so it is posted before the filter
  // changes.
  GrabarFila(asigCur);
  cursoMostrado_ = DataMod->TablaNivCurPl.isOpen() ? DataMod->TablaNivCurPl.fieldAsString("NIVCUR")
                                                   : std::string();
  hayCursoMostrado_ = true;
  if (Comprobado(asigCur.setFilter("NIVCUR = " + dbf::quoteLiteral(cursoMostrado_)),
                 asigCur.tableName()))
    asigCur.setFiltered(true);
  asigCur.first();
}

bool ConfigurarPlantillas::GrabarCurso() {
  TablaDatos& cursos = DataMod->TablaNivCurPl;
  if (!cursos.isOpen() || cursos.state() == dbf::CursorState::Browse) return true;
  // Unlike GrabarFila, this also drops an untouched row in Edit, not just a new one, so its check
  // does not run for nothing.
  if (!cursos.modified()) {
    cursos.cancel();
    return true;
  }
  return GrabarFila(cursos);
}

// Knows two tables only: any other one would be reported as TablaNomAsgPl.
const char* ConfigurarPlantillas::NombreComponente(const dbf::Cursor& tabla) {
  return &tabla == &DataMod->TablaAsigCurPl ? "TablaAsigCurPl" : "TablaNomAsgPl";
}

bool ConfigurarPlantillas::OrdenarPor(const std::string& campo) {
  // N is refused because it is the field the renumbering rewrites.
  if (actual_ == nullptr || campo == "N" || !actual_->isOpen() || !actual_->hasField(campo))
    return false;
  if (!GrabarFila(*actual_)) return false;
  if (!Comprobado(actual_->setIndex(campo), actual_->tableName())) return false;
  // Sorting the names by ABREV stores "TablaNomAsgPlABREV", the form TituloRojo compares with.
  ordenPlanti_ = std::string(NombreComponente(*actual_)) + campo;
  // Walks the rows in the new order and writes N: MAT 1, FIS 2 sorted by ABREV become FIS 1, MAT
  // 2. The table then returns to tag N, showing the same order.
  Renumerar();
  return true;
}

bool ConfigurarPlantillas::TituloRojo(const dbf::Cursor& tabla, const std::string& campo) const {
  return !ordenPlanti_.empty() &&
         cp1252::upper(std::string(NombreComponente(tabla)) + campo) == cp1252::upper(ordenPlanti_);
}

void ConfigurarPlantillas::CeldaCambiada() {
  if (actual_ == nullptr) return;
  dbf::Cursor& tabla = *actual_;
  if (!tabla.isOpen()) return;
  if (!HayFila(tabla)) {
    // No row to stand beside: the new one goes after the others.
    DataMod->NumInsercion = tabla.recordCount() + 1;
    return;
  }
  DataMod->NumInsercion = static_cast<int>(tabla.fieldAsInt("N"));
}

bool ConfigurarPlantillas::Insertar() {
  if (actual_ == nullptr || !actual_->isOpen() || !GrabarFila(*actual_)) return false;
  // Has to come before the insert, since the new row's number is taken from NumInsercion.
  CeldaCambiada();
  return Comprobado(actual_->insert(), *actual_);
}

bool ConfigurarPlantillas::Suprimir() {
  if (actual_ == nullptr || !actual_->isOpen()) return false;
  // A row still being inserted is not in the table yet, so cancelling it is the whole deletion.
  if (actual_->state() == dbf::CursorState::Insert) {
    actual_->cancel();
    return true;
  }
  if (!HayFila(*actual_)) return false;
  // The remaining rows are not renumbered here: deleting 2 from 1, 2, 3 leaves 1 and 3 until
  // Renumerar runs.
  return Comprobado(actual_->deleteRecord(), *actual_);
}

std::string ConfigurarPlantillas::NombreAsignatura(const std::string& abrev) {
  // findKey searches the ABREV order set in AbrirPlantilla. Opening that cursor may have failed
  // unnoticed, hence the isOpen() test.
  if (abrev.empty() || !nombres_.isOpen() || !nombres_.findKey(abrev)) return {};
  return nombres_.fieldAsString("NOMBRE");
}

bool ConfigurarPlantillas::GuardarColores(int32_t fondo, int estilo, int32_t fuente) {
  if (DataMod == nullptr) return false;
  TablaDatos& tabla = DataMod->TablaNomAsgPl;
  if (!tabla.isOpen() || tabla.isEmpty()) return false;
  // A row already in edit or insert is used as it is, so the post below also writes whatever else
  // was typed into it.
  if (tabla.state() == dbf::CursorState::Browse && !Comprobado(tabla.edit(), tabla)) return false;
  tabla.setFieldString("COLORFONDO", std::to_string(fondo));
  tabla.setFieldInt("ESTILOFOND", estilo);
  tabla.setFieldString("COLORFUENT", std::to_string(fuente));
  return Comprobado(tabla.post(), tabla);
}

}  // namespace zel
