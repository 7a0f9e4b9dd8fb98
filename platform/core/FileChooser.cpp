#include "platform/core/FileChooser.h"

namespace zel {
namespace {

// No dialog can be shown: every request is cancelled.
class NoFileChooser final : public FileChooser {
 public:
  std::optional<std::string> chooseToOpen(const FileRequest&) override { return std::nullopt; }
  std::optional<std::string> chooseToSave(const FileRequest&) override { return std::nullopt; }
};

NoFileChooser noFileChooser;
FileChooser* current = &noFileChooser;

}  // namespace

FileChooser& fileChooser() { return *current; }

FileChooser* setFileChooser(FileChooser* next) {
  FileChooser* previous = current == &noFileChooser ? nullptr : current;
  current = next ? next : &noFileChooser;
  return previous;
}

}  // namespace zel
