#pragma once
// The criteria of a filter dialog, one per field, and the filter text they
// make. Values typed by the planner reach the text only through
// quoteLiteral, so no value can add a condition.
//
//   zel::dbf::FilterCriteria criterios;
//   criterios.set({"ABREV", "O'B1"});                         // exact, any case
//   criterios.set(FilterCriterion::range("N", "10", "50"));
//   cursor.setFilter(criterios.filterText(cursor.fieldDefs())); cursor.setFiltered(true);
//
// Character fields: exact (=), at the start (STARTS) or anywhere
// (CONTAINS), without regard to case unless asked (UPPER on both sides).
// Numeric, logical and date fields compare exactly or by range, with the
// value quoted (the parser reads a quoted number). A range with one empty
// end is open on that side. Criteria are joined with AND.

#include <string>
#include <vector>

#include "platform/dbf/Types.h"

namespace zel::dbf {

enum class MatchKind { Exact, Start, Anywhere };

struct FilterCriterion {
  std::string field;
  std::string value;  // by value
  MatchKind match = MatchKind::Exact;
  bool caseSensitive = false;
  bool byRange = false;
  std::string low, high;  // by range

  static FilterCriterion range(std::string field, std::string low, std::string high) {
    FilterCriterion c;
    c.field = std::move(field);
    c.byRange = true;
    c.low = std::move(low);
    c.high = std::move(high);
    return c;
  }
  bool isEmpty() const { return byRange ? low.empty() && high.empty() : value.empty(); }
};

class FilterCriteria {
 public:
  // Replaces the field's criterion; an empty one removes it.
  void set(const FilterCriterion& criterion);
  void remove(const std::string& field);
  void clear() { criteria_.clear(); }
  const FilterCriterion* find(const std::string& field) const;
  const std::vector<FilterCriterion>& all() const { return criteria_; }
  int count() const { return static_cast<int>(criteria_.size()); }

  // The filter text over a table with these fields; "" with no criteria.
  // A criterion on a field the table lacks is left out.
  std::string filterText(const std::vector<FieldDef>& fields) const;

 private:
  std::vector<FilterCriterion> criteria_;
};

}  // namespace zel::dbf
