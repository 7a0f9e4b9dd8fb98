#pragma once
// "Cambio de textos en impresión de horarios": the words the timetables head
// their pages and rows with. The four entity headings and the seven day
// names live in section "Otros" of the current language file; the texts,
// start times and durations of the forty half-hour rows of a day, and their
// label on each day, live in the settings files.
//
// The grids edit copies: OK puts the headings, day names and hour texts in
// force and writes the headings and day names to the language file (the
// hour texts reach the disk with the settings files); closing the dialog
// otherwise keeps nothing of what was typed.
//
//   MostrarCambioIdioma(ventanaPrincipal);   // then the grid font again

#include <QDialog>
#include <array>

#include "model/Traduccion.h"
#include "storage/Configuracion.h"

class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class TMainForm;

class TFormCambioIdioma : public QDialog {
  Q_OBJECT
 public:
  explicit TFormCambioIdioma(QWidget* principal);

  // Reads the headings and day names from the language file and shows them;
  // without half hours only the rows of whole hours are offered.
  void FormCreate();
  // Puts everything edited in force and writes headings and day names.
  void BOKClick();
  // The day names (as edited) into the labels above the seven day columns.
  void MostrarNombresDias();

 private:
  using Texto21 = std::array<char, 21>;

  QTableWidget* CrearTabla(const char* nombre, int filas, int columnas);
  void LlenarTablas();
  void OvcTableDiasDoneEdit(QTableWidgetItem* celda);
  void OvcTableHorasDoneEdit(QTableWidgetItem* celda);
  void OvcTableDiasHorasDoneEdit(QTableWidgetItem* celda);

  std::array<QLineEdit*, 4> encabezados_{};
  std::array<QLabel*, zel::DIAS_SEMANA> etiquetasDias_{};
  QTableWidget* dias_ = nullptr;
  QTableWidget* horas_ = nullptr;
  QTableWidget* diasHoras_ = nullptr;

  // The copies the grids edit.
  std::array<Texto21, zel::DIAS_SEMANA> nombresDias_{};
  std::array<zel::FilaHora, zel::FILAS_HORA> tablaHoras_{};
  std::array<std::array<Texto21, zel::FILAS_HORA>, zel::DIAS_SEMANA> etiquetasHoraDia_{};
};

void MostrarCambioIdioma(TMainForm& principal);
