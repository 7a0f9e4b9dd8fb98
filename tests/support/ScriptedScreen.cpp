/*
 * Stands in for the program's screen during a test: it answers message boxes from a queue and logs
 * what else the program shows. The main work is in message, which compares the text with the front
 * expectation, picks an answer with the help of offers and refusal, and records both. The
 * constructor installs the object through CosturaPantalla and keeps the previous screen, which the
 * destructor puts back before it reports unused expectations.
 */
#include "tests/support/ScriptedScreen.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

const char* nameOf(Answer answer) {
  switch (answer) {
    case Answer::Ok:
      return "Ok";
    case Answer::Yes:
      return "Yes";
    case Answer::No:
      return "No";
    case Answer::Cancel:
      return "Cancel";
  }
  return "?";
}

bool offers(Buttons buttons, Answer answer) {
  switch (buttons) {
    case Buttons::Ok:
      return answer == Answer::Ok;
    case Buttons::YesNo:
      return answer == Answer::Yes || answer == Answer::No;
    case Buttons::YesNoCancel:
      return answer != Answer::Ok;
    case Buttons::OkCancel:
      return answer == Answer::Ok || answer == Answer::Cancel;
  }
  return false;
}

// The safe answer to a question the test did not foresee.
Answer refusal(Buttons buttons) {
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

}  // namespace

ScriptedScreen::ScriptedScreen() : previous_(CosturaPantalla().set(this)) {}

ScriptedScreen::~ScriptedScreen() {
  CosturaPantalla().set(previous_);
  for (const Expectation& e : expected_) {
    ADD_FAILURE() << "expected a message containing \"" << e.textContains << "\" (to answer "
                  << nameOf(e.answer) << "), but none was shown";
  }
}

void ScriptedScreen::expectMessage(std::string textContains, Answer answer) {
  expected_.push_back({std::move(textContains), answer});
}

Answer ScriptedScreen::message(const std::string& text, const std::string& caption, Buttons buttons,
                               Icon icon) {
  // Only the front expectation is compared, so the script must follow the order of the messages.
  const bool matchesNext =
      !expected_.empty() && text.find(expected_.front().textContains) != std::string::npos;
  Answer answer = refusal(buttons);
  // A notice that does not match leaves the queue alone: with "saved" expected, a notice "loaded"
  // gets Ok and "saved" still waits for a later message.
  if (buttons == Buttons::Ok && !matchesNext) {
    answer = Answer::Ok;
  } else if (expected_.empty()) {
    ADD_FAILURE() << "unscripted question: \"" << text << "\" (caption \"" << caption << "\")";
  } else {
    const Expectation next = expected_.front();
    // Removed even when the text or the button turns out wrong, so that one mismatch does not
    // block the expectations behind it. In both cases the answer stays the one from refusal.
    expected_.erase(expected_.begin());
    if (!matchesNext) {
      ADD_FAILURE() << "question \"" << text << "\" does not contain the expected \""
                    << next.textContains << "\"";
    } else if (!offers(buttons, next.answer)) {
      ADD_FAILURE() << "the script answers " << nameOf(next.answer) << " to \"" << text
                    << "\", which does not offer that button";
    } else {
      answer = next.answer;
    }
  }
  // Logged last, so that the entry holds the answer really given, fallback answers included.
  messages_.push_back({text, caption, buttons, icon, answer});
  return answer;
}

void ScriptedScreen::setStatusText(int panel, const std::string& text) {
  statusTexts_[panel].push_back(text);
}

std::vector<std::string> ScriptedScreen::statusTexts(int panel) const {
  // Uses find because operator[] would add an entry and cannot be called in a const method; a
  // panel never written to gives an empty list.
  const auto it = statusTexts_.find(panel);
  return it == statusTexts_.end() ? std::vector<std::string>() : it->second;
}

std::string ScriptedScreen::statusText(int panel) const {
  const auto it = statusTexts_.find(panel);
  return it == statusTexts_.end() || it->second.empty() ? std::string() : it->second.back();
}

void ScriptedScreen::setProgress(int percent) { progress_.push_back(percent); }

void ScriptedScreen::setBusy(bool busy) {
  busy_ = busy;
  busyHistory_.push_back(busy);
}

void ScriptedScreen::playSound(const std::string& fileName) { sounds_.push_back(fileName); }

void ScriptedScreen::processEvents() {
  ++processEventsCount_;
  if (onProcessEvents_) onProcessEvents_();
}

}  // namespace zel
