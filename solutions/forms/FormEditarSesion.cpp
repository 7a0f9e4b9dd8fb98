/*
 * Shows one session for editing, with the assignment lines and connection sessions around it, and
 * on a second tab the free text of a cell. The tabs are built in the constructor but filled on
 * show, when CargarSesionEditada copies SesionCelda into SesionDialogo, restricts the lines table
 * and chooses the tab. After that the session handlers work on SesionDialogo and refill the
 * display through MostrarSesionEditada. Box and label texts go together to the editor functions,
 * and have to be read before a refill overwrites them.
 */
#include "solutions/forms/FormEditarSesion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/DisgregarSesion.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/dbf/Cursor.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/PeticionAyuda.h"
#include "platform/widgets/TraducirForm.h"
#include "solutions/Colores.h"
#include "solutions/EditorSesion.h"
#include "solutions/forms/CajaLista.h"
#include "solutions/forms/CajasSesion.h"
#include "solutions/forms/FormBuscarSesion.h"
#include "solutions/forms/RejillaConexionQt.h"
#include "storage/ModuloDatos.h"

namespace zel {

TFormEditarSesion1* FormEditarSesion1 = nullptr;

namespace {

QLabel* Etiqueta(const char* nombre, const std::string& texto, QWidget* padre) {
  auto* l = new QLabel(cp1252::toUnicode(texto), padre);
  l->setObjectName(nombre);
  return l;
}

QPushButton* Boton(const char* nombre, const std::string& texto, QWidget* padre) {
  auto* b = new QPushButton(cp1252::toUnicode(texto), padre);
  b->setObjectName(nombre);
  return b;
}

// Gives no source when there is no data module; the boxes then receive a null pointer from get().
// The table is not opened here but when the dialog is shown.
std::unique_ptr<DataSource> Fuente(TDataMod* datos, TablaDatos TDataMod::*tabla) {
  return datos != nullptr ? std::make_unique<DataSource>(datos->*tabla) : nullptr;
}

std::string Texto(const QLabel* l) { return cp1252::fromUnicode(l->text()); }

void Poner(QLabel* l, const std::string& texto) { l->setText(cp1252::toUnicode(texto)); }

// The connection number a lines-grid cell holds, -1 none.
int ConexionDeCelda(const std::string& texto) {
  // atoi gives 0 for blank or non-numeric text, so 0 counts as no connection. Accepted numbers run
  // from 1 to NUM_CONEXIONES - 1, which keeps the result usable as an index into Conexiones: ""
  // and "0" give -1, and so does NUM_CONEXIONES itself.
  const int n = std::atoi(texto.c_str());
  return n > 0 && n < NUM_CONEXIONES ? n : -1;
}

}  // namespace

TFormEditarSesion1::TFormEditarSesion1(TDataMod* datos, QWidget* parent)
    : QDialog(parent),
      ConexionDialogo(SIN_VALOR),
      datos_(datos),
      lineas_(Fuente(datos, &TDataMod::TablaAsigEditSes)),
      profes_(Fuente(datos, &TDataMod::TablaProfList)),
      grupos_(Fuente(datos, &TDataMod::TablaGrupList)),
      aulas_(Fuente(datos, &TDataMod::TablaAulaList)),
      textos_(Fuente(datos, &TDataMod::TablaTextosCelda)) {
  setObjectName("FormEditarSesion1");
  setProperty("HelpContext", 1115);
  setWindowTitle(QStringLiteral("Editar"));
  PageControl = new QTabWidget(this);
  PageControl->setObjectName("PageControl");
  TabSesion = CrearPestanaSesion();
  TabTextoLibre = CrearPestanaTexto();
  PageControl->addTab(TabSesion, cp1252::toUnicode("Sesi\xF3n"));
  PageControl->addTab(TabTextoLibre, QStringLiteral("Texto libre"));
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(PageControl);
  // Room for every column of the lines grid.
  resize(860, 600);
  FormEditarSesion1 = this;
}

TFormEditarSesion1::~TFormEditarSesion1() {
  // FormDestroy: the lines table is closed with the dialog.
  if (datos_ != nullptr) {
    // The table belongs to the data module, not to the dialog, so the range put on it for the
    // session shown is removed before it is closed.
    datos_->TablaAsigEditSes.cancelRange();
    datos_->TablaAsigEditSes.Cerrar();
  }
  if (FormEditarSesion1 == this) FormEditarSesion1 = nullptr;
}

void TFormEditarSesion1::CrearRejillaLineas(QWidget* padre) {
  // Grid takes its source by reference, so without a data module it gets one over a cursor that is
  // not opened here. The cursor is made first because the source is built on it.
  if (!lineas_) {
    if (!sinTabla_) sinTabla_ = std::make_unique<dbf::Cursor>();
    if (!sinFuente_) sinFuente_ = std::make_unique<DataSource>(*sinTabla_);
  }
  DBGridAsig = new Grid(lineas_ ? *lineas_ : *sinFuente_, padre);
  DBGridAsig->setObjectName("DBGridAsig");
  DBGridAsig->SetAllowInsert(false);
  DBGridAsig->SetAllowDelete(false);
  DBGridAsig->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBGridAsig->SetColumns({{"ASIG", "Asig.", 10, true},
                          {"GRUP", "Grupo", 10, true},
                          {"PROF", "Prof.", 10, true},
                          {"AULA0", "Aula", 10, true},
                          {"EDIFICIO", "Edif", 3, true},
                          {"NALUM", "N\xBA~Alum", 4, true},
                          {"NHORAS", "N\xBA~Hor", 3, true},
                          {"SESI", "Sesiones", 10, true},
                          {"TIPO", "Tipo", 3, true},
                          {"NCON", "Conex", 4, true},
                          {"SESICON", "Sesiones~Conexi\xF3n", 8, true},
                          {"NCONFLEX", "Conex~Flex", 4, true},
                          {"NIVELCON", "Nivel~ConFlex", 4, true}});
  // Colours subject and connection cells from the colour fields of NomAsignaturas and Conexiones.
  // Values are read through the bookmark of the row being painted, not from the current record.
  // When nothing matches, fondo and letra keep the values they came with.
  DBGridAsig->onCalcCellColors = [this](const std::string& campo, dbf::Bookmark fila, bool, bool,
                                        QColor& fondo, QColor& letra) {
    dbf::Cursor* t = lineas_ ? lineas_->cursor() : nullptr;
    if (t == nullptr || !t->isOpen()) return;
    if (campo == "ASIG") {
      const std::string nombre = t->fieldAsStringOf(fila, "ASIG");
      const int n = BuscaNomAsig(nombre.c_str(), -1);
      if (n >= 0 && NomAsignaturas != nullptr) {
        fondo = ColorWindows(NomAsignaturas[n].COLORFONDO);
        letra = ColorWindows(NomAsignaturas[n].COLORFUENT);
      }
    } else if (campo == "NCON" || campo == "NCONFLEX") {
      const int c = ConexionDeCelda(t->fieldAsStringOf(fila, campo));
      if (c >= 0 && Conexiones != nullptr) {
        fondo = ColorWindows(Conexiones[c].COLORFONDO);
        letra = ColorWindows(Conexiones[c].COLORFUENT);
      }
    }
  };
  if (lineas_) {
    // Only a notification without a field name is taken as a change of row; those that name a
    // field leave the session alone.
    lineas_->onDataChange = [this](const std::string& campo) {
      if (campo.empty()) DataSourceAsigEditSesDataChange();
    };
  }
}

QWidget* TFormEditarSesion1::CrearPestanaSesion() {
  auto* tab = new QWidget(this);
  tab->setObjectName("TabSesion");
  labNomAsg = Etiqueta("labNomAsg", "", tab);
  labProf = Etiqueta("labProf", "", tab);
  labGrup = Etiqueta("labGrup", "", tab);
  labAula = Etiqueta("labAula", "", tab);
  labSesion = Etiqueta("labSesion", "", tab);
  labTipo = Etiqueta("labTipo", "", tab);
  labProfVar = Etiqueta("labProfVar", "", tab);
  labAulaVar = Etiqueta("labAulaVar", "", tab);
  labses = Etiqueta("labses", "", tab);
  labdh = Etiqueta("labdh", "", tab);
  Reasignacion = new CajasReasignacion(profes_.get(), grupos_.get(), aulas_.get(),
                                       ListaAulas::Nombres, {"", "", ""}, tab);
  wwDBLookupComboDlgProfesLib = Reasignacion->Profes;
  wwDBLookupComboDlgGruposLib = Reasignacion->Grupos;
  wwDBLookupComboDlgAulasLib = Reasignacion->Aulas;
  CrearRejillaLineas(tab);
  DGConex = new RejillaConexionQt(tab);
  // A callback rather than a number, so the grid can ask for the session when it needs it and
  // follow later changes of SesionDialogo.
  DGConex->FijarSoloColor([this] { return SesionDialogo; });
  BOtraSesion = Boton("BOtraSesion", "&Otra\nSesi\xF3n", tab);
  BLimpiar = Boton("BLimpiar", "&Limpiar\nSesi\xF3n", tab);
  BBuscaSesion = Boton("BBuscaSesion", "&Buscar\nSesi\xF3n", tab);
  BCerrar = Boton("BCerrar", "&Cerrar", tab);
  BDisgregar = Boton("BDisgregar", "&Disgregar\nSesi\xF3nes", tab);
  BAyuda = Boton("BAyuda", "&Ayuda", tab);
  connect(BOtraSesion, &QPushButton::clicked, this, &TFormEditarSesion1::BOtraSesionClick);
  connect(BLimpiar, &QPushButton::clicked, this, &TFormEditarSesion1::BLimpiarClick);
  // The search button is served by BOtraAsigClick; BOtraSesionClick belongs to BOtraSesion, which
  // steps to another session without asking for criteria.
  connect(BBuscaSesion, &QPushButton::clicked, this, &TFormEditarSesion1::BOtraAsigClick);
  connect(BCerrar, &QPushButton::clicked, this, &TFormEditarSesion1::BCerrarClick);
  connect(BDisgregar, &QPushButton::clicked, this, &TFormEditarSesion1::BDisgregarClick);
  connect(BAyuda, &QPushButton::clicked, this, &TFormEditarSesion1::BAyudaClick);

  auto* datos = new QGridLayout;
  const std::pair<const char*, const char*> titulos[] = {
      {"LAsig", "Asig:"}, {"LProf", "Prof:"},        {"LGrup", "Grupo:"},
      {"LAula", "Aula:"}, {"LSesion", "Sesi\xF3n:"}, {"LTipo", "Tipo:"}};
  // Same order as titulos, since both are indexed by k. The variant labels added after the loop
  // depend on it too: row 1 is the teacher and row 3 the room.
  QLabel* valores[] = {labNomAsg, labProf, labGrup, labAula, labSesion, labTipo};
  for (int k = 0; k < 6; ++k) {
    datos->addWidget(Etiqueta(titulos[k].first, titulos[k].second, tab), k, 0);
    datos->addWidget(valores[k], k, 1);
  }
  datos->addWidget(labProfVar, 1, 2);
  datos->addWidget(labAulaVar, 3, 2);
  auto* arriba = new QHBoxLayout;
  arriba->addLayout(datos);
  arriba->addWidget(Reasignacion);
  auto* botones = new QHBoxLayout;
  for (QPushButton* b : {BOtraSesion, BLimpiar, BBuscaSesion, BDisgregar, BCerrar, BAyuda})
    botones->addWidget(b);
  auto* columna = new QVBoxLayout(tab);
  columna->addLayout(arriba);
  columna->addWidget(labses);
  columna->addWidget(labdh);
  columna->addWidget(DBGridAsig, 1);
  columna->addWidget(Etiqueta("LDistribucion", "Distribuci\xF3n de las sesiones", tab));
  columna->addWidget(DGConex, 0, Qt::AlignLeft);
  columna->addLayout(botones);
  return tab;
}

QWidget* TFormEditarSesion1::CrearPestanaTexto() {
  auto* tab = new QWidget(this);
  tab->setObjectName("TabTextoLibre");
  auto* columna = new QVBoxLayout(tab);
  TextoLibre = new CajasTextoLibre(textos_.get(), profes_.get(), grupos_.get(), aulas_.get(),
                                   "wwDBLookupComboDlgTexto", {"", "", ""}, tab);
  for (int k = 0; k < RENGLONES_TEXTO_LIBRE; ++k) {
    wwDBLookupComboDlgTexto[k] = TextoLibre->Renglon[k];
    wwDBLookupComboDlgTexto[k]->alSalir = [this, k] { wwDBLookupComboDlgTextoExit(k); };
  }
  wwDBLookupComboDlgProfesTexto = TextoLibre->Profes;
  wwDBLookupComboDlgGruposTexto = TextoLibre->Grupos;
  wwDBLookupComboDlgAulasTexto = TextoLibre->Aulas;
  BOKTextos = Boton("BOKTextos", "&OK", tab);
  BCancelarTextos = Boton("BCancelarTextos", "&Cancelar", tab);
  connect(BOKTextos, &QPushButton::clicked, this, &TFormEditarSesion1::BOKTextosClick);
  connect(BCancelarTextos, &QPushButton::clicked, this, &QDialog::reject);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(BOKTextos);
  botones->addWidget(BCancelarTextos);
  columna->addWidget(TextoLibre);
  columna->addStretch();
  columna->addLayout(botones);
  return tab;
}

// Loading waits until the dialog is shown because MostrarEditorSesion translates the form between
// construction and exec(). The grid titles set here therefore come after that translation and are
// not overwritten by it.
void TFormEditarSesion1::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  CargarSesionEditada();
  TitulosRejillaAsig();
}

