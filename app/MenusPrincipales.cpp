/*
 * Turns two tables of rows into the start menu and the data menu, both placed in one menu bar.
 * Construir makes a menu or an item from each row, and AnadirHistoria adds the recent-document
 * items, which have no rows. A click passes a command name and the clicked action to the runner
 * given to the constructor. Three flags (data menu chosen, Edit menu wanted, menus removed) hold
 * what is to be seen; the public methods change a flag and call Aplicar, which derives the
 * visibility and the Edit shortcuts from them. The history hook reaches the object through a
 * file-level pointer.
 */
#include "app/MenusPrincipales.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "platform/core/Cp1252.h"
#include "storage/Historia.h"

namespace {

// Hints shared by the twins of both menus.
constexpr const char* kPistaNuevo = "Habilita espacio para un nuevo horario.";
constexpr const char* kPistaAbrir = "Carga un archivo de datos existente.";
// The accented letters of these texts are Windows-1252 bytes written as escapes; Texto converts
// them when the menus are built.
constexpr const char* kPistaHistoria = "Abre uno de los \xFAltimos archivos de datos usados.";
constexpr const char* kPistaImprimir = "Imprime contenido de ventana actual.";
constexpr const char* kPistaImportar = "Importa datos de un programa de gesti\xF3n de centros.";
constexpr const char* kPistaSalir = "Salir del programa";
constexpr const char* kPistaFuente = "Elige la fuente de las rejillas de datos.";
constexpr const char* kPistaRespaldo = "Nombre e intervalo de la copia de seguridad.";
constexpr const char* kPistaIdioma = "Elige o modifica el idioma del programa.";
constexpr const char* kPistaTextosImp = "Cambia los t\xE9rminos de los horarios impresos.";
constexpr const char* kPistaPlantillas = "Modifica las plantillas de planes de estudio.";
constexpr const char* kPistaContenidos = "Contenido de la ayuda.";
constexpr const char* kPistaComoUsar = "C\xF3mo usar la ayuda.";
constexpr const char* kPistaAcercaDe = "Informaci\xF3n sobre el programa.";
// The literal is split after \xED because a hexadecimal escape takes in every hex digit that
// follows: joined to the next "a" it would be read as \xEDa, which does not fit in one char. The
// same split is needed wherever an escape comes before a digit or a letter from a to f.
constexpr const char* kPistaEntrarDatos =
    "Gu\xED"
    "a para la entrada de datos.";
constexpr const char* kPistaCombinar = "Combina los horarios de dos archivos de datos.";

}  // namespace

