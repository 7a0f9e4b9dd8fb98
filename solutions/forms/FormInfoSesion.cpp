/*
 * Shows the stored session or the free text of a cell in a panel, and passes its buttons on to the
 * Panel functions. The usual path is to read the boxes and labels, call the operation, then run
 * PrepararInfoSesion, which settles the selection and refills the visible tab. The selection lives
 * in shared globals such as SesionSeleccionada, SesionCelda and TextoLibreCelda, not in the form.
 * Box texts must be read before a refill, and cargando_ keeps the loading of the form from being
 * taken for user input.
 */
#include "solutions/forms/FormInfoSesion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/EdicionSesion.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/dbf/Cursor.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/TraducirForm.h"
#include "solutions/AulasLibresPanel.h"
#include "solutions/forms/CajaLista.h"
#include "solutions/forms/CajasSesion.h"
#include "solutions/forms/FormBuscarSesion.h"
#include "solutions/forms/RejillaConexionQt.h"
#include "storage/ModuloDatos.h"

namespace zel {

TFormInfoSesion* FormInfoSesion = nullptr;

namespace {

QLabel* Etiqueta(const char* nombre, const std::string& texto, QWidget* padre) {
  auto* l = new QLabel(cp1252::toUnicode(texto), padre);
  l->setObjectName(nombre);
  return l;
}

QPushButton* Boton(const char* nombre, const std::string& texto, const std::string& pista,
                   QWidget* padre) {
  auto* b = new QPushButton(cp1252::toUnicode(texto), padre);
  b->setObjectName(nombre);
  b->setToolTip(cp1252::toUnicode(pista));
  return b;
}

std::unique_ptr<DataSource> Fuente(TDataMod* datos, TablaDatos TDataMod::*tabla) {
  return datos != nullptr ? std::make_unique<DataSource>(datos->*tabla) : nullptr;
}

std::string Texto(const QLabel* l) { return cp1252::fromUnicode(l->text()); }

void Poner(QLabel* l, const std::string& texto) { l->setText(cp1252::toUnicode(texto)); }

}  // namespace

TFormInfoSesion::TFormInfoSesion(TDataMod* datos, QWidget* parent)
    : QWidget(parent),
      datos_(datos),
      nomAsg_(Fuente(datos, &TDataMod::TablaNomAsgList)),
      profes_(Fuente(datos, &TDataMod::TablaProfList)),
      grupos_(Fuente(datos, &TDataMod::TablaGrupList)),
      aulas_(Fuente(datos, &TDataMod::TablaAulaList)),
      textos_(Fuente(datos, &TDataMod::TablaTextosCelda)),
      libres_(Fuente(datos, &TDataMod::TablaSTOcup)) {
  setObjectName("FormInfoSesion");
  setWindowTitle(cp1252::toUnicode("Sesi\xF3n almacenada"));
  auto* titulo = Etiqueta("LTitulo", "Sesi\xF3n almacenada", this);
  LSesEditada = Etiqueta("LSesEditada", "", this);
  LSesEditada->setWordWrap(true);
  BEditar = Boton("BEditar", "&Editar", "Copiar a sesi\xF3n editada", this);
  connect(BEditar, &QPushButton::clicked, this, &TFormInfoSesion::BEditarClick);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName("PageControl");
  TabSesion = CrearPestanaSesion();
  TabTextoLibre = CrearPestanaTexto();
  PageControl->addTab(TabSesion, cp1252::toUnicode("Sesi\xF3n"));
  PageControl->addTab(TabTextoLibre, QStringLiteral("Texto libre"));
  // Connected after both tabs were added, because QTabWidget reports a change when the first page
  // goes in, and that would refill the form before it is complete. While cargando_ is set,
  // PrepararInfoSesion does the filling itself.
  connect(PageControl, &QTabWidget::currentChanged, this, [this](int) {
    if (cargando_) return;
    if (PageControl->currentWidget() == TabSesion) {
      MostrarSesionActual();
    } else {
      MostrarTextoLibre();
    }
  });
  labHoras = Etiqueta("labHoras", "", this);
  labHoras->setWordWrap(true);

  auto* cabecera = new QHBoxLayout;
  auto* textos = new QVBoxLayout;
  textos->addWidget(titulo);
  textos->addWidget(LSesEditada);
  cabecera->addLayout(textos, 1);
  cabecera->addWidget(BEditar, 0, Qt::AlignTop);
  auto* todo = new QVBoxLayout(this);
  todo->setContentsMargins(2, 2, 2, 2);
  todo->addLayout(cabecera);
  todo->addWidget(PageControl, 1);
  todo->addWidget(labHoras);
}

TFormInfoSesion::~TFormInfoSesion() {
  // Leaves the global pointer alone when it refers to another instance, and otherwise clears it so
  // that CrearFormInfoSesion can build a new form.
  if (FormInfoSesion == this) FormInfoSesion = nullptr;
}

QWidget* TFormInfoSesion::CrearPestanaSesion() {
  auto* tab = new QWidget(this);
  tab->setObjectName("TabSesion");
  labNomAsg = Etiqueta("labNomAsg", "", tab);
  labProf = Etiqueta("labProf", "", tab);
  labGrup = Etiqueta("labGrup", "", tab);
  labAula = Etiqueta("labAula", "", tab);
  labConex = Etiqueta("labConex", "", tab);
  labConexFlex = Etiqueta("labConexFlex", "", tab);
  labses = Etiqueta("labses", "", tab);
  labdh = Etiqueta("labdh", "", tab);
  labProfVar = Etiqueta("labProfVar", "", tab);
  labAulaVar = Etiqueta("labAulaVar", "", tab);
  // The room box works over libres_, the source on TablaSTOcup, while the text tab uses the plain
  // room list aulas_. LlenarAulasLibres is called for it when the box is entered.
  Reasignacion =
      new CajasReasignacion(profes_.get(), grupos_.get(), libres_.get(), ListaAulas::Libres,
                            {"LProfLib", "LGrupLib", "LAulaLib"}, tab);
  wwDBLookupComboDlgProfesLib = Reasignacion->Profes;
  wwDBLookupComboDlgGruposLib = Reasignacion->Grupos;
  wwDBLookupComboDlgAulasLib = Reasignacion->Aulas;
  for (CajaLista* caja :
       {wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgGruposLib, wwDBLookupComboDlgAulasLib}) {
    caja->alCambiar = [this] { wwDBLookupComboDlgLibChange(); };
  }
  wwDBLookupComboDlgAulasLib->alEntrar = [this] { wwDBLookupComboDlgAulasLibEnter(); };
  DGConex = new RejillaConexionQt(tab);
  DGConex->alElegir = [this](int c, int f) { DGConexSelectCell(c, f); };
  DGConex->alDobleClic = [this](int c, int f) { DGConexDblClick(c, f); };
  BLimpiar = Boton("BLimpiar", "&Limpiar", "Limpiar  sesiones actual y editada", tab);
  BBuscaSesion = Boton("BBuscaSesion", "&Buscar", "Buscar sesi\xF3n", tab);
  BDisgregar = Boton("BDisgregar", "&Disgregar", "Disgregar sesi\xF3n  m\xFAltiple", tab);
  BCopiar = Boton("BCopiar", "&Copiar", "Copiar sesi\xF3n", tab);
  BQuitar = Boton("BQuitar", "&Quitar", "Quitar/Cortar sesi\xF3n actual", tab);
  BPoner = Boton("BPoner", "&Poner", "Poner/Pegar sesi\xF3n actual", tab);
  connect(BLimpiar, &QPushButton::clicked, this, &TFormInfoSesion::BLimpiarClick);
  connect(BBuscaSesion, &QPushButton::clicked, this, &TFormInfoSesion::BBuscaSesionClick);
  connect(BDisgregar, &QPushButton::clicked, this, &TFormInfoSesion::BDisgregarClick);
  connect(BCopiar, &QPushButton::clicked, this, &TFormInfoSesion::BCopiarClick);
  connect(BQuitar, &QPushButton::clicked, this, &TFormInfoSesion::BQuitarClick);
  connect(BPoner, &QPushButton::clicked, this, &TFormInfoSesion::BPonerClick);

  auto* datos = new QGridLayout;
  const std::pair<const char*, const char*> titulos[] = {
      {"LAsig", "Asig:"}, {"LProf", "Prof:"}, {"LGrup", "Grupo:"}, {"LAula", "Aula:"}};
  // Parallel to titulos by index. Rows 1 and 3 are teacher and room, which is why the variant
  // labels go there in column 2.
  QLabel* valores[] = {labNomAsg, labProf, labGrup, labAula};
  for (int k = 0; k < 4; ++k) {
    datos->addWidget(Etiqueta(titulos[k].first, titulos[k].second, tab), k, 0);
    datos->addWidget(valores[k], k, 1);
  }
  datos->addWidget(labProfVar, 1, 2);
  datos->addWidget(labAulaVar, 3, 2);
  datos->addWidget(Etiqueta("LConex", "Conex:", tab), 4, 0);
  datos->addWidget(labConex, 4, 1);
  datos->addWidget(Etiqueta("LConexFlex", "C.Flex:", tab), 4, 2);
  datos->addWidget(labConexFlex, 4, 3);
  auto* botones = new QGridLayout;
  QPushButton* todos[] = {BLimpiar, BBuscaSesion, BDisgregar, BCopiar, BQuitar, BPoner};
  // Two rows of three: k = 4, BQuitar, lands in row 1, column 1.
  for (int k = 0; k < 6; ++k) botones->addWidget(todos[k], k / 3, k % 3);
  auto* columna = new QVBoxLayout(tab);
  columna->addLayout(datos);
  columna->addWidget(labses);
  columna->addWidget(labdh);
  columna->addWidget(Reasignacion);
  columna->addWidget(Etiqueta("LDistribucion", "Distribuci\xF3n de las sesiones", tab));
  columna->addWidget(DGConex);
  columna->addLayout(botones);
  columna->addStretch();
  return tab;
}

QWidget* TFormInfoSesion::CrearPestanaTexto() {
  auto* tab = new QWidget(this);
  tab->setObjectName("TabTextoLibre");
  auto* columna = new QVBoxLayout(tab);
  TextoLibre =
      new CajasTextoLibre(textos_.get(), profes_.get(), grupos_.get(), aulas_.get(),
                          "DBLookupComboDlgTexto", {"LProfTexto", "LGrupTexto", "LAulaTexto"}, tab);
  for (int k = 0; k < RENGLONES_TEXTO_LIBRE; ++k) {
    DBLookupComboDlgTexto[k] = TextoLibre->Renglon[k];
    DBLookupComboDlgTexto[k]->alSalir = [this, k] { DBLookupComboDlgTextoExit(k); };
    DBLookupComboDlgTexto[k]->antesDeLista = [this] { DBLookupComboDlgTextoDropDown(); };
  }
  wwDBLookupComboDlgProfesTexto = TextoLibre->Profes;
  wwDBLookupComboDlgGruposTexto = TextoLibre->Grupos;
  wwDBLookupComboDlgAulasTexto = TextoLibre->Aulas;
  BCopiarTexto = Boton("BCopiarTexto", "&Copiar", "Copiar sesi\xF3n", tab);
  BQuitarTexto = Boton("BQuitarTexto", "&Quitar", "Quitar texto actual", tab);
  BPonerTexto = Boton("BPonerTexto", "&Poner", "Poner/Pegar texto", tab);
  BLimpiarTexto = Boton("BLimpiarTexto", "&Limpiar", "Limpiar textos actual y editado", tab);
  connect(BCopiarTexto, &QPushButton::clicked, this, &TFormInfoSesion::BCopiarTextoClick);
  connect(BQuitarTexto, &QPushButton::clicked, this, &TFormInfoSesion::BQuitarTextoClick);
  connect(BPonerTexto, &QPushButton::clicked, this, &TFormInfoSesion::BPonerTextoClick);
  connect(BLimpiarTexto, &QPushButton::clicked, this, &TFormInfoSesion::BLimpiarTextoClick);
  auto* botones = new QHBoxLayout;
  for (QPushButton* b : {BCopiarTexto, BQuitarTexto, BPonerTexto, BLimpiarTexto})
    botones->addWidget(b);
  columna->addWidget(TextoLibre);
  columna->addLayout(botones);
  columna->addStretch();
  return tab;
}

void TFormInfoSesion::TraducirTextosInfoSesion() {
  Reasignacion->TraducirTitulos();
  TextoLibre->TraducirTitulos();
}

// A table that does not open is ignored and does not keep the others from being opened.
void TFormInfoSesion::AbrirTablas() {
  if (datos_ == nullptr) return;
  for (TablaDatos* t : {&datos_->TablaNomAsgList, &datos_->TablaProfList, &datos_->TablaGrupList,
                        &datos_->TablaAulaList, &datos_->TablaTextosCelda, &datos_->TablaSTOcup}) {
    (void)t->Abrir();
  }
}

// Rebuilds the panel from the shared selection. PrepararSeleccionPanel decides what there is to
// show; that content is loaded with cargando_ set, the tab is chosen, and the visible tab is
// filled once more. The tables are opened first because the boxes list their rows.
void TFormInfoSesion::PrepararInfoSesion() {
  AbrirTablas();
  const CargaPanel carga = PrepararSeleccionPanel();
  // Setting texts and switching tabs could otherwise reach the tab handler and
  // wwDBLookupComboDlgLibChange, which writes SesionCelda.
  cargando_ = true;
  if (carga.texto) MostrarTextoLibre();
  if (carga.sesion) {
    for (char* t : {TextoAsigActual, TextoGrupActual, TextoProfActual, TextoAulaActual,
                    TextoHorasActual, TextoTipoActual, TextoDiaHoraActual}) {
      t[0] = 0;
    }
    MostrarSesionActual();
  }
  PageControl->setCurrentWidget(carga.pestanaSesion ? TabSesion : TabTextoLibre);
  cargando_ = false;
  // The tab handler was silent during the switch, so the chosen tab is filled here. This also
  // covers a tab whose carga.sesion or carga.texto was false.
  if (carga.pestanaSesion) {
    MostrarSesionActual();
  } else {
    MostrarTextoLibre();
  }
  DGConex->Preparar();
}

// Asks the free function for the content that fits the page in view; the ::zel:: prefix keeps the
// name from finding this member. The same result decides which buttons, boxes and tab are enabled,
// except BBuscaSesion, which depends just on there being a page.
void TFormInfoSesion::MostrarSesionActual() {
  const ContenidoSesion c = ::zel::MostrarSesionActual(vista_.pagina());
  Poner(labNomAsg, c.labNomAsg);
  Poner(labProf, c.labProf);
  Poner(labGrup, c.labGrup);
  Poner(labAula, c.labAula);
  Poner(labConex, c.labConex);
  Poner(labConexFlex, c.labConexFlex);
  Poner(labses, c.labses);
  Poner(labdh, c.labdh);
  Poner(labProfVar, c.labProfVar);
  Poner(labAulaVar, c.labAulaVar);
  wwDBLookupComboDlgProfesLib->FijarTexto(c.profLib);
  wwDBLookupComboDlgGruposLib->FijarTexto(c.grupLib);
  wwDBLookupComboDlgAulasLib->FijarTexto(c.aulaLib);
  BLimpiar->setEnabled(c.limpiar);
  BDisgregar->setEnabled(c.disgregar);
  BCopiar->setEnabled(c.copiar);
  BQuitar->setEnabled(c.quitar);
  BPoner->setEnabled(c.poner);
  BEditar->setEnabled(c.editar);
  BBuscaSesion->setEnabled(vista_.pagina() != PaginaVista::Ninguna);
  for (CajaLista* caja :
       {wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgGruposLib, wwDBLookupComboDlgAulasLib}) {
    caja->setEnabled(c.cajas);
  }
  PageControl->setTabEnabled(PageControl->indexOf(TabTextoLibre), c.pestanaTexto);
}

void TFormInfoSesion::MostrarTextoLibre() {
  const ContenidoTextoLibre c = ::zel::MostrarTextoLibre();
  for (int k = 0; k < RENGLONES_TEXTO_LIBRE; ++k)
    DBLookupComboDlgTexto[k]->FijarTexto(c.renglones[k]);
  wwDBLookupComboDlgProfesTexto->FijarTexto(c.duenios.prof);
  wwDBLookupComboDlgGruposTexto->FijarTexto(c.duenios.grupo);
  wwDBLookupComboDlgAulasTexto->FijarTexto(c.duenios.aula);
  BLimpiarTexto->setEnabled(c.limpiar);
  BCopiarTexto->setEnabled(c.copiar);
  BPonerTexto->setEnabled(c.poner);
  BQuitarTexto->setEnabled(c.quitar);
  // Switches BEditar on but not off: MostrarSesionActual may have enabled it for a session, and a
  // cell without text must not undo that.
  if (c.editar) BEditar->setEnabled(true);
}

void TFormInfoSesion::PonerEstadoHorario(const std::string& texto) { Poner(labHoras, texto); }

void TFormInfoSesion::PonerTextoSesionEditada(const std::string& texto) {
  Poner(LSesEditada, texto);
}

TextosReasignacion TFormInfoSesion::Cajas() const { return Reasignacion->Textos(); }

// Read back from the labels, so the texts are those of the last refill; handlers pass them beside
// the box texts, which the user may have changed since.
TextosReasignacion TFormInfoSesion::Etiquetas() const {
  return {Texto(labProf), Texto(labGrup), Texto(labAula)};
}

RenglonesTexto TFormInfoSesion::Renglones() const { return TextoLibre->Renglones(); }

DueniosTexto TFormInfoSesion::Duenios() const { return TextoLibre->Duenios(); }

void TFormInfoSesion::BEditarClick() {
  PanelEditar();
  PrepararInfoSesion();
}

// Refreshes only the session tab and hides DGConex, instead of going through PrepararInfoSesion,
// which would prepare the grid again.
void TFormInfoSesion::BLimpiarClick() {
  PanelLimpiar();
  MostrarSesionActual();
  DGConex->hide();
}

void TFormInfoSesion::BBuscaSesionClick() {
  // Two conditions guard the refill: the user accepts the criteria, and PanelBuscar returns true.
  // Otherwise the controls are not refilled.
  if (datos_ == nullptr || !PreguntarBusquedaSesion(*datos_, this)) return;
  if (PanelBuscar(Cajas(), Etiquetas())) PrepararInfoSesion();
}

void TFormInfoSesion::BDisgregarClick() {
  PanelDisgregar();
  DGConex->Preparar();
}

void TFormInfoSesion::BCopiarClick() {
  // The texts are evaluated as arguments, before PrepararInfoSesion overwrites the controls.
  PanelCopiar(Cajas(), Etiquetas());
  PrepararInfoSesion();
}

void TFormInfoSesion::BQuitarClick() {
  CeldaVista celda;
  if (!vista_.celdaActual(celda)) return;
  PanelQuitar(celda);
  PrepararInfoSesion();
}

void TFormInfoSesion::BPonerClick() {
  CeldaVista celda;
  if (!vista_.celdaActual(celda)) return;
  // With nothing selected, SesionCelda becomes the selection and the panel is refilled first, so
  // that Cajas() and Etiquetas() below read the refilled controls. With SesionSeleccionada = -1
  // and SesionCelda = 12, session 12 is selected; a selection that already exists is kept and this
  // step is skipped.
  if (SesionSeleccionada < 0 && SesionCelda >= 0) {
    SesionSeleccionada = SesionCelda;
    PrepararInfoSesion();
  }
  PanelPoner(celda, Cajas(), Etiquetas());
  PrepararInfoSesion();
}

// A change in a reassignment box makes the selected session the one in SesionCelda and passes it
// to EscribirInfoSesion. Changes made while loading are ignored through cargando_, and without a
// selection SesionCelda keeps its value.
void TFormInfoSesion::wwDBLookupComboDlgLibChange() {
  if (cargando_ || SesionSeleccionada < 0) return;
  SesionCelda = SesionSeleccionada;
  EscribirInfoSesion(SesionCelda);
}

void TFormInfoSesion::wwDBLookupComboDlgAulasLibEnter() {
  // A list that could not be filled has been told to the planner; the combo
  // then offers no room, and the session keeps the one it has.
  if (datos_ != nullptr) (void)LlenarAulasLibres(*datos_);
}

// Refills just when ElegirCeldaConexion returns true, so other clicks in the distribution leave
// the texts typed in the boxes alone.
void TFormInfoSesion::DGConexSelectCell(int columna, int fila) {
  if (ElegirCeldaConexion(DGConex->Rejilla(), columna, fila)) PrepararInfoSesion();
}

void TFormInfoSesion::DGConexDblClick(int, int) {
  // The cell arguments are not used: the double click acts on SesionSeleccionada. Both globals are
  // set before ReasignarSesion, which receives only the box and label texts.
  SesionCelda = SesionPanel = SesionSeleccionada;
  ReasignarSesion(Cajas(), Etiquetas());
  PrepararInfoSesion();
}

void TFormInfoSesion::DBLookupComboDlgTextoExit(int renglon) {
  SalirRenglon(renglon, DBLookupComboDlgTexto[renglon]->Texto(), datos_);
}

void TFormInfoSesion::DBLookupComboDlgTextoDropDown() {
  // The typed lines are copied first because MostrarTextoLibre overwrites the boxes. The copy is
  // saved only after TextoLibreCelda has been set to -1 and the boxes refilled from that state.
  const RenglonesTexto escritos = Renglones();
  TextoLibreCelda = -1;
  MostrarTextoLibre();
  GuardarTextosCelda(escritos, datos_);
}

void TFormInfoSesion::BCopiarTextoClick() {
  PanelCopiarTexto(Renglones(), datos_);
  PrepararInfoSesion();
}

void TFormInfoSesion::BQuitarTextoClick() {
  CeldaVista celda;
  if (!vista_.celdaActual(celda)) return;
  PanelQuitarTexto(celda);
  PrepararInfoSesion();
}

void TFormInfoSesion::BPonerTextoClick() {
  // On false the boxes are not refilled, so the typed text stays for another attempt.
  if (PanelPonerTexto(Renglones(), Duenios(), datos_)) MostrarTextoLibre();
}

void TFormInfoSesion::BLimpiarTextoClick() {
  for (CajaLista* caja : DBLookupComboDlgTexto) caja->FijarTexto("");
  PanelLimpiarTexto();
  MostrarTextoLibre();
}

// Returns the registered form if there is one, ignoring both arguments. Otherwise the new form
// becomes a child of the widget named PanelInfo, or of principal when that is not found, and Qt
// deletes it with its parent. With a null principal it has no parent, and whoever holds it must
// delete it.
TFormInfoSesion& CrearFormInfoSesion(QWidget* principal, TDataMod* datos) {
  if (FormInfoSesion != nullptr) return *FormInfoSesion;
  QWidget* panel = principal != nullptr ? principal->findChild<QWidget*>("PanelInfo") : nullptr;
  auto* form = new TFormInfoSesion(datos, panel != nullptr ? panel : principal);
  // A parent alone does not place the form; it has to be added to the panel's layout, if there is
  // one.
  if (panel != nullptr && panel->layout() != nullptr) panel->layout()->addWidget(form);
  FormInfoSesion = form;
  return *form;
}

}  // namespace zel
