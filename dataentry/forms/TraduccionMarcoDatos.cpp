/*
 * Puts the words of the language file and the options of the open document onto the controls of
 * the data view. TraducirMarcoDatos runs the whole pass under the loading flag: lists, subject
 * names, assignment lines, departments, then options. Grids, lists and pages are found by object
 * name, and a grid that is not there is passed over, so the pass also works on a view that lacks
 * some of them. The tables at the top hold the key, the default text and the target of each title,
 * while composed titles are built in the code. TituloListaMarco reads the same caption table for
 * callers outside the pass.
 */
#include "dataentry/forms/TraduccionMarcoDatos.h"

#include <QTabWidget>
#include <QVariant>
#include <string>
#include <vector>

#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MenusMarcoDatos.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/DbLookupComboDlg.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/LookupDialogDelegate.h"
#include "platform/widgets/Navigator.h"
#include "platform/widgets/SearchDialog.h"
#include "platform/widgets/TextosRejilla.h"
#include "storage/ModuloDatos.h"

namespace {

// The grids that show assignment lines.
constexpr const char* kRejillasLineas[] = {"DBGridAsig", "DBGridAsigProf", "DBGridAsigGrup",
                                           "DBGridAsigAula", "DBGridConex"};

// One line field's title: clave and defecto go to Traducir, and campo names the column to retitle.
// The five grids of kRejillasLineas get each row; the two flags add a grid outside that list. The
// default texts are cp1252 bytes, so \xBA is the ordinal sign.
struct Titulo {
  const char* clave;
  const char* defecto;
  const char* campo;
  bool deProf;    // also DBGridAsigDeProf
  bool deDepart;  // also DBGridAsigDepart
};

// The titles of the line fields (the rooms and the composed ones apart).
constexpr Titulo kTitulosLineas[] = {{"SNum", "N\xBA", "N", true, true},
                                     {"SAsig", "Asig.", "ASIG", true, true},
                                     {"SGrupo", "Grupo", "GRUP", false, false},
                                     {"SProf", "Prof.", "PROF", false, false},
                                     {"SActiv", "Activ.", "ACTIV", false, false},
                                     {"SNalum",
                                      "N\xBA~"
                                      "Alum",
                                      "NALUM", false, false},
                                     {"SNHor", "N\xBA~Hor", "NHORAS", false, true},
                                     {"SSesiones", "Sesiones", "SESI", false, true},
                                     {"STipo", "Tipo", "TIPO", false, true},
                                     {"SConex", "Conex", "NCON", false, false},
                                     {"SEdif", "Edif", "EDIFICIO", false, false}};

// Ties the object name of a list or dialog to a language key and its default caption. Several
// names may share a key, but a name should appear once, since the search stops at the first match.
struct TituloLista {
  const char* nombre;
  const char* clave;
  const char* defecto;
};

// These defaults are shared by several rows below, so that lists with the same key cannot drift
// apart when the language file has no text for it.
constexpr const char kListaNomAsig[] = "Lista de nombres de asignaturas";
constexpr const char kListaGrup[] = "Lista de grupos";
constexpr const char kListaProf[] = "Lista de profesores";
constexpr const char kListaAulas[] = "Lista de aulas";

// The pick lists and search dialogs whose caption follows the language.
constexpr TituloLista kTitulosListas[] = {
    {"wwDBLookupComboDlgNomAsg", "SListaNomAsig", kListaNomAsig},
    {"wwDBLookupComboDlgNomAsg1", "SListaNomAsig", kListaNomAsig},
    {"wwDBLookupComboDlgAsig2", "SListaNomAsig", kListaNomAsig},
    {"wwDBLookupComboDlgGrupos", "SListaGrup", kListaGrup},
    {"wwSearchDialogGrup", "SListaGrup", kListaGrup},
    {"wwDBLookupComboDlgGrupos1", "SListaGrup", kListaGrup},
    {"wwDBLookupComboDlgGrup2", "SListaGrup", kListaGrup},
    {"wwDBLookupComboDlgProfes", "SListaProf", kListaProf},
    {"wwSearchDialogProf", "SListaProf", kListaProf},
    {"wwDBLookupComboDlgProfes1", "SListaProf", kListaProf},
    {"wwDBLookupComboDlgProf2", "SListaProf", kListaProf},
    {"wwDBLookupComboDlgProfes3", "SListaProf", kListaProf},
    {"wwDBLookupComboDlgProfes4", "SListaProf", kListaProf},
    {"wwDBLookupComboDlgAulas00", "SListaAulas", kListaAulas},
    {"wwDBLookupComboDlgAulas01", "SListaAulas", kListaAulas},
    {"wwDBLookupComboDlgAulas02", "SListaAulas", kListaAulas},
    {"wwDBLookupComboDlgAulas03", "SListaAulas", kListaAulas},
    {"wwDBLookupComboDlgAulas04", "SListaAulas", kListaAulas},
    {"wwSearchDialogAula", "SListaAulas", kListaAulas},
    {"wwDBLookupComboDlgAulas1", "SListaAulas", kListaAulas},
    {"wwDBLookupComboDlgAulas2", "SListaAulas", kListaAulas},
    {"wwSearchDialogConex", "SConexiones", "Conexiones"},
    {"wwSearchDialogDepart", "SBuscarDepart", "Buscar departamento"}};

std::string Nombre(const QObject* objeto) { return objeto->objectName().toStdString(); }

// A pick list's columns in the language's words (the abbreviation and the
// name; a column of another field keeps its title).
std::vector<zel::GridColumn> ColumnasListaTraducidas(std::vector<zel::GridColumn> columnas) {
  // The columns are a copy, so the change reaches the list only when the caller hands the result
  // to SetShownColumns. Fields are matched by name, which leaves their order and number untouched.
  for (zel::GridColumn& c : columnas) {
    if (c.field == "ABREV") c.title = zel::Traducir("SAbrev", "Abrev");
    if (c.field == "NOMBRE") c.title = zel::Traducir("SNombre", "Nombre");
  }
  return columnas;
}

// Goes through three kinds of control, each found by type and then captioned by object name. The
// present title is passed as the fallback, so a list missing from kTitulosListas keeps the one it
// has.
void TraducirListas(TMarcoDatos& marco) {
  for (auto* lista : marco.findChildren<zel::LookupDialogDelegate*>()) {
    lista->SetTitle(TituloListaMarco(Nombre(lista), lista->Title()));
    lista->SetShownColumns(ColumnasListaTraducidas(lista->ShownColumns()));
  }
  for (auto* lista : marco.findChildren<zel::DbLookupComboDlg*>()) {
    lista->SetTitle(TituloListaMarco(Nombre(lista), lista->Title()));
    lista->SetShownColumns(ColumnasListaTraducidas(lista->ShownColumns()));
  }
  // A search dialog carries its caption as a Qt window title, so the text is converted to cp1252
  // for the look-up and back to Unicode for display.
  for (auto* busqueda : marco.findChildren<zel::SearchDialog*>())
    busqueda->setWindowTitle(zel::cp1252::toUnicode(
        TituloListaMarco(Nombre(busqueda), zel::cp1252::fromUnicode(busqueda->windowTitle()))));
}

// Null when the frame has no grid of that name; the callers test for it before use.
zel::Grid* Rejilla(TMarcoDatos& marco, const char* nombre) {
  return marco.findChild<zel::Grid*>(nombre);
}

// The base of the retitling: a missing grid is skipped here, so the functions that call it need no
// test of their own.
void Titular(TMarcoDatos& marco, const char* rejilla, const char* campo, const std::string& texto) {
  if (zel::Grid* grid = Rejilla(marco, rejilla)) grid->SetColumnTitle(campo, texto);
}

// Gives one text to the same field in the five line grids, which keeps a column's title equal on
// each of those pages.
void TitularLineas(TMarcoDatos& marco, const char* campo, const std::string& texto) {
  for (const char* rejilla : kRejillasLineas) Titular(marco, rejilla, campo, texto);
}

void MostrarColumnaLineas(TMarcoDatos& marco, const char* campo, bool visible) {
  for (const char* rejilla : kRejillasLineas)
    if (zel::Grid* grid = Rejilla(marco, rejilla)) grid->SetColumnVisible(campo, visible);
}

void TraducirNombresAsig(TMarcoDatos& marco) {
  const char* rejilla = "DBGridNomAsg";
  Titular(marco, rejilla, "N", zel::Traducir("SNum", "N\xBA"));
  Titular(marco, rejilla, "ABREV", zel::Traducir("SAbrev", "Abrev"));
  Titular(marco, rejilla, "ABREV8", zel::Traducir("SAbrevLarga", "Abrev.larga"));
  Titular(marco, rejilla, "NOMBRE", zel::Traducir("SNombre", "Nombre"));
  Titular(marco, rejilla, "POND", zel::Traducir("SPond", "Pond."));
}

void TraducirLineas(TMarcoDatos& marco) {
  for (const Titulo& t : kTitulosLineas) {
    // Looked up once per row and then handed to each grid. NHORAS, for example, goes to the five
    // line grids and to DBGridAsigDepart, but not to DBGridAsigDeProf.
    const std::string texto = zel::Traducir(t.clave, t.defecto);
    TitularLineas(marco, t.campo, texto);
    if (t.deProf) Titular(marco, "DBGridAsigDeProf", t.campo, texto);
    if (t.deDepart) Titular(marco, "DBGridAsigDepart", t.campo, texto);
  }
  const std::string flex = zel::Traducir("SFlex", "Flex");
  // A composed title is joined from words translated one by one; with the defaults it reads
  // Sesiones~Conexión.
  TitularLineas(
      marco, "SESICON",
      zel::Traducir("SSesiones", "Sesiones") + "~" + zel::Traducir("SConexion", "Conexi\xF3n"));
  TitularLineas(marco, "NCONFLEX", zel::Traducir("SConex", "Conex") + "~" + flex);
  // With the defaults this gives Nivel~CFlex: there is no separator between the last two words.
  TitularLineas(marco, "NIVELCON",
                zel::Traducir("SNivel", "Nivel") + "~" + zel::Traducir("SCon", "C") + flex);
  // These two grids are not in kRejillasLineas, so their own level and course columns are titled
  // by grid name.
  for (const char* rejilla : {"DBGridAsigDeProf", "DBGridAsigDepart"}) {
    Titular(marco, rejilla, "NIVEL", zel::Traducir("SNivel", "Nivel"));
    Titular(marco, rejilla, "CURSO", zel::Traducir("SCurso", "Curso"));
  }
  // The grids always number the five rooms.
  const std::string aula = zel::Traducir("SAula", "Aula");
  // Fields count from 0 and titles from 1: AULA0 becomes Aula1 and AULA4 becomes Aula5. The loop
  // must come before the single-room case below, which replaces the title of AULA0.
  for (int i = 0; i < 5; ++i) {
    const std::string campo = "AULA" + std::to_string(i);
    TitularLineas(marco, campo.c_str(), aula + std::to_string(i + 1));
  }
  // With one room field only, it is simply the room.
  if (zel::UsarAulaIndet == 0) TitularLineas(marco, "AULA0", aula);
}

void TraducirDepartamentos(TMarcoDatos& marco) {
  const char* rejilla = "DBGridAsigDepart";
  Titular(marco, rejilla, "MARCA", zel::Traducir("SActiva", "Act~iva"));
  Titular(marco, rejilla, "NGRUPOS", zel::Traducir("SNumGrup", "Num~grupos"));
  Titular(marco, rejilla, "THORAS", zel::Traducir("STotalHoras", "Total~horas"));
  Titular(marco, rejilla, "GRUPOS",
          zel::Traducir("SGruposSepComas", "Grupos~(separados por comas)"));
  Titular(marco, rejilla, "PROFINDET", zel::Traducir("SProfIndet", "Prof~indet"));
  const std::string prof = zel::Traducir("SProf", "Prof.");
  const std::string grupos = zel::Traducir("SGrupos", "Grupos");
  // The columns come in ten pairs, PR1 with GR1 up to PR10 with GR10, and each pair repeats the
  // same two words.
  for (int i = 1; i <= 10; ++i) {
    Titular(marco, rejilla, ("PR" + std::to_string(i)).c_str(), prof);
    Titular(marco, rejilla, ("GR" + std::to_string(i)).c_str(), grupos);
  }
  Titular(marco, "DBGridProfesDepart", "NOMBRE", zel::Traducir("SProfe", "Profesor"));
}

// An option's page follows the option when the view is built and whenever
// the option has changed since the last pass; a pass with the option as it
// was leaves the page alone, as the data-entry guide hides the pages of the
// other steps while it runs.
void PaginaSegunOpcion(TMarcoDatos& marco, const char* nombre, bool opcion) {
  QTabWidget* paginas = marco.PageControl();
  auto* pagina = marco.findChild<QWidget*>(nombre);
  if (paginas == nullptr || pagina == nullptr) return;
  // The option last applied is kept on the page widget as a dynamic property. On the first pass it
  // is not valid yet, so the option is applied even when it is off.
  const QVariant anterior = pagina->property("OpcionAplicada");
  if (anterior.isValid() && anterior.toBool() == opcion) return;
  pagina->setProperty("OpcionAplicada", opcion);
  // The tab is addressed by its present position, looked up each time; indexOf gives -1 for a
  // widget that is not one of the tabs.
  const int indice = paginas->indexOf(pagina);
  if (indice >= 0) paginas->setTabVisible(indice, opcion);
}

// No new names: the subject names, teachers, groups and rooms stay as they are.
void CerrarNombresNuevos(TMarcoDatos& marco) {
  if (zel::Grid* grid = Rejilla(marco, "DBGridNomAsg")) {
    grid->SetAllowInsert(false);
    grid->SetAllowDelete(false);
    grid->SetFixedCols(2);
  }
  DesactivarEdicion(marco, marco.Principal());
  for (const char* nombre : {"wwDBEditAbrevProf", "wwDBEditAbrevGrup", "wwDBEditAbrevAula",
                             "BAnadirProfes", "BAnadirGrupo", "BAnadirAulas"})
    if (auto* control = marco.findChild<QWidget*>(nombre)) control->setEnabled(false);
  // Only the insert and delete buttons are hidden; the navigators' other buttons stay as they are.
  for (const char* nombre : {"wwDBNavigator1", "wwDBNavigator2", "wwDBNavigator3"})
    if (auto* navegador = marco.findChild<zel::Navigator*>(nombre)) {
      navegador->SetVisible(zel::Navigator::Boton::Insert, false);
      navegador->SetVisible(zel::Navigator::Boton::Delete, false);
    }
}

void AplicarOpciones(TMarcoDatos& marco) {
  // The options are integers in which any value but zero means on. Pages go through
  // PaginaSegunOpcion and move only when the option changes, while the list and the columns below
  // are set again on each pass.
  PaginaSegunOpcion(marco, "TabPGA", zel::UsarVistaPrGrAs != 0);
  PaginaSegunOpcion(marco, "TabAsigProf", zel::UsarProfIndet != 0);
  if (auto* lista = marco.findChild<QWidget*>("LBAsigProf"))
    lista->setVisible(zel::UsarProfIndet != 0);
  MostrarColumnaLineas(marco, "NCONFLEX", zel::UsarConexFlex != 0);
  MostrarColumnaLineas(marco, "NIVELCON", zel::UsarConexFlex != 0);
  // AULA0 is left out because the first room column is shown with either setting; TraducirLineas
  // only changes its title.
  for (const char* campo : {"AULA1", "AULA2", "AULA3", "AULA4"})
    MostrarColumnaLineas(marco, campo, zel::UsarAulaIndet != 0);
  if (zel::NoNuevosNombres != 0) CerrarNombresNuevos(marco);
}

}  // namespace

