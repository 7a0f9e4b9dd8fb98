#pragma once
// The preference editor's side panel ("FormPref"), docked in the main
// window's information panel beside the teachers, groups, rooms,
// assignment-lines and cross-table pages. Its four blocks (line and group
// on the left, teacher and room on the right) each hold a title, a count
// label, the preference text box and the half-hour table. The state and
// every rule of an edit are the headless editor's (dataentry/EditorPref.h);
// the panel paints it and forwards the planner's keys, boxes and buttons.
//
// The data view loads it (PanelPrefMarco.h); the preference wizard, once it
// exists, is opened by the "Asistente" button through the command table
// ("AbrirAsistentePref") and reads and returns the current block's text
// through TextoActual and AplicarTextoAsistente.

#include <QWidget>
#include <array>
#include <string>

#include "dataentry/EditorPref.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class RejillaPref;

class TFormPref : public QWidget {
  Q_OBJECT
 public:
  explicit TFormPref(QWidget* padre);

  zel::EditorPref& Editor() { return editor_; }
  // Shows the editor's state: blocks, titles, counts, texts, tables, the
  // legend and the buttons (CargarPreferencias has been run).
  void Refrescar();

  // The wizard's side: the text of the block last entered, and the text it
  // composed, applied to that block.
  std::string TextoActual() const;
  void AplicarTextoAsistente(const std::string& texto);

  // The handlers, public for the tests.
  void BCortarClick();
  void BCopiarClick();
  void BPegarClick();
  void BAsistenteClick();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  struct Bloque {
    QWidget* panel = nullptr;
    QLabel* titulo = nullptr;
    QLabel* recuento = nullptr;
    QPlainTextEdit* texto = nullptr;
    RejillaPref* rejilla = nullptr;
  };
  QWidget* CrearBloque(zel::ClasePref clase);
  QWidget* CrearBotones();
  QPushButton* Boton(const char* nombre, const char* texto, void (TFormPref::*clic)());
  void PintarLeyenda();
  void BotonesBloque();
  void BloqueConFoco();
  void EditPrefEnter(zel::ClasePref clase);
  void EditPrefExit(zel::ClasePref clase);
  bool EditPrefKeyPress(QPlainTextEdit* caja, const QString& texto);
  Bloque& B(zel::ClasePref clase) { return bloques_[static_cast<int>(clase)]; }

  zel::EditorPref editor_;
  std::array<Bloque, zel::NUM_CLASES_PREF> bloques_{};
  QPushButton* bCortar_ = nullptr;
  QPushButton* bCopiar_ = nullptr;
  QPushButton* bPegar_ = nullptr;
  QPushButton* bAsistente_ = nullptr;
  QLabel* leyenda_ = nullptr;
};
