/*
 * Searches a page's drawing operations in order; the pointers returned lead into Page::ops and
 * hold only until that vector changes.
 */
#include "platform/report/Document.h"

namespace zel::report {

std::vector<const DrawOp*> Page::texts() const {
  std::vector<const DrawOp*> out;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::Text) out.push_back(&op);
  return out;
}

const DrawOp* Page::findText(const QString& text) const {
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::Text && op.text == text) return &op;
  return nullptr;
}

// Only the item name is compared, so Box operations are returned too.
std::vector<const DrawOp*> Page::opsOf(const std::string& item) const {
  std::vector<const DrawOp*> out;
  for (const DrawOp& op : ops)
    if (op.item == item) out.push_back(&op);
  return out;
}

}  // namespace zel::report