// The rows of the start menu, in the order in which they appear. A submenu's row must come before
// the rows that name it as their parent, since Construir looks parents up among the menus already
// made. An item here mostly runs the command of its twin in the data menu: "MNuevosdatos0" runs
// "MNuevosDatos". "MHistoria0" has no child rows, because its items are added by AnadirHistoria.
const std::vector<ElementoMenu>& ElementosMenuInicio() {
  static const std::vector<ElementoMenu> elementos = {
      {nullptr, "MArchivos0", "&Archivos", nullptr, 1004, "", nullptr},
      {"MArchivos0", "MNuevosdatos0", "&Nuevos datos", nullptr, 1005, kPistaNuevo, "MNuevosDatos"},
      {"MArchivos0", "MAbrirDatos0", "&Abrir datos...", nullptr, 1006, kPistaAbrir, "MAbrirDatos"},
      {"MArchivos0", "MHistoria0", "Historia", nullptr, 6001, kPistaHistoria, nullptr},
      {"MArchivos0", "MAsistentes1", "Asistentes", nullptr, 10002, "", nullptr},
      {"MAsistentes1", "MAsistenteEntrarDatos1", "Entrada de datos", nullptr, 10003,
       kPistaEntrarDatos, "MAsistenteEntrarDatos1"},
      {"MAsistentes1", "MAsistenteCombinarHorarios1", "Combinar horarios", nullptr, 10004,
       kPistaCombinar, "MAsistenteCombinarHorarios1"},
      {"MArchivos0", "MImprimir0", "&Imprimir", nullptr, 4002, kPistaImprimir, "MImprimir"},
      {"MArchivos0", "MImportarDatos0", "Importar Datos", nullptr, 10048, kPistaImportar,
       "MImportarDatos"},
      {"MArchivos0", "MSalir", "Sal&ir", nullptr, 1017, kPistaSalir, "MSalir"},
      {nullptr, "MUtilidades0", "&Utilidades", nullptr, 1075, "", nullptr},
      {"MUtilidades0", "MFuente0", "&Fuente", nullptr, 1075, kPistaFuente, "MFuente"},
      {"MUtilidades0", "MCopiaSeguridad0", "Copia de &Seguridad", nullptr, 1075, kPistaRespaldo,
       "MCopiaSeguridad"},
      {"MUtilidades0", "MCambioIdioma0", "Cambio de &idioma", nullptr, 1075, kPistaIdioma,
       "MCambioIdioma"},
      {"MUtilidades0", "MCambioTextosImpHorarios0", "Cambio de textos en impresi\xF3n de &horarios",
       nullptr, 0, kPistaTextosImp, "MCambioTextosImpHorarios"},
      {"MUtilidades0", "MConfigurarplantillas0", "&Configurar plantillas", nullptr, 0,
       kPistaPlantillas, "MConfigurarPlantillas"},
      {nullptr, "MAyuda0", "A&yuda", nullptr, 1077, "", nullptr},
      {"MAyuda0", "MContenidos0", "&Contenidos", nullptr, 0, kPistaContenidos, "MContenidos"},
      {"MAyuda0", "MComoUsarAyuda0", "Como usar la ayuda", nullptr, 0, kPistaComoUsar, "MComoUsar"},
      {"MAyuda0", "MAcercaDe0", "&Acerca de...", nullptr, 1077, kPistaAcercaDe, "MAcercaDe"},
  };
  // The table is built on the first call and lives until the program ends, so the reference stays
  // valid.
  return elementos;
}

