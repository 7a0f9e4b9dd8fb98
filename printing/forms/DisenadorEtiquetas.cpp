/*
 * Lets the user arrange labels on a sample panel with the mouse and reads the result back as slot
 * records. One event filter turns mouse events into designer coordinates; a press places the
 * waiting label or chooses a target through the form's rule, and later moves change the geometry
 * noted at that press. The target and its policy drive the handles, the font combos and the
 * registered controls, so FijarObjetivo refreshes them together. Text, font and rectangle live in
 * the labels themselves, kind and colour in parallel arrays under the same index.
 */
#include "printing/forms/DisenadorEtiquetas.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/TraducirForm.h"
#include "printing/OpcionesImpresion.h"
#include "printing/forms/SelectoresQt.h"
#include "solutions/Colores.h"

namespace zel {

namespace {

constexpr int kMargen = 8;  // free space around the panel, room for its handles
constexpr int kManija = 6;  // side of a handle square
const char* const kTamanos[] = {"8",  "9",  "10", "12", "14", "16", "18", "20",
                                "22", "24", "26", "28", "36", "48", "72"};

// The handle positions: 0 top-left, 1 top, 2 top-right, 3 right,
// 4 bottom-right, 5 bottom, 6 bottom-left, 7 left.
QPoint PuntoManija(const QRect& r, int k) {
  // QRect::right() is x + width - 1, so one is added to reach the far edge: a rectangle at 10 with
  // width 20 has right() 29 and its edge at 30. The same holds for bottom().
  const int x[] = {r.left(), r.center().x(), r.right() + 1};
  const int y[] = {r.top(), r.center().y(), r.bottom() + 1};
  // These turn a handle number into a column and a row: 5 gives column 1 and row 2, the middle of
  // the bottom edge.
  static const int col[] = {0, 1, 2, 2, 2, 1, 0, 0};
  static const int fil[] = {0, 0, 0, 1, 2, 2, 2, 1};
  return {x[col[k]], y[fil[k]]};
}

// These three handles leave the top-left corner where it is, so they are the ones offered for a
// target that may be resized but not moved.
bool ManijaDeTamano(int k) { return k == 3 || k == 4 || k == 5; }

QRect CuadroManija(const QRect& r, int k) {
  const QPoint c = PuntoManija(r, k);
  return {c.x() - kManija / 2, c.y() - kManija / 2, kManija, kManija};
}

}  // namespace

// The handles drawn around the target; the designer reads the mouse.
class ManijasTamano : public QWidget {
 public:
  explicit ManijasTamano(QWidget* padre) : QWidget(padre) {
    setObjectName("SizeControl1");
    // This widget covers the whole designer, so without the attribute it would take the presses
    // meant for the panel and the labels below it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void Fijar(const QRect& rect, bool soloTamano) {
    rect_ = rect;
    soloTamano_ = soloTamano;
    update();
  }
  // Both the painting and ManijaEn ask this, so a handle that is not drawn cannot be grabbed
  // either.
  bool Visible(int k) const { return !rect_.isNull() && (!soloTamano_ || ManijaDeTamano(k)); }
  const QRect& Rect() const { return rect_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (rect_.isNull()) return;
    QPainter p(this);
    p.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
    // A one-pixel pen draws one pixel past the width and height, so this outline runs just outside
    // the target: for pixels 10 to 29 it lies on 9 and 30.
    p.drawRect(rect_.adjusted(-1, -1, 0, 0));
    p.setPen(Qt::black);
    for (int k = 0; k < 8; ++k) {
      if (!Visible(k)) continue;
      p.fillRect(CuadroManija(rect_, k), soloTamano_ ? Qt::white : Qt::black);
      p.drawRect(CuadroManija(rect_, k).adjusted(0, 0, -1, -1));
    }
  }

