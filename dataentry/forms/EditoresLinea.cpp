/*
 * Creates the cell editors of the line grids and narrows their pick lists when an editor is
 * entered. The list sources belong to EditoresLinea and are shared by all the grids it binds, and
 * the subject and activity editors even use the same one. A filter set for one editor is thus
 * still there for the next, so both enter handlers set the filter anew. The subject handler may
 * also switch its editor to the source on the MatIB table.
 */
#include "dataentry/forms/EditoresLinea.h"

#include <string>
#include <vector>

#include "dataentry/forms/TraductorMatIB.h"
#include "model/Carpetas.h"
#include "model/Traduccion.h"
#include "platform/widgets/FixedComboDelegate.h"
#include "platform/widgets/MaskedTextDelegate.h"
#include "storage/CamposDeclarados.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

// The name lists' columns, titled in the language in force when a list opens.
std::vector<GridColumn> ColumnasNombre() {
  return {{"ABREV", Traducir("SAbrev", "Abrev"), 10},
          {"NOMBRE", Traducir("SNombre", "Nombre"), 30}};
}

// The presence test of the translator table, on the folder the data view
// opens it from.
bool ExisteMatIB() {
  // An empty folder name counts as no table, before any database is opened on it.
  const std::string carpeta = CarpetaTemporal();
  return !carpeta.empty() && dbf::Database(carpeta).tableExists("MatIB.dbf");
}

// Both values are table text that becomes part of an expression, so they go through quoteLiteral.
std::string FiltroNivelCurso(const std::string& nivel, const std::string& curso) {
  return "NIVEL=" + dbf::quoteLiteral(nivel) + " AND CURSO=" + dbf::quoteLiteral(curso);
}

void SinFiltro(DataSource& fuente) {
  if (dbf::Cursor* c = fuente.cursor(); c != nullptr && c->isOpen()) c->setFiltered(false);
}

// The old filter is switched off before the expression changes, and filtering comes back only if
// setFilter accepts the new one; a rejected expression leaves the whole list showing.
void Filtrar(DataSource& fuente, const std::string& expresion) {
  dbf::Cursor* c = fuente.cursor();
  if (c == nullptr || !c->isOpen()) return;
  c->setFiltered(false);
  if (c->setFilter(expresion)) c->setFiltered(true);
}

// The columns of the MatIB list: those of the subject list that it holds.
std::vector<GridColumn> ColumnasMatIB(dbf::Cursor& tabla) {
  // Fields the table lacks are skipped, so the list does not ask for a missing column.
  std::vector<GridColumn> columnas;
  for (const GridColumn& c : ColumnasNombre())
    if (tabla.hasField(c.field)) columnas.push_back(c);
  for (const char* campo : {"NIVEL", "CURSO"})
    if (tabla.hasField(campo)) columnas.push_back({campo, campo, 5});
  return columnas;
}

// The grid is the editor's parent and frees it. ABREV is the list field handed to the delegate.
LookupDialogDelegate* Dialogo(Grid& rejilla, DataSource& lista, const char* nombre,
                              const char* titulo) {
  auto* editor = new LookupDialogDelegate(lista, ColumnasNombre(), "ABREV", &rejilla);
  editor->setObjectName(nombre);
  editor->SetTitle(titulo);
  return editor;
}

// Falls back to 14 when the table is closed or has no such field.
int AnchoDe(Grid& rejilla, const char* campo) {
  dbf::Cursor* tabla = rejilla.source().cursor();
  if (tabla != nullptr && tabla->isOpen())
    for (const dbf::FieldDef& f : tabla->fieldDefs())
      if (f.name == campo) return f.width;
  return 14;
}

}  // namespace

// The sources are bound to the data module's list tables, so DataMod must exist before this object
// is built.
EditoresLinea::EditoresLinea(MarcoRejillas& marco, QObject* parent)
    : QObject(parent),
      marco_(marco),
      nomAsg_(DataMod->TablaNomAsgList),
      grup_(DataMod->TablaGrupList),
      prof_(DataMod->TablaProfList),
      aula_(DataMod->TablaAulaList) {}

EditoresLinea::~EditoresLinea() = default;

