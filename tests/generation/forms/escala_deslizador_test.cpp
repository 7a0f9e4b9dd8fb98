// The depth slider's numbers stand under its ticks: at each value the number
// of that value lies on the slider's handle, whatever the width.

#include <gtest/gtest.h>

#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include "generation/forms/EscalaDeslizador.h"

namespace zel {
namespace {

// Compares the scale with the style's own hit test instead of computed pixels, so it holds for
// whatever handle size the style draws.
TEST(EscalaDeslizadorTest, EachNumberLiesUnderTheHandleAtItsValue) {
  QWidget ventana;
  auto* capas = new QVBoxLayout(&ventana);
  auto* deslizador = new QSlider(Qt::Horizontal, &ventana);
  deslizador->setRange(1, 6);
  deslizador->setTickPosition(QSlider::TicksBelow);
  deslizador->setTickInterval(1);
  capas->addWidget(deslizador);
  auto* escala = new EscalaDeslizador(deslizador, &ventana);
  capas->addWidget(escala);
  for (int ancho : {220, 640}) {
    ventana.resize(ancho, 80);
    ventana.show();
    // Applies the new width at once; otherwise positions could be read before the layout has run.
    ventana.layout()->activate();
    int anterior = -1;
    for (int v = 1; v <= 6; ++v) {
      deslizador->setValue(v);
      const int centro = escala->CentroDe(v);
      EXPECT_GT(centro, anterior) << "width " << ancho << " value " << v;
      anterior = centro;
      // The scale and the slider are separate widgets with their own origins, so the point goes
      // through global coordinates.
      const QPoint enDeslizador = deslizador->mapFromGlobal(escala->mapToGlobal(QPoint(centro, 0)));
      const QStyleOptionSlider opcion = OpcionesDeslizador(*deslizador);
      // At half height, only x decides whether the handle is hit.
      const QPoint punto(enDeslizador.x(), deslizador->height() / 2);
      EXPECT_EQ(QStyle::SC_SliderHandle, deslizador->style()->hitTestComplexControl(
                                             QStyle::CC_Slider, &opcion, punto, deslizador))
          << "width " << ancho << " value " << v << " at x " << punto.x();
    }
    // At width 220, numbers 1 and 6 must lie more than 110 pixels apart.
    EXPECT_GT(escala->CentroDe(6) - escala->CentroDe(1), ancho / 2) << "spread over the slider";
  }
}

}  // namespace
}  // namespace zel
