#pragma once
// Cell editor: a lookup-dialog combo. The cell shows its text and a button
// that opens the pick list of another table (LookupDialog); the chosen row's
// lookup field is written into the cell. The enter callback runs each time
// the editor opens and may refilter the list or swap its list table (the
// assignment grid shows activities or subjects in one column); the data
// field may be rebound, so that the chosen value goes to another field than
// the column's.
//
//   auto* d = new zel::LookupDialogDelegate(listaProf, {{"ABREV", "Abrev"}, {"NOMBRE", "Nombre"}},
//                                           "ABREV", &grid);
//   d->setObjectName("wwDBLookupComboDlgProfes");
//   d->SetTitle("Lista de profesores");
//   d->onEnter = [&](zel::LookupDialogDelegate& self) { self.SetList(otraLista); };
//   grid.SetColumnDelegate("PROF", d);
//
// Typing in the cell is allowed (the page resolves abbreviations); the
// button, or Alt+Down, opens the list.

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/CellDelegate.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/GridColumn.h"

namespace zel {

class LookupDialogDelegate : public CellDelegate {
  Q_OBJECT
 public:
  LookupDialogDelegate(DataSource& list, std::vector<GridColumn> shown, std::string lookupField,
                       QObject* parent = nullptr);

  void SetList(DataSource& list) { list_ = &list; }
  DataSource& List() const { return *list_; }
  void SetShownColumns(std::vector<GridColumn> shown) { shown_ = std::move(shown); }
  const std::vector<GridColumn>& ShownColumns() const { return shown_; }
  void SetLookupField(std::string field) { lookupField_ = std::move(field); }
  // "" writes the column's own field.
  void SetDataField(std::string field) { dataField_ = std::move(field); }
  const std::string& DataField() const { return dataField_; }
  void SetTitle(std::string title) { title_ = std::move(title); }  // Windows-1252
  const std::string& Title() const { return title_; }

  // Opens the pick list for `current`; the chosen value, or "" when cancelled.
  std::string Pick(const std::string& current, bool& chosen);

  std::function<void(LookupDialogDelegate& self)> onEnter;

  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 protected:
  QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const override;

 private:
  DataSource* list_;
  std::vector<GridColumn> shown_;
  std::string lookupField_;
  std::string dataField_;
  std::string title_;
};

}  // namespace zel
