#pragma once
// A screen for tests: answers message boxes from a script and records all
// that the code under test showed. Constructing one installs it as the
// program's screen; destroying it puts the previous screen back.
//
//   zel::ScriptedScreen screen;
//   screen.expectMessage("¿Desea guardar", zel::Answer::No);
//   runTheCommand();
//   EXPECT_EQ(screen.messages().size(), 1u);
//
// Questions (Yes/No, Yes/No/Cancel, Ok/Cancel) must be scripted: each one takes the
// next expectation, whose text must be part of the question's text. A
// question nobody scripted, or a text that does not match, fails the
// current test and is answered Cancel (or No when there is no Cancel).
// Notices (OK button) take the next expectation only when its text matches;
// otherwise they are recorded and answered Ok. Expectations left unused
// when the screen is destroyed fail the test.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Screen.h"

namespace zel {

struct ShownMessage {
  std::string text;
  std::string caption;
  Buttons buttons;
  Icon icon;
  Answer answer;  // what the script answered
};

class ScriptedScreen : public Screen {
 public:
  ScriptedScreen();
  ~ScriptedScreen() override;
  ScriptedScreen(const ScriptedScreen&) = delete;
  ScriptedScreen& operator=(const ScriptedScreen&) = delete;

  // Queues the answer to the next message whose text contains `textContains`.
  void expectMessage(std::string textContains, Answer answer);
  // Expectations not yet used.
  std::size_t pendingExpectations() const { return expected_.size(); }
  // Runs `action` at every processEvents (a test can press "stop" there).
  void onProcessEvents(std::function<void()> action) { onProcessEvents_ = std::move(action); }

  const std::vector<ShownMessage>& messages() const { return messages_; }
  // Every text written to a status-bar panel, in order, and the current one.
  std::vector<std::string> statusTexts(int panel) const;
  std::string statusText(int panel) const;
  const std::vector<int>& progress() const { return progress_; }
  bool busy() const { return busy_; }
  const std::vector<bool>& busyHistory() const { return busyHistory_; }
  const std::vector<std::string>& sounds() const { return sounds_; }
  int processEventsCount() const { return processEventsCount_; }

  Answer message(const std::string& text, const std::string& caption, Buttons buttons,
                 Icon icon) override;
  void setStatusText(int panel, const std::string& text) override;
  void setProgress(int percent) override;
  void setBusy(bool busy) override;
  void playSound(const std::string& fileName) override;
  void processEvents() override;

 private:
  struct Expectation {
    std::string textContains;
    Answer answer;
  };

  Screen* previous_ = nullptr;
  std::vector<Expectation> expected_;
  std::vector<ShownMessage> messages_;
  std::map<int, std::vector<std::string>> statusTexts_;
  std::vector<int> progress_;
  bool busy_ = false;
  std::vector<bool> busyHistory_;
  std::vector<std::string> sounds_;
  int processEventsCount_ = 0;
  std::function<void()> onProcessEvents_;
};

}  // namespace zel
