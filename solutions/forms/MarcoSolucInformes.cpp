// The report pages of the solution view (session lists and teacher
// reports), their sorting and titles, the popups and the translated labels.
// The lists themselves are filled by the report commands each time their
// page shows.

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>

#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/SearchDialog.h"
#include "solutions/Colores.h"
#include "solutions/forms/EdicionSoluc.h"
#include "solutions/forms/MarcoSoluc.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

// Builds the report tabs and context menus of a solution view from constant tables, then handles
// their titles, sorting and the link from a report row to the session panel. CrearMenus has to run
// before CrearPaginasInformes, which attaches the popups to the grids. Each report becomes an
// Informe record in informes_, tying a key such as "fijas" to a cursor, a data source and a grid,
// and later methods find the record by that key. The state they share is InformeActual, the report
// that sorting applies to, RellenandoInforme, which silences row changes during a refill, and
// OrdenInformes, the title last sorted by.
constexpr char kLetrasDias[] = "LMXJVSD";

// One row describes one report. The key is what InformeDe searches for, while the page and grid
// names become Qt object names, so the page name must match the one that MostrarPaginaInforme and
// MostrarSesionInforme compare with.
struct DatosInforme {
  const char* clave;
  const char* tabla;   // component name of the data module's table
  const char* pagina;  // its page (on TabOtros: its sub-page)
  const char* titulo;
  const char* rejilla;
  bool otros;  // a sub-page of "Otros informes"
};

// Row order is tab order, because CrearPaginasInformes adds the pages as it walks this table. A
// new report also needs its table in TablaDelModulo and its page in kPaginas, or it would have no
// cursor or never be filled.
constexpr DatosInforme kInformes[] = {
    {"sincolocar", "TablaSinColocar", "TabSinColocar", "Sin colocar", "DBGridSinColocar", false},
    {"colocadas", "TablaColocadas", "TabColocadas", "Colocadas", "DBGridColocadas", false},
    {"fijas", "TablaFijas", "TabFijas", "Fijas", "DBGridFijas", true},
    {"marcadas", "TablaMarcadas", "TabMarcadas", "Marcadas", "DBGridMarcadas", true},
    {"libres", "TablaReasig", "TabLibres", "Reasignadas", "DBGridReasig", true},
    {"noprohib", "TablaNoProhib", "TabNoProhib", "No cumplen prohib.", "DBGridNoProhib", true},
    {"nopref", "TablaNoPref", "TabNoPrefer", "No cumplen prefer.", "DBGridNoPref", true},
    {"noalter", "TablaNoAlter", "TabNoAlter", "No cumplen alter.", "DBGridNoAlter", true},
    {"infoprof", "TablaInfoProf", "TabInfHorProf", "Info. prof", "DBGridInfoProf", true},
    {"profdisp", "TablaProfDisp", "TabProfDisp", "Prof. disp", "DBGridProfDisp", true},
};

// Works by exclusion: a key other than the two teacher reports counts as a session list, even an
// empty or unknown one, so callers must pass a key from kInformes.
bool EsListaSesiones(const std::string& clave) {
  return clave != "infoprof" && clave != "profdisp";
}

// Turns a table name from kInformes into the address of the data module's own member. The pointer
// is borrowed and lives as long as DataMod; null means there is no module or no table of that
// name.
TablaDatos* TablaDelModulo(const char* nombre) {
  if (DataMod == nullptr) return nullptr;
  const std::pair<const char*, TablaDatos*> tablas[] = {
      {"TablaSinColocar", &DataMod->TablaSinColocar}, {"TablaColocadas", &DataMod->TablaColocadas},
      {"TablaFijas", &DataMod->TablaFijas},           {"TablaMarcadas", &DataMod->TablaMarcadas},
      {"TablaReasig", &DataMod->TablaReasig},         {"TablaNoProhib", &DataMod->TablaNoProhib},
      {"TablaNoPref", &DataMod->TablaNoPref},         {"TablaNoAlter", &DataMod->TablaNoAlter},
      {"TablaInfoProf", &DataMod->TablaInfoProf},     {"TablaProfDisp", &DataMod->TablaProfDisp}};
  // strcmp compares the text, since two equal literals need not share an address.
  for (const auto& [n, t] : tablas)
    if (std::strcmp(n, nombre) == 0) return t;
  return nullptr;
}