// Opening failures are ignored, so one list that does not open does not stop the others.
// TablaAsigEditSes is left out because CargarSesionEditada opens it itself and needs the result.
void TFormEditarSesion1::AbrirTablas() {
  if (datos_ == nullptr) return;
  for (TablaDatos* t : {&datos_->TablaNomAsgList, &datos_->TablaProfList, &datos_->TablaGrupList,
                        &datos_->TablaAulaList, &datos_->TablaTextosCelda}) {
    (void)t->Abrir();
  }
}

// Not symmetric: false hides both grids, but true shows just the lines grid, and DGConex is left
// to the Preparar() call that follows in CargarSesionEditada.
void TFormEditarSesion1::MostrarRejillas(bool visibles) {
  DBGridAsig->setVisible(visibles);
  if (!visibles) DGConex->hide();
}

// Brings the whole dialog in line with SesionCelda, TextoLibreCelda and TextoLibrePanel, on show
// and again after a search. It replaces SesionDialogo with SesionCelda, so a value assigned before
// the call does not last.
void TFormEditarSesion1::CargarSesionEditada() {
  AbrirTablas();
  // Restricting and refreshing the lines can move the current record; the flag makes
  // DataSourceAsigEditSesDataChange ignore that, or it could choose another session in the middle
  // of loading.
  cargando_ = true;
  dbf::Cursor* lineas = nullptr;
  // lineas stays null without a data module or when the table does not open; the restriction is
  // then skipped and ConexionDialogo keeps its previous value.
  if (datos_ != nullptr && datos_->TablaAsigEditSes.Abrir()) lineas = &datos_->TablaAsigEditSes;
  const bool flexibles = UsarConexFlex != 0;
  DBGridAsig->SetColumnVisible("NCONFLEX", flexibles);
  DBGridAsig->SetColumnVisible("NIVELCON", flexibles);
  SesionDialogo = SesionCelda;
  if (TextoLibrePanel >= 0 || TextoLibreCelda >= 0) CargarTextoLibre();
  if (SesionDialogo >= 0) {
    for (char* t : {TextoAsigActual, TextoGrupActual, TextoProfActual, TextoAulaActual,
                    TextoHorasActual, TextoTipoActual}) {
      t[0] = 0;
    }
    TextoDiaHoraActual[0] = 0;
    MostrarSesionEditada();
  }
  const bool conCelda = CeldaEditorSesion.conCelda;
  PageControl->setTabEnabled(PageControl->indexOf(TabTextoLibre), conCelda);
  const bool sinNada = TextoLibrePanel < 0 && TextoLibreCelda < 0;
  // A session wins over free text, and without a cell the text tab is not eligible. With
  // SesionDialogo = -1, a cell and TextoLibreCelda = 2, the text tab is chosen. With both text
  // indexes negative this picks TabSesion, but the branch below moves to the text tab if there is
  // a cell.
  PageControl->setCurrentWidget(SesionDialogo >= 0 || sinNada || !conCelda ? TabSesion
                                                                           : TabTextoLibre);
  if (SesionDialogo < 0) {
    if (lineas != nullptr) ConexionDialogo = RestringirLineasEditor(*lineas, -1);
    MostrarRejillas(false);
    if (conCelda) {
      PageControl->setCurrentWidget(TabTextoLibre);
      CargarTextoLibre();
      wwDBLookupComboDlgTexto[0]->Edit()->setFocus();
    }
  } else {
    if (lineas != nullptr) ConexionDialogo = RestringirLineasEditor(*lineas, SesionDialogo);
    MostrarRejillas(true);
    DBGridAsig->RefreshRows();
    DGConex->Preparar();
  }
  cargando_ = false;
}

