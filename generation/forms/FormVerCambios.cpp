/*
 * Builds the "Cambios" dialog and fills it from the record CombinacionActual, a variable shared
 * with the caller, which the navigation buttons move. Construir makes the widgets once; Preparar
 * then sets the mode, translates the texts and calls Actualiza, which writes the valuation and
 * move rows, deletes the old mini timetables and creates those of the record. Colocar places them
 * in rows, again at each showing and resize. Painting runs the other way: each mini timetable
 * calls DrawGridDrawCell for a cell, which asks PlanificarCeldaMini what to draw. The dialog ends
 * through done() with a CAMBIOS_ code, which exec() hands back.
 */
#include "generation/forms/FormVerCambios.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "generation/MiniHorario.h"
#include "generation/MovimientosCambios.h"
#include "generation/forms/MiniHorarioQt.h"
#include "model/Combinacion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/Configuracion.h"
#include "storage/EstadosGuardados.h"

namespace zel {

namespace {

QString U(const std::string& bytes) { return cp1252::toUnicode(bytes); }

// A stored Windows colour value (0x00BBGGRR).
QColor ColorDe(int32_t valor) {
  // Red sits in the low byte, the reverse of the usual RRGGBB order: 0x000000FF gives (255, 0, 0),
  // pure red, and 0x00FF0000 gives pure blue.
  return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
}

QLabel* Etiqueta(const QString& texto, const char* nombre, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  return l;
}

// A figure of the valuation table, "0" until ValoracionCambios writes it. `rojo` marks the row of
// the current state.
QLabel* Valor(const char* nombre, QWidget* padre, bool rojo) {
  QLabel* l = Etiqueta(QStringLiteral("0"), nombre, padre);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(48);
  if (rojo) {
    l->setFont(QFont(QStringLiteral("Arial"), l->font().pointSize()));
    l->setStyleSheet(QStringLiteral("color: red"));
  }
  return l;
}

QFont FuenteCelda() {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(7);
  return f;
}

// Positions in grids_ and captions_. CrearDeClase works out the same numbers from the tag base, so
// the order here and the order of the ETIQUETA_MINI_ bases must agree.
constexpr int CLASE_PROFES = 0, CLASE_GRUPOS = 1, CLASE_AULAS = 2;

}  // namespace

// The widgets exist from here on but hold no data; Preparar has to run before the dialog means
// anything.
TFormVerCambios::TFormVerCambios(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormVerCambios"));
  setWindowTitle(QStringLiteral("Cambios"));
  Construir();
}

// Nothing is released by hand: the mini timetables still held in grids_ are children of the tab
// contents, so Qt deletes them with the dialog.
TFormVerCambios::~TFormVerCambios() = default;

// Buttons across the top, and below them a splitter with the figures on the left and the three
// tabs on the right. The move grid and the explanation list share the left column with equal
// stretch; Preparar hides one of them and the other takes the room.
void TFormVerCambios::Construir() {
  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(4, 4, 4, 4);
  principal->addWidget(ConstruirBotones());

  auto* division = new QSplitter(Qt::Horizontal, this);
  auto* izquierda = new QWidget(division);
  izquierda->setObjectName(QStringLiteral("PanelIzquierdo"));
  auto* columna = new QVBoxLayout(izquierda);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->addWidget(ConstruirValoracion());
  columna->addWidget(ConstruirLeyenda());

  StringGridCambios = new QTableWidget(0, COLUMNAS_MOVIMIENTOS, izquierda);
  StringGridCambios->setObjectName(QStringLiteral("StringGridCambios"));
  StringGridCambios->verticalHeader()->hide();
  StringGridCambios->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGridCambios->verticalHeader()->setDefaultSectionSize(18);
  StringGridCambios->horizontalHeader()->setMinimumSectionSize(24);
  QStringList cabecera;
  for (const std::string& t : CabeceraMovimientos()) cabecera << U(t);
  StringGridCambios->setHorizontalHeaderLabels(cabecera);
  columna->addWidget(StringGridCambios, 1);

  ListBox = new QListWidget(izquierda);
  ListBox->setObjectName(QStringLiteral("ListBox"));
  columna->addWidget(ListBox, 1);

  PageControl1 = new QTabWidget(division);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  auto caja = [this](const char* nombre, const QString& pestana) {
    auto* c = new QScrollArea(PageControl1);
    c->setObjectName(QString::fromLatin1(nombre));
    // Colocar sizes the content widget itself. With a resizable widget the scroll area would
    // impose its own size on it.
    c->setWidgetResizable(false);
    auto* contenido = new QWidget(c);
    contenido->setObjectName(QString::fromLatin1(nombre) + QStringLiteral("Contenido"));
    c->setWidget(contenido);
    PageControl1->addTab(c, pestana);
    return c;
  };
  ScrollBoxProfes = caja("ScrollBoxProfes", QStringLiteral("Profesores"));
  ScrollBoxGrupos = caja("ScrollBoxGrupos", QStringLiteral("Grupos"));
  ScrollBoxAulas = caja("ScrollBoxAulas", QStringLiteral("Aulas"));

  division->addWidget(izquierda);
  division->addWidget(PageControl1);
  // Extra width goes to the tabs, where it can fit more mini timetables in a row; the left panel
  // keeps its width.
  division->setStretchFactor(0, 0);
  division->setStretchFactor(1, 1);
  division->setSizes({560, 800});
  principal->addWidget(division, 1);
}

QWidget* TFormVerCambios::ConstruirBotones() {
  auto* barra = new QWidget(this);
  auto* fila = new QHBoxLayout(barra);
  fila->setContentsMargins(0, 0, 0, 0);
  LCombinaciones = Etiqueta(QStringLiteral("Combinaciones: "), "LCombinaciones", barra);
  LActual = Etiqueta(QStringLiteral("Actual: "), "LActual", barra);
  fila->addWidget(LCombinaciones);
  fila->addSpacing(12);
  fila->addWidget(LActual);
  fila->addSpacing(12);
  auto boton = [barra, fila](const QString& texto, const char* nombre) {
    auto* b = new QPushButton(texto, barra);
    b->setObjectName(QString::fromLatin1(nombre));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them and could accept a change by accident.
    b->setAutoDefault(false);
    fila->addWidget(b);
    return b;
  };
  BPrimera = boton(QStringLiteral("&Primera"), "BPrimera");
  BAnterior = boton(QStringLiteral("&Anterior"), "BAnterior");
  BSiguiente = boton(QStringLiteral("&Siguiente"), "BSiguiente");
  BUltima = boton(QString::fromUtf8("&\xC3\x9Altima"), "BUltima");
  fila->addSpacing(12);
  BPoner = boton(QStringLiteral("&Poner"), "BPoner");
  BPonerDesplazadas = boton(QStringLiteral("Poner desplazadas (&Generar)"), "BPonerDesplazadas");
  BNoPoner = boton(QStringLiteral("&No poner"), "BNoPoner");
  BAlto = boton(QStringLiteral("&Alto"), "BAlto");
  fila->addStretch(1);
  BSalvarEstado = boton(QStringLiteral("Salvar &estado actual"), "BSalvarEstado");

  // These four close the dialog, each with its own result code. The navigation and save buttons
  // connected below leave it open.
  connect(BPoner, &QPushButton::clicked, this, [this] { done(CAMBIOS_PONER); });
  connect(BPonerDesplazadas, &QPushButton::clicked, this,
          [this] { done(CAMBIOS_PONER_DESPLAZADAS); });
  connect(BNoPoner, &QPushButton::clicked, this, [this] { done(CAMBIOS_NO_PONER); });
  connect(BAlto, &QPushButton::clicked, this, [this] { done(CAMBIOS_ALTO); });
  connect(BAnterior, &QPushButton::clicked, this, &TFormVerCambios::BAnteriorClick);
  connect(BSiguiente, &QPushButton::clicked, this, &TFormVerCambios::BSiguienteClick);
  connect(BPrimera, &QPushButton::clicked, this, &TFormVerCambios::BPrimeraClick);
  connect(BUltima, &QPushButton::clicked, this, &TFormVerCambios::BUltimaClick);
  connect(BSalvarEstado, &QPushButton::clicked, this, &TFormVerCambios::BSalvarEstadoClick);
  return barra;
}

// Rows 0 and 1 hold the headings, row 2 the current state and row 3 the proposal. Column 0 names
// the row, so figure i goes in column i + 1: figure 0 under "Total" of the gaps, figure 6 under
// the valuation.
QWidget* TFormVerCambios::ConstruirValoracion() {
  auto* tabla = new QFrame(this);
  tabla->setFrameShape(QFrame::StyledPanel);
  auto* g = new QGridLayout(tabla);
  g->setHorizontalSpacing(10);
  g->setVerticalSpacing(2);
  auto titulo = [tabla, g](const QString& texto, const char* nombre, int fila, int col, int span) {
    QLabel* l = Etiqueta(texto, nombre, tabla);
    l->setAlignment(Qt::AlignCenter);
    g->addWidget(l, fila, col, 1, span);
  };
  titulo(QStringLiteral("Huecos en Profesores"), "LHuecosProfes", 0, 1, 2);
  titulo(QStringLiteral("Otras condiciones no respetadas"), "LOtrasCondiciones", 0, 3, 3);
  titulo(QStringLiteral("Total"), "LTotal", 1, 1, 1);
  titulo(QStringLiteral("Media"), "LMedia", 1, 2, 1);
  titulo(QStringLiteral("'x'"), "LX", 1, 3, 1);
  titulo(QStringLiteral("'p'"), "LP", 1, 4, 1);
  titulo(QStringLiteral("Alternas:"), "LAlternas", 1, 5, 1);
  titulo(QString::fromUtf8("Ponderaci\xC3\xB3n:"), "LPonderacion", 1, 6, 1);
  titulo(QString::fromUtf8("Valoraci\xC3\xB3n "), "LValoracion", 1, 7, 1);
  g->addWidget(Etiqueta(QStringLiteral("Estado actual"), "LEstadoActual", tabla), 2, 0);
  LPropuesta = Etiqueta(QStringLiteral("Propuesta"), "LPropuesta", tabla);
  g->addWidget(LPropuesta, 3, 0);
  // The order of these names is the order of the arrays vp and va in ValoracionCambios; a figure
  // moved in one place must be moved in the others and in the headings.
  const char* nombresActual[7] = {"labHuecosp0", "labHuecospm0", "labxp0",   "labpp0",
                                  "labAlter0",   "labPonder0",   "labValor0"};
  const char* nombresPropuesta[7] = {"labHuecosp", "labHuecospm", "labxp",   "labpp",
                                     "labAlter",   "labPonder",   "labValor"};
  for (int i = 0; i < 7; ++i) {
    actual_[i] = Valor(nombresActual[i], tabla, true);
    propuesta_[i] = Valor(nombresPropuesta[i], tabla, false);
    // The figures of the two states, not texts of the window.
    MarcarTextoVivo(actual_[i]);
    MarcarTextoVivo(propuesta_[i]);
    g->addWidget(actual_[i], 2, i + 1);
    g->addWidget(propuesta_[i], 3, i + 1);
  }
  return tabla;
}

QWidget* TFormVerCambios::ConstruirLeyenda() {
  auto* leyenda = new QWidget(this);
  auto* fila = new QHBoxLayout(leyenda);
  fila->setContentsMargins(4, 0, 4, 0);
  auto muestra = [leyenda, fila](const char* nombre, int32_t color, const QString& texto,
                                 const char* nombreTexto) {
    auto* f = new QFrame(leyenda);
    f->setObjectName(QString::fromLatin1(nombre));
    f->setFixedSize(24, 14);
    f->setFrameShape(QFrame::Box);
    // A child widget does not paint its own background by default, so without this the palette
    // colour set below would not show.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, ColorDe(color));
    f->setPalette(p);
    fila->addWidget(f);
    fila->addWidget(Etiqueta(texto, nombreTexto, leyenda));
    fila->addSpacing(12);
  };
  muestra("Shape1", COLOR_DESTINO, QStringLiteral("Destino"), "LDestino");
  muestra("Shape2", COLOR_ORIGEN, QStringLiteral("Origen"), "LOrigen");
  muestra("Shape3", COLOR_ORIGEN_Y_DESTINO, QStringLiteral("Origen y destino"), "LOrigenDestino");
  fila->addStretch(1);
  return leyenda;
}

// Sets the mode first, because FormActivate reads it, and fills the dialog last. What mode 1 hides
// is not shown again by the mode 2 branch, so one dialog object serves one mode;
// VentanaCambiosQt::Mostrar creates a new one for each showing.
void TFormVerCambios::Preparar(int modo, const ExplicacionCambios& explicacion) {
  modo_ = modo;
  colocacionImposible_ = explicacion.ColocacionImposible;
  // The counters' captions as the planner's language has them.
  TraducirForm(this);
  // Kept without numbers and after the translation: ValoracionCambios appends the record number to
  // this text on every move, and reading the label back instead would pile up "1 2 3".
  captionCombinaciones_ = LCombinaciones->text();
  captionActual_ = LActual->text();
  if (modo == 2) {
    LCombinaciones->setText(captionCombinaciones_ + QLatin1Char(' ') +
                            QString::number(NumCombinaciones));
    ListBox->hide();
    StringGridCambios->show();
  } else {
    LPropuesta->hide();
    for (QLabel* l : propuesta_) l->hide();
    StringGridCambios->hide();
    ListBox->show();
    ListBox->clear();
    // The count is held between 0 and MAX_LINEAS_CAMBIOS before it is used as an index; a negative
    // count lists nothing.
    const int n = std::clamp(explicacion.NumLineasExplicacion, 0, MAX_LINEAS_CAMBIOS);
    for (int i = 0; i < n; ++i) {
      ListBox->addItem(U(cp1252::fieldText(explicacion.LineasExplicacion[i], ANCHO_LINEA_CAMBIOS)));
    }
  }
  FormActivate();
  Actualiza();
}

int TFormVerCambios::MostrarCambios(int modo, const ExplicacionCambios& explicacion) {
  Preparar(modo, explicacion);
  // Maximised; where no window manager maximises, the whole free screen.
  if (QScreen* pantalla = screen()) setGeometry(pantalla->availableGeometry());
  // Adds the maximised flag and keeps whatever other window state is set.
  setWindowState(windowState() | Qt::WindowMaximized);
  return exec();
}

// Any mode other than 2 counts as a hand change. Mode 2 shows the navigation, the counters and
// BAlto; a hand change shows BPonerDesplazadas instead. BNoPoner is left alone and so stays
// available in both.
void TFormVerCambios::FormActivate() {
  const bool manual = modo_ != 2;
  for (QWidget* w : std::initializer_list<QWidget*>{BAlto, BAnterior, BSiguiente, BPrimera, BUltima,
                                                    LCombinaciones, LActual}) {
    w->setVisible(!manual);
  }
  // An impossible change offers no placing button at all.
  const bool puede = !(manual && colocacionImposible_ != 0);
  // colocacionImposible_ counts only for a hand change: with it nonzero, mode 1 loses both placing
  // buttons, while mode 2 still shows BPoner.
  BPonerDesplazadas->setVisible(manual && puede);
  BPoner->setVisible(puede);
}

// Preparar laid out the tabs before the window had its real size, so the placing is done again now
// that PageControl1 has its shown width.
void TFormVerCambios::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
  FormResize();
}