void EditoresLinea::Enlazar(Grid& rejilla) {
  auto* asig = Dialogo(rejilla, nomAsg_, "wwDBLookupComboDlgNomAsg", "Nombres de asignaturas");
  // The handler captures `this` for the frame and the shared source, so this object must live as
  // long as the grid's subject editor can be entered.
  asig->onEnter = [this](LookupDialogDelegate& editor) {
    wwDBLookupComboDlgNomAsgEnter(marco_, editor, nomAsg_);
  };
  rejilla.SetColumnDelegate("ASIG", asig);
  rejilla.SetColumnDelegate("GRUP", Dialogo(rejilla, grup_, "wwDBLookupComboDlgGrupos", "Grupos"));
  rejilla.SetColumnDelegate("PROF",
                            Dialogo(rejilla, prof_, "wwDBLookupComboDlgProfes", "Profesores"));
  // One editor per room column, AULA0 to AULA4, all on the same room list. `nombre` may be a
  // local, as setObjectName keeps its own copy.
  for (int i = 0; i < 5; ++i) {
    const std::string nombre = "wwDBLookupComboDlgAulas0" + std::to_string(i);
    rejilla.SetColumnDelegate("AULA" + std::to_string(i),
                              Dialogo(rejilla, aula_, nombre.c_str(), "Aulas"));
  }
  auto* activ = Dialogo(rejilla, nomAsg_, "wwDBLookupComboDlgNomActiv", "Nombres de asignaturas");
  activ->onEnter = wwDBLookupComboDlgNomActivEnter;
  rejilla.SetColumnDelegate("ACTIV", activ);

  auto* tipo = new FixedComboDelegate(ElementosTipoHora(), &rejilla);
  tipo->setObjectName("wwDBComboTipoHora");
  rejilla.SetColumnDelegate("TIPO", tipo);
  auto* nivel = new FixedComboDelegate(ElementosNivelCon(), &rejilla);
  nivel->setObjectName("wwDBComboBoxNivelCon");
  rejilla.SetColumnDelegate("NIVELCON", nivel);

  // The masks are the table object's own (the sub-grid's has none on NCONFLEX).
  const bool estruct = rejilla.source().cursor() == &DataMod->TablaAsigEstruct;
  const char* tabla = estruct ? "TablaAsigEstruct" : "TablaAsig";
  for (const char* campo : {"NALUM", "NCON", "NCONFLEX", "NHORAS", "SESI", "SESICON"}) {
    // A field with no declared mask gets no delegate here.
    const CampoDeclarado* declarado = CampoDeclaradoDe(tabla, campo);
    if (declarado != nullptr && !declarado->mascara.empty())
      rejilla.SetColumnDelegate(
          campo, new MaskedTextDelegate(declarado->mascara, AnchoDe(rejilla, campo), &rejilla));
  }
}

// The source is kept between calls and rebuilt only when the table object differs. A call made
// once the table is gone destroys it, so callers should fetch the pointer each time and not store
// it.
DataSource* FuenteMatIB() {
  static std::unique_ptr<DataSource> fuente;
  dbf::Cursor* tabla = ::TablaMatIB();
  if (tabla == nullptr) {
    fuente.reset();
    return nullptr;
  }
  if (!fuente || fuente->cursor() != tabla) fuente = std::make_unique<DataSource>(*tabla);
  return fuente.get();
}

void wwDBLookupComboDlgNomAsgEnter(const MarcoRejillas& marco, LookupDialogDelegate& editor,
                                   DataSource& listaNomAsg) {
  // The list in use may be either source, still filtered from an earlier entry. Without MatIB.dbf
  // the editor keeps that list, now unfiltered.
  SinFiltro(editor.List());
  if (!ExisteMatIB()) return;
  // The full subject list is put back first, so the return below for a closed or empty MatIB table
  // leaves the editor with every subject.
  editor.SetList(listaNomAsg);
  editor.SetShownColumns(ColumnasNombre());
  SinFiltro(listaNomAsg);
  DataSource* matib = FuenteMatIB();
  dbf::Cursor* tabla = matib != nullptr ? matib->cursor() : nullptr;
  if (tabla == nullptr || !tabla->isOpen() || tabla->isEmpty()) return;
  tabla->setFiltered(false);

  std::string grupo, nivel, curso;
  // The page decides where level and course come from: directly from the record on AsigProf,
  // otherwise through a group, taken from the group record or from the current line. On other
  // pages all three stay empty, which leads to the activities.
  switch (marco.PaginaActual()) {
    case PaginaMarco::Grupos:
      grupo = DataMod->TablaGrup.fieldAsString("ABREV");
      break;
    case PaginaMarco::Profes:
    case PaginaMarco::Aulas:
    case PaginaMarco::Asig:
      if (dbf::Cursor* actual = Marco().TablaActual) grupo = actual->fieldAsString("GRUP");
      break;
    case PaginaMarco::AsigProf:
      nivel = DataMod->TablaAsigProf.fieldAsString("NIVEL");
      curso = DataMod->TablaAsigProf.fieldAsString("CURSO");
      break;
    default:
      break;
  }
  dbf::Cursor& grupos = DataMod->TablaGrupList;
  // The group is looked up only when level or course is missing. findKey works on TablaGrupList,
  // the same table the group editor lists.
  if ((nivel.empty() || curso.empty()) && !grupo.empty() && grupos.isOpen() &&
      grupos.findKey(grupo)) {
    nivel = grupos.fieldAsString("NIVEL");
    curso = grupos.fieldAsString("CURSO");
  }
  // Both values are needed: a group with a level but no course falls through to the activities.
  if (!nivel.empty() && !curso.empty()) {
    Filtrar(*matib, FiltroNivelCurso(nivel, curso));
    editor.SetList(*matib);
    editor.SetShownColumns(ColumnasMatIB(*tabla));
    return;
  }
  // The editor is already on this list, set near the top, so only the filter is missing.
  Filtrar(listaNomAsg, "ACTIV='1'");
}

// Replaces whatever filter the subject editor left on the shared list.
void wwDBLookupComboDlgNomActivEnter(LookupDialogDelegate& editor) {
  Filtrar(editor.List(), "ACTIV='1'");
}

}  // namespace zel