// Fills the labels and boxes from what the free function of the same name returns for
// SesionDialogo. The ::zel:: prefix is needed because the plain name would find this member.
void TFormEditarSesion1::MostrarSesionEditada() {
  const ContenidoEditor c = ::zel::MostrarSesionEditada(SesionDialogo);
  Poner(labNomAsg, c.labNomAsg);
  Poner(labProf, c.labProf);
  Poner(labGrup, c.labGrup);
  Poner(labAula, c.labAula);
  Poner(labSesion, c.labSesion);
  Poner(labTipo, c.labTipo);
  Poner(labProfVar, c.labProfVar);
  Poner(labAulaVar, c.labAulaVar);
  Poner(labses, c.labses);
  Poner(labdh, c.labdh);
  wwDBLookupComboDlgProfesLib->FijarTexto(c.profLib);
  wwDBLookupComboDlgGruposLib->FijarTexto(c.grupLib);
  wwDBLookupComboDlgAulasLib->FijarTexto(c.aulaLib);
  for (CajaLista* caja :
       {wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgGruposLib, wwDBLookupComboDlgAulasLib}) {
    caja->setEnabled(c.cajas);
  }
  BDisgregar->setEnabled(c.disgregar);
}

// Does nothing without a cell. The free function takes no arguments, so the shared TextoLibrePanel
// is set first to the text of the cell; if it reports nothing to show, the boxes keep their
// contents.
void TFormEditarSesion1::CargarTextoLibre() {
  if (!CeldaEditorSesion.conCelda) return;
  TextoLibrePanel = TextoLibreCelda;
  const ContenidoTextoLibre c = ::zel::MostrarTextoLibre();
  if (!c.mostrado) return;
  // Both indexes were made equal above, so this has an effect only when MostrarTextoLibre gave
  // TextoLibrePanel a value for a cell that had none.
  if (TextoLibreCelda < 0) TextoLibreCelda = TextoLibrePanel;
  for (int k = 0; k < RENGLONES_TEXTO_LIBRE; ++k)
    wwDBLookupComboDlgTexto[k]->FijarTexto(c.renglones[k]);
  wwDBLookupComboDlgProfesTexto->FijarTexto(c.duenios.prof);
  wwDBLookupComboDlgGruposTexto->FijarTexto(c.duenios.grupo);
  wwDBLookupComboDlgAulasTexto->FijarTexto(c.duenios.aula);
}

