#pragma once
// The print selection shown before a timetable is printed from a solution
// view. It collects the choices of one print run (which timetables, paper,
// orientation, columns, margins), handed to the print path as an
// OpcionesImpresion after OK, and it edits the printing part of the view's
// layout record: the print options, the paper, the fonts of row 0, column 0
// and the lists, and the page header, designed by placing up to ten header
// elements on a sample band the way cells are laid out.
//
// The dialog works on a copy of the record. OK checks every box first (a
// refused box is named and nothing is stored), then writes the copy back;
// "Cancelar", deletions and defaults included, leaves the record as it was.

#include <QDialog>
#include <QLocale>
#include <QStringList>
#include <array>

#include "printing/OpcionesImpresion.h"
#include "printing/forms/DisenadorEtiquetas.h"
#include "storage/Configuracion.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace zel {

class TFormSelecImprimir : public QDialog {
  Q_OBJECT
 public:
  // `vista` 1 .. 6 as for the cell editor; `conf` is its record. Decimals
  // are shown and read in `formato`.
  TFormSelecImprimir(int vista, ConfCelda& conf, QWidget* parent = nullptr,
                     const QLocale& formato = QLocale());

  DisenadorEtiquetas* Disenador() const { return disenador_; }
  const ConfCelda& Copia() const { return copia_; }
  // The run's choices, read from the boxes when OK was accepted.
  const OpcionesImpresion& Opciones() const { return opciones_; }
  // The departments offered by "Departamento:" (the teacher views).
  void FijarDepartamentos(const QStringList& departamentos);

  // Lays the header band and its elements out from the working copy and
  // shows the element buttons of the view.
  void ConstruirDisenoPagina();
  void BOKClick();
  void CancelarColocacion();

 private:
  void CrearOpciones(QVBoxLayout* columna);
  void CrearPapel(QVBoxLayout* columna);
  void CrearSeleccion(QVBoxLayout* columna);
  QGroupBox* CrearDisenador();
  void CargarPapel(bool orientarMedidas);
  void CBTamPapelChange(int indice);
  void RGOrientaClick(int orienta);
  void MostrarMedidas(float ancho, float alto);
  void BotonElemento(int tipo);
  void SoltarBotones();
  void BBorrarClick();
  void BDefectoClick();
  void BotonFuente(int k);
  CasillasSeleccion Casillas() const;

  int vista_;
  ConfCelda* conf_;
  ConfCelda copia_;
  QLocale formato_;
  OpcionesImpresion opciones_;
  DisenadorEtiquetas* disenador_ = nullptr;
  QButtonGroup* botones_ = nullptr;
  std::array<QCheckBox*, 7> casillas_{};
  QCheckBox* horActual_ = nullptr;
  QComboBox* papel_ = nullptr;
  QButtonGroup* orienta_ = nullptr;
  QLineEdit* ancho_ = nullptr;
  QLineEdit* alto_ = nullptr;
  QLineEdit* columnas_ = nullptr;
  std::array<QLineEdit*, 4> margenes_{};  // top, left, bottom, right
  QLineEdit* desde_ = nullptr;
  QLineEdit* hasta_ = nullptr;
  QLineEdit* abrev_ = nullptr;
  QComboBox* depart_ = nullptr;
  std::array<QPushButton*, 3> botonesFuente_{};  // row 0, column 0, lists
  std::array<Fuente, 3> fuentes_{};
};

}  // namespace zel
