#pragma once
// The data view's find-and-replace dialog ("FormBuscar"): a small modeless
// window, child of the main window, that searches the column with the focus
// in the current grid of the data view forward or backward from the current
// row, and replaces the whole value of a cell. It keeps no data of its own:
// the table, the grid and the column are read from the data view at each
// command (the work itself is dataentry/BuscarTexto.h).
//
// One instance: created by the data view's find command on first use,
// shown again by the next ones with its texts and options as left, hidden
// when closed, when the data view changes page or a solution view becomes
// active, freed with the data view.
//
//   MostrarFormBuscar(marco);   // MBuscarClick
//   BuscarEnTabla(marco);       // its title after the current column

#include <QDialog>

#include "dataentry/BuscarTexto.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TMarcoDatos;

class TFormBuscar : public QDialog {
  Q_OBJECT
 public:
  explicit TFormBuscar(QWidget* principal);

  // The options as the dialog shows them.
  zel::OpcionesBusqueda Opciones() const;

  // BuscaSiguiente on the data view's current table and column.
  bool BuscaSiguiente();
  void BBuscaClick();
  void BReemplazarClick();
  void ReemplazaTodo0Click();

  QLineEdit* TextoBuscar() const { return textoBuscar_; }
  QLineEdit* TextoReemplazar() const { return textoReemplazar_; }

 protected:
  // FormClose: the dialog is hidden, never closed.
  void closeEvent(QCloseEvent* evento) override;

 private:
  // The data view's current table and the field of its grid's current
  // column; false when there is none to search.
  bool Objetivo(zel::dbf::Cursor*& tabla, std::string& campo) const;
  // Shows the searched column again on the current row.
  void MostrarCampo(const std::string& campo);
  void FinalLista();

  QLabel* lBuscar_;
  QLineEdit* textoBuscar_;
  QLabel* lReemplazar_;
  QLineEdit* textoReemplazar_;
  QCheckBox* cbPalabraCompleta_;
  QCheckBox* cbMayoMin_;
  QGroupBox* rbDireccion_;
  QRadioButton* adelante_;
  QRadioButton* atras_;
  QPushButton* bBusca_;
  QPushButton* bReemplazar_;
  QPushButton* bReemplazaTodo_;
};

// The dialog while it exists; null otherwise.
TFormBuscar* FormBuscar();
// MBuscarClick's share: creates the dialog (owner: the frame's main window,
// translated once) or shows it again.
void MostrarFormBuscar(TMarcoDatos& marco);
// Titles the dialog, while it is shown, "Buscar" and the title of the
// current column of the data view's current grid.
void BuscarEnTabla(TMarcoDatos& marco);
// Frees the dialog (the data view is being destroyed).
void LiberarFormBuscar();
