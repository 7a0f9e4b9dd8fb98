#pragma once
// Answers the modal dialogs of type T that the code under test opens: every
// 5 ms while it lives it looks for an active modal T and runs the next
// scripted step on it (a step closes the dialog). A dialog that finds no
// step left is cancelled, and counted, so a test never hangs on it.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

namespace zel::prueba {

template <typename T>
class GuionModal {
 public:
  GuionModal() {
    QObject::connect(&reloj_, &QTimer::timeout, [this] { Revisa(); });
    reloj_.start(5);
  }
  void Luego(std::function<void(T&)> paso) { pasos_.push_back(std::move(paso)); }
  int Mostrados() const { return mostrados_; }
  int SinGuion() const { return sinGuion_; }

 private:
  void Revisa() {
    auto* dialogo = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dialogo == nullptr || dialogo == visto_) return;
    visto_ = dialogo;
    ++mostrados_;
    if (pasos_.empty()) {
      ++sinGuion_;
      dialogo->reject();
      return;
    }
    auto paso = std::move(pasos_.front());
    pasos_.pop_front();
    paso(*dialogo);
  }

  QTimer reloj_;
  std::deque<std::function<void(T&)>> pasos_;
  QPointer<QDialog> visto_;  // null again once that dialog is gone
  int mostrados_ = 0;
  int sinGuion_ = 0;
};

}  // namespace zel::prueba