// The field names given here serve three later uses: Etiqueta picks the title by them, a title
// click passes them to setIndex, and TraducirMarcoSoluc hides columns by them.
std::vector<GridColumn> ColumnasInforme(const std::string& clave) {
  if (clave == "infoprof")
    return {{"NUM", "NUM", 4, true},           {"PROF", "PROF", 8, true},
            {"NOMPROF", "NOMPROF", 25, true},  {"PUESTAS", "PUESTAS", 7, true},
            {"SINPONER", "SINPONER", 7, true}, {"HUECOS", "HUECOS", 7, true},
            {"PERMANEN", "PERMANEN", 9, true}, {"HDISPEXT", "HDISPEXT", 9, true},
            {"MAXMIN", "MAXMIN", 12, true}};
  if (clave == "profdisp") {
    std::vector<GridColumn> c = {
        {"NUM", "NUM", 4, true}, {"PROF", "PROF", 8, true}, {"NOMPROF", "NOMPROF", 20, true}};
    // Creates a column for every slot that could exist, "L1" to "L20" and so on for each day;
    // TraducirMarcoSoluc later hides those outside the timetable's days and hours. DIAS_SEMANA
    // must not exceed the seven letters of kLetrasDias.
    for (int d = 0; d < DIAS_SEMANA; ++d)
      for (int h = 1; h <= 20; ++h) {
        const std::string campo = kLetrasDias[d] + std::to_string(h);
        c.push_back({campo, campo, 3, true});
      }
    return c;
  }
  return {{"NUM", "NUM", 4, true},           {"ASIG", "ASIG", 8, true},
          {"PROF", "PROF", 8, true},         {"PROFR", "PROFR", 8, true},
          {"GRUP", "GRUP", 8, true},         {"GRUPR", "GRUPR", 8, true},
          {"AULA", "AULA", 8, true},         {"AULAR", "AULAR", 8, true},
          {"SESION", "SESION", 6, true},     {"TIPO", "TIPO", 4, true},
          {"CON", "CON", 5, true},           {"CONFLEX", "CONFLEX", 6, true},
          {"NIVELCON", "NIVELCON", 6, true}, {"DIAHORA", "DIAHORA", 15, true}};
}

// The object name is what the popup methods look for when they enable or disable an entry, so
// renaming an item here means changing it there too.
struct ItemMenu {
  const char* nombre;
  const char* texto;
  const char* atajo;
  const char* manejador;  // the command it runs
};

// Builds a popup owned by padre, with its actions owned by the menu. Nothing is connected yet: the
// command name is only stored on each action, and CrearMenus reads it back to wire the click.
QMenu* Menu(QWidget* padre, const char* nombre, std::initializer_list<ItemMenu> items) {
  auto* menu = new QMenu(padre);
  menu->setObjectName(nombre);
  for (const ItemMenu& i : items) {
    auto* accion = new QAction(QString::fromUtf8(i.texto), menu);
    accion->setObjectName(i.nombre);
    accion->setShortcut(QKeySequence(QString::fromLatin1(i.atajo)));
    // The three popups reuse keys such as Ctrl+C and Ctrl+E. Limiting each shortcut to the widget
    // that holds the action keeps them from clashing; with a window-wide context Qt would find
    // them ambiguous and trigger none.
    accion->setShortcutContext(Qt::WidgetShortcut);
    accion->setProperty("Manejador", QString::fromLatin1(i.manejador));
    menu->addAction(accion);
  }
  return menu;
}