 private:
  QRect rect_;
  bool soloTamano_ = false;
};

DisenadorEtiquetas::DisenadorEtiquetas(bool rejilla8, QFrame::Shape borde, QWidget* parent)
    : QWidget(parent), rejilla8_(rejilla8) {
  panel_ = new QFrame(this);
  panel_->setObjectName("PanelCelda");
  panel_->setFrameShape(QFrame::NoFrame);
  panel_->setAutoFillBackground(true);
  QPalette fondo = panel_->palette();
  fondo.setColor(QPalette::Window, Qt::white);
  panel_->setPalette(fondo);
  panel_->move(kMargen, kMargen);
  panel_->installEventFilter(this);
  // Qt delivers a mouse event to the child under the pointer. The designer filters itself as well,
  // because handles on the panel's edge reach into the free margin around it.
  installEventFilter(this);
  for (int i = 0; i < ETIQUETAS_DISENO; ++i) {
    auto* etiqueta = new QLabel(panel_);
    etiqueta->setObjectName(QString("Etiqueta%1").arg(i));
    MarcarTextoVivo(etiqueta);  // an element of the page being designed
    etiqueta->setFrameShape(borde);
    etiqueta->setMargin(0);
    etiqueta->hide();
    etiqueta->installEventFilter(this);
    etiquetas_[i] = etiqueta;
  }
  manijas_ = new ManijasTamano(this);
  cajaFuente_ = new QFontComboBox(this);
  cajaFuente_->setObjectName("FontCombo");
  cajaTamano_ = new QComboBox(this);
  cajaTamano_->setObjectName("FontSizeCombo");
  cajaTamano_->setEditable(true);
  for (const char* t : kTamanos) cajaTamano_->addItem(t);
  // The combos live in the form's layout; they are the designer's children
  // only until the form takes them.
  cajaFuente_->hide();
  cajaTamano_->hide();
  connect(cajaFuente_, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
    // A negative slot means the panel or no target at all, so this test also guards the use of
    // objetivo_ below.
    if (RanuraObjetivo() < 0) return;
    QFont nueva = objetivo_->font();
    nueva.setFamily(f.family());
    AplicarFuente(nueva);
  });
  connect(cajaTamano_, &QComboBox::currentTextChanged, this, [this](const QString& texto) {
    // The signal comes with each keystroke, so typing 14 passes through 1 on the way. Values
    // outside 1 to 999 leave the font as it is.
    const int puntos = EnteroInicial(cp1252::fromUnicode(texto));
    if (RanuraObjetivo() < 0 || puntos <= 0 || puntos > 999) return;
    QFont nueva = objetivo_->font();
    nueva.setPointSize(puntos);
    AplicarFuente(nueva);
  });
  // These two calls use the handle widget and the combos, so they must come after both have been
  // created.
  AjustarTamano();
  ActualizarControles();
}

void DisenadorEtiquetas::AnadirControlDeEtiqueta(QWidget* control, bool borrar) {
  controles_.emplace_back(control, borrar);
  ActualizarControles();
}

void DisenadorEtiquetas::FijarTamanoPanel(int ancho, int alto) {
  panel_->resize(ancho, alto);
  AjustarTamano();
  ActualizarManijas();
  ActualizarAviso();
}

void DisenadorEtiquetas::FijarLineas(int lineas) {
  // The panel itself is the first line, so the count never falls below one.
  lineas_ = std::max(1, lineas);
  AjustarTamano();
  update();
}

void DisenadorEtiquetas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
  const QRect primera = panel_->geometry();
  for (int k = 1; k < lineas_; ++k)
    p.drawRect(primera.translated(0, k * primera.height()).adjusted(0, 0, -1, -1));
  if (aviso_.isEmpty()) return;
  p.setPen(Qt::red);
  // drawText takes the baseline, hence the ascent. The gap of 4 pixels is the one AjustarTamano
  // reserves for the note.
  p.drawText(
      QPoint(primera.x(), primera.y() + primera.height() * lineas_ + 4 + fontMetrics().ascent()),
      aviso_);
}

void DisenadorEtiquetas::ActualizarAviso() {
  QStringList fuera;
  // isHidden() tells whether the label itself was hidden, whereas isVisible() would be false for
  // all labels while the form is not on screen.
  for (QLabel* e : etiquetas_)
    if (!e->isHidden() && !panel_->rect().contains(e->geometry())) fuera << e->text();
  const QString aviso =
      fuera.isEmpty()
          ? QString()
          : cp1252::toUnicode(Traducir("SElementoRecortado", "No cabe en la celda (se recorta):")) +
                " " + fuera.join(QStringLiteral(", "));
  // Arrastrar gets here on every mouse move, so an unchanged note returns before any resizing or
  // repainting.
  if (aviso == aviso_) return;
  aviso_ = aviso;
  AjustarTamano();
  update();
}

