#pragma once
// The generation wizard: what to do (which sessions to place or move), how
// hard to try, then the generation in the chosen mode while the generation
// dialog applies the chosen level (the main window hands the level over
// through ServiciosShell::NivelAsistenteGenerar while the wizard shows).
//
//   MostrarFormAsistenteGenerar(1);   // modal, over the active window
//
// The choices themselves are worked out by app/PasosAsistenteGenerar.

#include <QDialog>
#include <array>

#include "app/PasosAsistenteGenerar.h"
#include "model/Seams.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

class TFormAsistenteGenerar : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAsistenteGenerar(QWidget* principal);
  ~TFormAsistenteGenerar() override;

  // Tag of the launcher: 1 the menu, 2 a view's "Poner" popup, 3 its "Mover" popups.
  void FijarTag(int tag) { tag_ = tag; }
  // Translates the window and keeps the counted captions as translated.
  void Traducir();
  void FormActivate();
  void MostrarPasoGenerar();
  int Paso() const { return paso_; }

  void BAnteriorClick();
  void BSiguienteClick();
  void BCerrarClick();

  zel::ModoAsistente ModoMarcado() const;
  zel::EleccionAsistente Eleccion() const;

  // The wizard showing now (null when none).
  static TFormAsistenteGenerar* Actual();

 private:
  QFrame* CrearModos();
  QFrame* CrearNiveles();
  QFrame* CrearBarra();
  void MostrarModos();
  void MostrarNiveles();
  void Generar();
  QRadioButton* Modo(zel::ModoAsistente modo) const {
    return modos_[static_cast<std::size_t>(modo)];
  }

  int tag_ = 1;
  int paso_ = 1;
  QFrame* draw3D1_ = nullptr;
  QFrame* draw3D2_ = nullptr;
  std::array<QRadioButton*, zel::kModosAsistente> modos_{};
  std::array<QString, zel::kModosAsistente> titulos_{};
  std::array<QRadioButton*, 4> niveles_{};
  QCheckBox* mostrarCambios_ = nullptr;
};

// The launcher the main window's "Asistente" commands reach (installed over
// CosturaAsistenteGenerar): creates, translates and shows the wizard over
// the active window.
void MostrarFormAsistenteGenerar(int tag);
