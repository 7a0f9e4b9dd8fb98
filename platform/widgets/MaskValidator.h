#pragma once
// A validator for line edits over a table field: refuses what the picture
// mask refuses, more bytes than the field holds, and any character that code
// page 1252 cannot hold.
//
//   auto* v = new zel::MaskValidator("*3[#,\xBD]", 3, edit);
//   edit->setValidator(v);

#include <QValidator>
#include <string>

#include "platform/core/PictureMask.h"

namespace zel {

class MaskValidator : public QValidator {
  Q_OBJECT
 public:
  // An empty or malformed mask checks only the width and the code page;
  // a width of 0 or less sets no limit.
  MaskValidator(const std::string& mask, int width, QObject* parent = nullptr);

  State validate(QString& input, int& pos) const override;
  // The text may be stored: complete for the mask and within the width.
  bool storable(const QString& text) const;

 private:
  PictureMask mask_;
  int width_;
};

}  // namespace zel
