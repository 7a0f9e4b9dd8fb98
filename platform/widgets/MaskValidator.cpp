/*
 * Checks text as Windows-1252 bytes against a field width and a picture mask, separating text that
 * may still be completed from text ready to store.
 */
#include "platform/widgets/MaskValidator.h"

#include "platform/core/Cp1252.h"

namespace zel {

MaskValidator::MaskValidator(const std::string& mask, int width, QObject* parent)
    : QValidator(parent), width_(width) {
  if (!PictureMask::parse(mask, mask_)) mask_ = PictureMask();
}

QValidator::State MaskValidator::validate(QString& input, int&) const {
  const std::string bytes = cp1252::fromUnicode(input);
  // A character outside the code page does not survive the round trip, so the comparison exposes
  // it.
  if (cp1252::toUnicode(bytes) != input) return Invalid;
  if (width_ > 0 && static_cast<int>(bytes.size()) > width_) return Invalid;
  if (!mask_.acceptsPrefix(bytes)) return Invalid;
  return mask_.accepts(bytes) ? Acceptable : Intermediate;
}

bool MaskValidator::storable(const QString& text) const {
  QString copy = text;
  int pos = 0;
  return validate(copy, pos) == Acceptable;
}

}  // namespace zel
