/*
 * Runs QtScreen against real Qt widgets and checks what a user would see. message() blocks until
 * its box closes, so the box tests queue a zero timer first; it fires inside the box's event loop,
 * copies what the box shows and ends it, and then message() returns the answer to compare.
 * Accented text goes in as one byte per letter and must come out as proper Unicode.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include "platform/widgets/QtScreen.h"

using namespace zel;

namespace {

struct SeenBox {
  QString text, caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Shows a message through the screen while a timer answers it by clicking
// `press` (or pressing Escape when `press` is NoButton).
Answer answerWith(QtScreen& screen, QMessageBox::StandardButton press, SeenBox& seen,
                  const std::string& text, Buttons buttons, Icon icon) {
  // Must be queued before message() is called, since nothing after that call runs until the box
  // has closed. Capturing by reference works because this frame is still waiting when the box is
  // answered.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = {box->text(), box->windowTitle(), box->icon(), box->standardButtons()};
    if (press == QMessageBox::NoButton) {
      box->reject();
    } else {
      // button() gives null for a button the box lacks, so `press` must be one that `buttons` puts
      // there.
      box->button(press)->click();
    }
  });
  return screen.message(text, "Atenci\xF3n", buttons, icon);
}

TEST(QtScreen, ShowsMessageBoxesAndReturnsTheButtonPressed) {
  QtScreen screen;
  SeenBox seen;
  EXPECT_EQ(answerWith(screen, QMessageBox::No, seen,
                       "\xBF"
                       "Guardar el a\xF1o?",
                       Buttons::YesNo, Icon::Question),
            Answer::No);
  EXPECT_EQ(seen.text, QString::fromUtf8("¿Guardar el año?"));
  EXPECT_EQ(seen.caption, QString::fromUtf8("Atención"));
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);

  EXPECT_EQ(answerWith(screen, QMessageBox::Cancel, seen, "x", Buttons::YesNoCancel, Icon::Warning),
            Answer::Cancel);
  EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(seen.icon, QMessageBox::Warning);

  EXPECT_EQ(answerWith(screen, QMessageBox::Yes, seen, "x", Buttons::YesNoCancel, Icon::None),
            Answer::Yes);
  EXPECT_EQ(answerWith(screen, QMessageBox::Ok, seen, "3\xBD h", Buttons::Ok, Icon::Error),
            Answer::Ok);
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.text, QString::fromUtf8("3½ h"));

  EXPECT_EQ(answerWith(screen, QMessageBox::Ok, seen, "x", Buttons::OkCancel, Icon::Question),
            Answer::Ok);
  EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(answerWith(screen, QMessageBox::Cancel, seen, "x", Buttons::OkCancel, Icon::Question),
            Answer::Cancel);
}

TEST(QtScreen, AShortMessageKeepsItsWholeCaptionBesideTheTitleBarButtons) {
  QtScreen screen;
  int ancho = 0, titulo = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // The caption is measured in bold, since title bars often draw it so; a 60-pixel caption then
    // asks for a box at least 200 wide.
    QFont negrita = box->font();
    negrita.setBold(true);
    titulo = QFontMetrics(negrita).horizontalAdvance(box->windowTitle());
    ancho = box->width();
    box->button(QMessageBox::Ok)->click();
  });
  screen.message("Filtro activado", "Atenci\xF3n", Buttons::Ok, Icon::Warning);
  EXPECT_GE(ancho, titulo + 140) << "caption " << titulo << " pixels";
}

// Dismissal gives No where there is no Cancel, and Cancel where the box offers one, so it can't be
// taken for a Yes or an Ok.
TEST(QtScreen, ClosingAQuestionAnswersItsSafeChoice) {
  QtScreen screen;
  SeenBox seen;
  EXPECT_EQ(answerWith(screen, QMessageBox::NoButton, seen, "x", Buttons::YesNo, Icon::Question),
            Answer::No);
  EXPECT_EQ(
      answerWith(screen, QMessageBox::NoButton, seen, "x", Buttons::YesNoCancel, Icon::Question),
      Answer::Cancel);
  EXPECT_EQ(answerWith(screen, QMessageBox::NoButton, seen, "x", Buttons::OkCancel, Icon::Question),
            Answer::Cancel);
}

TEST(QtScreen, ABoxShownOverAModalDialogBelongsToIt) {
  QMainWindow principal;
  QtScreen screen;
  screen.setDialogParent(&principal);
  // The dialog stays on top, so a box owned by the main window, the configured parent, could open
  // beneath it.
  QDialog dialogo(&principal, Qt::Dialog | Qt::WindowStaysOnTopHint);
  dialogo.setModal(true);
  dialogo.show();
  QWidget* dueno = nullptr;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    dueno = box->parentWidget();
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(screen.message("x", "y", Buttons::Ok, Icon::Error), Answer::Ok);
  EXPECT_EQ(dueno, &dialogo);
}

TEST(QtScreen, WritesStatusPanelsAndTheProgressMeter) {
  QMainWindow window;
  QtScreen screen;
  screen.setStatusBar(window.statusBar());
  window.show();
  ASSERT_NE(screen.statusLabel(0), nullptr);
  ASSERT_NE(screen.statusLabel(2), nullptr);
  ASSERT_NE(screen.progressBar(), nullptr);
  // Panel 1 has no label, so the text sent to it below must be dropped without disturbing panels 0
  // and 2.
  EXPECT_EQ(screen.statusLabel(1), nullptr);

  screen.setStatusText(0, " - Trabajando . . .: /datos/a\xF1o.dat");
  // The literal is split because a hex escape takes every hex digit after it: \xBAA would be read
  // as one value rather than \xBA and then A.
  screen.setStatusText(2,
                       "Lengua 1\xBA"
                       "A");
  screen.setStatusText(1, "ignored");
  EXPECT_EQ(screen.statusLabel(0)->text(),
            QString::fromUtf8(" - Trabajando . . .: /datos/año.dat"));
  EXPECT_EQ(screen.statusLabel(2)->text(), QString::fromUtf8("Lengua 1ºA"));

  // Values outside 0 to 100 are held to the nearer end: 130 shows 100 and -4 shows 0.
  for (auto [given, shown] : {std::pair{0, 0}, {55, 55}, {100, 100}, {130, 100}, {-4, 0}}) {
    screen.setProgress(given);
    EXPECT_EQ(screen.progressBar()->value(), shown) << given;
  }
}

TEST(QtScreen, OutlivesItsWidgets) {
  QtScreen screen;
  {
    QMainWindow window;
    screen.setStatusBar(window.statusBar());
  }
  // The window took its labels with it, so the screen must report null and ignore the writes that
  // follow instead of using dead pointers.
  EXPECT_EQ(screen.statusLabel(0), nullptr);
  screen.setStatusText(0, "x");
  screen.setProgress(50);
  QLabel own;
  screen.setStatusLabel(2, &own);
  screen.setStatusText(2, "S\xED");
  EXPECT_EQ(own.text(), QString::fromUtf8("Sí"));
}

TEST(QtScreen, BusyCursorIsBalanced) {
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  {
    QtScreen screen;
    screen.setBusy(true);
    // Qt stacks override cursors, so a second push here would leave one behind after the single
    // setBusy(false) below.
    screen.setBusy(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    screen.setBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    screen.setBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    screen.setBusy(true);
  }
  // A screen destroyed while busy gives the cursor back.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtScreen, MissingSoundsAreSkippedAndEventsProcessed) {
  QtScreen screen;
  QElapsedTimer clock;
  clock.start();
  screen.playSound("no-such-sound.wav");
  screen.playSound("/no/such/folder/eureka.wav");
  screen.playSound("");
  EXPECT_LT(clock.elapsed(), 1000);

  bool ran = false;
  // A zero timer fires only when events are handled, so `ran` proves that processEvents() turned
  // the loop.
  QTimer::singleShot(0, [&] { ran = true; });
  screen.processEvents();
  EXPECT_TRUE(ran);
}

}  // namespace
