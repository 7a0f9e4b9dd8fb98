/*
 * Paints a slider's values under their tick marks by asking the slider's own style where the
 * handle would stand for each one. OpcionesDeslizador rebuilds the style options from the slider's
 * public properties, CentroDe turns a value into an x coordinate, and paintEvent centres each
 * number there. Nothing is cached, so every painting uses the slider's current range and width.
 */
#include "generation/forms/EscalaDeslizador.h"

#include <QPainter>
#include <QSlider>
#include <QStyle>

namespace zel {

QStyleOptionSlider OpcionesDeslizador(const QSlider& deslizador) {
  QStyleOptionSlider opcion;
  opcion.initFrom(&deslizador);
  opcion.orientation = deslizador.orientation();
  opcion.minimum = deslizador.minimum();
  opcion.maximum = deslizador.maximum();
  opcion.sliderPosition = deslizador.sliderPosition();
  opcion.sliderValue = deslizador.value();
  opcion.upsideDown = deslizador.invertedAppearance();
  opcion.tickPosition = deslizador.tickPosition();
  opcion.tickInterval = deslizador.tickInterval();
  opcion.singleStep = deslizador.singleStep();
  opcion.pageStep = deslizador.pageStep();
  opcion.subControls = QStyle::SC_All;
  return opcion;
}

EscalaDeslizador::EscalaDeslizador(QSlider* deslizador, QWidget* padre)
    : QWidget(padre), deslizador_(deslizador) {}

int EscalaDeslizador::CentroDe(int valor) const {
  const QStyleOptionSlider opcion = OpcionesDeslizador(*deslizador_);
  QStyle* estilo = deslizador_->style();
  const QRect surco =
      estilo->subControlRect(QStyle::CC_Slider, &opcion, QStyle::SC_SliderGroove, deslizador_);
  const QRect asa =
      estilo->subControlRect(QStyle::CC_Slider, &opcion, QStyle::SC_SliderHandle, deslizador_);
  // The handle's centre travels the groove less one handle width. With a groove of 200 at x 0, a
  // handle of 10 and a range of 1 to 6, value 1 lies at 5, value 3 at 5 + 76 = 81 and value 6 at
  // 195.
  const int recorrido = surco.width() - asa.width();
  const int x = surco.x() + asa.width() / 2 +
                QStyle::sliderPositionFromValue(opcion.minimum, opcion.maximum, valor, recorrido);
  // Goes through global coordinates, so the two widgets need not share a parent or a left edge.
  return mapFromGlobal(deslizador_->mapToGlobal(QPoint(x, 0))).x();
}

QSize EscalaDeslizador::sizeHint() const {
  return {deslizador_->sizeHint().width(), fontMetrics().height() + 2};
}

void EscalaDeslizador::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  const QFontMetrics medidas = fontMetrics();
  for (int v = deslizador_->minimum(); v <= deslizador_->maximum(); ++v) {
    const QString texto = QString::number(v);
    const int ancho = medidas.horizontalAdvance(texto);
    pintor.drawText(CentroDe(v) - ancho / 2, medidas.ascent() + 1, texto);
  }
}

}  // namespace zel
