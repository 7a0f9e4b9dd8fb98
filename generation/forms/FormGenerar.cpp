/*
 * Builds the generation dialog and connects it to the engine, whose walk runs inside the form's
 * own slots. Parameters travel between controls and globals, while the engine writes progress back
 * through ponerEtiqueta, mostrarBoton and refrescarCuadritos. Generar starts the walk; when it
 * stops at a pause, reanudar is queued on the event loop, at once or from the one-second timer,
 * until no pause is left. Closing is funnelled through done and FormClose, which must release
 * everything exactly once.
 */
#include "generation/forms/FormGenerar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "generation/Cuadritos.h"
#include "generation/GenerarParametros.h"
#include "generation/forms/EscalaDeslizador.h"
#include "generation/forms/RejillaCuadritos.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/Navigator.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

// The position is the value of EtiquetaGenerar, since etiquetas_ is filled from this list and
// indexed by the enum. The first six must also keep the order of the captions in
// crearPanelProgreso.
constexpr const char* kNombresEtiquetas[] = {
    "labPot",     "labPond",   "labAlter",  "labContig",    "labPrefer",          "labProhib",
    "labMemDisp", "labTotSes", "labActSes", "labSinColSes", "labCombEncontradas", "labTextoGen"};

struct DefBoton {
  const char* nombre;
  const char* texto;  // Windows-1252
};
// In the order of BotonGenerar: Generar, Salir, Parar, SigSes.
constexpr DefBoton kBotones[] = {{"BGenerar", "&Generar"},
                                 {"BSalir", "&Salir"},
                                 {"BParar", "&Parar"},
                                 {"BSigSes", "S&altar Sesi\xF3n"}};

// A fixed caption, named so that the language file can replace it.
QLabel* Etiqueta(const char* nombre, const char* texto, QWidget* padre) {
  auto* etiqueta = new QLabel(cp1252::toUnicode(texto), padre);
  etiqueta->setObjectName(nombre);
  return etiqueta;
}

}  // namespace

TFormGenerar::TFormGenerar(TDataMod& datos, FuenteTiempo tiempo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      datos_(datos),
      tablaConfGen_(datos.TablaConfGen),
      relojTotal_(tiempo),
      relojSesion_(tiempo),
      relojDialogo_(tiempo) {
  setObjectName("FormGenerar");
  setProperty("HelpContext", 1043);
  setWindowTitle(QStringLiteral("Generar"));
  setModal(true);
  // The controls must exist before FormCreate, which clears, fills and hides them.
  crearControles();
  FormCreate();
}

// Covers a form destroyed without passing through done; after a normal closing the call returns at
// once.
TFormGenerar::~TFormGenerar() { FormClose(); }

void TFormGenerar::crearControles() {
  auto* marco = new QHBoxLayout(this);
  auto* borde = new QFrame(this);
  borde->setFrameShape(QFrame::Box);
  marco->setContentsMargins(0, 0, 0, 0);
  marco->addWidget(borde);
  auto* principal = new QHBoxLayout(borde);
  principal->addWidget(crearPanelCondiciones());
  principal->addWidget(crearPanelProgreso());

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TFormGenerar::Timer1Timer);
}

