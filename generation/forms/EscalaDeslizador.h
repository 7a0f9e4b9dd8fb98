#pragma once
// The numbers under a horizontal slider, each painted right under its tick
// mark: the slider's style says where a value's tick lies, so the scale
// follows the slider however wide the dialog makes it.

#include <QStyleOptionSlider>
#include <QWidget>

class QSlider;

namespace zel {

// The style options the slider paints itself with (QSlider keeps its own
// protected).
QStyleOptionSlider OpcionesDeslizador(const QSlider& deslizador);

class EscalaDeslizador : public QWidget {
 public:
  EscalaDeslizador(QSlider* deslizador, QWidget* padre);

  // Where the number of `valor` is centred, in this widget's coordinates.
  int CentroDe(int valor) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QSlider* deslizador_;
};

}  // namespace zel