// A search column in the language's words: the data pages' words for the
// same fields.
std::string TituloBusqueda(const GridColumn& columna) {
  const std::string& campo = columna.field;
  if (campo == "ABREV") return Traducir("SAbrev", "Abrev");
  if (campo == "NOMBRE") return Traducir("SNombre", "Nombre");
  if (campo == "NIVEL") return Traducir("SNivel", "Nivel");
  if (campo == "CURSO") return Traducir("SCurso", "Curso");
  if (campo == "GRUPO") return Traducir("SGrupo", "Grupo");
  // This word is taken from a form label that ends in a colon, so it goes through TituloDeEtiqueta
  // before it serves as a column title.
  if (campo == "TURNO")
    return TituloDeEtiqueta(TraducirEnSeccion("Datos", "LwwDBEditTurnoGrup", "Turno:"));
  // A field without a translation keeps the title it already has.
  return columna.title;
}

// The label of a report field: a translated word, or two joined by "~" (a
// line break in a grid title).
std::string Etiqueta(const std::string& campo) {
  // The fallback words are UTF-8 literals, but the titles are handled in code page 1252, so they
  // are converted first; otherwise "Nº" or "Conexión" would come out garbled.
  auto t = [](const char* clave, const char* texto) {
    return Traducir(clave, cp1252::fromUnicode(QString::fromUtf8(texto)));
  };
  if (campo == "NUM") return t("SNum", "Nº");
  if (campo == "ASIG") return t("SAsig", "Asig.");
  if (campo == "PROF") return t("SProf", "Prof.");
  if (campo == "NOMPROF") return t("SNombre", "Nombre");
  // Gives "Prof.~Reasig" when neither word is translated, which the grid title shows on two lines.
  if (campo == "PROFR") return t("SProf", "Prof.") + "~" + t("SReasig", "Reasig");
  if (campo == "GRUP") return t("SGrup", "Grup.");
  if (campo == "GRUPR") return t("SGrup", "Grup.") + "~" + t("SReasig", "Reasig");
  if (campo == "AULA") return t("SAula", "Aula");
  if (campo == "AULAR") return t("SAula", "Aula") + "~" + t("SReasig", "Reasig");
  if (campo == "SESION") return t("SSesiones", "Sesiones");
  if (campo == "TIPO") return t("STipo", "Tipo");
  if (campo == "CON") return t("SConexion", "Conexión");
  if (campo == "CONFLEX") return t("SConex", "Conex") + "~" + t("SFlexible", "Flexible");
  if (campo == "NIVELCON") return t("SNivel", "Nivel") + "~" + t("SConexion", "Conexion");
  if (campo == "DIAHORA") return t("SDia", "Dia") + " (" + t("SHora", "Hora") + ")";
  if (campo == "PUESTAS") return t("SPuestas", "Puestas");
  if (campo == "SINPONER") return t("SSinPoner", "Sin poner");
  if (campo == "HUECOS") return t("SHuecos", "Huecos");
  if (campo == "PERMANEN") return t("SPermanencia", "Permanencia");
  if (campo == "HDISPEXT") return t("SHDispExt", "H.Disp.Exteriores");
  if (campo == "MAXMIN") return t("SMinSesProf", "Cumple Max/Min.Ses.Prof");
  // An empty result tells TraducirMarcoSoluc to leave the title alone. The slot columns of the
  // availability report end here and keep names such as "L3".
  return {};
}

// Day index and hour of a slot field of the availability report ("L3":
// Monday, hour 3); false for any other name.
bool CampoDeFranja(const std::string& campo, int& dia, int& hora) {
  // A letter plus one or two digits is all that fits, as the hours run from 1 to 20.
  if (campo.size() < 2 || campo.size() > 3) return false;
  const char* letra = std::strchr(kLetrasDias, campo[0]);
  // strchr also matches the terminating zero of kLetrasDias, so a zero character would pass as a
  // day after Sunday without the second test.
  if (letra == nullptr || campo[0] == '\0') return false;
  // Reads the digits as a decimal number: "X12" gives hora 1, then 1 * 10 + 2 = 12, with dia 2.
  // The outputs may already be written when the result is false, as with "L21", so callers must
  // test the result first.
  hora = 0;
  for (size_t i = 1; i < campo.size(); ++i) {
    if (campo[i] < '0' || campo[i] > '9') return false;
    hora = hora * 10 + (campo[i] - '0');
  }
  dia = static_cast<int>(letra - kLetrasDias);
  return hora >= 1 && hora <= 20;
}

}  // namespace

