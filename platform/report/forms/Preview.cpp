/*
 * Shows a laid-out document in a dialog that keeps its own copy, the page shown and the zoom. The
 * toolbar buttons change the page or the zoom through showPage and setZoom, which bring the value
 * into range and then call refresh, the one place where the page image, the page label and the
 * paging buttons are updated. Saving and printing go through two replaceable callbacks, and both
 * work on the whole document, whatever page is on view. The free functions lay out a report if
 * needed and run the dialog modally.
 */
#include "platform/report/forms/Preview.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/core/Cp1252.h"
#include "platform/core/TextosFallo.h"
#include "platform/report/Layout.h"
#include "platform/report/Painting.h"
#include "platform/report/Report.h"
#include "platform/report/forms/Printing.h"
#include "platform/widgets/TraducirForm.h"

namespace zel::report {

namespace {

// Both ends hold for the buttons, for fitting to the width and for callers of setZoom: zooming in
// at 4.0 asks for 5.0 and stays at 4.0.
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4.0;
constexpr double kZoomStep = 1.25;

constexpr TextoDeFallo kSaveTitle{"SGuardarInforme", "Guardar el informe"};
constexpr TextoDeFallo kPageOf{"SPaginaDeN", "P\xE1gina %d de %d"};

QString label(SaveFormat format) { return cp1252::toUnicode(formatLabel(format)); }

QString defaultChooser(QWidget* parent, SaveFormat format) {
  const SaveFormatInfo& info = formatInfo(format);
  // The suffix goes straight after the asterisk, so it has to bring its own dot.
  const QString filter = QStringLiteral("%1 (*%2)").arg(label(format), QLatin1String(info.suffix));
  return QFileDialog::getSaveFileName(parent, cp1252::toUnicode(Texto(kSaveTitle)), QString(),
                                      filter);
}

}  // namespace

PreviewDialog::PreviewDialog(Document document, QWidget* parent)
    : QDialog(parent), document_(std::move(document)) {
  setObjectName(QStringLiteral("Preview"));
  setWindowTitle(QStringLiteral("Vista previa"));
  // Both defaults are set before any button exists, and the buttons look the members up when
  // clicked. A caller can therefore replace either one after construction and the new one is used.
  chooseFile = [this](SaveFormat format) { return defaultChooser(this, format); };
  print = [this](const Document& doc) { printWithDialog(doc, this); };

  auto* bar = new QHBoxLayout;
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(bar);
  // Creates a button and puts it on the bar, so the buttons stand in the order of these calls. It
  // captures the local bar by reference and must not outlive the constructor.
  auto add = [&](const char* name, const QString& text, const QString& tip) {
    QToolButton* b = addButton(name, text, tip);
    bar->addWidget(b);
    return b;
  };
  connect(add("Zoom100", QStringLiteral("100%"), QStringLiteral("Tama\u00F1o real")),
          &QToolButton::clicked, this, [this] { setZoom(1.0); });
  connect(add("ZoomWidth", QStringLiteral("Ancho"), QStringLiteral("Ajustar al ancho")),
          &QToolButton::clicked, this, &PreviewDialog::fitWidth);
  connect(add("ZoomIn", QStringLiteral("+"), QStringLiteral("Ampliar")), &QToolButton::clicked,
          this, [this] { setZoom(zoom_ * kZoomStep); });
  connect(add("ZoomOut", QStringLiteral("-"), QStringLiteral("Reducir")), &QToolButton::clicked,
          this, [this] { setZoom(zoom_ / kZoomStep); });
  first_ = add("FirstPage", QStringLiteral("|<"), QStringLiteral("Primera p\u00E1gina"));
  prior_ = add("PriorPage", QStringLiteral("<"), QStringLiteral("P\u00E1gina anterior"));
  next_ = add("NextPage", QStringLiteral(">"), QStringLiteral("P\u00E1gina siguiente"));
  last_ = add("LastPage", QStringLiteral(">|"), QStringLiteral("\u00DAltima p\u00E1gina"));
  first_->setShortcut(QKeySequence(Qt::Key_Home));
  prior_->setShortcut(QKeySequence(Qt::Key_PageUp));
  next_->setShortcut(QKeySequence(Qt::Key_PageDown));
  last_->setShortcut(QKeySequence(Qt::Key_End));
  connect(first_, &QToolButton::clicked, this, [this] { showPage(0); });
  // No bounds check is needed here or below: showPage brings -1 back to the first page and an
  // index past the end back to the last.
  connect(prior_, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
  connect(next_, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
  connect(last_, &QToolButton::clicked, this, [this] { showPage(pageCount() - 1); });
  connect(add("Print", QStringLiteral("Imprimir"), QStringLiteral("Imprimir el informe")),
          &QToolButton::clicked, this, [this] { print(document_); });

  QToolButton* saveButton =
      add("Save", QStringLiteral("Guardar"), QStringLiteral("Guardar el informe en un archivo"));
  // The button has no action of its own; pressing it opens the menu of formats at once.
  saveButton->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(saveButton);
  for (const SaveFormatInfo& info : saveFormats()) {
    QString name = QString::fromLatin1(info.name).toLower();
    // Only the first letter stays a capital, so a format named "PDF" gives the object name
    // "SavePdf". The name must not be empty, as its first character is written to.
    name[0] = name[0].toUpper();
    QAction* action = menu->addAction(label(info.format));
    action->setObjectName(QStringLiteral("Save") + name);
    MarcarTextoVivo(action);  // the format's name comes from the messages
    // The action fires long after this loop has ended, so the lambda takes its own copy of the
    // format instead of a reference to the loop's entry.
    const SaveFormat format = info.format;
    connect(action, &QAction::triggered, this, [this, format] { save(format); });
  }
  saveButton->setMenu(menu);

  pageLabel_ = new QLabel(this);
  pageLabel_->setObjectName(QStringLiteral("PageLabel"));
  MarcarTextoVivo(pageLabel_);  // written with the page shown
  bar->addSpacing(12);
  bar->addWidget(pageLabel_);
  bar->addStretch(1);
  connect(add("Close", QStringLiteral("Cerrar"), QStringLiteral("Cerrar la vista previa")),
          &QToolButton::clicked, this, &QDialog::accept);

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("PageScroll"));
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  view_ = new QLabel;
  view_->setObjectName(QStringLiteral("PageView"));
  scroll_->setWidget(view_);
  outer->addWidget(scroll_, 1);
  resize(900, 700);
  // The toolbar follows the program's language; a document's own title then
  // stands in place of the translated "Vista previa".
  TraducirForm(this);
  if (!document_.title.empty()) setWindowTitle(cp1252::toUnicode(document_.title));
  // Comes last because refresh uses the label, the view and the four paging buttons, which are
  // null until they are created above.
  refresh();
}

QToolButton* PreviewDialog::addButton(const char* name, const QString& text, const QString& tip) {
  auto* button = new QToolButton(this);
  button->setObjectName(QLatin1String(name));
  button->setText(text);
  button->setToolTip(tip);
  button->setAutoRaise(true);
  return button;
}

void PreviewDialog::showPage(int index) {
  // Without pages the upper bound below would be -1, under the lower one, which std::clamp does
  // not allow.
  if (pageCount() == 0) return;
  page_ = std::clamp(index, 0, pageCount() - 1);
  refresh();
}

void PreviewDialog::setZoom(double zoom) {
  // The page is drawn anew at the new zoom rather than stretched from the old pixmap, so it stays
  // sharp.
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  refresh();
}

void PreviewDialog::fitWidth() {
  // Two pixels are kept free beside the page: a viewport 802 wide and a page 1600 wide give a zoom
  // of 0.5. The fit is worked out once per click; resizing the dialog later leaves the zoom as it
  // is.
  const double room = scroll_->viewport()->width() - 2;
  if (room > 0) setZoom(room / document_.page.pageWidth());
}

void PreviewDialog::refresh() {
  view_->setPixmap(QPixmap::fromImage(pageImage(document_, page_, zoom_)));
  // The scroll area does not resize its widget by itself, so the label has to take the size of the
  // new pixmap for the scroll bars to match it.
  view_->adjustSize();
  // page_ counts from 0 and the label from 1: page_ 2 of three pages reads as 3 of 3, and the next
  // and last buttons go grey because 2 + 1 is not below 3.
  pageLabel_->setText(cp1252::toUnicode(Texto(kPageOf, page_ + 1, pageCount())));
  first_->setEnabled(page_ > 0);
  prior_->setEnabled(page_ > 0);
  next_->setEnabled(page_ + 1 < pageCount());
  last_->setEnabled(page_ + 1 < pageCount());
}

void PreviewDialog::save(SaveFormat format) {
  QString path = chooseFile(format);
  if (path.isEmpty()) return;
  const QString suffix = QLatin1String(formatInfo(format).suffix);
  // The suffix is added, not exchanged: a name that belongs to another format keeps its ending and
  // gets the right one after it. The format chosen in the menu decides what is written, whatever
  // the name says.
  if (formatForPath(QFile::encodeName(path).toStdString()) != format) path += suffix;
  saveDocument(document_, QFile::encodeName(path).toStdString(), format);
}

void showPreview(const Document& document, QWidget* parent) {
  if (document.pages.empty()) return;
  PreviewDialog dialog(document, parent);
  // Adds the maximised flag to the window's state; the size set in the constructor remains as the
  // one to restore to.
  dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
  dialog.exec();
}

bool showPreview(Report& report, QWidget* parent) {
  std::optional<Document> document = layoutReport(report);
  // A refused layout and a report without pages both end here with false. After this point the
  // result is true, whatever is done in the preview.
  if (!document || document->pages.empty()) return false;
  showPreview(*document, parent);
  return true;
}

}  // namespace zel::report
