#pragma once
// Record-form lookup-dialog combo: an edit box bound to a field of the
// current row with a button that opens the pick list of another table; the
// chosen row's lookup field is written into the field.
//
//   zel::DbLookupComboDlg prof(fuente, "PROF", listaProf,
//                              {{"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}}, "ABREV");
//   prof.setObjectName("wwDBLookupComboDlgProfes1");

#include <QWidget>
#include <string>
#include <vector>

#include "platform/widgets/DataSource.h"
#include "platform/widgets/GridColumn.h"

namespace zel {

class DbEdit;

class DbLookupComboDlg : public QWidget {
  Q_OBJECT
 public:
  DbLookupComboDlg(DataSource& source, std::string field, DataSource& list,
                   std::vector<GridColumn> shown, std::string lookupField,
                   QWidget* parent = nullptr);

  DbEdit& Edit() const { return *edit_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& Title() const { return title_; }
  // The list's columns (titles in Windows-1252 bytes).
  void SetShownColumns(std::vector<GridColumn> shown) { shown_ = std::move(shown); }
  const std::vector<GridColumn>& ShownColumns() const { return shown_; }
  // What the button does: shows the list and stores the chosen value.
  bool PickAndStore();

 private:
  DataSource& list_;
  std::vector<GridColumn> shown_;
  std::string lookupField_;
  std::string title_;
  DbEdit* edit_;
};

}  // namespace zel