// Creates the three popups and connects their entries. The same command can sit in two menus under
// different object names, as MCopiar1Click does, because the names must tell the entries apart
// while the command does the work.
void TMarcoSoluc::CrearMenus() {
  popupSol_ = Menu(
      this, "PopupMenuSol",
      {{"MCopiar", "C&opiar", "Ctrl+C", "MCopiarClick"},
       {"MQuitar", "&Cortar (Quitar)", "Ctrl+X", "MQuitarClick"},
       {"MPoner", "&Pegar (Poner)", "Ctrl+V", "MPonerClick"},
       {"MEditar", "&Editar", "Ctrl+E", "MEditarClick"},
       {"MFijar", "&Fijar", "Ctrl+F", "MFijarClick"},
       {"MFijarTodo", "Fijar &todo", "Ctrl+T", "MFijartodoClick"},
       {"MFijarHorario", "Fijar &horario", "Ctrl+H", "MFijarhorarioClick"},
       {"MMarcar", "&Marcar", "Ctrl+M", "MMarcarClick"},
       {"MMarcarTodo", "Marcar t&odo", "Ctrl+O", "MMarcartodoClick"},
       {"MPermutar", "Perm&utar", "Ctrl+U", "MPermutarClick"},
       {"MIntercambiar", "&Intercambiar", "Ctrl+I", "MIntercambiarClick"},
       {"MConfigurarcelda", "Conf. &celda", "Ctrl+D", "MConfCeldaClick"},
       {"MMoverGenerar", "Mover (&Generar)", "Ctrl+G", "MMoverGenerarClick"},
       {"MAsistenteMoverGenerar2", "&Asistente (Generar)", "Ctrl+A", "MAsistenteMoverGenerar2"}});
  popupSinColocar_ = Menu(
      this, "PopupMenuSinColocar",
      {{"MCopiar1", "&Copiar", "Ctrl+C", "MCopiar1Click"},
       {"MEditar2", "&Editar", "Ctrl+E", "MEditar2Click"},
       {"MPonerGenerar", "&Poner (Generar)", "Ctrl+G", "MPonerGenerarClick"},
       {"MAsistentePonerGenerar", "&Asistente (Generar)", "Ctrl+A", "MAsistentePonerGenerar"}});
  popupOtros_ = Menu(
      this, "PopupMenuOtrosInformes",
      {{"MCopiar2", "&Copiar", "Ctrl+C", "MCopiar1Click"},
       {"MEditar1", "&Editar", "Ctrl+E", "MEditar2Click"},
       {"MMoverGenerar1", "&Mover (Generar)", "Ctrl+G", "MMoverGenerarClick"},
       {"MAsistenteMoverGenerar", "&Asistente (Generar)", "Ctrl+A", "MAsistenteMoverGenerar"}});
  for (QMenu* menu : {popupSol_, popupSinColocar_, popupOtros_}) {
    for (QAction* accion : menu->actions()) {
      // The name is copied into the lambda, so the click no longer depends on the action's
      // property.
      const std::string manejador = accion->property("Manejador").toString().toStdString();
      // The wizard is the main window's, opened preset by the item's name.
      if (manejador.rfind("MAsistente", 0) == 0)
        connect(accion, &QAction::triggered, this, [manejador] { EjecutarComando(manejador); });
      else
        connect(accion, &QAction::triggered, this,
                [this, manejador] { edicionSoluc().Comando(*this, manejador); });
    }
  }
}

