// The solution view's components, its creation and its destruction.

#include "solutions/forms/MarcoSoluc.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "model/Modelo.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DbText.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Navigator.h"
#include "platform/widgets/SearchDialog.h"
#include "platform/widgets/TraducirForm.h"
#include "solutions/forms/ContextosAyudaSoluc.h"
#include "solutions/forms/EdicionSoluc.h"
#include "solutions/forms/PintorCelda.h"
#include "solutions/forms/RejillaHorario.h"
#include "storage/ModuloDatos.h"
#include "storage/Reinicio.h"

namespace zel {

TMarcoSoluc* ListaMarcoSoluc[MAX_MARCOS_SOLUC] = {};
TMarcoSoluc* MarcoSoluc = nullptr;
std::string OrdenInformes;
int RellenandoInforme = 0;

namespace {

// The program's one reset starts with no solution view and no report being
// filled; the views themselves belong to the main window, which frees them.
void OlvidarVistasSoluc() {
  std::fill(std::begin(ListaMarcoSoluc), std::end(ListaMarcoSoluc), nullptr);
  MarcoSoluc = nullptr;
  OrdenInformes.clear();
  RellenandoInforme = 0;
}
// Initialising this constant is what registers the reset, at program start; the value itself is
// not read, hence the attribute.
[[maybe_unused]] const bool kReinicioRegistrado = RegistrarReinicio(&OlvidarVistasSoluc);

// The fixed cells of the timetable grids (Windows colour 13561855).
const QColor kColorFijo(255, 239, 206);

QLabel* Etiqueta(QWidget* padre, const char* nombre, const char* texto) {
  auto* etiqueta = new QLabel(QString::fromUtf8(texto), padre);
  etiqueta->setObjectName(nombre);
  return etiqueta;
}

// What differs between the three single-timetable pages, so that CrearPaginaIndividual can build
// them with the same code. `vista` is the index of the page's grid in rejillas_, and the texts are
// UTF-8. `pistas` needs nine entries in the order of the button array there, which indexes it
// without a bounds check.
struct DatosPaginaIndividual {
  char clase;
  const char* pagina;
  const char* titulo;
  const char* rejilla;
  const char* navegador;
  const char* buscar;
  int vista;
  // The record-form texts of the top panel: component and field.
  std::vector<std::pair<const char*, const char*>> textos;
  // Hints of the navigator's buttons First .. Last, SetBookmark, GotoBookmark, Search.
  std::vector<const char*> pistas;
  std::vector<GridColumn> columnasBuscar;
};

// The tables are built on the first call and live until the program ends, so the reference may be
// kept. A letter other than 'P' or 'G' gives the room page, the same rule as in NavegacionDe.
const DatosPaginaIndividual& DatosPagina(char clase) {
  static const DatosPaginaIndividual kProf{
      'P',
      "TabProfe",
      "Prof.",
      "DrawGridProf",
      "wwDBNavigatorProf",
      "wwSearchDialogProf",
      1,
      {{"DBTAbrevProf", "ABREV"}, {"DBTProf", "NOMBRE"}},
      {"Primer profesor", "Retroceder 10 profesores", "Profesor anterior", "Profesor siguiente",
       "Avanzar 10 profesores", "Último profesor", "Marcar profesor", "Ir a profesor marcado",
       "Buscar profesor"},
      {{"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}}};
  static const DatosPaginaIndividual kGrup{
      'G',
      "TabGrupo",
      "Grupo",
      "DrawGridGrup",
      "wwDBNavigatorGrup",
      "wwSearchDialogGrup",
      2,
      {{"DBTAbrevGrup", "ABREV"},
       {"DBTTurno", "TURNO"},
       {"DBTNivel", "NIVEL"},
       {"DBTCurso", "CURSO"},
       {"DBTGrupo", "GRUPO"}},
      {"Primer grupo", "Retroceder 10 grupos", "Grupo anterior", "Grupos siguiente",
       "Avanzar 10 grupos", "Último grupo", "Marcar grupo", "Ir a grupo marcado", "Buscar grupo"},
      {{"ABREV", "Abrev", 10},
       {"TURNO", "Turno", 2},
       {"NIVEL", "Nivel", 6},
       {"CURSO", "Curso", 4},
       {"GRUPO", "Grupo", 2}}};
  static const DatosPaginaIndividual kAula{
      'A',
      "TabAula",
      "Aula",
      "DrawGridAula",
      "wwDBNavigatorAula",
      "wwSearchDialogAula",
      3,
      {{"DBTAbrevAula", "ABREV"}, {"DBTAula", "NOMBRE"}},
      {"Primer aula", "Retroceder 10 aulas", "Aula anterior", "Aula siguiente", "Avanzar 10 aulas",
       "Úlatima aula", "Marcar aula", "Ir a aula marcada", "Buscar aula"},
      {{"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}}};
  return clase == 'P' ? kProf : clase == 'G' ? kGrup : kAula;
}

}  // namespace

// The order matters: the view enters the slot list and becomes the active one before its
// components exist, FormCreate needs those components, and creando_ stays true until FormCreate is
// done so that the tab handlers ignore changes made meanwhile. The focus listener is connected
// after that, so focus moves during creation do not reach FocoCambiado.
TMarcoSoluc::TMarcoSoluc(QWidget* principal, int ranura)
    : QWidget(principal), principal_(principal), ranura_(ranura) {
  setObjectName(ranura == 0 ? QStringLiteral("MarcoSoluc")
                            : QStringLiteral("MarcoSoluc_%1").arg(ranura));
  setWindowTitle(QStringLiteral("Soluciones"));
  setProperty("HelpContext", 1051);
  setProperty("Tag", ranura);
  // A slot outside 0 .. 9 still gets a working widget, but one that the list does not know.
  if (ranura >= 0 && ranura < MAX_MARCOS_SOLUC) ListaMarcoSoluc[ranura] = this;
  InformeActual.clear();
  RellenandoInforme = 0;
  MarcoSoluc = this;
  CrearComponentes();
  PonerContextosAyudaSoluc(*this);
  FormCreate();
  creando_ = false;
  connect(qApp, &QApplication::focusChanged, this, &TMarcoSoluc::FocoCambiado);
  RegistrarComandos();
  edicionSoluc().VistaCreada(*this);
}

TMarcoSoluc::~TMarcoSoluc() {
  // Focus moves while the widgets go: the view no longer listens.
  disconnect(qApp, nullptr, this, nullptr);
  // The grids and sources go before the tables they follow.
  informes_.clear();
  for (Navegacion* n : {&prof_, &grup_, &aula_}) {
    if (n->tabla) n->tabla->close();
  }
  // The slot is cleared only while it still points here; after a reset, or once another view has
  // taken it, it is left alone.
  if (ranura_ >= 0 && ranura_ < MAX_MARCOS_SOLUC && ListaMarcoSoluc[ranura_] == this)
    ListaMarcoSoluc[ranura_] = nullptr;
  bool otra = false;
  // This view has already left its slot, so a pointer found here belongs to another one.
  for (TMarcoSoluc* m : ListaMarcoSoluc) otra = otra || m != nullptr;
  // The free-text dictionary stays open while another view may use it.
  if (!otra && DataMod != nullptr) DataMod->TablaTextosCelda.Cerrar();
  // Falls back to the docked view. When slot 0 is the one going, its entry was cleared above and
  // the active view becomes null.
  if (MarcoSoluc == this) MarcoSoluc = ListaMarcoSoluc[0];
}

TMarcoSoluc::Navegacion& TMarcoSoluc::NavegacionDe(char clase) {
  return clase == 'P' ? prof_ : clase == 'G' ? grup_ : aula_;
}

const TMarcoSoluc::Navegacion& TMarcoSoluc::NavegacionDe(char clase) const {
  return clase == 'P' ? prof_ : clase == 'G' ? grup_ : aula_;
}

dbf::Cursor* TMarcoSoluc::TablaNavegacion(char clase) const { return NavegacionDe(clase).tabla; }

Navigator* TMarcoSoluc::Navegador(char clase) const { return NavegacionDe(clase).navegador; }

// Entry 0 of the array is unused so that view numbers index it directly; a number such as 0 or 7
// gives null.
RejillaHorario* TMarcoSoluc::Rejilla(int vista) const {
  return vista >= 1 && vista <= 6 ? rejillas_[vista] : nullptr;
}

// Builds from the data outwards: navigation tables and their sources first, since the pages bind
// to them, then menus and pages, and last the tab signals, which need both page controls to exist.
void TMarcoSoluc::CrearComponentes() {
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  auto* panel1 = new QWidget(this);
  panel1->setObjectName("Panel1");
  capa->addWidget(panel1);
  auto* capaPanel = new QVBoxLayout(panel1);
  capaPanel->setContentsMargins(0, 0, 0, 0);
  pageControl_ = new QTabWidget(panel1);
  pageControl_->setObjectName("PageControl");
  pageControl_->setProperty("HelpContext", 4444);
  capaPanel->addWidget(pageControl_);

  // The navigation tables: the view's own cursors over the data module's files.
  const char* archivos[] = {"prof.dbf", "grup.DBF", "aula.DBF"};
  const char clases[] = {'P', 'G', 'A'};
  for (int k = 0; k < 3; ++k) {
    Navegacion& n = NavegacionDe(clases[k]);
    // Either branch leaves `tabla` non-null, so the source and later code can use it without a
    // test. Without a data module the cursor stays closed, which is why FormCreate asks isOpen
    // before moving it.
    if (DataMod != nullptr) {
      n.datos = std::make_unique<TablaDatos>(DataMod->Database, archivos[k], "N");
      n.tabla = n.datos.get();
    } else {
      n.sola = std::make_unique<dbf::Cursor>();
      n.tabla = n.sola.get();
    }
    n.fuente = std::make_unique<DataSource>(*n.tabla);
    const char clase = clases[k];
    // An empty field name is taken as a change of the whole row and sets off the navigation; a
    // change naming one field is ignored. The kind is captured by value because the loop variables
    // are gone when this runs.
    n.fuente->onDataChange = [this, clase](const std::string& campo) {
      if (campo.empty()) DataSourceDataChange(clase);
    };
  }
  CrearMenus();
  for (char clase : {'P', 'G', 'A'}) CrearPaginaIndividual(clase);
  // The pages of all timetables have no navigator or record texts, just a grid, stored under view
  // numbers 4 to 6.
  const struct {
    const char* pagina;
    const char* titulo;
    const char* rejilla;
    int vista;
  } todas[] = {{"TabProfes", "Profes.", "DrawGridProfes", 4},
               {"TabGrupos", "Grupos", "DrawGridGrupos", 5},
               {"TabAulas", "Aulas", "DrawGridAulas", 6}};
  for (const auto& t : todas) {
    auto* pagina = new QWidget(pageControl_);
    pagina->setObjectName(t.pagina);
    auto* capaPagina = new QVBoxLayout(pagina);
    capaPagina->setContentsMargins(0, 0, 0, 0);
    auto* rejilla = new RejillaHorario(pagina);
    rejilla->setObjectName(t.rejilla);
    capaPagina->addWidget(rejilla);
    rejillas_[t.vista] = rejilla;
    EnlazarRejilla(*rejilla);
    pageControl_->addTab(pagina, QString::fromUtf8(t.titulo));
  }
  CrearPaginasInformes();
  CrearPaginaComentarios();
  // TabComentExit comes first, on every switch, so that the comments page is dealt with before the
  // new page is set up. MostrarPaginaInforme then does nothing if that page is a timetable.
  connect(pageControl_, &QTabWidget::currentChanged, this, [this] {
    if (creando_) return;
    TabComentExit();
    PageControlChange();
    MostrarPaginaInforme();
  });
  connect(pageControlOtros_, &QTabWidget::currentChanged, this, [this] {
    if (creando_) return;
    PageControlOtrosChange();
    PageControlOtrosEnter();
    // A sub-page may change while another main page shows; its list is then not filled here.
    if (PaginaActual() == QLatin1String("TabOtros")) MostrarPaginaInforme();
  });
}

// Needs the kind's data source, made earlier in CrearComponentes: the texts, the navigator and the
// search dialog are all bound to it, so they follow the same row.
void TMarcoSoluc::CrearPaginaIndividual(char clase) {
  const DatosPaginaIndividual& d = DatosPagina(clase);
  Navegacion& n = NavegacionDe(clase);
  auto* pagina = new QWidget(pageControl_);
  pagina->setObjectName(d.pagina);
  auto* capaPagina = new QVBoxLayout(pagina);
  capaPagina->setContentsMargins(0, 0, 0, 0);
  capaPagina->setSpacing(0);
  auto* arriba = new QWidget(pagina);
  auto* capaArriba = new QHBoxLayout(arriba);
  capaArriba->setContentsMargins(4, 2, 4, 2);
  for (const auto& [nombre, campo] : d.textos) {
    auto* texto = new DbText(*n.fuente, campo, arriba);
    texto->setObjectName(nombre);
    texto->setMinimumWidth(40);
    capaArriba->addWidget(texto);
  }
  capaArriba->addStretch(1);
  n.navegador = new Navigator(*n.fuente, arriba);
  n.navegador->setObjectName(d.navegador);
  n.navegador->SetVisible(Navigator::Boton::Insert, false);
  n.navegador->SetVisible(Navigator::Boton::Delete, false);
  const Navigator::Boton botones[] = {
      Navigator::Boton::First,       Navigator::Boton::PriorPage,    Navigator::Boton::Prior,
      Navigator::Boton::Next,        Navigator::Boton::NextPage,     Navigator::Boton::Last,
      Navigator::Boton::SetBookmark, Navigator::Boton::GotoBookmark, Navigator::Boton::Search};
  // Pairs button i with hint i: for teachers, 0 is First with "Primer profesor" and 8 is Search
  // with "Buscar profesor". The hint goes from UTF-8 through Unicode to Windows-1252, the encoding
  // SetHint is given.
  for (size_t i = 0; i < std::size(botones); ++i)
    n.navegador->SetHint(botones[i], cp1252::fromUnicode(QString::fromUtf8(d.pistas[i])));
  n.buscar = new SearchDialog(*n.fuente, d.columnasBuscar, this);
  n.buscar->setObjectName(d.buscar);
  // Captures a copy of the dialog pointer and not `n`, so the callback does not depend on the
  // local reference.
  n.navegador->onSearch = [dialogo = n.buscar] { dialogo->exec(); };
  capaArriba->addWidget(n.navegador);
  capaPagina->addWidget(arriba);
  auto* rejilla = new RejillaHorario(pagina);
  rejilla->setObjectName(d.rejilla);
  capaPagina->addWidget(rejilla, 1);
  rejillas_[d.vista] = rejilla;
  EnlazarRejilla(*rejilla);
  pageControl_->addTab(pagina, QString::fromUtf8(d.titulo));
}

void TMarcoSoluc::CrearPaginaComentarios() {
  auto* pagina = new QWidget(pageControl_);
  pagina->setObjectName("TabComent");
  pagina->setProperty("HelpContext", 4028);
  auto* capa = new QVBoxLayout(pagina);
  capa->addWidget(Etiqueta(pagina, "LComentSoluc", "Comentarios privados a toda la solución"));
  auto* memo = new QPlainTextEdit(pagina);
  memo->setObjectName("MemoComent");
  capa->addWidget(memo, 2);
  capa->addWidget(Etiqueta(pagina, "LComentHor",
                           "Comentarios individuales a un horario (pueden aparecer al imprimir)"));
  auto* individual = new QPlainTextEdit(pagina);
  individual->setObjectName("MemoComentIndiv");
  capa->addWidget(individual, 1);
  auto* fila = new QHBoxLayout;
  fila->addWidget(Etiqueta(pagina, "LAplicar", "Aplicar a:"));
  auto* aplicar = new QLineEdit(pagina);
  aplicar->setObjectName("EdAplicar");
  fila->addWidget(aplicar, 1);
  capa->addLayout(fila);
  // The memos hold what the document keeps: 1190 and 299 characters.
  for (auto [editor, maximo] : {std::pair{memo, 1190}, std::pair{individual, 299}}) {
    // Cuts after the fact, whether the text was typed, pasted or set by code. setPlainText emits
    // textChanged again, but the nested call finds exactly `maximo` characters and returns, so the
    // recursion ends there.
    connect(editor, &QPlainTextEdit::textChanged, editor, [editor = editor, maximo = maximo] {
      const QString texto = editor->toPlainText();
      if (texto.size() <= maximo) return;
      QTextCursor cursor = editor->textCursor();
      // Taken before setPlainText, which replaces the whole document and loses the position.
      // Pasting up to 1200 characters into the first memo leaves the cursor at 1190, the new end;
      // a cursor at 500 stays at 500.
      const int posicion = std::min(cursor.position(), maximo);
      editor->setPlainText(texto.left(maximo));
      cursor.setPosition(posicion);
      editor->setTextCursor(cursor);
    });
  }
  pageControl_->addTab(pagina, QStringLiteral("Comentarios"));
}

// Brings a freshly built view to its starting state: view 1 on the first teacher. RejillaVista
// stays null until the teacher row has been handled, so row changes set off by opening or moving
// the tables find no current grid. Translation comes last, when the texts it works on are in
// place.
void TMarcoSoluc::FormCreate() {
  RejillaVista = nullptr;
  AbrirTablas();
  PrepararRejilla(*rejillas_[2], ConfCeldas[VistaGrupo], 2);
  PrepararRejilla(*rejillas_[3], ConfCeldas[VistaAula], 3);
  PrepararRejilla(*rejillas_[1], ConfCeldas[VistaProf], 1);
  // Finds the page by the object name that CrearPaginaIndividual gave it, so renaming "TabProfe"
  // in one place alone would break the lookup.
  pageControl_->setCurrentWidget(pageControl_->findChild<QWidget*>("TabProfe"));
  VistaSoluc = 1;
  setProperty("VistaSoluc", VistaSoluc);
  ConfVista = &ConfCeldas[VistaProf];
  EntidadesVista = Profes;
  FilaEntidad = 0;
  if (prof_.tabla->isOpen()) prof_.tabla->first();
  // Called directly, so the handler also runs when the table is closed and first() was skipped.
  DataSourceDataChange('P');
  RejillaVista = rejillas_[1];
  LimpiarEstadoCelda();
  for (const Informe& informe : informes_) {
    // An entry may have no grid, and it is skipped before the pointer is used.
    if (informe.rejilla == nullptr) continue;
    informe.rejilla->setFont(FuenteQt(FuenteRejilla));
    informe.rejilla->horizontalHeader()->setFont(FuenteQt(FuenteRejilla));
  }
  TraducirForm(this);
  TraducirMarcoSoluc();
}

// Results are dropped on purpose: a table that does not open does not stop the view from being
// created. `datos` is null for each kind when there is no data module, and the function then
// returns before touching the shared tables.
void TMarcoSoluc::AbrirTablas() {
  for (Navegacion* n : {&prof_, &grup_, &aula_}) {
    if (n->datos != nullptr) (void)n->datos->Abrir();
  }
  if (DataMod == nullptr) return;
  for (TablaDatos* tabla : {&DataMod->TablaProfList, &DataMod->TablaGrupList,
                            &DataMod->TablaAulaList, &DataMod->TablaTextosCelda})
    (void)tabla->Abrir();
}

// The new view is a child of `principal`, which deletes it under Qt's parent rule unless it is
// deleted earlier; its destructor then frees the slot.
QWidget* CrearVistaSolucion(QWidget* principal, int ranura) {
  return new TMarcoSoluc(principal, ranura);
}

}  // namespace zel