// The rows of the data menu, under the same order rule as the start menu. Object names must differ
// between the two tables, because both menus exist at once and are searched by name: the exit item
// is "MSalir1" here, yet it runs "MSalir" like its twin. TMainForm::MostrarMarcoSoluc also finds
// "MSoluciones", "MMarcoSoluciones" and "MExportar" by these names, so a renamed row has to be
// renamed there too.
const std::vector<ElementoMenu>& ElementosMenuDatos() {
  static const std::vector<ElementoMenu> elementos = {
      {nullptr, "MArchivos", "&Archivos", nullptr, 1004, "", nullptr},
      {"MArchivos", "MNuevosDatos", "&Nuevos datos", nullptr, 1005, kPistaNuevo, "MNuevosDatos"},
      {"MArchivos", "MAbrirDatos", "&Abrir datos...", nullptr, 1006, kPistaAbrir, "MAbrirDatos"},
      {"MArchivos", "MHistoria", "Historia", nullptr, 6001, kPistaHistoria, nullptr},
      {"MArchivos", "MSalvarDatos", "&Salvar datos", nullptr, 1007,
       "Guarda los datos y la soluci\xF3n actuales.", "MSalvarDatos"},
      {"MArchivos", "MSalvarDatosComo", "Salvar datos &como...", nullptr, 1008,
       "Guarda los datos y la soluci\xF3n con otro nombre.", "MSalvarDatosComo"},
      {"MArchivos", "MAsistentes2", "Asistentes", nullptr, 0, "", nullptr},
      {"MAsistentes2", "MAsistenteEntrarDatos2", "Entrada de datos", nullptr, 10003,
       kPistaEntrarDatos, "MAsistenteEntrarDatos2"},
      {"MAsistentes2", "MAsistenteCombinarHorarios2", "Combinar horarios", nullptr, 10004,
       kPistaCombinar, "MAsistenteCombinarHorarios2"},
      {"MArchivos", "MNuevaSol", "N&ueva Soluci\xF3n", nullptr, 1009,
       "Habilita espacio para una nueva soluci\xF3n.", "MNuevaSol"},
      {"MArchivos", "MSalvarestadoactual", "Salvar &estado actual", nullptr, 1013,
       "Guarda el estado actual con un n\xFAmero.", "MSalvarestadoactual"},
      {"MArchivos", "MRecuperarEstadosAnteriores", "Recuperar es&tados anteriores", nullptr, 1014,
       "Recupera un estado guardado anteriormente.", "MRecuperarEstadosAnteriores"},
      {"MArchivos", "MImprimir", "&Imprimir", nullptr, 4002, kPistaImprimir, "MImprimir"},
      {"MArchivos", "MImportarDatos", "Importar Datos", nullptr, 10048, kPistaImportar,
       "MImportarDatos"},
      {"MArchivos", "MSalir1", "Sal&ir", nullptr, 1017, kPistaSalir, "MSalir"},
      {nullptr, "MEditar", "&Editar", nullptr, 1020, "", nullptr},
      {"MEditar", "MCortar", "Cor&tar", "Ctrl+X", 1021, "Corta la selecci\xF3n.", "MCortar"},
      {"MEditar", "MCopiar", "&Copiar", "Ctrl+C", 1022, "Copia la selecci\xF3n.", "MCopiar"},
      {"MEditar", "MPegar", "&Pegar", "Ctrl+V", 1023, "Pega lo copiado.", "MPegar"},
      {"MEditar", "MBorrar", "&Borrar", "Ctrl+Del", 1024, "Borra el contenido de las celdas.",
       "MBorrar"},
      {"MEditar", "MInsertar", "&Inserta l\xEDnea", "Ins", 0, "Inserta una l\xEDnea.", "MInsertar"},
      {"MEditar", "MSuprimirLinea", "&Suprimir l\xEDnea", "Ctrl+S", 1025,
       "Suprime las l\xEDneas seleccionadas.", "MSuprimirLinea"},
      {"MEditar", "MRecuperarLinea", "&Recuperar l\xEDnea", "Ctrl+R", 1026,
       "Recupera las l\xEDneas suprimidas.", "MRecuperarLinea"},
      {"MEditar", "MDuplicarLinea", "Duplicar l\xEDnea", nullptr, 6044,
       "Duplica la l\xEDnea actual.", "MDuplicarLinea"},
      {"MEditar", "MFiltro", "&Filtro", "Ctrl+F", 1028, "Filtra las asignaturas.", "MFiltro"},
      {"MEditar", "MBuscar", "B&uscar", "Ctrl+U", 1027, "Buscar y/o reemplazar.", "MBuscar"},
      {"MEditar", "MEnviaraDepart", "&Enviar selecci\xF3n a Departamentos", nullptr, 0,
       "Env\xED"
       "a las l\xEDneas seleccionadas a Departamentos.",
       "MEnviaraDepart"},
      {nullptr, "MDatos", "&Datos", nullptr, 1030, "", nullptr},
      {"MDatos", "MParametrosGenerales", "&Par\xE1metros generales", nullptr, 1031,
       "Forma de la semana y opciones de los datos.", "MParametrosGenerales"},
      {"MDatos", "MMarcoDatos", "&Datos", nullptr, 1030, "Muestra solo los datos.", "MMarcoDatos"},
      {nullptr, "MGenerar", "&Generar", nullptr, 1043, "", nullptr},
      {"MGenerar", "MAsistenteGenerar", "Asistente", nullptr, 10044,
       "Asistente para la generaci\xF3n.", "MAsistenteGenerar"},
      {"MGenerar", "MPoner", "&Poner", nullptr, 1045, "", nullptr},
      {"MPoner", "MPonerTodas", "&Todas las sesiones", nullptr, 1044,
       "Construye una soluci\xF3n desde el principio", "MPonerTodas"},
      {"MPoner", "MPonerNoColocadas", "Sesiones &no colocadas", nullptr, 1045,
       "Coloca las sesiones no colocadas.", "MPonerNoColocadas"},
      {"MPoner", "MPonerEditada", "Sesi\xF3n &editada", nullptr, 1046,
       "Coloca la sesi\xF3n editada.", "MPonerEditada"},
      {"MPoner", "MPonerActual", "Sesi\xF3n &actual (de lista de no colocadas)", nullptr, 1001,
       "Coloca la sesi\xF3n actual de la lista de no colocadas.", "MPonerActual"},
      {"MGenerar", "MMover", "&Mover", nullptr, 1047, "", nullptr},
      {"MMover", "MMoverNoCondic", "Sesiones que no cumplen las &condiciones", nullptr, 6002,
       "Mueve las sesiones que no cumplen las condiciones.", "MMoverNoCondic"},
      {"MMover", "MMoverMarcadas", "Sesiones &marcadas", nullptr, 1048,
       "Mueve las sesiones marcadas.", "MMoverMarcadas"},
      {"MMover", "MMoverEditada", "Sesi\xF3n &editada", nullptr, 1049,
       "Mueve la sesi\xF3n editada.", "MMoverEditada"},
      {"MMover", "MMoverActual", "Sesi\xF3n &actual", nullptr, 1019, "Mueve la sesi\xF3n actual.",
       "MMoverActual"},
      {"MGenerar", "MReorganizarSistema", "&Reorganizar sistema", nullptr, 1050,
       "Reconstruye la soluci\xF3n sin incompatibilidades", "MReorganizarSistema"},
      {"MGenerar", "MReorganizarAutomat", "&Reorganizar autom\xE1ticamente", nullptr, 3333,
       "Reorganiza la soluci\xF3n cada vez que cambian los datos.", "MReorganizarAutomat"},
      {nullptr, "MSoluciones", "&Soluciones", nullptr, 1051, "", nullptr},
      {"MSoluciones", "MMarcoSoluciones", "Nuevo marco de &Soluciones", nullptr, 4024,
       "Abre otra ventana de soluciones.", "MMarcoSoluciones"},
      {"MSoluciones", "MExportar", "&Exportar", nullptr, 10050,
       "Exporta datos y soluciones a archivos dbase", "MExportar"},
      {"MSoluciones", "MHorarioAsignat", "Horario por asignatura", nullptr, 0,
       "Imprime el horario de una asignatura.", "MHorarioAsignat"},
      {nullptr, "MUtilidades", "&Utilidades", nullptr, 1075, "", nullptr},
      {"MUtilidades", "MFuente", "&Fuente", nullptr, 1075, kPistaFuente, "MFuente"},
      {"MUtilidades", "MCopiaSeguridad", "&Copia de Seguridad", nullptr, 4008, kPistaRespaldo,
       "MCopiaSeguridad"},
      {"MUtilidades", "MCambioIdioma", "Cambio de &idioma", nullptr, 4006, kPistaIdioma,
       "MCambioIdioma"},
      {"MUtilidades", "MCambioTextosImpHorarios", "Cambio de textos en impresi\xF3n de &horarios",
       nullptr, 4007, kPistaTextosImp, "MCambioTextosImpHorarios"},
      {"MUtilidades", "MConfigurarPlantillas", "Configurar &plantillas", nullptr, 4020,
       kPistaPlantillas, "MConfigurarPlantillas"},
      {nullptr, "MAyuda", "A&yuda", nullptr, 1077, "", nullptr},
      {"MAyuda", "MContenidos", "&Contenidos", nullptr, 4020, kPistaContenidos, "MContenidos"},
      {"MAyuda", "MComoUsar", "&Como usar la ayuda", nullptr, 4020, kPistaComoUsar, "MComoUsar"},
      {"MAyuda", "MAcercaDe", "&Acerca de...", nullptr, 1077, kPistaAcercaDe, "MAcercaDe"},
  };
  return elementos;
}

