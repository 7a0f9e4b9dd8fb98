#include "tests/support/ScriptedFileChooser.h"

#include <gtest/gtest.h>

namespace zel {

ScriptedFileChooser::ScriptedFileChooser() : previous_(setFileChooser(this)) {}

ScriptedFileChooser::~ScriptedFileChooser() {
  setFileChooser(previous_);
  for (const auto& a : answers_)
    ADD_FAILURE() << "a file dialog was scripted to " << (a ? "choose " + *a : "cancel")
                  << ", but none was shown";
}

std::optional<std::string> ScriptedFileChooser::chooseToOpen(const FileRequest& request) {
  return answer(false, request);
}

std::optional<std::string> ScriptedFileChooser::chooseToSave(const FileRequest& request) {
  return answer(true, request);
}

std::optional<std::string> ScriptedFileChooser::answer(bool save, const FileRequest& request) {
  shown_.push_back({save, request});
  if (answers_.empty()) {
    ADD_FAILURE() << "an unscripted " << (save ? "save" : "open") << " dialog was shown in "
                  << request.folder;
    return std::nullopt;
  }
  std::optional<std::string> a = std::move(answers_.front());
  answers_.pop_front();
  return a;
}

}  // namespace zel
