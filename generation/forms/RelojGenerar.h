#pragma once
// The two clocks of the generation dialog (total time, time on the current
// ring): stopwatches over a millisecond time source that tests can replace,
// shown as "h:mm:ss" in a label.

#include <QLabel>
#include <cstdint>
#include <functional>

namespace zel {

// Milliseconds from any fixed origin, never going back.
using FuenteTiempo = std::function<int64_t()>;
// The steady clock of the machine.
FuenteTiempo FuenteTiempoSistema();

class Cronometro {
 public:
  explicit Cronometro(FuenteTiempo fuente) : fuente_(std::move(fuente)) {}
  // Starts from zero (also when it runs already).
  void iniciar();
  // Freezes the elapsed time.
  void parar();
  bool enMarcha() const { return enMarcha_; }
  int64_t transcurridoMs() const;
  // Elapsed time in days, the unit of the engine's clocks.
  double transcurridoDias() const;

 private:
  FuenteTiempo fuente_;
  int64_t inicio_ = 0;
  int64_t parado_ = 0;
  bool enMarcha_ = false;
};

// "h:mm:ss" of a time in milliseconds.
QString TextoReloj(int64_t ms);

// A clock face: a caption above the time.
class RelojGenerar : public QLabel {
  Q_OBJECT
 public:
  RelojGenerar(const QString& titulo, QWidget* parent = nullptr);
  void mostrar(const Cronometro& cronometro);

 private:
  QString titulo_;
};

}  // namespace zel
