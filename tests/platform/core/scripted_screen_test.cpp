#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/ScriptedScreen.h"

using namespace zel;

namespace {

TEST(ScriptedScreen, InstallsItselfAndRestoresThePreviousScreen) {
  Screen* before = &screen();
  {
    ScriptedScreen outer;
    EXPECT_EQ(&screen(), &outer);
    {
      ScriptedScreen inner;
      EXPECT_EQ(&screen(), &inner);
    }
    // The inner screen hands back to the one it found, not to the original, so nested screens must
    // end in reverse order.
    EXPECT_EQ(&screen(), &outer);
  }
  EXPECT_EQ(&screen(), before);
}

TEST(ScriptedScreen, AnswersFromTheScriptInOrder) {
  ScriptedScreen s;
  // The expectation names only a part of the message, here a word of the full question.
  s.expectMessage("guardar", Answer::No);
  s.expectMessage("Borrar", Answer::Cancel);
  EXPECT_EQ(screen().message("\xBF"
                             "Desea guardar los cambios?",
                             "Advertencia", Buttons::YesNo, Icon::Question),
            Answer::No);
  // This notice has no expectation. It is answered with Ok and leaves the queued Borrar for the
  // question after it.
  EXPECT_EQ(screen().message("Nota", "Informaci\xF3n", Buttons::Ok, Icon::Information), Answer::Ok);
  EXPECT_EQ(screen().message("\xBF"
                             "Borrar el grupo?",
                             "Atenci\xF3n", Buttons::YesNoCancel, Icon::Warning),
            Answer::Cancel);
  ASSERT_EQ(s.messages().size(), 3u);
  EXPECT_EQ(s.messages()[0].caption, "Advertencia");
  EXPECT_EQ(s.messages()[0].buttons, Buttons::YesNo);
  EXPECT_EQ(s.messages()[0].icon, Icon::Question);
  EXPECT_EQ(s.messages()[1].text, "Nota");
  EXPECT_EQ(s.messages()[1].answer, Answer::Ok);
  EXPECT_EQ(s.messages()[2].answer, Answer::Cancel);
  EXPECT_EQ(s.pendingExpectations(), 0u);
}

TEST(ScriptedScreen, AScriptedNoticeIsConsumed) {
  ScriptedScreen s;
  // A notice needs no script, but one that matches must use up its expectation, or it would be
  // reported as unused when s is destroyed.
  s.expectMessage("MEMORIA INSUFICIENTE", Answer::Ok);
  screen().message("MEMORIA INSUFICIENTE EN NUMERAR 6", "Atenci\xF3n", Buttons::Ok, Icon::Warning);
  EXPECT_EQ(s.pendingExpectations(), 0u);
}

TEST(ScriptedScreen, AnUnscriptedQuestionFailsTheTestAndIsRefused) {
  ScriptedScreen s;
  // Starts as Yes so that the No below can only come from the call.
  Answer answer = Answer::Yes;
  EXPECT_NONFATAL_FAILURE(answer = screen().message("\xBF"
                                                    "Seguro?",
                                                    "Advertencia", Buttons::YesNo, Icon::Question),
                          "unscripted question");
  EXPECT_EQ(answer, Answer::No);
  EXPECT_NONFATAL_FAILURE(answer = screen().message("\xBF"
                                                    "Seguro?",
                                                    "", Buttons::YesNoCancel, Icon::Question),
                          "unscripted question");
  // The refusal depends on the buttons: Cancel where it is offered, otherwise No.
  EXPECT_EQ(answer, Answer::Cancel);
  EXPECT_EQ(s.messages().size(), 2u);
}

TEST(ScriptedScreen, AQuestionWithOtherTextOrAnImpossibleAnswerFails) {
  ScriptedScreen s;
  s.expectMessage("guardar", Answer::Yes);
  Answer answer = Answer::Yes;
  EXPECT_NONFATAL_FAILURE(answer = screen().message("\xBF"
                                                    "Borrar?",
                                                    "", Buttons::YesNo, Icon::Question),
                          "does not contain the expected");
  EXPECT_EQ(answer, Answer::No);
  // The mismatch has already used up guardar. Were it still queued, this question would fail over
  // its text again and not over the button.
  s.expectMessage("Borrar", Answer::Cancel);
  EXPECT_NONFATAL_FAILURE(answer = screen().message("\xBF"
                                                    "Borrar?",
                                                    "", Buttons::YesNo, Icon::Question),
                          "does not offer that button");
  EXPECT_EQ(answer, Answer::No);
}

TEST(ScriptedScreen, UnusedExpectationsFailWhenTheScreenGoes) {
  // The screen lives in a block inside the macro because its destructor raises the failure, which
  // must happen while failures are being caught.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedScreen s;
        s.expectMessage("nunca", Answer::Yes);
      },
      "none was shown");
}

TEST(ScriptedScreen, RecordsStatusProgressBusySoundsAndEvents) {
  ScriptedScreen s;
  int pressed = 0;
  s.onProcessEvents([&] { ++pressed; });
  screen().setBusy(true);
  screen().setStatusText(0, " - Trabajando . . .");
  screen().setStatusText(2,
                         "Lengua 1\xBA"
                         "A");
  screen().setProgress(0);
  screen().setProgress(50);
  screen().processEvents();
  screen().processEvents();
  screen().playSound("nopuedo.wav");
  screen().setStatusText(0, "");
  screen().setBusy(false);
  // Each status position keeps its own history, and the empty text that clears it is recorded too.
  EXPECT_EQ(s.statusTexts(0), (std::vector<std::string>{" - Trabajando . . .", ""}));
  EXPECT_EQ(s.statusText(2),
            "Lengua 1\xBA"
            "A");
  EXPECT_TRUE(s.statusTexts(1).empty());
  EXPECT_EQ(s.progress(), (std::vector<int>{0, 50}));
  EXPECT_FALSE(s.busy());
  EXPECT_EQ(s.busyHistory(), (std::vector<bool>{true, false}));
  EXPECT_EQ(s.sounds(), (std::vector<std::string>{"nopuedo.wav"}));
  EXPECT_EQ(s.processEventsCount(), 2);
  // The callback runs once for each processEvents call, which lets a test act as the user while
  // work is under way.
  EXPECT_EQ(pressed, 2);
}

}  // namespace
