// The backend seam: what the model tells the backend that shows it.

#include <gmock/gmock.h>

#include "platform/ui/edit.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/list_box.h"
#include "platform/ui/window.h"
#include "tests/platform/ui/ui_test_fixture.h"

namespace ui_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Writes down every call a backend receives, as "created edit 10" and the like.
class RecordingBackend : public ui::HeadlessBackend {
 public:
  using ui::HeadlessBackend::HeadlessBackend;
  std::vector<std::string> calls;

  void OnCreated(ui::Window& window) override { Note("created", window); }
  void OnDestroyed(ui::Window& window) override { Note("destroyed", window); }
  void OnChanged(ui::Window& window, ui::Change what, int index) override {
    // Indexed by the value of ui::Change, so the names must stay in the order of its enumerators,
    // and a new enumerator needs a name here.
    const char* names[] = {"text",       "enabled",      "visible",      "rect",        "state",
                           "item-added", "item-removed", "item-changed", "items-reset", "columns",
                           "focus",      "active",       "redraw"};
    // A negative index means the change concerns the whole window, and no item number is written.
    Note(std::string("changed ") + names[static_cast<int>(what)] +
             (index >= 0 ? " #" + std::to_string(index) : ""),
         window);
  }
  void OnWaitCursor(bool on) override { calls.push_back(on ? "wait on" : "wait off"); }

 private:
  void Note(const std::string& what, const ui::Window& window) {
    calls.push_back(what + " " + std::string(window.KindName()) + " " +
                    std::to_string(window.id()));
  }
};

class uiBackend : public ::testing::Test {
 protected:
  uiBackend() { resources.Link(SampleModule()); }

  ui::ResourceChain resources;
  // Not owned: the factory below sets it and hands the object itself to the automation, so it is
  // usable once Start has made the backend and as long as run lives.
  RecordingBackend* backend = nullptr;
  // Declared last and so destroyed first, while the resources it was built with still exist.
  ui::Automation run{resources, {}, [this](ui::InputChannel& channel) {
                       auto made = std::make_unique<RecordingBackend>(&channel);
                       backend = made.get();
                       return made;
                     }};
};

TEST_F(uiBackend, HearsEveryChangeOnceParentsBeforeChildrenChildrenGoFirst) {
  RecordingDialog* dialog = nullptr;
  ASSERT_EQ(run.Start([&dialog](ui::WindowSystem& system) {
    RecordingDialog shown(system);
    dialog = &shown;
    return shown.DoModal();
  }),
            ui::Status::Ok());
  // The dialog is announced before its controls, and the controls in the order the template lists
  // them.
  const std::vector<std::string> opening(backend->calls.begin(), backend->calls.begin() + 3);
  EXPECT_THAT(opening, ElementsAre("created dialog 100", "created static -1", "created edit 10"));
  EXPECT_THAT(backend->calls, Contains("changed active dialog 100"));
  // Forgets the opening, so that the exact list below holds just what the next two steps cause.
  backend->calls.clear();

  ASSERT_EQ(run.Type(kNameEdit, u"a"), ui::Status::Ok());
  ASSERT_EQ(run.SelectIndex(kLetterList, 1), ui::Status::Ok());
  // Typing reports no focus change because the name field already has the focus. Selecting in the
  // list moves the focus first and then changes the state.
  EXPECT_THAT(backend->calls, ElementsAre("changed text edit 10", "changed focus list box 14",
                                          "changed state list box 14"));
  backend->calls.clear();

  // The click moves the focus to the button and then ends the dialog. Its controls go before it,
  // so the dialog's own destruction is the last call.
  ASSERT_EQ(run.Click(ui::kIdOk), ui::Status::Ok());
  EXPECT_EQ(backend->calls.front(), "changed focus button 1");
  EXPECT_EQ(backend->calls.back(), "destroyed dialog 100");
  EXPECT_THAT(backend->calls, Contains("destroyed edit 10"));
}

}  // namespace
}  // namespace ui_test