QWidget* TFormGenerar::crearPanelCondiciones() {
  auto* panel = new QWidget(this);
  auto* columna = new QVBoxLayout(panel);
  columna->setContentsMargins(0, 0, 0, 0);

  TreeCondiciones = new QTreeWidget(panel);
  TreeCondiciones->setObjectName("TreeCondiciones");
  TreeCondiciones->setHeaderHidden(true);
  TreeCondiciones->setFixedWidth(260);
  // itemChanged is also emitted when code changes an item, not only on the planner's click, so
  // filling the tree while connected reaches the handler too.
  connect(TreeCondiciones, &QTreeWidget::itemChanged, this,
          [this](QTreeWidgetItem* item, int) { TreeCondicionesToggleCheckbox(item); });
  columna->addWidget(TreeCondiciones);

  CBGenAvanzada = new QCheckBox(cp1252::toUnicode("Generaci\xF3n avanzada"), panel);
  CBGenAvanzada->setObjectName("CBGenAvanzada");
  // toggled likewise fires when setChecked changes the state from code.
  connect(CBGenAvanzada, &QCheckBox::toggled, this, &TFormGenerar::CBGenAvanzadaClick);
  columna->addWidget(CBGenAvanzada);

  // Made before the editor and the navigator, which both work through it: moving with the
  // navigator changes the description shown.
  fuenteConfGen_ = std::make_unique<DataSource>(tablaConfGen_);
  wwDBEditConfGen = new DbEdit(*fuenteConfGen_, "DESCRIP", panel);
  wwDBEditConfGen->setObjectName("wwDBEditConfGen");
  wwDBEditConfGen->setReadOnly(true);
  columna->addWidget(wwDBEditConfGen);
  auto* filaPerfil = new QHBoxLayout;
  wwDBNavigatorConfGen = new Navigator(*fuenteConfGen_, panel);
  wwDBNavigatorConfGen->setObjectName("wwDBNavigatorConfGen");
  // Insert and Delete are hidden because this panel only chooses a profile; BConfGenAv opens the
  // place to change them.
  for (const Navigator::Boton boton :
       {Navigator::Boton::PriorPage, Navigator::Boton::NextPage, Navigator::Boton::Insert,
        Navigator::Boton::Delete, Navigator::Boton::SetBookmark, Navigator::Boton::GotoBookmark,
        Navigator::Boton::Search}) {
    wwDBNavigatorConfGen->SetVisible(boton, false);
  }
  filaPerfil->addWidget(wwDBNavigatorConfGen);
  BConfGenAv = new QPushButton(cp1252::toUnicode("Modificar &configuraciones"), panel);
  BConfGenAv->setObjectName("BConfGenAv");
  connect(BConfGenAv, &QPushButton::clicked, this, &TFormGenerar::BConfGenAvClick);
  filaPerfil->addWidget(BConfGenAv);
  columna->addLayout(filaPerfil);
  labSinPerfil = new QLabel(panel);
  labSinPerfil->setObjectName("labSinPerfil");
  MarcarTextoVivo(labSinPerfil);  // written with the weights in force
  labSinPerfil->setWordWrap(true);
  labSinPerfil->setMaximumWidth(260);
  columna->addWidget(labSinPerfil);

  auto* potencia = new QGroupBox(QStringLiteral("Potencia"), panel);
  potencia->setObjectName("GBPotencia");
  auto* capas = new QVBoxLayout(potencia);
  TrackBarPotencia = new QSlider(Qt::Horizontal, potencia);
  TrackBarPotencia->setObjectName("TrackBarPotencia");
  TrackBarPotencia->setRange(1, 6);
  TrackBarPotencia->setSingleStep(1);
  TrackBarPotencia->setPageStep(1);
  TrackBarPotencia->setTickPosition(QSlider::TicksBelow);
  TrackBarPotencia->setTickInterval(1);
  capas->addWidget(TrackBarPotencia);
  auto* escala = new EscalaDeslizador(TrackBarPotencia, potencia);
  escala->setObjectName("labEscalaPotencia");
  capas->addWidget(escala);
  columna->addWidget(potencia);

  auto* tiempos = new QGridLayout;
  EdTiempoMaxSesion = new QSpinBox(panel);
  EdTiempoMaxSesion->setObjectName("EdTiempoMaxSesion");
  EdTiempoParada = new QSpinBox(panel);
  EdTiempoParada->setObjectName("EdTiempoParada");
  for (QSpinBox* spin : {EdTiempoMaxSesion, EdTiempoParada}) spin->setRange(-99, 99);
  tiempos->addWidget(
      Etiqueta("labTiempoMaxSesion", "Tiempo m\xE1ximo por sesi\xF3n (en minutos):", panel), 0, 0);
  tiempos->addWidget(EdTiempoMaxSesion, 0, 1);
  tiempos->addWidget(Etiqueta("labSinLimite", "( 0 - Sin l\xEDmite de tiempo)", panel), 1, 0);
  tiempos->addWidget(Etiqueta("labTiempoParada", "Tiempo de parada (en segundos):", panel), 2, 0);
  tiempos->addWidget(EdTiempoParada, 2, 1);
  columna->addLayout(tiempos);
  columna->addStretch();
  return panel;
}

