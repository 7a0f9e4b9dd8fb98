#pragma once
// The choice of the subject whose week is printed ("Imprimir horario de
// asignatura"): a box for the subject's abbreviation with the pick list of
// the subject names, OK and Cancel. OK writes the subject's week into
// horarioasig.dbf and previews it (TFormHorarioPorAsig) before the dialog
// closes; an empty box or an abbreviation of no subject prints nothing.
//
//   MHorarioAsignatClick(ventanaPrincipal);   // the Soluciones menu item

#include <QDialog>
#include <memory>
#include <string>

class QLineEdit;

namespace zel {

class DataSource;

class TFormSelecAsig : public QDialog {
  Q_OBJECT
 public:
  explicit TFormSelecAsig(QWidget* parent = nullptr);
  ~TFormSelecAsig() override;

  // What the report is given: the chosen subject's full name and the most
  // lines written into one day-hour cell.
  std::string NombreAsigElegida;
  int MaxSesionesCelda = 0;

  QLineEdit* EditAsig() const { return edit_; }
  // Opens the pick list of the subject names on the box's subject; a choice
  // goes into the box.
  bool AbrirLista();
  // Builds the subject's week and previews it.
  void BOKClick();

 private:
  // The subject-names list table, opened here when the data view has not.
  std::unique_ptr<DataSource> lista_;
  bool listaAbiertaAqui_ = false;
  QLineEdit* edit_;
};

// The main window's "Horario por asignatura": the dialog, translated and
// shown modally, then freed.
void MHorarioAsignatClick(QWidget* principal);

}  // namespace zel
