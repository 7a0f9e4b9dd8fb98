#pragma once
// A file chooser for tests: answers the open, save and folder dialogs from a
// script
// and records what each was asked. Constructing one installs it; destroying
// it puts the previous chooser back.
//
//   zel::ScriptedFileChooser chooser;
//   chooser.choose("/tmp/x/escuela.DAT");  // next dialog picks this path
//   chooser.cancel();                       // the one after it is cancelled
//
// A dialog nobody scripted fails the current test and is cancelled; answers
// left unused when the chooser is destroyed fail the test too.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FileChooser.h"

namespace zel {

struct FileDialogShown {
  bool save;  // the save dialog (else the open dialog)
  FileRequest request;
  bool folder = false;  // the folder dialog (then only `title` is set)
  std::string title;
};

class ScriptedFileChooser : public FileChooser {
 public:
  ScriptedFileChooser();
  ~ScriptedFileChooser() override;
  ScriptedFileChooser(const ScriptedFileChooser&) = delete;
  ScriptedFileChooser& operator=(const ScriptedFileChooser&) = delete;

  void choose(std::string path) { answers_.emplace_back(std::move(path)); }
  void cancel() { answers_.emplace_back(std::nullopt); }

  const std::vector<FileDialogShown>& shown() const { return shown_; }

  std::optional<std::string> chooseToOpen(const FileRequest& request) override;
  std::optional<std::string> chooseToSave(const FileRequest& request) override;
  std::optional<std::string> chooseFolder(const std::string& title) override;

 private:
  std::optional<std::string> answer(FileDialogShown shown);

  FileChooser* previous_ = nullptr;
  std::deque<std::optional<std::string>> answers_;
  std::vector<FileDialogShown> shown_;
};

}  // namespace zel
