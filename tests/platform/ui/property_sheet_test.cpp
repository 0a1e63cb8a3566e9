// Property sheets: pages created when first shown, page changes a page may
// refuse, OK and Cancel told to every page.

#include "platform/ui/property_sheet.h"

#include <gmock/gmock.h>

#include "platform/ui/edit.h"
#include "platform/ui/window_system.h"
#include "tests/platform/ui/ui_test_fixture.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;

// Writes down what the sheet tells it; refuses to be left while its edit 10
// holds "stay".
class RecordingPage : public ui::PropertyPage {
 public:
  // The page keeps a reference to the journal, not a copy, so the vector has to outlive the page.
  RecordingPage(ui::WindowSystem& system, int template_id, std::vector<std::string>& journal)
      : ui::PropertyPage(system, template_id), journal_(journal) {}

 protected:
  bool OnInitDialog() override { return Note("init"); }
  void OnSetActive() override { Note("set-active"); }
  // The note is written before the text is examined, so a refused page change also leaves a
  // "kill-active" line. Returning false is the refusal.
  bool OnKillActive() override {
    Note("kill-active");
    return ItemText(10) != u"stay";
  }
  void OnOK() override { Note("ok"); }
  void OnCancel() override { Note("cancel"); }

 private:
  // Returns true so that OnInitDialog can pass the result straight on. Note("init") on the page
  // made from template 400 writes "init 400".
  bool Note(const std::string& what) {
    journal_.push_back(what + " " + std::to_string(template_id()));
    return true;
  }
  std::vector<std::string>& journal_;
};

class uiPropertySheet : public UiTest {
 protected:
  // Shutdown has to happen here and not in a base destructor: the running program writes to
  // journal and sheet, which are gone once this destructor has finished.
  ~uiPropertySheet() override { run.Shutdown(); }

  // The sheet and its pages are locals of the program's body, so `sheet` may be used only while
  // DoModal runs; it is null before and after.
  void StartSheet() {
    ASSERT_EQ(run.Start([this](ui::WindowSystem& system) {
      ui::PropertySheet shown(system, u"Connector");
      RecordingPage first(system, kFirstPage, journal);
      RecordingPage second(system, kSecondPage, journal);
      shown.AddPage(first);
      shown.AddPage(second);
      sheet = &shown;
      const int result = shown.DoModal();
      journal.push_back("result " + std::to_string(result));
      sheet = nullptr;
      return result;
    }),
              ui::Status::Ok());
  }

  std::vector<std::string> journal;
  ui::PropertySheet* sheet = nullptr;
};

TEST_F(uiPropertySheet, PagesAreCreatedWhenFirstShownAndMayRefuseToBeLeft) {
  StartSheet();
  EXPECT_EQ(run.ExpectDialog(kFirstPage), ui::Status::Ok());
  EXPECT_EQ(run.ExpectCaption(u"Connector"), ui::Status::Ok());
  EXPECT_EQ(run.Expect(ui::PropertySheet::kApplyId, ui::steps::Condition::kHidden),
            ui::Status::Ok());
  EXPECT_EQ(run.ExpectNone(), ui::Status::Ok());  // the sheet is the main window
  ASSERT_EQ(run.Page(1), ui::Status::Ok());
  EXPECT_EQ(run.ExpectDialog(kSecondPage), ui::Status::Ok());
  ASSERT_EQ(run.Type(10, u"stay"), ui::Status::Ok());
  // The step itself succeeds although the page refuses to be left, so the refusal has to be read
  // from active_index.
  ASSERT_EQ(run.Page(0), ui::Status::Ok());
  EXPECT_EQ(sheet->active_index(), 1);
  ASSERT_EQ(run.Set(10, u"go"), ui::Status::Ok());
  ASSERT_EQ(run.Page(0), ui::Status::Ok());
  // "go" was typed on the second page; the empty text shows that id 10 now means the first page's
  // own edit.
  EXPECT_EQ(run.ExpectText(10, u""), ui::Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), ui::Status::Ok());
  // Of the two "kill-active 401" in a row, the first is the refusal and the second the accepted
  // change. Returning to the first page writes no second "init 400", and OK asks only the active
  // page before telling both.
  EXPECT_THAT(journal,
              ElementsAre("init 400", "set-active 400", "kill-active 400", "init 401",
                          "set-active 401", "kill-active 401", "kill-active 401", "set-active 400",
                          "kill-active 400", "ok 400", "ok 401", "result 1"));
  EXPECT_EQ(run.ExpectExit(1), ui::Status::Ok());
}

TEST_F(uiPropertySheet, CloseBoxAndEscapeCancel) {
  for (bool escape : {false, true}) {
    journal.clear();
    ui::Automation again(resources);
    run.Shutdown();
    ASSERT_EQ(again.Start([this](ui::WindowSystem& system) {
      ui::PropertySheet shown(system, u"Connector");
      RecordingPage first(system, kFirstPage, journal);
      shown.AddPage(first);
      return shown.DoModal();
    }),
              ui::Status::Ok());
    ASSERT_EQ(escape ? again.Key(10, ui::Key::kEscape) : again.Close(), ui::Status::Ok());
    EXPECT_EQ(again.ExpectExit(ui::kIdCancel), ui::Status::Ok());
    // There is no "kill-active" line: cancelling does not ask the page for leave.
    EXPECT_THAT(journal, ElementsAre("init 400", "set-active 400", "cancel 400"));
  }
}

TEST_F(uiPropertySheet, PageStepsSayWhatIsWrong) {
  StartSheet();
  // Pages count from 0, so with two pages 2 is the first index out of range.
  EXPECT_EQ(run.Page(2), ui::Status::Failed("page 2", "2 pages"));
  ASSERT_EQ(run.Click(ui::kIdCancel), ui::Status::Ok());
  EXPECT_EQ(run.Page(0), ui::Status::Failed("a running program", "it ended with exit code 2"));
}

}  // namespace
}  // namespace ui_test
