/*
 * Gives the process one scratch folder, made on the first call to scratchFolder: a temporary
 * directory named after the process id, wiped, created and remembered in a static string for later
 * calls.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "fuzz/checks/ReaderChecks.h"

namespace zel::fuzz {
namespace {

std::string& folder() {
  static std::string path;
  return path;
}

void removeScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(folder(), ignored);
}

}  // namespace

const std::string& scratchFolder() {
  if (folder().empty()) {
    const auto path =
        std::filesystem::temp_directory_path() / ("zel_fuzz_" + std::to_string(::getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::create_directories(path);
    folder() = path.string();
    // Registered after the static path is constructed, so at exit it runs before that string is
    // destroyed.
    std::atexit(removeScratch);
  }
  return folder();
}

}  // namespace zel::fuzz
