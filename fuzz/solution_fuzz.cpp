// libFuzzer entry: one input through zel::fuzz::checkEarlySolution; a broken rule aborts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/checks/ReaderChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string finding =
      zel::fuzz::checkEarlySolution(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!finding.empty()) {
    std::fprintf(stderr, "solution: %s\n", finding.c_str());
    std::abort();
  }
  return 0;
}
