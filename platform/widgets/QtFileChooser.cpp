/*
 * Turns a FileRequest into a QFileDialog and the user's choice back into a byte path, with nullopt
 * for a cancelled dialog. Opening and saving share one helper and differ only in the accept mode;
 * choosing a folder goes straight to Qt's own function. Paths cross through QFile's file-name
 * encoding, while titles and filters are Windows-1252 text.
 */
#include "platform/widgets/QtFileChooser.h"

#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include "platform/core/Cp1252.h"

namespace zel {
namespace {

QString fromPath(const std::string& path) { return QFile::decodeName(path.c_str()); }

std::optional<std::string> show(QWidget* parent, const FileRequest& request,
                                QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, QString(), fromPath(request.folder),
                     QtFileChooser::qtFilter(request.filter));
  dialog.setObjectName(mode == QFileDialog::AcceptOpen ? "OpenDialog" : "SaveDialog");
  dialog.setAcceptMode(mode);
  // Opening demands a file that exists; saving must also take a name not on disk yet.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  // Qt appends this suffix only when the typed name has none.
  if (!request.defaultExtension.empty())
    dialog.setDefaultSuffix(fromPath(request.defaultExtension));
  if (!request.proposedName.empty()) dialog.selectFile(fromPath(request.proposedName));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return QFile::encodeName(chosen.first()).toStdString();
}

}  // namespace

QString QtFileChooser::qtFilter(const std::string& filter) {
  const QStringList parts = cp1252::toUnicode(filter).split('|');
  QStringList filters;
  // Whole pairs only: with "Datos|*.dat|*.txt" the loop stops after i = 0, leaving the third part.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    filters << parts[i].trimmed() + " (" + parts[i + 1].trimmed() + ")";
  // A part without a partner becomes a filter by itself; an empty one, as after a closing "|", is
  // dropped.
  if (parts.size() % 2 == 1 && !parts.last().trimmed().isEmpty()) filters << parts.last().trimmed();
  return filters.join(";;");
}

std::optional<std::string> QtFileChooser::chooseToOpen(const FileRequest& request) {
  return show(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtFileChooser::chooseToSave(const FileRequest& request) {
  return show(parent_, request, QFileDialog::AcceptSave);
}

std::optional<std::string> QtFileChooser::chooseFolder(const std::string& title) {
  const QString carpeta =
      QFileDialog::getExistingDirectory(parent_, cp1252::toUnicode(title), QString());
  if (carpeta.isEmpty()) return std::nullopt;
  return QFile::encodeName(carpeta).toStdString();
}

}  // namespace zel
