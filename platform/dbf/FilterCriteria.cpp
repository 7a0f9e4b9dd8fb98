#include "platform/dbf/FilterCriteria.h"

#include <algorithm>

#include "platform/core/Cp1252.h"
#include "platform/dbf/Filter.h"

namespace zel::dbf {

namespace {

const FieldDef* fieldNamed(const std::vector<FieldDef>& fields, const std::string& name) {
  for (const FieldDef& f : fields)
    if (cp1252::equalNoCase(f.name, name)) return &f;
  return nullptr;
}

std::string condition(const FieldDef& f, const FilterCriterion& c) {
  const bool text = f.type == 'C';
  const std::string name = text && !c.caseSensitive ? "UPPER(" + f.name + ")" : f.name;
  if (c.byRange) {
    std::string out;
    if (!c.low.empty()) out = name + " >= " + quoteLiteral(c.low);
    if (!c.high.empty()) out += (out.empty() ? "" : " AND ") + name + " <= " + quoteLiteral(c.high);
    return out;
  }
  const char* op = " = ";
  if (text && c.match == MatchKind::Start) op = " STARTS ";
  if (text && c.match == MatchKind::Anywhere) op = " CONTAINS ";
  return name + op + quoteLiteral(c.value);
}

}  // namespace

void FilterCriteria::set(const FilterCriterion& criterion) {
  remove(criterion.field);
  if (!criterion.isEmpty()) criteria_.push_back(criterion);
}

void FilterCriteria::remove(const std::string& field) {
  std::erase_if(criteria_,
                [&](const FilterCriterion& c) { return cp1252::equalNoCase(c.field, field); });
}

const FilterCriterion* FilterCriteria::find(const std::string& field) const {
  for (const FilterCriterion& c : criteria_)
    if (cp1252::equalNoCase(c.field, field)) return &c;
  return nullptr;
}

std::string FilterCriteria::filterText(const std::vector<FieldDef>& fields) const {
  std::string text;
  for (const FilterCriterion& c : criteria_) {
    const FieldDef* f = fieldNamed(fields, c.field);
    if (!f || f->type == 'M') continue;
    const std::string one = condition(*f, c);
    if (one.empty()) continue;
    if (!text.empty()) text += " AND ";
    text += "(" + one + ")";
  }
  return text;
}

}  // namespace zel::dbf
