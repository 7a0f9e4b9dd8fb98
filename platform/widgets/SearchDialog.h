#pragma once
// The search dialog of a grid: search by one of the shown columns, by key on
// that column's tag, as the planner types. The data cursor keeps its own
// order, range and filter: the key search runs on a second cursor ordered by
// the column, and the data cursor then goes to the row found (when it shows
// it).
//
//   zel::SearchDialog buscar(fuente, {{"ABREV", "Abrev"}, {"NOMBRE", "Nombre"}});
//   buscar.setObjectName("wwSearchDialogProf");
//   buscar.setWindowTitle("Lista de profesores");
//   buscar.exec();                       // or buscar.Buscar("ABREV", "T3")
//
// Texts come from TextosRejilla ("Buscar &por", "&Buscar caracteres"). On
// showing, the last text is selected, so that typing replaces it; a typed
// text that finds no row is answered in the dialog ("No se han encontrado
// coincidencias") and leaves the cursor where it was.

#include <QDialog>
#include <string>
#include <vector>

#include "platform/widgets/DataSource.h"
#include "platform/widgets/GridColumn.h"

class QComboBox;
class QLineEdit;
class QLabel;

namespace zel {

class SearchDialog : public QDialog {
  Q_OBJECT
 public:
  SearchDialog(DataSource& source, std::vector<GridColumn> columns, QWidget* parent = nullptr);

  // Moves the data cursor to the first row, in the column's order, whose
  // field starts with `text` (Windows-1252 bytes); false when none does (the
  // cursor stays). An empty field name uses the chosen column.
  bool Buscar(const std::string& field, const std::string& text);
  std::string ChosenField() const;
  // The columns offered, titled as the page shows them now (its titles
  // follow the language); the chosen column stays.
  void SetColumns(std::vector<GridColumn> columns);
  const std::vector<GridColumn>& Columns() const { return columns_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void searchTyped();
  void listColumns();

  DataSource& source_;
  std::vector<GridColumn> columns_;
  QLabel* byLabel_;
  QComboBox* by_;
  QLabel* textLabel_;
  QLineEdit* text_;
  QLabel* notFound_;  // says so when the typed text finds no row
};

}  // namespace zel