void TFormEditarSesion1::AplicarReasignacion() {
  ::zel::AplicarReasignacion(SesionDialogo, Cajas(), Etiquetas());
}

// Puts translated titles on the grid, then on the box groups of both tabs. Compound titles are
// joined with "~": the Spanish defaults give "Conex~Flex" for NCONFLEX and "Nivel~ConFlex" for
// NIVELCON. With flexible connections off these two titles are empty, and CargarSesionEditada
// hides their columns.
void TFormEditarSesion1::TitulosRejillaAsig() {
  const bool flexibles = UsarConexFlex != 0;
  const std::string sesiones = Traducir("SSesiones", "Sesiones");
  const std::string conex = Traducir("SConex", "Conex");
  const std::pair<const char*, std::string> titulos[] = {
      {"ASIG", Traducir("SAsig", "Asig.")},
      {"GRUP", Traducir("SGrupo", "Grupo")},
      {"PROF", Traducir("SProf", "Prof.")},
      {"AULA0", Traducir("SAula", "Aula")},
      {"EDIFICIO", Traducir("SEdif", "Edif")},
      {"NALUM", Traducir("SNalum", "N\xBA~Alum")},
      {"NHORAS", Traducir("SNHor", "N\xBA~Hor")},
      {"SESI", sesiones},
      {"TIPO", Traducir("STipo", "Tipo")},
      {"NCON", conex},
      {"SESICON", sesiones + "~" + Traducir("SConexion", "Conexi\xF3n")},
      {"NCONFLEX", flexibles ? conex + "~" + Traducir("SFlex", "Flex") : std::string()},
      {"NIVELCON", flexibles ? Traducir("SNivel", "Nivel") + "~" + Traducir("SCon", "Con") +
                                   Traducir("SFlex", "Flex")
                             : std::string()}};
  for (const auto& [campo, titulo] : titulos) DBGridAsig->SetColumnTitle(campo, titulo);
  Reasignacion->TraducirTitulos();
  TextoLibre->TraducirTitulos();
}

