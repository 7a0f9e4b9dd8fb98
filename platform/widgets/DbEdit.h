#pragma once
// Record-form edit box bound to a field of the data source's current row.
// It shows the field when the row moves and writes it (putting the row in
// edit) when the planner leaves the box or presses Enter. An optional
// picture mask and the field's width limit what can be typed.
//
//   zel::DbEdit abrev(fuente, "ABREV");
//   abrev.setObjectName("wwDBEditAbrevProf");
//   abrev.SetMask("#[#][#]");

#include <QLineEdit>
#include <string>

#include "platform/widgets/DataSource.h"

namespace zel {

class DbEdit : public QLineEdit {
  Q_OBJECT
 public:
  DbEdit(DataSource& source, std::string field, QWidget* parent = nullptr);

  const std::string& Field() const { return field_; }
  void SetMask(const std::string& mask);
  // Shows the field again (the data source calls it).
  void Reload();
  // Writes the text into the field; false when the cursor refused it.
  bool Store();

 private:
  int fieldWidth() const;

  DataSource& source_;
  std::string field_;
};

}  // namespace zel