void DisenadorEtiquetas::CargarRanura(int i, const RanuraDiseno& r, const QString& texto) {
  QLabel* e = etiquetas_[i];
  tipos_[i] = r.Tipo;
  // A QFont carries no colour, so the stored value is kept here for Ranura to write back
  // unchanged.
  colores_[i] = r.FuenteRanura.Color;
  e->setText(texto);
  e->setToolTip(texto);
  e->setFont(QFontDeFuente(r.FuenteRanura));
  QPalette tinta = e->palette();
  tinta.setColor(QPalette::WindowText, ColorWindows(r.FuenteRanura.Color));
  e->setPalette(tinta);
  e->setGeometry(r.Izq, r.Arriba, r.Ancho, r.Alto);
  e->setVisible(r.Visible && r.Tipo != 0);
  e->raise();
  FijarObjetivo(nullptr);
  panel_->update();
  ActualizarAviso();
}

RanuraDiseno DisenadorEtiquetas::Ranura(int i) const {
  const QLabel* e = etiquetas_[i];
  RanuraDiseno r;
  r.Tipo = tipos_[i];
  r.Visible = !e->isHidden();
  r.Izq = e->x();
  r.Arriba = e->y();
  r.Ancho = e->width();
  r.Alto = e->height();
  r.FuenteRanura = FuenteDeQFont(e->font(), colores_[i]);
  return r;
}

// The label stays hidden while it waits, so a further reservation can take it over. Only ColocarEn
// shows it.
int DisenadorEtiquetas::Reservar(int tipo, const QString& muestra) {
  int libre = -1;
  for (int i = 0; i < ETIQUETAS_DISENO && libre < 0; ++i)
    if (etiquetas_[i]->isHidden()) libre = i;
  if (libre < 0) {
    CancelarColocacion();
    return -1;
  }
  QLabel* e = etiquetas_[libre];
  tipos_[libre] = tipo;
  e->setText(muestra);
  e->setToolTip(muestra);
  e->adjustSize();
  // The waiting slot is set before the target is cleared, so a receiver of objetivoCambiado
  // already sees it.
  esperando_ = libre;
  FijarObjetivo(nullptr);
  panel_->setCursor(Qt::DragMoveCursor);
  return libre;
}

void DisenadorEtiquetas::ColocarEn(const QPoint& enPanel) {
  if (esperando_ < 0) return;
  QLabel* e = etiquetas_[esperando_];
  e->move(enPanel);
  e->show();
  e->raise();
  // This must follow show(), because hidden labels are left out of the check.
  ActualizarAviso();
  CancelarColocacion();
  panel_->setFocus();
}

// Every placement ends here, whether done, cancelled or refused for want of a free label. The
// signal therefore goes out even when nothing was waiting.
void DisenadorEtiquetas::CancelarColocacion() {
  esperando_ = -1;
  panel_->unsetCursor();
  emit colocacionTerminada();
}

int DisenadorEtiquetas::IndiceDe(const QWidget* w) const {
  for (int i = 0; i < ETIQUETAS_DISENO; ++i)
    if (etiquetas_[i] == w) return i;
  return -1;
}

int DisenadorEtiquetas::RanuraObjetivo() const { return IndiceDe(objetivo_); }

bool DisenadorEtiquetas::FijarObjetivo(QWidget* w) {
  // Setting the same target again neither asks the rule nor emits the signal, so the policy in
  // force stays.
  if (w == objetivo_) return true;
  Politica politica;
  if (w) {
    const bool esPanel = w == panel_;
    const int i = IndiceDe(w);
    if (!esPanel && i < 0) return false;
    if (esPanel && esperando_ >= 0) return false;
    if (regla_) politica = regla_(esPanel, esPanel ? -1 : tipos_[i]);
    if (!politica.Aceptar) return false;
  }
  // Target and policy change together, after the last refusal and before the refreshes that read
  // them. With no target the policy is the default one.
  objetivo_ = w;
  politica_ = politica;
  ActualizarControles();
  ActualizarManijas();
  emit objetivoCambiado();
  return true;
}

