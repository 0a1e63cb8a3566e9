#pragma once
// Test helpers: a main frame with a view, a document and an application, each
// handling some of the sample menu's commands, and writing down what reached
// it.
//   view:        kDeleteCommand (enabled only with a row selected), list notifications
//   document:    kSaveCommand
//   frame:       kNewCommand..kLandscapeCommand; kLandscapeCommand is left
//                out of the menu unless the frame is wider than tall
//   application: kAboutCommand
//   nobody:      kDeepCommand, kPopupUnhandled

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/document.h"
#include "platform/ui/form_view.h"
#include "platform/ui/frame.h"

namespace ui_test {

// What every target writes to, in order: "view 101", "frame 100", ...
using Journal = std::vector<std::string>;

class TestApplication : public ui::CmdTarget {
 public:
  explicit TestApplication(Journal& journal) : journal_(journal) {}

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnAbout() { journal_.push_back("application 105"); }
  Journal& journal_;
};

class TestDocument : public ui::Document {
 public:
  explicit TestDocument(Journal& journal) : journal_(journal) {}

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnSave() { journal_.push_back("document 106"); }
  Journal& journal_;
};

class TestView : public ui::FormView {
 public:
  TestView(ui::WindowSystem& system, Journal& journal);

  void OnInitialUpdate() override;

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnDelete();
  void OnUpdateDelete(ui::CommandState& state);
  void OnListEvent(ui::Event& event);
  void OnAction() { journal_.push_back("view action"); }
  Journal& journal_;
};

class TestFrame : public ui::Frame {
 public:
  explicit TestFrame(ui::WindowSystem& system, Journal& journal);

  // Runs for a frame command instead of writing it down.
  std::map<int, std::function<void()>> on_command;
  // Runs when the frame is activated.
  std::function<void(bool active)> on_activate;

 protected:
  const ui::MessageMap* GetMessageMap() const override;
  void OnActivate(bool active) override;

 private:
  void OnCommand(ui::Event& event);
  void OnUpdateLandscape(ui::CommandState& state);
  Journal& journal_;
};

// Creates the frame 240 x 320 with the sample menu and accelerators and its
// view, shows it, runs the main loop and returns its exit code.
int RunTestProgram(ui::WindowSystem& system, TestFrame& frame, TestDocument& document,
                   Journal& journal);

}  // namespace ui_test