namespace {

// The object that the history hook refills; null while there is none.
MenusPrincipales* instalados = nullptr;

// The hook is a plain function pointer and cannot carry an object, so it goes through
// `instalados`.
void ReconstruirMenusHistoria() {
  if (instalados != nullptr) instalados->ReconstruirHistoria();
}

// A QString made directly from these bytes would take them as UTF-8 and lose the accented letters.
QString Texto(const char* texto) { return zel::cp1252::toUnicode(texto); }

}  // namespace

// The order of the steps matters. Both tables are built first, because the lookups that follow
// find menus and items by object name. The results of those lookups are used without a null test,
// so each name written here must exist in a table. Aplicar comes after `editar_` is set, since it
// uses that pointer; with the flags at their initial values it shows the start menu and hides the
// data menu.
MenusPrincipales::MenusPrincipales(QMainWindow* ventana, Ejecutor ejecutor)
    : QObject(ventana), ventana_(ventana), ejecutor_(std::move(ejecutor)) {
  setObjectName("MenusPrincipales");
  ventana->menuBar()->setObjectName("MenuPrincipal");
  Construir(ElementosMenuInicio(), superioresInicio_);
  Construir(ElementosMenuDatos(), superioresDatos_);
  AnadirHistoria(ventana->findChild<QMenu*>("MHistoria0"), "MHist0", historiaInicio_);
  AnadirHistoria(ventana->findChild<QMenu*>("MHistoria"), "MHist", historiaDatos_);
  editar_ = ventana->findChild<QMenu*>("MEditar");
  // Disabled until the first solution view opens (MostrarMarcoSoluc), and
  // until a solution view is the active view.
  for (const char* nombre : {"MMarcoSoluciones", "MExportar", "MPonerActual", "MMoverNoCondic",
                             "MMoverMarcadas", "MMoverEditada", "MMoverActual"})
    ventana->findChild<QAction*>(nombre)->setEnabled(false);
  // A click on a checkable action flips its check mark before `triggered` is emitted, so the
  // command that receives this action already sees the new state.
  ventana->findChild<QAction*>("MReorganizarAutomat")->setCheckable(true);
  Aplicar();
  // Set before the hook is installed, so that a call through the hook finds this object.
  instalados = this;
  // The value returned is kept for the destructor, which installs it again.
  menusHistoriaAnteriores_ = zel::CosturaMenusHistoria().set(ReconstruirMenusHistoria);
}

