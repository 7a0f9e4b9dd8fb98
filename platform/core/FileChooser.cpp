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
Seam<FileChooser> current{noFileChooser};

}  // namespace

Seam<FileChooser>& CosturaElectorArchivos() { return current; }
FileChooser& fileChooser() { return current.get(); }

}  // namespace zel