// Creates one page, data source and grid per row of kInformes. It needs pageControl_ and the
// popups to exist already, and leaves the lists empty: they are filled when their page shows.
void TMarcoSoluc::CrearPaginasInformes() {
  // A DataSource needs a cursor to refer to, so without a data module all the grids share this
  // empty one. RellenarInforme recognises it by its address and fills nothing.
  if (DataMod == nullptr) sinTabla_ = std::make_unique<dbf::Cursor>();
  pageControlOtros_ = new QTabWidget;
  pageControlOtros_->setObjectName("PageControlOtros");
  for (const DatosInforme& d : kInformes) {
    auto* pagina = new QWidget;
    pagina->setObjectName(d.pagina);
    auto* capa = new QVBoxLayout(pagina);
    capa->setContentsMargins(0, 0, 0, 0);
    Informe informe;
    informe.clave = d.clave;
    informe.nombreTabla = d.tabla;
    TablaDatos* tabla = TablaDelModulo(d.tabla);
    informe.tabla = tabla != nullptr ? static_cast<dbf::Cursor*>(tabla) : sinTabla_.get();
    // The data source is held by pointer, so its address stays the same when the record is moved
    // into informes_ below or the vector grows, and the grid built on it keeps a valid reference.
    informe.fuente = std::make_unique<DataSource>(*informe.tabla);
    informe.rejilla = new Grid(*informe.fuente, pagina);
    Grid* rejilla = informe.rejilla;
    rejilla->setObjectName(d.rejilla);
    rejilla->SetColumns(ColumnasInforme(d.clave));
    // The rows are generated from the model on each refill, so the user may neither insert nor
    // delete them in the grid.
    rejilla->SetAllowInsert(false);
    rejilla->SetAllowDelete(false);
    // The click passes only the field; the handler takes the report from InformeActual, which
    // RellenarInforme sets when the page shows.
    rejilla->onTitleButtonClick = [this](const std::string& campo) {
      DBGridSinColocarTitleButtonClick(campo);
    };
    rejilla->onCalcTitleColor = [this](const std::string& campo) { return ColorTitulo(campo); };
    // Only session lists have a POSICION that names a session, so only they feed the session panel
    // and open the editor on a double click.
    if (EsListaSesiones(d.clave)) {
      rejilla->SetAlternateColor(ColorWindows(12972798));
      informe.fuente->onDataChange = [this](const std::string& campo) {
        // Changes that name a field are skipped, and so are those raised while RellenarInforme
        // adds rows; without the second test each added row could refresh the panel.
        // RellenarInforme shows the session itself once it has finished.
        if (campo.empty() && RellenandoInforme != 1) MostrarSesionInforme();
      };
      connect(rejilla, &QAbstractItemView::doubleClicked, this,
              [this] { edicionSoluc().Comando(*this, "MEditar2Click"); });
    }
    // The teacher totals get no popup, while the availability report shares the one of the other
    // lists. The placed sessions also use popupOtros_, although their page is not under "Otros
    // informes".
    QMenu* menu = d.clave == std::string("sincolocar") ? popupSinColocar_
                  : d.clave == std::string("infoprof") ? nullptr
                                                       : popupOtros_;
    if (menu != nullptr) {
      rejilla->setContextMenuPolicy(Qt::CustomContextMenu);
      // Adding the actions to the grid is what makes the shortcuts work there, since their context
      // is limited to the widget that holds them.
      for (QAction* accion : menu->actions()) rejilla->addAction(accion);
      connect(rejilla, &QWidget::customContextMenuRequested, this,
              [this, menu, rejilla](const QPoint& punto) {
                // The entries are enabled or disabled just before the menu opens, so they follow
                // the current state of the solution.
                if (menu == popupSinColocar_)
                  PopupMenuSinColocarPopup();
                else
                  PopupMenuOtrosInformesPopup();
                menu->exec(rejilla->viewport()->mapToGlobal(punto));
              });
    }
    capa->addWidget(rejilla);
    if (d.otros)
      pageControlOtros_->addTab(pagina, QString::fromUtf8(d.titulo));
    else
      pageControl_->addTab(pagina, QString::fromUtf8(d.titulo));
    informes_.push_back(std::move(informe));
  }
  // Added after the loop, so this tab comes after the session lists that sit directly on
  // pageControl_.
  auto* otros = new QWidget;
  otros->setObjectName("TabOtros");
  auto* capa = new QVBoxLayout(otros);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(pageControlOtros_);
  pageControl_->addTab(otros, QStringLiteral("Otros informes"));
}

