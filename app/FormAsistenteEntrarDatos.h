#pragma once
// The data-entry guide: a small window floating above the main window that
// leads a planner through the entry of a new school in ten steps. Each step
// shows one instruction and only the data view's page where that data goes;
// meanwhile the menu bar, the toolbar and the solution panel are away.
// Closing it gives everything back. It is dragged by its background.
//
//   TFormAsistenteEntrarDatos::Abrir(mainForm);   // "Entrada de datos"

#include <QPoint>
#include <QWidget>

#include "dataentry/EstadoMarco.h"

class QLabel;
class TMainForm;

class TFormAsistenteEntrarDatos : public QWidget {
  Q_OBJECT
 public:
  // Brings the guide up (the one that exists, to the front, at its step;
  // a new one at step 1 otherwise).
  static TFormAsistenteEntrarDatos* Abrir(TMainForm& principal);
  // The guide that exists, or null.
  static TFormAsistenteEntrarDatos* Actual();

  TFormAsistenteEntrarDatos(TMainForm& principal);
  ~TFormAsistenteEntrarDatos() override;

  int Paso() const { return paso_; }
  void BAnteriorClick();
  void BSiguienteClick();
  void BCerrarClick();
  void OcultarPaginasDatos();
  void MostrarPaginasDatos();
  void MostrarPasoEntrarDatos();
  // Moves the window by `desplazamiento` and pulls it back into the screen.
  void Desplazar(QPoint desplazamiento);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Layout(const char* boton);

  TMainForm& principal_;
  int paso_ = 1;
  QPoint inicioArrastre_;
  QLabel* texto_ = nullptr;
};

// A step's instruction key, Spanish default, page and help context; steps 1 to 10.
struct PasoEntrarDatos {
  const char* clave;
  const char* texto;
  zel::PaginaMarco pagina;
  int ayuda;
};
const PasoEntrarDatos& PasoDeEntrarDatos(int paso);
