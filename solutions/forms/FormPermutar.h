#pragma once
// The small tool window of the permute command, "Permutar": four buttons
// stacked, each closing it with its answer. The command
// (EdicionQt::Permutar) acts on the answer.

#include <QDialog>

class QPushButton;

namespace zel {

// Modal results of the window.
constexpr int PERMUTAR_MARCAR = 6;
constexpr int PERMUTAR_PERMUTAR = 1;
constexpr int PERMUTAR_LIMPIAR = 7;
constexpr int PERMUTAR_CERRAR = 2;

class TFormPermutar : public QDialog {
  Q_OBJECT
 public:
  explicit TFormPermutar(QWidget* parent = nullptr);

  QPushButton *BMarcar = nullptr, *BPermutar = nullptr, *BLimpiar = nullptr, *BCerrar = nullptr;

  void reject() override { done(PERMUTAR_CERRAR); }
};

// Creates, translates and shows the window modally; returns its answer.
int MostrarPermutar(QWidget* padre);

}  // namespace zel
