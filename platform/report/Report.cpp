/*
 * Adds sub-details, held by pointer so that returned references survive later additions.
 */
#include "platform/report/Report.h"

namespace zel::report {

SubDetail& Report::addSubDetail() {
  subDetails_.push_back(std::make_unique<SubDetail>());
  return *subDetails_.back();
}

}  // namespace zel::report