void TFormVerCambios::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

// Closing the window declines, in both modes.
void TFormVerCambios::reject() { done(CAMBIOS_NO_PONER); }

// Writes both rows of figures and the move grid for the record shown. The counter is one-based for
// the planner: record 0 reads as 1.
void TFormVerCambios::ValoracionCambios() {
  StringGridCambios->clearContents();
  LActual->setText(captionActual_ + QLatin1Char(' ') + QString::number(CombinacionActual + 1));
  const TextosValoracion p = ValoracionDe(CombinacionActual);
  // COMBINACION_ACTUAL, despite the likeness, is not CombinacionActual: it asks for the figures of
  // the timetable as it stands, which fill the "Estado actual" row.
  const TextosValoracion a = ValoracionDe(COMBINACION_ACTUAL);
  const std::string* vp[7] = {&p.huecos,      &p.huecosMedia, &p.prohibidas, &p.noDeseadas,
                              &p.alternancia, &p.ponderacion, &p.valor};
  const std::string* va[7] = {&a.huecos,      &a.huecosMedia, &a.prohibidas, &a.noDeseadas,
                              &a.alternancia, &a.ponderacion, &a.valor};
  for (int i = 0; i < 7; ++i) {
    propuesta_[i]->setText(U(*vp[i]));
    actual_[i]->setText(U(*va[i]));
  }
  const std::vector<FilaMovimiento> filas = FilasMovimientos(CombinacionActual);
  // The rows must exist before setItem puts cells in them. The table owns the items and deletes
  // the ones they replace.
  StringGridCambios->setRowCount(static_cast<int>(filas.size()));
  for (int f = 0; f < static_cast<int>(filas.size()); ++f) {
    for (int c = 0; c < COLUMNAS_MOVIMIENTOS; ++c) {
      StringGridCambios->setItem(f, c, new QTableWidgetItem(U(filas[f][c])));
    }
  }
  StringGridCambios->resizeColumnsToContents();
}

