#pragma once
// Record-form lookup combo: a drop-down list of another table's rows (for
// instance the departments of TablaDepart) bound to a field of the current
// row; choosing an item writes the item's lookup field into that field.
//
//   zel::DataSource departamentos(DataMod->TablaDepart);
//   zel::DbLookupCombo depart(fuente, "DEPART", departamentos, "DEP");
//   depart.setObjectName("wwDBLookupDepartProf2");

#include <QComboBox>
#include <string>

#include "platform/widgets/DataSource.h"
#include "platform/widgets/DataTableModel.h"

namespace zel {

class DbLookupCombo : public QComboBox {
  Q_OBJECT
 public:
  DbLookupCombo(DataSource& source, std::string field, DataSource& list, std::string lookupField,
                QWidget* parent = nullptr);

  void Reload();
  bool Store(int item);

 private:
  DataSource& source_;
  std::string field_;
  DataTableModel* items_;
  bool loading_ = false;
};

}  // namespace zel
