#pragma once
// The subject colour panel (TFormColorNomAsg): beside the subject-names
// page, in the main window's information panel, how the current subject name
// will look in the timetables, and the button that changes its colours
// through the colour dialog (TFormColor). The colours are written into the
// current row of the subject names; the page's own handler reads the row
// into the model.

#include <QWidget>

class MuestraColores;
class TMarcoDatos;

class TFormColorNomAsg : public QWidget {
  Q_OBJECT
 public:
  explicit TFormColorNomAsg(QWidget* padre);

  // The sample from the current row's COLORFONDO, ESTILOFOND and COLORFUENT.
  void MostrarFila();
  void BColorAsigClick();

  MuestraColores& Muestra() const { return *muestra_; }
  MuestraColores& MuestraSolido() const { return *muestraSolido_; }

 private:
  MuestraColores* muestra_;
  MuestraColores* muestraSolido_;
};

// The panel while it exists; null otherwise.
TFormColorNomAsg* FormColorNomAsg();
// On the subject-names page: the panel created when there is none (docked
// in the main window's PanelInfo), shown and filled from the current row,
// the other side panels hidden. On any other page it is hidden.
void MostrarColoresNomAsg(TMarcoDatos& marco);
// Hidden, not freed.
void OcultarColoresNomAsg();
// Freed with the frame.
void LiberarColoresNomAsg();