// Deleting a child also takes it out of its parent. The vectors are emptied at once, since Colocar
// goes through them and would otherwise move deleted widgets.
void TFormVerCambios::LiberarMiniHorarios() {
  for (int k = 0; k < 3; ++k) {
    for (MiniHorarioQt* g : grids_[k]) delete g;
    for (QLabel* l : captions_[k]) delete l;
    grids_[k].clear();
    captions_[k].clear();
  }
}

// The caption's 16 pixels fit the 20 that Colocar leaves above each grid: it starts at 2 and ends
// at 18, two short of the grid.
void TFormVerCambios::CrearMiniHorario(MiniHorarioQt* grid, QLabel* caption) {
  const GeometriaMini g = GeometriaMiniHorario();
  grid->setFixedSize(g.ancho, g.alto);
  caption->setFixedSize(g.ancho, 16);
  QFont fuente(QStringLiteral("Arial"));
  fuente.setPointSize(8);
  caption->setFont(fuente);
  caption->setStyleSheet(QStringLiteral("color: blue"));
  caption->setFrameShape(QFrame::Panel);
  caption->setFrameShadow(QFrame::Sunken);
}

// Creates one grid and one caption for each index, pushed in step so that position k in both
// vectors is the same timetable. The tag, base + i, is what the painting later uses to know whose
// timetable it draws.
void TFormVerCambios::CrearDeClase(const std::vector<int>& indices, int base, QScrollArea* caja) {
  // A base of 1000 gives 0, 2000 gives 1 and 3000 gives 2, the positions named by the CLASE_
  // constants.
  const int clase = base / 1000 - 1;
  const GeometriaMini g = GeometriaMiniHorario();
  QWidget* contenido = caja->widget();
  for (int i : indices) {
    auto* grid = new MiniHorarioQt(g, &TFormVerCambios::DrawGridDrawCell, contenido);
    auto* caption = new QLabel(contenido);
    CrearMiniHorario(grid, caption);
    grid->setTag(base + i);
    grid->setObjectName(QStringLiteral("MiniHorario%1").arg(base + i));
    std::string texto;
    if (base == ETIQUETA_MINI_PROFES) {
      texto = std::string(" (") + Profes[i].ABREV + ")-" + Profes[i].NOMBRE;
    } else {
      const HorarioEntidad* e = base == ETIQUETA_MINI_GRUPOS ? Grupos : Aulas;
      texto = std::string(" ") + e[i].ABREV;
    }
    caption->setText(U(texto));
    // A child added to a widget that has already been shown stays hidden until it is shown itself.
    grid->show();
    caption->show();
    grids_[clase].push_back(grid);
    captions_[clase].push_back(caption);
  }
}

