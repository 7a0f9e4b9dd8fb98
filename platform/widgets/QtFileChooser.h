#pragma once
// The file chooser of the running program: the system's open and save
// dialogs and its folder dialog through QFileDialog, owned by the given
// window.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/core/FileChooser.h"

namespace zel {

class QtFileChooser final : public FileChooser {
 public:
  explicit QtFileChooser(QWidget* parent = nullptr) : parent_(parent) {}

  std::optional<std::string> chooseToOpen(const FileRequest& request) override;
  // The dialog asks before an existing file is replaced.
  std::optional<std::string> chooseToSave(const FileRequest& request) override;
  std::optional<std::string> chooseFolder(const std::string& title) override;

  // "Description|*.dat|All|*.*" as Qt writes filters: "Description (*.dat);;All (*.*)".
  static QString qtFilter(const std::string& filter);

 private:
  QPointer<QWidget> parent_;
};

}  // namespace zel
