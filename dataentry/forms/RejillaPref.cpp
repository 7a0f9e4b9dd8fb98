/*
 * Paints one preference table, hours down and half-day columns across, and passes keys and clicks
 * to the shared zel::EditorPref. The codes and the active cell live in the editor, under this
 * table's class, so the widget only reads them back when painting. Entrada tells the owner that
 * the table is being entered, and it goes out before a key reaches the editor if the editor is on
 * another class. Hidden columns keep their number but take no space, and sizing, painting, hit
 * testing and movement all skip them.
 */
#include "dataentry/forms/RejillaPref.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"

namespace {

// Two columns for each of the seven days: 1 and 2 are Monday, 13 and 14 Sunday.
constexpr int kColumnas = 14;
// Rows beyond this number of hours are neither given room nor painted.
constexpr int kFilasMaximas = 20;

QColor Color(uint32_t rgb) { return QColor::fromRgb(rgb); }

}  // namespace

RejillaPref::RejillaPref(zel::EditorPref& editor, zel::ClasePref clase, QWidget* padre)
    : QWidget(padre), editor_(editor), clase_(clase) {
  setFocusPolicy(Qt::StrongFocus);
  AjustarTamano();
}

QString RejillaPref::TextoCabecera(int columna) {
  if (columna < 1 || columna > kColumnas) return {};
  // Seven short day names, Monday first, in the planner's language; a value
  // that does not hold seven keeps the Spanish ones.
  static constexpr char kCortos[] = "Lu,Ma,Mi,Ju,Vi,Sa,Do";
  QStringList cortos =
      zel::cp1252::toUnicode(zel::Traducir("SDiasCortos", kCortos)).split(QLatin1Char(','));
  if (cortos.size() != zel::DIAS_SEMANA) cortos = QString::fromLatin1(kCortos).split(',');
  // Columns 3 and 4 both give index 1, "Ma" in the Spanish list.
  const QString corto = cortos.at((columna - 1) / 2).trimmed();
  const bool primera = (columna - 1) % 2 == 0;
  // Without half hours the day has one column, which shows the whole name.
  if (primera && !zel::EditorPref::ColumnaVisible(columna + 1)) return corto;
  // The name is split over the two halves of the day: "Ma" puts M over column 3 and a over column
  // 4.
  return primera ? corto.left(1) : corto.mid(1);
}

void RejillaPref::AjustarTamano() {
  int ancho = kAnchoCabecera;
  for (int c = 1; c <= kColumnas; ++c)
    if (zel::EditorPref::ColumnaVisible(c)) ancho += kAnchoCelda;
  // One row is added for the headings, so 6 hours need 7 rows. The size is fixed from the settings
  // of this moment and has to be computed again when the hours or visible columns change.
  const int filas = std::min<int>(zel::NumHoras, kFilasMaximas) + 1;
  setFixedSize(ancho + 5, kAltoFila * filas + 5);
}

// Only visible columns to the left count. If columns 2 and 4 are hidden, column 5 starts two cell
// widths after the row headings.
int RejillaPref::XColumna(int columna) const {
  int x = kAnchoCabecera;
  for (int c = 1; c < columna; ++c)
    if (zel::EditorPref::ColumnaVisible(c)) x += kAnchoCelda;
  return x;
}

int RejillaPref::ColumnaEn(int x) const {
  // The visibility test is needed because a hidden column has the same x as the next visible one.
  // The result is 0 over the row headings or past the last column.
  for (int c = 1; c <= kColumnas; ++c)
    if (zel::EditorPref::ColumnaVisible(c) && x >= XColumna(c) && x < XColumna(c) + kAnchoCelda)
      return c;
  return 0;
}

void RejillaPref::PintarCabeceras(QPainter& pintor) {
  const QColor gris = palette().color(QPalette::Button);
  pintor.setPen(Qt::black);
  for (int c = 1; c <= kColumnas; ++c) {
    if (!zel::EditorPref::ColumnaVisible(c)) continue;
    const QRect r(XColumna(c), 0, kAnchoCelda, kAltoFila);
    pintor.fillRect(r, gris);
    pintor.drawRect(r.adjusted(0, 0, -1, -1));
    pintor.drawText(r, Qt::AlignCenter, TextoCabecera(c));
  }
  // Row 0 is the corner, painted without a number.
  for (int f = 0; f <= std::min<int>(zel::NumHoras, kFilasMaximas); ++f) {
    const QRect r(0, f * kAltoFila, kAnchoCabecera, kAltoFila);
    pintor.fillRect(r, gris);
    pintor.drawRect(r.adjusted(0, 0, -1, -1));
    if (f > 0) pintor.drawText(r, Qt::AlignCenter, QString::number(f));
  }
}

