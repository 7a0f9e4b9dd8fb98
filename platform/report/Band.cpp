/*
 * Creates the items of a band and keeps their stacking order. The position in items_ is the
 * drawing order, the first at the back and the last at the front. The typed add functions fill in
 * an Item through placed and hand it to add, which gives it its own heap allocation; growing or
 * rotating the vector then moves pointers and leaves the items where they are.
 */
#include "platform/report/Band.h"

#include <algorithm>

namespace zel::report {

namespace {

Item placed(ItemKind kind, double left, double top, double width, double height) {
  Item item;
  item.kind = kind;
  item.left = left;
  item.top = top;
  item.width = width;
  item.height = height;
  return item;
}

}  // namespace

Item& Band::add(Item item) {
  items_.push_back(std::make_unique<Item>(std::move(item)));
  return *items_.back();
}

Item& Band::addLabel(std::string text, double left, double top, double width, double height) {
  Item item = placed(ItemKind::Label, left, top, width, height);
  item.text = std::move(text);
  return add(std::move(item));
}

Item& Band::addField(std::string field, double left, double top, double width, double height) {
  Item item = placed(ItemKind::Field, left, top, width, height);
  item.field = std::move(field);
  return add(std::move(item));
}

// The expression goes into the same member as a field name; the item's kind tells the two apart.
Item& Band::addExpression(std::string expression, double left, double top, double width,
                          double height) {
  Item item = placed(ItemKind::Expression, left, top, width, height);
  item.field = std::move(expression);
  return add(std::move(item));
}

Item& Band::addMemo(std::string field, double left, double top, double width, double height) {
  Item item = placed(ItemKind::Memo, left, top, width, height);
  item.field = std::move(field);
  item.wordWrap = true;
  return add(std::move(item));
}

Item& Band::addSystemData(SystemDataKind kind, std::string prefix, double left, double top,
                          double width, double height) {
  Item item = placed(ItemKind::SystemData, left, top, width, height);
  item.systemData = kind;
  item.text = std::move(prefix);
  return add(std::move(item));
}

// A shape starts with all its sides framed; the caller can change that through the returned
// reference.
Item& Band::addShape(double left, double top, double width, double height) {
  Item item = placed(ItemKind::Shape, left, top, width, height);
  item.frame = Frame::all();
  return add(std::move(item));
}

// With duplicate names the one nearest the back wins. The typed add functions set no name, so the
// caller gives one through the returned reference.
Item* Band::find(const std::string& name) const {
  for (const auto& item : items_)
    if (item->name == name) return item.get();
  return nullptr;
}

// The item is matched by address, so a copy is not found and nothing changes. Moving b in a, b, c,
// d gives a, c, d, b: the others keep their relative order.
void Band::bringToFront(const Item& item) {
  auto it =
      std::find_if(items_.begin(), items_.end(), [&](const auto& p) { return p.get() == &item; });
  if (it != items_.end()) std::rotate(it, it + 1, items_.end());
}

// The mirror rotation: moving c in a, b, c, d gives c, a, b, d.
void Band::sendToBack(const Item& item) {
  auto it =
      std::find_if(items_.begin(), items_.end(), [&](const auto& p) { return p.get() == &item; });
  if (it != items_.end()) std::rotate(items_.begin(), it, it + 1);
}

}  // namespace zel::report
