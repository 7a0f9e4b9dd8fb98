/*
 * Plays a queue of scripted answers to file dialogs. The constructor installs the object through
 * CosturaElectorArchivos and keeps the chooser it replaced, which the destructor puts back before
 * reporting leftover answers. The three dialog methods differ only in the FileDialogShown they
 * build; answer serves them all from one queue.
 */
#include "tests/support/ScriptedFileChooser.h"

#include <gtest/gtest.h>

namespace zel {

ScriptedFileChooser::ScriptedFileChooser() : previous_(CosturaElectorArchivos().set(this)) {}

ScriptedFileChooser::~ScriptedFileChooser() {
  CosturaElectorArchivos().set(previous_);
  for (const auto& a : answers_)
    ADD_FAILURE() << "a file dialog was scripted to " << (a ? "choose " + *a : "cancel")
                  << ", but none was shown";
}

std::optional<std::string> ScriptedFileChooser::chooseToOpen(const FileRequest& request) {
  return answer({false, request, false, {}});
}

std::optional<std::string> ScriptedFileChooser::chooseToSave(const FileRequest& request) {
  return answer({true, request, false, {}});
}

std::optional<std::string> ScriptedFileChooser::chooseFolder(const std::string& title) {
  return answer({false, {}, true, title});
}

std::optional<std::string> ScriptedFileChooser::answer(FileDialogShown shown) {
  // Recorded before the queue is checked, so shown() lists unscripted dialogs too.
  shown_.push_back(shown);
  if (answers_.empty()) {
    ADD_FAILURE() << "an unscripted "
                  << (shown.folder ? "folder"
                      : shown.save ? "save"
                                   : "open")
                  << " dialog was shown: " << (shown.folder ? shown.title : shown.request.folder);
    return std::nullopt;
  }
  // An empty optional here is a scripted cancel: the caller gets the same result as below an empty
  // queue, but no failure is added.
  std::optional<std::string> a = std::move(answers_.front());
  answers_.pop_front();
  return a;
}

}  // namespace zel