TextosReasignacion TFormEditarSesion1::Cajas() const { return Reasignacion->Textos(); }

// The labels serve as the record of what the session had when last shown, in the order teacher,
// group, room.
TextosReasignacion TFormEditarSesion1::Etiquetas() const {
  return {Texto(labProf), Texto(labGrup), Texto(labAula)};
}

RenglonesTexto TFormEditarSesion1::Renglones() const { return TextoLibre->Renglones(); }

DueniosTexto TFormEditarSesion1::Duenios() const { return TextoLibre->Duenios(); }

// The editor receives the texts while the controls still hold them. The dialog ends with reject()
// here as well, so its result code does not tell this button from a cancel.
void TFormEditarSesion1::BCerrarClick() {
  SesionDialogo = CerrarEditorSesion(SesionDialogo, Cajas(), Etiquetas());
  reject();
}

// Steps on from the present session; its texts are read before MostrarSesionEditada overwrites
// them. The lines grid is not restricted again.
void TFormEditarSesion1::BOtraSesionClick() {
  SesionDialogo = OtraSesionEditor(SesionDialogo, Cajas(), Etiquetas());
  MostrarSesionEditada();
  DGConex->Preparar();
}

void TFormEditarSesion1::BOtraAsigClick() {
  if (datos_ == nullptr || !PreguntarBusquedaSesion(*datos_, this)) return;
  bool buscada = false;
  const int s = BuscarSesionEditor(SesionDialogo, Cajas(), Etiquetas(), buscada);
  if (!buscada) return;
  SesionDialogo = s;
  CargarSesionEditada();
}

