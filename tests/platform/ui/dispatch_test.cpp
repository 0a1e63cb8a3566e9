// Message maps and control hooks: the one dispatch path.

#include <gmock/gmock.h>

#include "platform/ui/control_hook.h"
#include "platform/ui/list_view.h"
#include "platform/ui/window_system.h"
#include "tests/platform/ui/ui_test_fixture.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;

// Checks the order in which a control's notifications and commands meet their handlers. GridHook
// sits on the list view and gets events before the dialog that owns the list; its message map
// decides what stops there and what travels on. The tests drive the list through `run`, then
// compare the hook's log with the dialog's log to see who was reached. DerivedDialog covers the
// same question for two maps chained by inheritance.
constexpr int kCopyCommand = 57634;

// The program's own class for a list: sorts on header clicks itself, answers
// the copy command, and lets double clicks through to the dialog as well.
class GridHook : public ui::ControlHook {
 public:
  std::vector<std::string> log;
  bool copy_enabled = false;

 protected:
  const ui::MessageMap* GetMessageMap() const override {
    // The column click stops at the hook and the double click goes on because its handler sets
    // pass_on. A notification without an entry here, such as item-changed, reaches the dialog
    // untouched.
    static constexpr ui::MessageEntry kEntries[] = {
        ui::OnReflect<&GridHook::OnHeader>(ui::Notify::kColumnClick),
        ui::OnReflect<&GridHook::OnDoubleClick>(ui::Notify::kDblClick),
        ui::OnCommand<&GridHook::OnCopy>(kCopyCommand),
        ui::OnUpdate<&GridHook::OnUpdateCopy>(kCopyCommand),
    };
    // Static, because the caller receives the map's address and uses it after this call has
    // returned.
    static const ui::MessageMap kMap{kEntries};
    return &kMap;
  }

 private:
  void OnHeader(ui::Event& event) {
    log.push_back("hook sorts by " + std::to_string(event.column));
  }
  void OnDoubleClick(ui::Event& event) {
    log.push_back("hook sees " + Describe(event));
    event.pass_on = true;
  }
  void OnCopy() { log.push_back("hook copies"); }
  void OnUpdateCopy(ui::CommandState& state) { state.Enable(copy_enabled); }
};

class uiDispatch : public UiTest {
 protected:
  void OpenWithRows() {
    OpenDialog([](RecordingDialog& shown) {
      shown.on_init = [&shown] {
        auto* list = shown.ItemAs<ui::ListView>(kRows);
        list->InsertColumn(-1, {u"Name", 80});
        list->InsertRow(-1, u"Ann", 1);
        return true;
      };
    });
  }
};

TEST_F(uiDispatch, AHookSeesItsControlsNotificationsFirst) {
  OpenWithRows();
  GridHook hook;
  // Attach reports failure for a null control, and below for a control that already has a hook.
  EXPECT_FALSE(hook.Attach(nullptr));
  ASSERT_TRUE(hook.Attach(&Control<ui::ListView>(kRows)));
  GridHook second;
  EXPECT_FALSE(second.Attach(&Control<ui::ListView>(kRows)));
  // Drops what opening the dialog logged, so the later check sees just the events of this test.
  dialog->TakeLog();

  ASSERT_EQ(run.Header(kRows, 1), ui::Status::Ok());
  ASSERT_EQ(run.DoubleClick(kRows, 0), ui::Status::Ok());
  EXPECT_THAT(hook.log, ElementsAre("hook sorts by 0", "hook sees dbl-click 21 #0"));
  // No column click shows up here, since the hook kept it; the double click is in both logs.
  EXPECT_THAT(dialog->TakeLog(), ElementsAre("kill-focus 10", "set-focus 21",
                                             "item-changed 21 #0 0->3", "dbl-click 21 #0"));
  Code([&] { hook.Detach(); });
}

TEST_F(uiDispatch, CommandsSentToAControlReachItsHook) {
  OpenWithRows();
  GridHook hook;
  Code([&] { hook.Attach(&Control<ui::ListView>(kRows)); });
  ui::Window& list = Control<ui::ListView>(kRows);
  Code([&] {
    EXPECT_FALSE(ui::QueryCommandState(list, kCopyCommand).enabled());
    // The state is asked for anew on each query, so the changed flag shows at once.
    hook.copy_enabled = true;
    EXPECT_TRUE(ui::QueryCommandState(list, kCopyCommand).enabled());
    EXPECT_TRUE(list.SendCommand(kCopyCommand));
    EXPECT_FALSE(list.SendCommand(4242));
  });
  EXPECT_THAT(hook.log, ElementsAre("hook copies"));
}

TEST_F(uiDispatch, AHookLetsGoWhenItsControlGoes) {
  GridHook hook;
  OpenWithRows();
  Code([&] { hook.Attach(&Control<ui::ListView>(kRows)); });
  ASSERT_EQ(run.Click(ui::kIdOk), ui::Status::Ok());
  EXPECT_EQ(hook.control(), nullptr);
}

// A derived dialog's map comes before its base's: OK is taken here, Cancel
// still reaches the base dialog.
class DerivedDialog : public RecordingDialog {
 public:
  using RecordingDialog::RecordingDialog;

 protected:
  const ui::MessageMap* GetMessageMap() const override {
    static constexpr ui::MessageEntry kEntries[] = {
        ui::OnCommand<&DerivedDialog::OnPost>(ui::kIdOk),
    };
    // The base map is fetched with a qualified call; an unqualified one would be virtual and
    // re-enter this function while kMap is being initialised.
    static const ui::MessageMap kMap{kEntries, RecordingDialog::GetMessageMap()};
    return &kMap;
  }

 private:
  void OnPost() { log.push_back("derived posts"); }
};

TEST_F(uiDispatch, DerivedMapsComeFirst) {
  ASSERT_EQ(run.Start([this](ui::WindowSystem& system) {
    DerivedDialog shown(system);
    dialog = &shown;
    const int result = shown.DoModal();
    dialog = nullptr;
    return result;
  }),
            ui::Status::Ok());
  // Enter presses OK, whose derived handler does not end the dialog, so it is still open to take
  // Escape.
  ASSERT_EQ(run.Key(kNameEdit, ui::Key::kEnter), ui::Status::Ok());
  EXPECT_EQ(dialog->log.back(), "derived posts");
  ASSERT_EQ(run.Key(kNameEdit, ui::Key::kEscape), ui::Status::Ok());
  EXPECT_EQ(run.ExpectExit(ui::kIdCancel), ui::Status::Ok());
}

}  // namespace
}  // namespace ui_test