void RejillaPref::paintEvent(QPaintEvent* /*evento*/) {
  QPainter pintor(this);
  PintarCabeceras(pintor);
  const int filaActiva = editor_.FilaActiva(clase_);
  const int columnaActiva = editor_.ColumnaActiva(clase_);
  for (int f = 1; f <= std::min<int>(zel::NumHoras, kFilasMaximas); ++f) {
    for (int c = 1; c <= kColumnas; ++c) {
      if (!zel::EditorPref::ColumnaVisible(c)) continue;
      const char codigo = editor_.Codigo(clase_, f, c);
      const zel::ColoresPref colores = zel::ColoresCodigoPref(codigo, clase_);
      const QRect r(XColumna(c), f * kAltoFila, kAnchoCelda, kAltoFila);
      pintor.fillRect(r, Color(colores.fondo));
      pintor.setPen(QColor(Qt::darkGray));
      pintor.drawRect(r.adjusted(0, 0, -1, -1));
      pintor.setPen(Color(colores.texto));
      // The code is a single char without a terminator, so its length is given; code 0 is a cell
      // with no text.
      if (codigo != 0) pintor.drawText(r, Qt::AlignCenter, zel::cp1252::toUnicode({&codigo, 1}));
      if (hasFocus() && f == filaActiva && c == columnaActiva) {
        pintor.setPen(QPen(Qt::black, 2));
        pintor.drawRect(r.adjusted(1, 1, -1, -1));
      }
    }
  }
}

void RejillaPref::Mover(int filas, int columnas) {
  int f = editor_.FilaActiva(clase_) + filas;
  int c = editor_.ColumnaActiva(clase_);
  // Hidden columns (whole hours, a shorter week) are passed over.
  for (int paso = columnas; paso != 0; paso += paso > 0 ? -1 : 1) {
    int siguiente = c + (columnas > 0 ? 1 : -1);
    while (siguiente >= 1 && siguiente <= kColumnas && !zel::EditorPref::ColumnaVisible(siguiente))
      siguiente += columnas > 0 ? 1 : -1;
    // When the search runs off the table, c is meant to stay at the last visible column reached.
    if (zel::EditorPref::ColumnaVisible(siguiente)) c = siguiente;
  }
  editor_.IrACelda(clase_, f, c);
  update();
}

void RejillaPref::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_Left:
      Mover(0, -1);
      return;
    case Qt::Key_Right:
    // Tab arrives here as a key because focusNextPrevChild refuses to move the focus.
    case Qt::Key_Tab:
      Mover(0, 1);
      return;
    case Qt::Key_Backtab:
      Mover(0, -1);
      return;
    case Qt::Key_Up:
      Mover(-1, 0);
      return;
    case Qt::Key_Down:
      Mover(1, 0);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Entrada goes out first, so that its receiver can make this class the current one before
      // the editor gets the key.
      if (!editor_.HayClaseActual() || editor_.ClaseActual() != clase_) emit Entrada(clase_);
      editor_.Teclear('\r');
      update();
      return;
    default:
      break;
  }
  const std::string texto = zel::cp1252::fromUnicode(evento->text());
  // Only a key that gives exactly one cp1252 byte, from the space upwards, is typed. The unsigned
  // cast keeps accented letters: 0xF1 is 241, but it would be negative as a signed char.
  if (texto.size() != 1 || static_cast<unsigned char>(texto[0]) < ' ') {
    QWidget::keyPressEvent(evento);
    return;
  }
  // Loading the panel again while the table has the focus (the data view
  // reloads it when the focus leaves the frame) forgets the block entered.
  if (!editor_.HayClaseActual() || editor_.ClaseActual() != clase_) emit Entrada(clase_);
  editor_.Teclear(texto[0]);
  emit Editada();
}

void RejillaPref::mousePressEvent(QMouseEvent* evento) {
  // Taking the focus first makes focusInEvent send Entrada before the cell is chosen, if the table
  // did not have the focus.
  setFocus(Qt::MouseFocusReason);
  const QPoint p = evento->position().toPoint();
  const int columna = ColumnaEn(p.x());
  const int fila = p.y() / kAltoFila;
  // Row 0 and column 0 are headings or empty space, and a click there only gives the focus.
  if (columna > 0 && fila > 0) editor_.IrACelda(clase_, fila, columna);
  update();
}

void RejillaPref::focusInEvent(QFocusEvent* evento) {
  QWidget::focusInEvent(evento);
  emit Entrada(clase_);
  update();
}

void RejillaPref::focusOutEvent(QFocusEvent* evento) {
  QWidget::focusOutEvent(evento);
  emit Salida(clase_);
  // Repainted because the frame of the active cell is drawn only while the table has the focus.
  update();
}

// Tab moves like an arrow key inside the table.
bool RejillaPref::focusNextPrevChild(bool /*siguiente*/) { return false; }
