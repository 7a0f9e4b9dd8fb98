#pragma once
// Record-form edit box bound to a field of the data source's current row.
// It shows the field when the row moves and writes it (putting the row in
// edit) when the planner leaves the box or presses Enter. An optional
// picture mask and the field's width limit what can be typed (the width is
// the open table's, taken again whenever the box shows the field, so a box
// built before its table was opened still stops at it). Tabs and line
// breaks pasted into the box become blanks.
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
  void applyWidth();

  DataSource& source_;
  std::string field_;
  std::string mask_;
  int width_ = -1;  // the width the validator holds
};

}  // namespace zel