void TraducirMarcoDatos(TMarcoDatos& marco) {
  // The grids' own handlers must not take the retitling for edits; a pass
  // run inside a load leaves the flag as that load set it.
  int sinModulo = 0;
  // Without a data module the guard works on the local variable instead, which spares a second
  // path through the function. That variable is declared first, so it outlives the guard.
  zel::BanderaTemporal cargando(zel::DataMod != nullptr ? zel::DataMod->CargandoDatos : sinModulo,
                                1);
  TraducirListas(marco);
  TraducirNombresAsig(marco);
  TraducirLineas(marco);
  TraducirDepartamentos(marco);
  AplicarOpciones(marco);
  // Each entry pairs a language key with a pointer to a member of the shared text object, so a
  // text added to Claves() is translated here with no further code.
  for (const zel::TextosRejilla::Clave& t : zel::TextosRejilla::Claves())
    zel::textosRejilla().*t.miembro = zel::Traducir(t.clave, t.defecto);
}

// Compares whole names, case included. For wwSearchDialogProf it asks for SListaProf with Lista de
// profesores as the default; an unlisted name gets diseno back unchanged.
std::string TituloListaMarco(const std::string& nombre, const std::string& diseno) {
  for (const TituloLista& t : kTitulosListas)
    if (nombre == t.nombre) return zel::Traducir(t.clave, t.defecto);
  return diseno;
}