// Rebuilds everything from CombinacionActual, in both modes. The old mini timetables go before the
// new ones are created, and the placing comes after all three kinds exist.
void TFormVerCambios::Actualiza() {
  ValoracionCambios();
  ScrollBoxProfes->hide();
  ScrollBoxGrupos->hide();
  ScrollBoxAulas->hide();
  LiberarMiniHorarios();
  const EntidadesCombinacion e = EntidadesDeCombinacion(CombinacionActual);
  CrearDeClase(e.profes, ETIQUETA_MINI_PROFES, ScrollBoxProfes);
  CrearDeClase(e.grupos, ETIQUETA_MINI_GRUPOS, ScrollBoxGrupos);
  CrearDeClase(e.aulas, ETIQUETA_MINI_AULAS, ScrollBoxAulas);
  FormResize();
  ScrollBoxProfes->show();
  ScrollBoxGrupos->show();
  ScrollBoxAulas->show();
}

// With grids of 200 by 150 and tabs 800 wide, porFila is 780 / 210 = 3. The fifth grid (k = 4)
// falls in row 1, column 1, at x = 210, y = 190, its caption at y = 172. Five grids make two rows
// and a content of 620 by 360.
void TFormVerCambios::Colocar(QScrollArea* caja, int clase) {
  const GeometriaMini g = GeometriaMiniHorario();
  const int ancho = PageControl1->width();
  // At least one per row, however narrow the tabs are; this also keeps the divisions below from
  // dividing by zero.
  const int porFila = std::max(1, (ancho - 20) / (g.ancho + 10));
  const int n = static_cast<int>(grids_[clase].size());
  for (int k = 0; k < n; ++k) {
    const int i = k / porFila;
    const int j = k % porFila;
    const int izquierda = j * (g.ancho + 5) + 5;
    grids_[clase][k]->move(izquierda, i * (g.alto + 20) + 20);
    captions_[clase][k]->move(izquierda, i * (g.alto + 20) + 2);
  }
  const int filas = (n + porFila - 1) / porFila;
  caja->widget()->resize(std::min(n, porFila) * (g.ancho + 5) + 5, filas * (g.alto + 20) + 20);
}