// Returns a pointer into informes_, valid only while that vector does not grow; null for an
// unknown key, which callers have to check.
const TMarcoSoluc::Informe* TMarcoSoluc::InformeDe(const std::string& clave) const {
  for (const Informe& i : informes_)
    if (i.clave == clave) return &i;
  return nullptr;
}

Grid* TMarcoSoluc::GridInforme(const std::string& clave) const {
  const Informe* i = InformeDe(clave);
  return i != nullptr ? i->rejilla : nullptr;
}

dbf::Cursor* TMarcoSoluc::TablaInforme(const std::string& clave) const {
  const Informe* i = InformeDe(clave);
  return i != nullptr ? i->tabla : nullptr;
}

// --------------------------------------------------------------- popups

void TMarcoSoluc::PopupMenuSolPopup() {
  // Editing needs a solution and no errors. The same test is repeated in the other two popups.
  const bool editable = HaySolucion != 0 && HayErrores == 0;
  // Walks all the entries, so a new one is disabled without an editable solution unless it is
  // excepted here. The wizard entry keeps whatever state it has.
  for (QAction* accion : popupSol_->actions()) {
    const QString n = accion->objectName();
    if (n == QLatin1String("MCopiar"))
      accion->setEnabled(true);  // copying needs no editable solution
    else if (n != QLatin1String("MAsistenteMoverGenerar2"))
      accion->setEnabled(editable);
  }
}

void TMarcoSoluc::PopupMenuSinColocarPopup() {
  const bool editable = HaySolucion != 0 && HayErrores == 0;
  // Here the entries to switch are listed by name, the reverse of PopupMenuSolPopup: a new editing
  // entry stays enabled until it is added to the list.
  for (const char* n : {"MEditar2", "MPonerGenerar"})
    if (auto* a = popupSinColocar_->findChild<QAction*>(n)) a->setEnabled(editable);
}

void TMarcoSoluc::PopupMenuOtrosInformesPopup() {
  const bool editable = HaySolucion != 0 && HayErrores == 0;
  for (const char* n : {"MEditar1", "MMoverGenerar1"})
    if (auto* a = popupOtros_->findChild<QAction*>(n)) a->setEnabled(editable);
}

// -------------------------------------------------------------- sorting

void TMarcoSoluc::DBGridSinColocarTitleButtonClick(const std::string& campo) {
  const Informe* informe = InformeDe(InformeActual);
  if (informe == nullptr || informe->tabla == nullptr) return;
  int dia = 0, hora = 0;
  // The availability table has index tags for five days of eight hours only.
  if (informe->clave == "profdisp" && CampoDeFranja(campo, dia, hora) && (dia >= 5 || hora > 8))
    return;
  // setIndex makes the change of order, and when it fails the remembered order below must stay as
  // it was.
  if (!informe->tabla->isOpen() || !informe->tabla->setIndex(campo)) return;
  // Table and field are joined into one key, such as "TablaFijasPROF", so that the same field in
  // another report is not taken for the sorted one. ColorTitulo builds the same key.
  OrdenInformes = informe->nombreTabla + campo;
  // The title colours are worked out while painting, so the header has to be repainted to show the
  // new one.
  if (informe->rejilla != nullptr) informe->rejilla->horizontalHeader()->viewport()->update();
}