int DisenadorEtiquetas::BorrarObjetivo() {
  // The slot is noted first, because clearing the target below would lose it.
  const int i = RanuraObjetivo();
  if (i < 0 || !politica_.Borrable) return -1;
  etiquetas_[i]->hide();
  tipos_[i] = 0;
  ActualizarAviso();
  FijarObjetivo(nullptr);
  panel_->setFocus();
  return i;
}

void DisenadorEtiquetas::FuenteDeObjetivo() {
  if (RanuraObjetivo() < 0) return;
  // An empty result from the chooser leaves the font untouched.
  if (const auto f = ElegirFuente(objetivo_->font(), this)) AplicarFuente(*f);
  ActualizarControles();
}

// Callers must have checked that the target is a label, since objetivo_ is used here without a
// test.
void DisenadorEtiquetas::AplicarFuente(const QFont& fuente) {
  objetivo_->setFont(fuente);
  // The box grows to hold its text in the new font; it never shrinks, so a
  // size the planner gave stays.
  const QSize texto = objetivo_->sizeHint();
  objetivo_->resize(std::max(objetivo_->width(), texto.width()),
                    std::max(objetivo_->height(), texto.height()));
  ActualizarManijas();
  ActualizarAviso();
}

void DisenadorEtiquetas::ActualizarControles() {
  const bool etiqueta = RanuraObjetivo() >= 0;
  cajaFuente_->setEnabled(etiqueta);
  cajaTamano_->setEnabled(etiqueta);
  for (const auto& [control, borrar] : controles_)
    control->setEnabled(etiqueta && (!borrar || politica_.Borrable));
  if (!etiqueta) return;
  const QFont f = objetivo_->font();
  // Without the blockers, showing the font in the combos would fire their change handlers and
  // apply it to the label again.
  const QSignalBlocker b1(cajaFuente_), b2(cajaTamano_);
  cajaFuente_->setCurrentFont(f);
  cajaTamano_->setEditText(QString::number(f.pointSize()));
}

QRect DisenadorEtiquetas::RectEnDisenador(const QWidget* w) const {
  // pos() is relative to the parent, so the mapping starts there. This serves both the panel, a
  // child of the designer, and the labels, children of the panel.
  return {w->parentWidget()->mapTo(this, w->pos()), w->size()};
}

void DisenadorEtiquetas::ActualizarManijas() {
  // Covering the designer exactly gives the handles its coordinates, so the target's rectangle
  // needs no further conversion.
  manijas_->setGeometry(rect());
  manijas_->raise();
  manijas_->Fijar(objetivo_ ? RectEnDisenador(objetivo_) : QRect(), politica_.SoloTamano);
}

void DisenadorEtiquetas::AjustarTamano() {
  const int aviso = aviso_.isEmpty() ? 0 : fontMetrics().height() + 4;
  // A panel of 200 by 40 with three lines and no note needs 216 by 136: the panel's offset of 8,
  // the sample and the margin of 8.
  setMinimumSize(std::max(panel_->x() + panel_->width(),
                          panel_->x() + fontMetrics().horizontalAdvance(aviso_)) +
                     kMargen,
                 panel_->y() + panel_->height() * lineas_ + aviso + kMargen);
  // The designer only grows here; a smaller panel lowers the minimum but leaves the current size.
  if (width() < minimumWidth() || height() < minimumHeight())
    resize(std::max(width(), minimumWidth()), std::max(height(), minimumHeight()));
  manijas_->setGeometry(rect());
}

int DisenadorEtiquetas::ManijaEn(const QPoint& p) const {
  if (!objetivo_) return -1;
  // Each square is widened by one pixel on every side for the hit test. Where squares overlap on a
  // small target, the lowest number wins.
  for (int k = 0; k < 8; ++k)
    if (manijas_->Visible(k) &&
        CuadroManija(manijas_->Rect(), k).adjusted(-1, -1, 1, 1).contains(p))
      return k;
  return -1;
}

QWidget* DisenadorEtiquetas::ControlEn(const QPoint& p) const {
  // Later slots lie above earlier ones.
  for (int i = ETIQUETAS_DISENO - 1; i >= 0; --i)
    if (!etiquetas_[i]->isHidden() && RectEnDisenador(etiquetas_[i]).contains(p))
      return etiquetas_[i];
  return RectEnDisenador(panel_).contains(p) ? panel_ : nullptr;
}

