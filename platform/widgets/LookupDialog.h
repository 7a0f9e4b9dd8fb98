#pragma once
// The pick list of a lookup-dialog combo: a grid over a list table (such as
// TablaProfList) showing a few of its columns; the planner chooses a row
// and the dialog gives the value of the lookup field (usually ABREV).
//
//   zel::DataSource lista(DataMod->TablaProfList);
//   zel::LookupDialog dlg(lista, {{"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}}, "ABREV");
//   dlg.setWindowTitle("Lista de profesores");
//   if (dlg.Choose("T3")) valor = dlg.Value();     // starts on the row of "T3"
//
// The list table's cursor moves to the chosen row (it is the list's own).

#include <QDialog>
#include <string>
#include <vector>

#include "platform/widgets/DataSource.h"
#include "platform/widgets/GridColumn.h"

namespace zel {

class Grid;

class LookupDialog : public QDialog {
  Q_OBJECT
 public:
  LookupDialog(DataSource& list, std::vector<GridColumn> columns, std::string lookupField,
               QWidget* parent = nullptr);

  // Shows the list on the row whose lookup field is `current` (when there is
  // one) and returns true when the planner chose a row.
  bool Choose(const std::string& current);
  // Goes to the row of `value` (the key search the pick list does as one types).
  bool Locate(const std::string& value);
  std::string Value() const;  // the lookup field of the list's current row
  Grid& ListGrid() const { return *grid_; }

 private:
  DataSource& list_;
  std::string lookupField_;
  Grid* grid_;
};

}  // namespace zel
