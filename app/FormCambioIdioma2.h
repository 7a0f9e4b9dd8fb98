#pragma once
// "Cambio de idioma": the planner chooses the language in force among the
// language files of the program folder and edits, section by section, the
// texts of the current one. The grid holds the rows of one section (keys
// fixed, texts editable); they are written back when another section or
// language is chosen and when the dialog is left with "Salir", and every
// save re-translates the main window, the data view and the active solution
// view at once. "Recuperar línea" puts back the text of the pristine copy
// (<language>.INI). Closing the window otherwise writes nothing.
//
//   MostrarCambioIdioma2(ventanaPrincipal);   // "Cambio de idioma" of both menus

#include <QDialog>
#include <string>
#include <vector>

#include "app/ArchivosIdioma.h"

class QComboBox;
class QLabel;
class QTableWidget;
class TMainForm;

namespace zel {
// The section whose rows the editor holds; empty at start-up and kept
// between two openings of the dialog.
extern std::string SeccionIdioma;
}  // namespace zel

class TFormCambioIdioma2 : public QDialog {
  Q_OBJECT
 public:
  explicit TFormCambioIdioma2(TMainForm& principal);

  // Fills the lists: the sections of the current file, the languages found.
  void FormCreate();
  // Writes the rows shown and shows the section the section box names.
  void ComboBoxSeccionesChange();
  // Writes the rows shown to the file in force, then makes the chosen
  // language the current one.
  void ComboBoxIdiomasChange();
  // The current row's text from the pristine copy (empty when it has none).
  void BRecuperarClick();
  // Saves, writes the settings (the language with them) and closes.
  void BSalirClick();
  // Writes the grid's rows under SeccionIdioma and applies the language
  // everywhere. False when the file could not be written: the planner has
  // been told, and the rows stay in the grid.
  bool GuardarSeccionIdioma();

 private:
  void PonerTitulosColumnas();
  void MostrarFilas(const std::vector<zel::FilaIdioma>& filas);
  std::vector<zel::FilaIdioma> Filas();
  void ReaplicarIdioma();
  // Translates the side panels docked in the main window again.
  void TraducirPanelesAcoplados();
  void ListarSecciones();
  void MostrarIdiomaActual();

  TMainForm& principal_;
  QLabel* labIdioma_ = nullptr;
  QComboBox* idiomas_ = nullptr;
  QComboBox* secciones_ = nullptr;
  QTableWidget* valores_ = nullptr;
};

void MostrarCambioIdioma2(TMainForm& principal);

// Every window paints itself again, grids included: timetables read the day
// names and headings as they paint, so texts just changed show at once.
void RepintarVentanas();