// Answers red for the title whose key equals OrdenInformes and black for the others. Both sides
// are put in upper case, so the case of field names does not matter.
QColor TMarcoSoluc::ColorTitulo(const std::string& campo) const {
  const Informe* informe = InformeDe(InformeActual);
  if (informe == nullptr) return ColorNegro();
  const QString nombre = QString::fromStdString(informe->nombreTabla + campo).toUpper();
  return nombre == QString::fromStdString(OrdenInformes).toUpper() ? QColor(255, 0, 0)
                                                                   : ColorNegro();
}

// ----------------------------------------------------- report row to panel

void TMarcoSoluc::MostrarSesionInforme() {
  // Cleared before anything is looked up, so no old text remains when the page has no session to
  // show.
  edicionSoluc().PonerEstadoHorario(std::string());
  const QString pagina = PaginaActual();
  std::string clave;
  if (pagina == QLatin1String("TabSinColocar")) {
    clave = "sincolocar";
  } else if (pagina == QLatin1String("TabColocadas")) {
    clave = "colocadas";
  } else if (pagina == QLatin1String("TabOtros")) {
    // The sub-page on view decides the key. On a teacher report nothing matches, the key stays
    // empty and the method ends below.
    for (const DatosInforme& d : kInformes)
      if (d.otros && EsListaSesiones(d.clave) && PaginaOtrosActual() == QLatin1String(d.pagina))
        clave = d.clave;
  }
  dbf::Cursor* tabla = clave.empty() ? nullptr : TablaInforme(clave);
  if (tabla == nullptr || !tabla->isOpen() || tabla->isEmpty()) return;
  edicionSoluc().MostrarPanelInfoSesion(*this, static_cast<int>(tabla->fieldAsInt("POSICION")), -1);
}

// ---------------------------------------------------------------- labels

void TMarcoSoluc::TraducirMarcoSoluc() {
  // Applies the current language to the search dialogs and report grids, and also sets which
  // columns are visible. RellenarInforme calls it after every refill, so it must give the same
  // result when repeated.
  const std::pair<Navegacion*, std::pair<const char*, const char*>> buscar[] = {
      {&grup_, {"SListaGrup", "Lista de grupos"}},
      {&prof_, {"SListaProf", "Lista de profesores"}},
      {&aula_, {"SListaAulas", "Lista de aulas"}}};
  for (const auto& [n, clave] : buscar)
    if (n->buscar != nullptr) {
      n->buscar->setWindowTitle(cp1252::toUnicode(Traducir(clave.first, clave.second)));
      std::vector<GridColumn> columnas = n->buscar->Columns();
      // Works on a copy of the columns and hands it back whole, which keeps their fields and
      // order.
      for (GridColumn& columna : columnas) columna.title = TituloBusqueda(columna);
      n->buscar->SetColumns(std::move(columnas));
    }
  for (const Informe& informe : informes_) {
    // The data source's controls stay off until this grid's titles and visibility are all set.
    informe.fuente->DisableControls();
    // A copy: every new title replaces the grid's list of columns.
    const std::vector<GridColumn> columnas = informe.rejilla->Columns();
    for (const GridColumn& columna : columnas) {
      const std::string etiqueta = Etiqueta(columna.field);
      if (!etiqueta.empty()) informe.rejilla->SetColumnTitle(columna.field, etiqueta);
    }
    if (EsListaSesiones(informe.clave)) {
      for (const char* campo : {"CONFLEX", "NIVELCON"})
        informe.rejilla->SetColumnVisible(campo, UsarConexFlex != 0);
    } else if (informe.clave == "profdisp") {
      // With NumDias 5 and NumHoras 8, "V8" (d = 4, h = 8) is shown, while "S1" (d = 5) and "L9"
      // are hidden. Columns are shown as well as hidden, so a larger timetable gets its slots
      // back.
      for (int d = 0; d < DIAS_SEMANA; ++d)
        for (int h = 1; h <= 20; ++h)
          informe.rejilla->SetColumnVisible(kLetrasDias[d] + std::to_string(h),
                                            d < NumDias && h <= NumHoras);
    }
    informe.fuente->EnableControls();
  }
}

}  // namespace zel
