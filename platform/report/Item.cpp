/*
 * Maps stored fill numbers to styles and fits items to a column.
 */
#include "platform/report/Item.h"

namespace zel::report {

FillStyle fillStyleFromNumber(int number) {
  if (number < 0 || number > 7) return FillStyle::Solid;
  return static_cast<FillStyle>(number);
}

void clipToWidth(Item& item, double clipWidth) {
  // An item starting exactly at clipWidth stays enabled, with no width left.
  if (item.left > clipWidth) {
    item.enabled = false;
    item.width = 0;
  } else if (item.left + item.width > clipWidth) {
    item.width = clipWidth - item.left;
  }
}

}  // namespace zel::report
