/*
 * Carries out the program's screen requests with Qt widgets, the application's cursor stack and
 * external sound players. The setters store watched pointers to the status widgets, and the
 * drawing calls test them first, so they do nothing until a widget is set or once it is gone.
 * Status text and progress are painted immediately, because the caller may be in a long
 * calculation that does not return to the event loop. The busy flag is shared by setBusy, message
 * and the destructor, which together keep the cursor stack balanced.
 */
#include "platform/widgets/QtScreen.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

#include "platform/core/Cp1252.h"
#include "platform/core/FileLookup.h"

namespace zel {
namespace {

// A sound is short; a player that hangs must not freeze the program.
constexpr int kSoundTimeoutMs = 15000;
// Room for a title bar's icon and buttons beside its caption.
constexpr int kTitleBarButtons = 140;

QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Warning:
      return QMessageBox::Warning;
    case Icon::Error:
      return QMessageBox::Critical;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// A short message ("Filtro activado") gives a box so narrow that the
// window manager cuts its caption; the box is kept wide enough for the whole
// caption beside the title bar's buttons.
void widenForCaption(QMessageBox& box) {
  // QMessageBox fixes its own size from its layout, so a plain resize would not hold. An empty
  // item of zero height, in a new row across all columns, sets the minimum width instead: a
  // caption 200 pixels wide asks for 340. The layout takes ownership of the item.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  QFont titleFont = box.font();
  // Measured in bold, since title bars often draw captions that way and bold text is wider.
  titleFont.setBold(true);
  const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// Shows a text at once, without letting other events run.
void showNow(QWidget* widget) {
  if (widget && widget->isVisible()) widget->repaint();
}

}  // namespace

QtScreen::~QtScreen() {
  // The cursor stack belongs to the application, so an hourglass left on it would outlast this
  // object.
  if (busy_) QApplication::restoreOverrideCursor();
}

void QtScreen::setStatusBar(QStatusBar* bar) {
  if (!bar) return;
  auto* panel0 = new QLabel(bar);
  auto* meter = new QProgressBar(bar);
  auto* panel2 = new QLabel(bar);
  panel0->setObjectName("StatusPanel0");
  meter->setObjectName("StatusMeter");
  panel2->setObjectName("StatusPanel2");
  // The stretch factors share the bar's width 3:1:2 between text, meter and session label.
  bar->addWidget(panel0, 3);
  bar->addWidget(meter, 1);
  bar->addWidget(panel2, 2);
  panel0_ = panel0;
  panel2_ = panel2;
  setProgressBar(meter);
}

void QtScreen::setStatusLabel(int panel, QLabel* label) {
  // Any number other than 0 or 2 is ignored; a null label detaches the panel.
  if (panel == 0) panel0_ = label;
  if (panel == 2) panel2_ = label;
}

QLabel* QtScreen::statusLabel(int panel) const {
  if (panel == 0) return panel0_;
  if (panel == 2) return panel2_;
  return nullptr;
}

void QtScreen::setProgressBar(QProgressBar* bar) {
  progressBar_ = bar;
  if (!bar) return;
  // The range matches the percentages setProgress clamps to, so a value goes to the bar unscaled.
  bar->setRange(0, 100);
  bar->setValue(0);
}

Answer QtScreen::message(const std::string& text, const std::string& caption, Buttons buttons,
                         Icon icon) {
  // A box shown while a modal dialog is open belongs to that dialog, so that
  // it comes up over it, also over a dialog that stays on top.
  QWidget* parent = QApplication::activeModalWidget();
  // dialogParent_ turns null when its window is destroyed, and the active window then takes over.
  if (parent == nullptr)
    parent = dialogParent_ ? dialogParent_.data() : QApplication::activeWindow();
  QMessageBox box(qtIcon(icon), cp1252::toUnicode(caption), cp1252::toUnicode(text),
                  QMessageBox::NoButton, parent);
  switch (buttons) {
    case Buttons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case Buttons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
      break;
    case Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case Buttons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  widenForCaption(box);
  const bool wasBusy = busy_;
  // The arrow is pushed over the hourglass so that the user can answer, and popping it brings the
  // hourglass back. The local copy pairs push with pop even if events handled during exec change
  // busy_.
  if (wasBusy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  if (wasBusy) QApplication::restoreOverrideCursor();
  // Without a clicked button this yields NoButton, which falls through to the second switch.
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    case QMessageBox::Ok:
      return Answer::Ok;
    default:
      break;
  }
  // Closed some other way: the escape answer.
  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::YesNo:
      return Answer::No;
    case Buttons::YesNoCancel:
    case Buttons::OkCancel:
      return Answer::Cancel;
  }
  return Answer::Cancel;
}

void QtScreen::setStatusText(int panel, const std::string& text) {
  QLabel* label = statusLabel(panel);
  if (!label) return;
  label->setText(cp1252::toUnicode(text));
  showNow(label);
}

void QtScreen::setProgress(int percent) {
  if (!progressBar_) return;
  // Out-of-range values stop at the ends: 130 shows as 100 and -5 as 0.
  progressBar_->setValue(std::clamp(percent, 0, 100));
  showNow(progressBar_);
}

void QtScreen::setBusy(bool busy) {
  // Override cursors stack, so a repeated request must not push again: two pushes and one pop
  // would leave the hourglass showing.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void QtScreen::playSound(const std::string& fileName) {
  if (fileName.empty()) return;
  const bool hasFolder = fileName.find('/') != std::string::npos;
  // Only a bare name gets the lookup that ignores case; a name with a folder must match the disk
  // exactly.
  const std::string path = hasFolder ? fileName : findFileNoCase(".", fileName);
  if (path.empty() || !QFileInfo(QString::fromStdString(path)).isFile()) return;
  // The players are tried in this order, and the first to exit with code 0 ends the search.
  for (const char* player : {"paplay", "aplay"}) {
    const QString program = QStandardPaths::findExecutable(player);
    if (program.isEmpty()) continue;
    QProcess process;
    QStringList arguments;
    if (QString(player) == "aplay") arguments << "-q";
    arguments << QString::fromStdString(path);
    process.start(program, arguments);
    // This wait blocks the event loop. A player still running after 15 seconds is killed, and the
    // second wait gives it up to a second to end before its exit status is read. A killed player
    // does not count as a normal exit, so the next one gets its turn.
    if (!process.waitForFinished(kSoundTimeoutMs)) process.kill();
    process.waitForFinished(1000);
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return;
  }
}

void QtScreen::processEvents() { QCoreApplication::processEvents(); }

}  // namespace zel
