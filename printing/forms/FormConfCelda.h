#pragma once
// The cell layout editor: what a timetable cell of a view shows and where.
// Up to ten items laid out on a sample cell (`PanelCelda`), each with its
// own font, the number of text lines per cell, the range of hours shown, a
// few display options and the font of the grid's other texts.
//
// The dialog edits a working copy of the view's layout record: OK checks the
// boxes and writes the copy back; "Cancelar", the defaults and the deletions
// included, leaves the record as it was when the dialog opened. The print
// options of the record (lines, draft, comments, lists, one per sheet) have
// their boxes hidden here and are written back unchanged.

#include <QDialog>
#include <array>

#include "printing/forms/DisenadorEtiquetas.h"
#include "storage/Configuracion.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QPushButton;
class QSpinBox;

namespace zel {

class TFormConfCelda : public QDialog {
  Q_OBJECT
 public:
  // `vista`: 1 one teacher, 2 one group, 3 one room, 4 all teachers, 5 all
  // groups, 6 all rooms; `conf` is that view's record.
  TFormConfCelda(int vista, ConfCelda& conf, QWidget* parent = nullptr);

  DisenadorEtiquetas* Disenador() const { return disenador_; }
  // The working copy (what OK would store, besides the boxes on screen).
  const ConfCelda& Copia() const { return copia_; }

  // Lays the panel, the labels and the font of the other texts out from the
  // working copy.
  void CargarConfCelda();
  // Stores the boxes and the labels, or names the refused box and stores nothing.
  void BOKClick();
  // Ends a pending placement.
  void FormClick();

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CrearControles();
  void BotonElemento(int tipo);
  void SoltarBotones();
  void BBorrarClick();
  void BDefecto(bool grande);
  void BFuenteTextosClick();
  void CargarCasillas();

  int vista_;
  ConfCelda* conf_;
  ConfCelda copia_;
  Fuente fuenteTextos_{};
  DisenadorEtiquetas* disenador_ = nullptr;
  QButtonGroup* botones_ = nullptr;
  QSpinBox* spinNLin_ = nullptr;
  QSpinBox* spinDesde_ = nullptr;
  QSpinBox* spinHasta_ = nullptr;
  std::array<QCheckBox*, 9> casillas_{};
  QPushButton* bFuenteTextos_ = nullptr;
  QWidget* panel1_ = nullptr;
};

}  // namespace zel