// The pointer is cleared only if it still refers to this object; if another instance has been
// built since, that one stays reachable.
MenusPrincipales::~MenusPrincipales() {
  zel::CosturaMenusHistoria().set(menusHistoriaAnteriores_);
  if (instalados == this) instalados = nullptr;
}

// Goes through the rows once, from top to bottom, keeping the menus made so far by name.
// "MArchivos0" has no parent and becomes a menu of the bar; "MAsistentes1" names it as parent and
// has no command, so it becomes a submenu; "MAsistenteEntrarDatos1" has a command and becomes an
// item of that submenu.
void MenusPrincipales::Construir(const std::vector<ElementoMenu>& elementos,
                                 std::vector<QMenu*>& superiores) {
  std::map<std::string, QMenu*> menus;
  for (const ElementoMenu& e : elementos) {
    // `at` throws if the parent has no earlier row, so a misplaced row stops the construction
    // instead of landing in the wrong menu.
    QMenu* padre = e.padre != nullptr ? menus.at(e.padre) : nullptr;
    QAction* accion = nullptr;
    if (e.comando == nullptr) {
      QMenu* menu = padre != nullptr ? padre->addMenu(Texto(e.texto))
                                     : ventana_->menuBar()->addMenu(Texto(e.texto));
      menu->setObjectName(e.nombre);
      menus[e.nombre] = menu;
      // Only the menus of the bar are listed for Aplicar; submenus disappear along with the menu
      // that holds them.
      if (padre == nullptr) superiores.push_back(menu);
      accion = menu->menuAction();
    } else {
      // A row with a command must name a parent, because `padre` is used here without a test.
      accion = padre->addAction(Texto(e.texto));
      accion->setObjectName(e.nombre);
      if (e.atajo != nullptr) {
        const QKeySequence atajo(QString::fromLatin1(e.atajo));
        accion->setShortcut(atajo);
        // A second copy of the shortcut, kept because Aplicar clears the real one while the Edit
        // menu is hidden and needs this one to restore it.
        accion->setProperty("Atajo", atajo);
      }
      // Copied into a string that the lambda owns, so the click does not depend on the table row.
      // The action goes along as the emitter, which lets a command tell which item was clicked.
      const std::string comando = e.comando;
      connect(accion, &QAction::triggered, this,
              [this, comando, accion] { ejecutor_(comando, accion); });
    }
    // For a submenu this is the action that stands for it in its parent. A help context of 0
    // leaves the property unset.
    if (e.ayuda != 0) accion->setProperty("HelpContext", e.ayuda);
    // Null and "" both mean no hint; the null test has to come first, as the second one reads the
    // text.
    if (e.pista != nullptr && *e.pista != '\0') {
      accion->setStatusTip(Texto(e.pista));
      accion->setToolTip(Texto(e.pista));
      // The design hint, for the main window's translation of hints
      // (TMainForm::TraducirBotones reads it under the item's name + "Hint").
      accion->setProperty("zelPista", QByteArray(e.pista));
    }
  }
}

