#pragma once
// The seam through which the headless core asks the planner for a file: the
// program's open and save dialogs and its folder dialog. The shell installs one that shows the
// system's file dialogs; tests install a scripted one. Without either, the
// stand-in chooses nothing, as if the planner had cancelled.
//
// Paths cross the seam in the file system's encoding (UTF-8); the filter's
// descriptions are Windows-1252 bytes, converted by the implementation that
// shows them.

#include <optional>
#include <string>

#include "platform/core/Seam.h"

namespace zel {

struct FileRequest {
  std::string folder;  // the folder the dialog opens in
  // Pairs of description and pattern separated by '|':
  // "Archivos de datos|*.dat" or "Datos|*.dat|Todos|*.*".
  std::string filter;
  std::string proposedName;      // a file name or a full path; may be empty
  std::string defaultExtension;  // without the dot: added when the planner types none
};

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // An existing file to read; nothing when the planner cancels.
  virtual std::optional<std::string> chooseToOpen(const FileRequest& request) = 0;
  // A path to write; nothing when the planner cancels. When the chosen file
  // exists, the chooser has already asked whether to replace it.
  virtual std::optional<std::string> chooseToSave(const FileRequest& request) = 0;
  // An existing folder, chosen in the system's folder dialog captioned
  // `title` (Windows-1252 bytes) with no root folder; nothing when the
  // planner cancels. A chooser that cannot show one cancels.
  virtual std::optional<std::string> chooseFolder(const std::string& /*title*/) {
    return std::nullopt;
  }
};

// The chooser in force.
FileChooser& fileChooser();
// The seam's holder, installed as every seam is (model/Seams.h); its
// stand-in cancels every request.
Seam<FileChooser>& CosturaElectorArchivos();

}  // namespace zel
