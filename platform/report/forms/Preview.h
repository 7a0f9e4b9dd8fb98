#pragma once
// The modal preview of a report: one page at a time, zoom, paging, print
// and save. Buttons (objectName): "ZoomIn", "ZoomOut", "Zoom100",
// "ZoomWidth", "FirstPage", "PriorPage", "NextPage", "LastPage", "Print",
// "Save" (its menu holds one action per format, named by the planner's name
// of the format: "SavePdf", "SaveXlsx", "SaveOdt", "SaveTxt", "SaveCsv",
// "SaveHtml", "SaveXhtml", "SavePng", "SaveJpeg", "SaveBmp", "SaveSvg") and
// "Close"; the label
// "PageLabel" tells the page shown, the widget "PageView" shows it.

#include <QDialog>
#include <QString>
#include <functional>

#include "platform/report/Document.h"
#include "platform/report/Export.h"

class QLabel;
class QScrollArea;
class QToolButton;

namespace zel::report {

class Report;

class PreviewDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PreviewDialog(Document document, QWidget* parent = nullptr);

  int currentPage() const { return page_; }  // from 0
  int pageCount() const { return static_cast<int>(document_.pages.size()); }
  double zoom() const { return zoom_; }
  const Document& document() const { return document_; }

  void showPage(int index);
  void setZoom(double zoom);

  // Asks where to save in a format; an empty answer cancels. The default is
  // the framework's save-file dialog. A name without the format's suffix
  // gets it.
  std::function<QString(SaveFormat)> chooseFile;
  // Prints the document; the default shows the print dialog.
  std::function<void(const Document&)> print;

 private:
  QToolButton* addButton(const char* name, const QString& text, const QString& tip);
  void save(SaveFormat format);
  void fitWidth();
  void refresh();

  Document document_;
  int page_ = 0;
  double zoom_ = 1.0;
  QLabel* pageLabel_ = nullptr;
  QLabel* view_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QToolButton* first_ = nullptr;
  QToolButton* prior_ = nullptr;
  QToolButton* next_ = nullptr;
  QToolButton* last_ = nullptr;
};

// Shows the preview modally, maximised at zoom 100. A document without
// pages shows nothing.
void showPreview(const Document& document, QWidget* parent);
// Lays the report out and previews it; false when the layout was refused
// (the user was told why) or the report has no page.
bool showPreview(Report& report, QWidget* parent);

}  // namespace zel::report