QWidget* TFormGenerar::crearPanelProgreso() {
  auto* panel = new QWidget(this);
  auto* columna = new QVBoxLayout(panel);
  columna->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < etiquetas_.size(); ++i) {
    etiquetas_[i] = new QLabel(panel);
    etiquetas_[i]->setObjectName(kNombresEtiquetas[i]);
    MarcarTextoVivo(etiquetas_[i]);  // the run writes them
  }
  const auto lab = [this](EtiquetaGenerar e) { return etiquetas_[static_cast<std::size_t>(e)]; };

  auto* escalera = new QGridLayout;
  const std::pair<const char*, const char*> titulos[] = {
      {"labTitPotencia", "Potencia:"},         {"labTitPonderacion", "Ponderaci\xF3n:"},
      {"labTitAlternancia", "Alternancia:"},   {"labTitContiguidad", "Contig\xFCidad:"},
      {"labTitPreferencias", "Preferencias:"}, {"labTitProhibiciones", "Prohibiciones:"}};
  // Two caption and figure pairs per row: i = 3 gives row 1, with its caption in column 2 and its
  // figure in column 3. The figures are taken by index, so these captions and the first six labels
  // must stay in step.
  for (int i = 0; i < 6; ++i) {
    const auto& [nombre, titulo] = titulos[i];
    escalera->addWidget(Etiqueta(nombre, titulo, panel), i / 2, (i % 2) * 2);
    escalera->addWidget(etiquetas_[static_cast<std::size_t>(i)], i / 2, (i % 2) * 2 + 1);
  }
  columna->addLayout(escalera);

  auto* cuentas = new QGridLayout;
  cuentas->addWidget(Etiqueta("labTitMemoria", "Memoria ocupada:", panel), 0, 0);
  cuentas->addWidget(lab(EtiquetaGenerar::MemDisp), 0, 1);
  cuentas->addWidget(Etiqueta("labTitSesiones", "SESIONES:", panel), 1, 0);
  cuentas->addWidget(Etiqueta("labTitTotal", "Total:", panel), 2, 0);
  cuentas->addWidget(lab(EtiquetaGenerar::TotSes), 2, 1);
  cuentas->addWidget(Etiqueta("labTitActual", "Actual:", panel), 3, 0);
  cuentas->addWidget(lab(EtiquetaGenerar::ActSes), 3, 1);
  cuentas->addWidget(Etiqueta("labTitSinColocar", "Sin colocar:", panel), 4, 0);
  cuentas->addWidget(lab(EtiquetaGenerar::SinColSes), 4, 1);
  labTituloComb = Etiqueta("labTituloComb", "Combinaciones encontradas:", panel);
  cuentas->addWidget(labTituloComb, 5, 0);
  cuentas->addWidget(lab(EtiquetaGenerar::CombEncontradas), 5, 1);
  columna->addLayout(cuentas);

  QLabel* banner = lab(EtiquetaGenerar::TextoGen);
  banner->setAlignment(Qt::AlignCenter);
  banner->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  banner->setMinimumHeight(64);
  // A fixed width with word wrap keeps the panel from widening and narrowing as the run changes
  // this text.
  banner->setFixedWidth(ANCHO_CUADRITOS + 60);
  banner->setWordWrap(true);
  columna->addWidget(banner);

  DGCuadritos = new RejillaCuadritos(panel);
  columna->addWidget(DGCuadritos, 0, Qt::AlignHCenter);

  auto* relojes = new QHBoxLayout;
  // The clocks show their caption above the time they count: the caption
  // is read here, and the clock's whole text is never replaced.
  OvcClockTotal = new RelojGenerar(
      cp1252::toUnicode(TraducirEnSeccion("Generar", "OvcClockTotal", "Tiempo total")), panel);
  OvcClockTotal->setObjectName("OvcClockTotal");
  MarcarTextoVivo(OvcClockTotal);
  OvcClockSesion = new RelojGenerar(
      cp1252::toUnicode(TraducirEnSeccion("Generar", "OvcClockSesion", "Tiempo sesi\xF3n actual")),
      panel);
  OvcClockSesion->setObjectName("OvcClockSesion");
  MarcarTextoVivo(OvcClockSesion);
  relojes->addWidget(OvcClockTotal);
  relojes->addWidget(OvcClockSesion);
  columna->addLayout(relojes);

  auto* filaBotones = new QHBoxLayout;
  for (std::size_t i = 0; i < botones_.size(); ++i) {
    botones_[i] = new QPushButton(cp1252::toUnicode(kBotones[i].texto), panel);
    botones_[i]->setObjectName(kBotones[i].nombre);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of these four.
    botones_[i]->setAutoDefault(false);
    filaBotones->addWidget(botones_[i]);
  }
  // The index is the value of BotonGenerar. Only Generar goes through a method of the form,
  // because the walk it starts may return at a pause that has to be resumed; the other three call
  // their handlers directly.
  connect(botones_[0], &QPushButton::clicked, this, [this] { generar(); });
  connect(botones_[1], &QPushButton::clicked, this, [] { BSalirClick(); });
  connect(botones_[2], &QPushButton::clicked, this, [] { BPararClick(); });
  connect(botones_[3], &QPushButton::clicked, this, [] { BSigSesClick(); });
  columna->addLayout(filaBotones);
  columna->addStretch();
  return panel;
}