// Adds five hidden items, named with the prefix and a number from 1: "MHist" gives "MHist1" to
// "MHist5", and "MHist0" gives "MHist01" to "MHist05". The number used as caption is replaced by a
// path in ReconstruirHistoria, which also makes the item visible.
void MenusPrincipales::AnadirHistoria(QMenu* menu, const char* prefijo,
                                      std::array<QAction*, 5>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    QAction* accion = menu->addAction(QString::number(i + 1));
    accion->setObjectName(QString::fromLatin1(prefijo) + QString::number(i + 1));
    accion->setVisible(false);
    // All these items run the same command name; what tells them apart is the path stored in the
    // action handed over as the emitter.
    connect(accion, &QAction::triggered, this, [this, accion] { ejecutor_("MHist", accion); });
    items[i] = accion;
  }
}

// Reads the recent list once and gives both menus the same entries, so they cannot differ. Entries
// past the fifth are left out. With an empty list all the items are hidden.
void MenusPrincipales::ReconstruirHistoria() {
  const std::vector<std::string> entradas = zel::EntradasHistoria();
  for (auto* items : {&historiaInicio_, &historiaDatos_}) {
    for (size_t i = 0; i < items->size(); ++i) {
      QAction* accion = (*items)[i];
      const bool hay = i < entradas.size();
      const QString ruta = hay ? QString::fromStdString(entradas[i]) : QString();
      // An item without an entry gets an empty path, so no earlier document stays attached to it.
      accion->setData(ruta);
      // A "&" in a folder name is shown as it is, not as an accelerator mark.
      accion->setText(QString(ruta).replace('&', "&&"));
      accion->setVisible(hay);
    }
  }
}

// Also cancels an earlier QuitarMenu. For this reason TMainForm::MostrarMarcoDatos tests
// MenuQuitado before calling it: otherwise opening the data view would bring back a menu removed
// on purpose.
void MenusPrincipales::MostrarMenuDatos(bool datos) {
  menuDatos_ = datos;
  quitado_ = false;
  Aplicar();
}

// The wish is remembered even while the start menu is shown or the menus are removed, and takes
// effect once the data menu is shown.
void MenusPrincipales::MostrarMenuEditar(bool visible) {
  editarVisible_ = visible;
  Aplicar();
}

// `menuDatos_` is left as it was, so MenuDatosMostrado keeps answering with the last menu chosen,
// even though none is visible.
void MenusPrincipales::QuitarMenu() {
  quitado_ = true;
  Aplicar();
}

// Sets everything again from the three flags, so it may be called at any time and repeated without
// harm. With `menuDatos_` true, `quitado_` false and `editarVisible_` false, the data menus are
// shown except Edit, and the start menus are hidden.
void MenusPrincipales::Aplicar() {
  for (QMenu* menu : superioresInicio_) menu->menuAction()->setVisible(!quitado_ && !menuDatos_);
  for (QMenu* menu : superioresDatos_) menu->menuAction()->setVisible(!quitado_ && menuDatos_);
  const bool editar = !quitado_ && menuDatos_ && editarVisible_;
  // Must follow the loop over the data menus: Edit is one of them, and the loop has just shown it
  // whatever `editarVisible_` says.
  editar_->menuAction()->setVisible(editar);
  // A hidden Edit menu gives its keys back to the window that has the focus
  // (the solution views, the cell editors).
  for (QAction* accion : editar_->actions()) {
    // Only items with a shortcut in the table carry this property; "MDuplicarLinea", for one, has
    // none and is skipped. "MCopiar" loses Ctrl+C when the menu is hidden and gets it back when it
    // is shown.
    const QVariant atajo = accion->property("Atajo");
    if (atajo.isValid()) accion->setShortcut(editar ? atajo.value<QKeySequence>() : QKeySequence());
  }
}
