/*
 * Measures elapsed time as the difference between two readings of a time source and shows it in a
 * label. A running stopwatch computes the time at each query, while a stopped one returns the
 * stored value. The label has no timer, so its owner must call mostrar to refresh it.
 */
#include "generation/forms/RelojGenerar.h"

#include <chrono>

namespace zel {

FuenteTiempo FuenteTiempoSistema() {
  return [] {
    const auto ahora = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<int64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(ahora).count());
  };
}

void Cronometro::iniciar() {
  inicio_ = fuente_();
  enMarcha_ = true;
}

void Cronometro::parar() {
  // A second stop would otherwise add the time passed since the first.
  if (!enMarcha_) return;
  parado_ = fuente_() - inicio_;
  enMarcha_ = false;
}

int64_t Cronometro::transcurridoMs() const { return enMarcha_ ? fuente_() - inicio_ : parado_; }

double Cronometro::transcurridoDias() const {
  return static_cast<double>(transcurridoMs()) / 86400000.0;
}

QString TextoReloj(int64_t ms) {
  // Fractions of a second are dropped: 3725999 ms gives 3725 s, shown as 1:02:05.
  const int64_t segundos = ms / 1000;
  return QStringLiteral("%1:%2:%3")
      .arg(segundos / 3600)
      .arg((segundos / 60) % 60, 2, 10, QLatin1Char('0'))
      .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

RelojGenerar::RelojGenerar(const QString& titulo, QWidget* parent)
    : QLabel(parent), titulo_(titulo) {
  setAlignment(Qt::AlignCenter);
  setFrameShape(QFrame::StyledPanel);
  setText(titulo_ + QStringLiteral("\n0:00:00"));
}

void RelojGenerar::mostrar(const Cronometro& cronometro) {
  setText(titulo_ + QLatin1Char('\n') + TextoReloj(cronometro.transcurridoMs()));
}

}  // namespace zel