void TFormGenerar::FormCreate() {
  for (QLabel* etiqueta : etiquetas_) etiqueta->clear();
  CargarDesdeGlobales();
  // There is nothing to stop or skip before a run. Button states kept by DialogoGenerarQt are
  // applied after the constructor and override these two.
  mostrarBoton(BotonGenerar::Parar, false);
  mostrarBoton(BotonGenerar::SigSes, false);
  Timer1->start();
  // This clock counts from the form's creation, the waiting included; it is the one tiempoTotal
  // reports, not the total clock shown on the form.
  relojDialogo_.iniciar();
  // The clocks start with the run's first ring (EmpezarRelojes): the time
  // the dialog waits for Generar, or for the question about the checks that
  // a full generation asks first, is no time of the run.
  OvcClockTotal->mostrar(relojTotal_);
  OvcClockSesion->mostrar(relojSesion_);
  // The result is ignored on purpose of opening anyway: without the profiles table the dialog
  // still works with the weights in force.
  if (!tablaConfGen_.isOpen()) (void)tablaConfGen_.Abrir();
  cargarGruposCuadritos();
  const MedidasCuadritos m = MedirCuadritos();
  DGCuadritos->setToolTip(QStringLiteral("%1 x %2").arg(m.filas).arg(m.columnas));
  MostrarParametros();
}

// The total clock is started only if it is not running, so it spans the sessions of a run, while
// the session clock is started at each call.
void TFormGenerar::EmpezarRelojes() {
  if (!relojTotal_.enMarcha()) relojTotal_.iniciar();
  relojSesion_.iniciar();
}

void TFormGenerar::cargarGruposCuadritos() {
  std::vector<int> ids;
  TablaDatos& grupos = datos_.TablaGrup;
  // Remembered so that the table is left as found: only a table opened here is closed again, and
  // only one already open has a row worth returning to.
  const bool abierta = grupos.isOpen();
  if (abierta || grupos.Abrir().ok) {
    // The data view may show this table: its row and its grid stay as they were.
    grupos.disableControls();
    const dbf::Bookmark marca = grupos.bookmark();
    for (bool hay = grupos.first(); hay && !grupos.eof(); hay = grupos.next())
      ids.push_back(static_cast<int>(grupos.fieldAsInt("ID")));
    if (abierta) grupos.gotoBookmark(marca);
    // Pairs with disableControls and comes after the return to the marked row, so attached
    // controls do not follow the reading loop.
    grupos.enableControls();
    if (!abierta) grupos.Cerrar();
  }
  // Without a groups table (no data view has filled it), the model's groups
  // in their order stand for its rows.
  if (ids.empty()) {
    // Only entries whose ID equals their own index count as groups. With four entries of IDs 0, 1,
    // 9 and 3 the list becomes 0, 1, 3.
    for (int g = 0; Grupos != nullptr && g < NumGrupos && g < CapGrupos; ++g)
      if (Grupos[g].ID == g) ids.push_back(g);
  }
  CargarGruposCuadritos(ids);
  DGCuadritos->update();
}

void TFormGenerar::FormClose() {
  if (cerrado_) return;
  // Set before the work, so that a call arriving from one of the steps below, or later from the
  // destructor, ends at the check above.
  cerrado_ = true;
  CerrarDialogoGenerar();
  Timer1->stop();
  relojTotal_.parar();
  relojSesion_.parar();
  relojDialogo_.parar();
  // Closes the table even if it was open before the form was made; whoever needs it next has to
  // open it.
  tablaConfGen_.Cerrar();
  serviciosSoluc().ActualizarEstadoHorario();
}

void TFormGenerar::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Measured at the first showing only, when the captions are already translated; later showings
  // just centre the form again.
  if (!tamanoFijado_) FijarTamano();
  Centrar();
}

void TFormGenerar::FijarTamano() {
  tamanoFijado_ = true;
  // The size every state of the dialog needs: the four buttons of a run and
  // the controls of advanced generation shown, the figures at their widest.
  std::array<bool, 4> ocultos{};
  for (std::size_t i = 0; i < botones_.size(); ++i) {
    // isHidden tells whether the button itself was hidden. isVisible would also depend on the
    // window being on screen and could lose the state to restore.
    ocultos[i] = botones_[i]->isHidden();
    botones_[i]->setHidden(false);
  }
  mostrarControlesAvanzados(true);
  const QString cifras = QStringLiteral("00000000");
  // Eight digits are the least width of each figure, so growing numbers do not shift the layout.
  // The banner is left out because its width is already fixed.
  for (QLabel* etiqueta : etiquetas_)
    if (etiqueta->objectName() != QLatin1String("labTextoGen"))
      etiqueta->setMinimumWidth(etiqueta->fontMetrics().horizontalAdvance(cifras));
  // Recomputes the layout now; otherwise the size hint could still be that of the controls before
  // they were shown.
  layout()->activate();
  const QSize tamano = sizeHint().expandedTo(size());
  // The measuring state must be undone before returning, or a fresh dialog would offer Parar and
  // SigSes with no run going.
  for (std::size_t i = 0; i < botones_.size(); ++i) botones_[i]->setHidden(ocultos[i]);
  mostrarControlesAvanzados(CBGenAvanzada->isChecked());
  setFixedSize(tamano);
}

