#pragma once
// Record-form read-only text bound to a field of the current row.
//
//   zel::DbText nombre(fuente, "NOMBRE");

#include <QLabel>
#include <string>

#include "platform/widgets/DataSource.h"

namespace zel {

class DbText : public QLabel {
  Q_OBJECT
 public:
  DbText(DataSource& source, std::string field, QWidget* parent = nullptr);
  void Reload();

 private:
  DataSource& source_;
  std::string field_;
};

}  // namespace zel
