#pragma once
// The saved-states dialog ("Recuperar estados anteriores"): the states of the
// current document by number with their date and time, and the buttons to
// recover one, delete one, delete them all or leave. The work is done by the
// functions of storage/EstadosGuardados.h; the dialog only lists and picks.

#include <QDialog>
#include <vector>

#include "storage/EstadosGuardados.h"

class QListWidget;
class QPushButton;

class TFormEstados : public QDialog {
  Q_OBJECT
 public:
  explicit TFormEstados(QWidget* parent = nullptr);

  // The states the list shows, in its order.
  const std::vector<zel::EstadoGuardado>& estados() const { return estados_; }

  // Lists the states of the current document afresh.
  void FormCreate();
  // Recovers the selected state and closes the dialog; nothing selected: nothing.
  void BRecuperarClick();
  // Deletes the selected state's file (a state 00 is only taken off the list).
  void BBorrarClick();
  // Deletes every state 01..99 and lists what is left.
  void BBorrartodosClick();

 private:
  int Seleccionado() const;

  QListWidget* lista_;
  std::vector<zel::EstadoGuardado> estados_;
};

// The main window's command "Recuperar es&tados anteriores": shows the
// dialog modally.
void MRecuperarEstadosAnterioresClick(QWidget* parent);