void TFormGenerar::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  // Sizes set before the form is on screen need no centring, as showEvent does it.
  if (isVisible()) Centrar();
}

void TFormGenerar::Centrar() {
  const QWidget* padre = parentWidget();
  if (padre == nullptr) return;
  const QRect marco = padre->window()->frameGeometry();
  // rect() starts at 0,0, so its centre is the offset from the form's corner. A 1000 x 800 parent
  // at 0,0 has its centre at 499,399 and a 400 x 300 form its own at 199,149, which puts the
  // corner at 300,250. The form has no frame, so pos() is that same corner.
  const QPoint destino = marco.center() - rect().center();
  if (pos() != destino) move(destino);
}

void TFormGenerar::done(int resultado) {
  // The clocks, the timer and the table are released before the modal loop ends, so code after
  // exec finds the dialog already closed for the engine.
  FormClose();
  QDialog::done(resultado);
}

// Escape and the window's close request both arrive here. The base method is not called, since it
// would end the dialog in the middle of a walk; the request counts as pressing Salir, and is
// dropped while that button is hidden.
void TFormGenerar::reject() {
  if (!botones_[static_cast<std::size_t>(BotonGenerar::Salir)]->isHidden()) BSalirClick();
}

void TFormGenerar::closeEvent(QCloseEvent* evento) {
  // Accepting the event would hide the window without going through Salir.
  evento->ignore();
  reject();
}

void TFormGenerar::ponerEtiqueta(EtiquetaGenerar etiqueta, const std::string& texto) {
  QLabel* label = etiquetas_[static_cast<std::size_t>(etiqueta)];
  const QString nuevo = cp1252::toUnicode(texto);
  // An unchanged text returns here and is spared both the layout work of setText and a repaint.
  if (label->text() == nuevo) return;
  label->setText(nuevo);
  // Painted at the engine's next look at pending events (every few
  // milliseconds): the fit check writes the memory label thousands of times
  // a second, and painting each at once took most of a run's time.
  label->update();
}

QString TFormGenerar::etiqueta(EtiquetaGenerar etiqueta) const {
  return etiquetas_[static_cast<std::size_t>(etiqueta)]->text();
}

void TFormGenerar::mostrarBoton(BotonGenerar boton, bool visible) {
  // Works before the form is shown too: the button keeps its own hidden state, which FijarTamano
  // and reject read through isHidden.
  botones_[static_cast<std::size_t>(boton)]->setVisible(visible);
}

void TFormGenerar::refrescarCuadritos() {
  if (DGCuadritos->isVisible()) DGCuadritos->update();
}

// Runs each second to refresh the clocks and to ask the engine whether a pause is over. The zel::
// qualifier is needed: inside the class the bare name means this method, which would call itself
// without end.
void TFormGenerar::Timer1Timer() {
  OvcClockTotal->mostrar(relojTotal_);
  OvcClockSesion->mostrar(relojSesion_);
  // The walk never runs inside this slot: a timer does not fire again while
  // its own slot runs, so a walk resumed here would have no time limit.
  if (zel::Timer1Timer())
    QMetaObject::invokeMethod(this, &TFormGenerar::reanudar, Qt::QueuedConnection);
}

// BGenerarClick returns when the walk ends or pauses; the second call tells the two apart and
// queues the continuation if the pause needs no waiting.
void TFormGenerar::generar() {
  BGenerarClick();
  reanudarSinEspera();
}

// Runs one more stretch of the walk and then checks again, so a run with three immediate pauses
// passes here three times.
void TFormGenerar::reanudar() {
  ReanudarTrasPausa();
  reanudarSinEspera();
}

// The continuation is queued, not called: control returns to the event loop between stretches and
// the stack does not deepen with each pause. The dialog may have been closed during the last
// stretch, hence the first test. Qt drops a queued call whose form has been destroyed.
void TFormGenerar::reanudarSinEspera() {
  if (DialogoGenerarAbierto && PausaSinEspera())
    QMetaObject::invokeMethod(this, &TFormGenerar::reanudar, Qt::QueuedConnection);
}

}  // namespace zel