int DisenadorEtiquetas::Ajusta(int v) const {
  // With the grid on, 11 becomes 8 and 12 becomes 16. Halves round away from zero, so -4 becomes
  // -8.
  return rejilla8_ ? static_cast<int>(std::lround(v / 8.0)) * 8 : v;
}

void DisenadorEtiquetas::Pulsar(const QPoint& p) {
  // While a label waits, a press only places or cancels it; it selects nothing and starts no drag.
  if (esperando_ >= 0) {
    const QPoint enPanel = p - RectEnDisenador(panel_).topLeft();
    if (panel_->rect().contains(enPanel))
      ColocarEn(enPanel);
    else
      CancelarColocacion();
    return;
  }
  arrastre_ = Arrastre::Nada;
  // Handles come before controls, so one lying over a neighbouring label still resizes the target.
  manija_ = ManijaEn(p);
  if (manija_ < 0) {
    QWidget* bajo = ControlEn(p);
    // A refused control keeps the old target and a press outside the panel clears it; neither
    // starts a drag.
    if (!FijarObjetivo(bajo) || !bajo) return;
  }
  if (!objetivo_) return;
  // Each move is worked out from this start point and rectangle, not from the previous move, so
  // grid rounding does not add up.
  inicio_ = p;
  rectInicial_ = objetivo_->geometry();
  if (manija_ >= 0)
    arrastre_ = Arrastre::Redimensionar;
  else if (objetivo_ != panel_ && !politica_.SoloTamano)
    arrastre_ = Arrastre::Mover;
}

void DisenadorEtiquetas::Arrastrar(const QPoint& p) {
  const QPoint d = p - inicio_;
  QRect r = rectInicial_;
  const QSize minimo = politica_.Minimo;
  if (arrastre_ == Arrastre::Mover) {
    r.moveTopLeft({Ajusta(r.x() + d.x()), Ajusta(r.y() + d.y())});
  } else {
    const int k = manija_;
    // The right and bottom edges are taken as x + width and y + height, so the differences below
    // give the size directly.
    int izq = r.left(), arriba = r.top(), der = r.x() + r.width(), abajo = r.y() + r.height();
    // Only the dragged edges snap, and each stops at the minimum size from its opposite. With
    // edges at 10 and 50, a minimum of 5 and no grid, dragging the left one by 60 gives 45 instead
    // of 70.
    if (k == 0 || k == 6 || k == 7) izq = std::min(Ajusta(izq + d.x()), der - minimo.width());
    if (k == 2 || k == 3 || k == 4) der = std::max(Ajusta(der + d.x()), izq + minimo.width());
    if (k == 0 || k == 1 || k == 2)
      arriba = std::min(Ajusta(arriba + d.y()), abajo - minimo.height());
    if (k == 4 || k == 5 || k == 6)
      abajo = std::max(Ajusta(abajo + d.y()), arriba + minimo.height());
    r = QRect(izq, arriba, der - izq, abajo - arriba);
  }
  objetivo_->setGeometry(r);
  // The designer's own size and the outlines of the further lines follow the panel's.
  if (objetivo_ == panel_) {
    AjustarTamano();
    update();
  }
  ActualizarManijas();
  ActualizarAviso();
}

bool DisenadorEtiquetas::eventFilter(QObject* objeto, QEvent* evento) {
  const auto tipo = evento->type();
  if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseMove &&
      tipo != QEvent::MouseButtonRelease && tipo != QEvent::MouseButtonDblClick)
    return QWidget::eventFilter(objeto, evento);
  // The constructor installs the filter on widgets alone, so the cast holds.
  auto* w = static_cast<QWidget*>(objeto);
  auto* raton = static_cast<QMouseEvent*>(evento);
  const QPoint p = w->mapTo(this, raton->position().toPoint());
  switch (tipo) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it has to count as a press.
    case QEvent::MouseButtonDblClick:
      if (raton->button() == Qt::LeftButton || raton->button() == Qt::RightButton) Pulsar(p);
      break;
    case QEvent::MouseMove:
      if (arrastre_ != Arrastre::Nada) Arrastrar(p);
      break;
    default:
      arrastre_ = Arrastre::Nada;
      break;
  }
  // The event is consumed, so the widgets' own mouse handling does not run.
  return true;
}

}  // namespace zel