void TFormVerCambios::FormResize() {
  // A resize that comes before Construir has made the tabs has nothing to place.
  if (PageControl1 == nullptr) return;
  Colocar(ScrollBoxProfes, CLASE_PROFES);
  Colocar(ScrollBoxGrupos, CLASE_GRUPOS);
  Colocar(ScrollBoxAulas, CLASE_AULAS);
}

void TFormVerCambios::Navegado() {
  Actualiza();
  FormResize();
}

// At the first record the number stays and the same record is drawn again.
void TFormVerCambios::BAnteriorClick() {
  if (CombinacionActual > 0) --CombinacionActual;
  Navegado();
}

void TFormVerCambios::BSiguienteClick() {
  // With five records this stops at 4. With none the limit is -1, so the record does not move.
  if (CombinacionActual < NumCombinaciones - 1) ++CombinacionActual;
  Navegado();
}

void TFormVerCambios::BPrimeraClick() {
  CombinacionActual = 0;
  Navegado();
}

void TFormVerCambios::BUltimaClick() {
  // With no records this gives 0 instead of -1.
  CombinacionActual = std::max(NumCombinaciones - 1, 0);
  Navegado();
}

void TFormVerCambios::BSalvarEstadoClick() { MSalvarestadoactualClick(); }

// Static because MiniHorarioQt holds it without an object; everything it needs comes from the tag
// and the shared timetable data. The caller saves and restores the painter around each cell, so
// the font and pen set here do not leak into the next.
void TFormVerCambios::DrawGridDrawCell(const MiniHorarioQt& grid, QPainter& painter, int columna,
                                       int fila, const QRect& rect) {
  if (grid.tag() <= 998) return;
  painter.setFont(FuenteCelda());
  painter.setPen(Qt::black);
  const PlanCeldaMini plan = PlanificarCeldaMini(grid.tag(), columna, fila);
  const QRect texto = rect.adjusted(3, 0, 0, 0);
  switch (plan.tipo) {
    case PlanCeldaMini::Tipo::Esquina:
      return;
    case PlanCeldaMini::Tipo::Dia:
      painter.drawText(texto, Qt::AlignLeft | Qt::AlignVCenter, U(plan.texto));
      return;
    case PlanCeldaMini::Tipo::Hora:
      // An hour row outside TablaHoras leaves its heading blank.
      if (plan.filaTablaHoras >= 0 && plan.filaTablaHoras < FILAS_HORA) {
        painter.drawText(rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         U(cp1252::fieldText(TablaHoras[plan.filaTablaHoras].Etiqueta,
                                             sizeof TablaHoras[0].Etiqueta)));
      }
      return;
    case PlanCeldaMini::Tipo::Datos:
      break;
  }
  const int partes = static_cast<int>(plan.partes.size());
  for (int k = 0; k < partes; ++k) {
    const ParteMini& p = plan.partes[k];
    // The parts split the height evenly and the last takes the remainder: three parts in 31 pixels
    // get 10, 10 and 11, so no strip is left unpainted at the bottom.
    const int alto = rect.height() / std::max(partes, 1);
    const QRect r(rect.left(), rect.top() + k * alto, rect.width(),
                  k == partes - 1 ? rect.height() - k * alto : alto);
    // COLOR_PROPIO means no fill: the grid's own background stays.
    if (p.color != COLOR_PROPIO) painter.fillRect(r, ColorDe(p.color));
    // The mark goes in a narrow grey strip at the left, and the text starts at 8 pixels to clear
    // it. Zero and '.' draw no mark.
    if (p.disponibilidad != 0 && p.disponibilidad != '.') {
      painter.setPen(QColor(128, 128, 128));
      painter.drawText(QRect(r.left() + 2, r.top(), 6, r.height()), Qt::AlignLeft | Qt::AlignTop,
                       U(std::string(1, p.disponibilidad)));
      // Back to black for this part's text and line and for the parts that follow.
      painter.setPen(Qt::black);
    }
    if (!p.texto.empty()) {
      painter.drawText(r.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, U(p.texto));
    }
    if (p.lineaSuperior) painter.drawLine(r.left(), r.top(), r.right(), r.top());
  }
}

int VentanaCambiosQt::Mostrar(int modo, const ExplicacionCambios& explicacion) {
  // A dialog per call, destroyed on return; the record the planner stopped at survives in
  // CombinacionActual.
  TFormVerCambios form(padre_);
  return form.MostrarCambios(modo, explicacion);
}

}  // namespace zel
