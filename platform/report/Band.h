#pragma once
// A band of a report: a strip as wide as a page column (the page header: as
// wide as the page) holding items. Its before-print hook runs each time the
// band is about to print; it may change the band's height and items and
// returns false to suppress the band, which then takes no room.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/Item.h"
#include "platform/report/RunControl.h"

namespace zel::report {

class Band {
 public:
  Band() = default;
  Band(const Band&) = delete;
  Band& operator=(const Band&) = delete;

  double height = 0;
  std::function<bool(Band&, RunControl&)> beforePrint;

  // Adds an item at the front and returns it; the band owns it, and the
  // reference stays valid for the band's life (reordering included).
  Item& add(Item item);
  Item& addLabel(std::string text, double left, double top, double width, double height);
  Item& addField(std::string field, double left, double top, double width, double height);
  Item& addExpression(std::string expression, double left, double top, double width, double height);
  Item& addMemo(std::string field, double left, double top, double width, double height);
  Item& addSystemData(SystemDataKind kind, std::string prefix, double left, double top,
                      double width, double height);
  Item& addShape(double left, double top, double width, double height);

  // Items are printed from the back to the front in this order.
  const std::vector<std::unique_ptr<Item>>& items() const { return items_; }
  Item* find(const std::string& name) const;
  void bringToFront(const Item& item);
  void sendToBack(const Item& item);

 private:
  std::vector<std::unique_ptr<Item>> items_;
};

}  // namespace zel::report