void TFormEditarSesion1::BLimpiarClick() {
  SesionDialogo = -1;
  LimpiarEditorSesion();
  MostrarSesionEditada();
  MostrarRejillas(false);
}

void TFormEditarSesion1::BDisgregarClick() {
  if (SesionDialogo < 0) return;
  DisgregarSesion(SesionDialogo);
  DocumentoEnCurso.SolucionCambiada();
  DGConex->Preparar();
  MostrarSesionEditada();
}

void TFormEditarSesion1::BAyudaClick() { PedirAyudaDe(this); }

// Stores the free text and closes with accept(). If PanelPonerTexto returns false the dialog stays
// open with the texts as typed.
void TFormEditarSesion1::BOKTextosClick() {
  if (!CeldaEditorSesion.conCelda) return;
  TextoLibrePanel = TextoLibreCelda;
  if (!PanelPonerTexto(Renglones(), Duenios(), datos_)) return;
  CargarTextoLibre();
  accept();
}

void TFormEditarSesion1::wwDBLookupComboDlgTextoExit(int renglon) {
  SalirRenglon(renglon, wwDBLookupComboDlgTexto[renglon]->Texto(), datos_);
  TitulosRejillaAsig();
}

// Follows the row chosen in the lines grid; nothing happens while loading or without a current
// record. The fields go to ElegirFilaLineas with the teacher before the group, unlike the column
// order of the grid.
void TFormEditarSesion1::DataSourceAsigEditSesDataChange() {
  if (cargando_ || !lineas_ || lineas_->cursor() == nullptr) return;
  dbf::Cursor& t = *lineas_->cursor();
  if (!t.isOpen() || t.eof() || t.isEmpty()) return;
  FilaLineas fila{t.fieldAsString("ASIG"), t.fieldAsString("PROF"), t.fieldAsString("GRUP"),
                  t.fieldAsString("AULA0"), t.fieldAsString("SESI")};
  // A row for which no session is found leaves -1, and the display is then refilled for no session
  // instead of keeping the earlier one.
  SesionDialogo = -1;
  const int s = ElegirFilaLineas(fila);
  if (s >= 0) SesionDialogo = s;
  MostrarSesionEditada();
  DGConex->Preparar();
}

void MostrarEditorSesion(TDataMod* datos, QWidget* padre) {
  TFormEditarSesion1 dialogo(datos, padre);
  TraducirForm(&dialogo);
  dialogo.exec();
}

}  // namespace zel
