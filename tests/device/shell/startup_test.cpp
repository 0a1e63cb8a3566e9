// Start-up, the single-instance rule, closing and the application's commands.

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "device/shell/program_resources.h"
#include "platform/objstore/object_store.h"
#include "platform/ui/window_system.h"
#include "store/schema.h"
#include "tests/device/shell/shell_fixture.h"

namespace shell_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Starts the real application object on a temporary device and watches it from outside, through
// the journal of operations, the messages and captions it shows, and its exit code. The tests go
// from first start and seeding through the settings that add start-up steps, the password refusal
// and the single-instance rule to closing and the application's commands. A test that starts the
// program repeatedly gives each further start a run of its own. Profile values and view tables
// must be ready before the start that is to use them. DeviceHasDatabase also answers no when the
// store cannot be opened.
bool DeviceHasDatabase(const std::filesystem::path& device) {
  std::string error;
  auto objects = objstore::ObjectStore::Open(sys::ObjectStorePath(device), error);
  if (!objects) return false;
  for (const auto& info : objects->ListDatabases()) {
    if (info.name == store::kDatabaseName) return true;
  }
  return false;
}

class shellStartup : public ShellTest {};

TEST_F(shellStartup, TheCommandBarHoldsOneSeparatorOverTheProgramsOwnBitmaps) {
  StartProgram();
  // Windows belong to the program's thread, so the checks run there. An ASSERT that fails in here
  // leaves only the lambda, not the test.
  Code([&] {
    const ui::CommandBar& bar = app->frame().command_bar();
    ASSERT_EQ(bar.entries().size(), 1u);
    EXPECT_TRUE(bar.entries()[0].button.IsSeparator());
    EXPECT_EQ(bar.bitmap_id(), shell::kCommandBarBitmap);
    const ui::ResourceChain& chain = app->frame().system().resources();
    struct Case {
      int id;
      int images;
    };
    // The bar shown at start uses the one-image bitmap; the eleven-image one is tried on a
    // separate bar below.
    for (const Case& c : {Case{shell::kCommandBarBitmap, 1}, Case{shell::kFullCommandBarBitmap, 11}}) {
      const ui::BitmapTemplate* bitmap = chain.FindBitmap(c.id);
      ASSERT_NE(bitmap, nullptr) << c.id;
      EXPECT_EQ(ui::CommandBar::ImageCount(*bitmap), c.images) << c.id;
      EXPECT_EQ(bitmap->pixels.size(), std::size_t(bitmap->width * bitmap->height)) << c.id;
    }
    ui::CommandBar full;
    EXPECT_TRUE(full.Add(*chain.FindBitmap(shell::kFullCommandBarBitmap), shell::CommandBarButtons()));
  });
}

TEST_F(shellStartup, NewDeviceCreatesTheDatabaseAndSeedsOnceAtFirstActivation) {
  StartProgram();
  EXPECT_TRUE(DeviceHasDatabase(device.path()));
  EXPECT_EQ(run.ExpectCaption(title()), ui::Status::Ok());
  EXPECT_THAT(operations.journal, ElementsAre("currency settings", "seed"));

  // Makes a second activation by sending the window back and bringing it forward. The unchanged
  // journal shows that the first-activation steps do not repeat within a run.
  Code([&] { app->frame().system().Deactivate(); });
  Code([&] { app->frame().system().BringToFront(app->frame()); });
  ASSERT_EQ(run.ExpectNone(), ui::Status::Ok());
  EXPECT_THAT(operations.journal, ElementsAre("currency settings", "seed"));
  Code([&] {
    sys::ProfileStore profile(sys::RegistryPath(device.path()));
    profile.SetRegistryKey(u"Quorvix\\Talvero");
    profile.SetApplicationName(title());
    // The default is 0, so a missing entry fails the check.
    EXPECT_EQ(profile.GetProfileInt(u"Configuration", u"Initialized", 0), 1);
  });
}

TEST_F(shellStartup, SettingsChooseTheStepsInTheirOrder) {
  struct Case {
    std::vector<std::pair<std::u16string, int>> settings;
    std::vector<std::string> journal;
  };
  // The rows share one device. The later ones still expect "currency settings" and "seed", so
  // these steps belong to each run, not just to the device's first. AlarmExpenseAccountActive in
  // the last row adds no journal entry.
  const Case cases[] = {
      {{}, {"currency settings", "seed"}},
      {{{u"PasswordActive", 1}, {u"AlarmExpenseCategorieActive", 1},
        {u"AlarmExpenseTravelActive", 1}, {u"ReminderActive", 1}},
       {"password", "expense alarm", "travel alarm", "reminder", "currency settings", "seed"}},
      {{{u"AlarmExpenseAccountActive", 1}, {u"ReminderActive", 1}},
       {"reminder", "currency settings", "seed"}},
  };
  for (const Case& c : cases) {
    for (const auto& [entry, value] : c.settings) SetProfileInt(entry, value);
    ui::Automation each(resources.chain(), std::chrono::seconds(30));
    StartProgramOn(each, shell::DefaultViewTable());
    EXPECT_THAT(operations.journal, ElementsAreArray(c.journal));
    // The run must be over before the next row starts, or the single-instance rule would end that
    // start at once.
    ASSERT_EQ(each.Shutdown(), ui::Status::Ok());
    // Back to 0, or PasswordActive from the second row would bring a password step into the third.
    for (const auto& [entry, value] : c.settings) SetProfileInt(entry, 0);
    operations.journal.clear();
  }
}

// A view that notes in the journal each time it is told to reload.
class ReloadingView : public shell::CFormViewEx {
 public:
  using CFormViewEx::CFormViewEx;

 protected:
  // Adds one message to the base class's map; the link to that map leaves the others to
  // CFormViewEx.
  const ui::MessageMap* GetMessageMap() const override {
    static constexpr ui::MessageEntry kEntries[] = {
        ui::OnMessage<&ReloadingView::OnReload>(shell::kMsgReloadData),
    };
    static const ui::MessageMap kMap{kEntries, CFormViewEx::GetMessageMap()};
    return &kMap;
  }

 private:
  std::intptr_t OnReload(std::intptr_t, std::intptr_t) {
    // The cast holds because the fixture starts the program with a JournalOperations.
    static_cast<JournalOperations&>(context().operations).journal.push_back("reload");
    return 1;
  }
};

std::unique_ptr<shell::CFormViewEx> MakeReloadingView(shell::ShellContext& context, int row) {
  return std::make_unique<ReloadingView>(context, row);
}

TEST_F(shellStartup, SeedingReloadsTheViewOnlyWhenItFilledTheTables) {
  shell::ViewTable views = shell::DefaultViewTable();
  // Swaps the creator in this copy of the table; the other rows keep theirs.
  views.rows[shell::kOverviewRow].create = &MakeReloadingView;
  for (const bool filled : {true, false}) {
    operations.tables_filled = filled;
    ui::Automation each(resources.chain(), std::chrono::seconds(30));
    StartProgramOn(each, views);
    std::vector<std::string> expected = {"currency settings", "seed"};
    if (!filled) expected.push_back("reload");
    EXPECT_THAT(operations.journal, ElementsAreArray(expected)) << "tables filled: " << filled;
    ASSERT_EQ(each.Shutdown(), ui::Status::Ok());
    operations.journal.clear();
  }
}

TEST_F(shellStartup, WrongPasswordEndsWithMessage61215) {
  SetProfileInt(u"PasswordActive", 1);
  // With password_real off no prompt appears; the journal object answers no in its place.
  operations.password_ok = false;
  StartProgram();
  ASSERT_EQ(run.ExpectMessage(res::IDS_WRONG_PASSWORD), ui::Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), ui::Status::Ok());
  EXPECT_EQ(run.ExpectExit(shell::kExitStartupFailed), ui::Status::Ok());
  EXPECT_THAT(operations.journal, ElementsAre("password"));
}

TEST_F(shellStartup, SecondStartEndsWithoutPasswordPrompt) {
  StartProgram();
  // Written once the first program is running, so only the second start could react to it. The
  // second journal stays empty, which shows that this start ends before the password step.
  SetProfileInt(u"PasswordActive", 1);
  JournalOperations second_operations;
  ui::Automation second(resources.chain(), std::chrono::seconds(30));
  ASSERT_EQ(second.Start([&](ui::WindowSystem& system) {
    shell::COrvendalApp application(system, device.path(), second_operations,
                                     shell::DefaultViewTable());
    return application.Run();
  }),
            ui::Status::Ok());
  EXPECT_EQ(second.ExpectExit(0), ui::Status::Ok());
  EXPECT_TRUE(second_operations.journal.empty());
  EXPECT_EQ(run.ExpectCaption(title()), ui::Status::Ok());  // delivers the request
  EXPECT_FALSE(run.ended());
}

// Two starts at the same moment on one device: the title is claimed before
// anything else, so exactly one of them runs and the other ends at once.
TEST_F(shellStartup, OfTwoStartsAtOnceExactlyOneRuns) {
  // `run` is declared after `operations` and so is destroyed first, while the journal its program
  // writes to still exists.
  struct Start {
    JournalOperations operations;
    std::unique_ptr<ui::Automation> run;
  };
  // Which start wins depends on thread timing, so the race is run five times.
  for (int attempt = 0; attempt < 5; ++attempt) {
    Start starts[2];
    for (Start& start : starts)
      start.run = std::make_unique<ui::Automation>(resources.chain(), std::chrono::seconds(30));
    const auto program = [this](JournalOperations& operations) {
      return [this, &operations](ui::WindowSystem& system) {
        shell::COrvendalApp application(system, device.path(), operations,
                                         shell::DefaultViewTable());
        return application.Run();
      };
    };
    std::thread other([&] { starts[1].run->Start(program(starts[1].operations)); });
    starts[0].run->Start(program(starts[0].operations));
    other.join();
    // Counts the runs still going: if the first has ended and the second has not, 0 + 1 gives 1. A
    // sum of 2 would mean that both claimed the title, 0 that both gave way.
    const int running = (starts[0].run->ended() ? 0 : 1) + (starts[1].run->ended() ? 0 : 1);
    EXPECT_EQ(running, 1) << "attempt " << attempt;
    for (Start& start : starts)
      if (start.run->ended()) EXPECT_EQ(start.run->exit_code(), 0);
    // Both must end before the next attempt, which needs the title free again.
    for (Start& start : starts) start.run->Shutdown();
  }
}

// A view that can never store its edits.
class RefusingView : public shell::CFormViewEx {
 public:
  using CFormViewEx::CFormViewEx;
  bool SaveIfModified() override { return false; }
};

std::unique_ptr<shell::CFormViewEx> MakeRefusingView(shell::ShellContext& context, int row) {
  return std::make_unique<RefusingView>(context, row);
}

TEST_F(shellStartup, CloseAsksMessage1002WhenTheViewCannotSave) {
  shell::ViewTable views = shell::DefaultViewTable();
  views.rows[shell::kOverviewRow].create = &MakeRefusingView;
  StartProgram(views);
  ASSERT_EQ(run.Close(), ui::Status::Ok());
  ASSERT_EQ(run.ExpectMessage(res::IDS_CLOSE_ANYWAY), ui::Status::Ok());
  // Cancel keeps the program open, and a second close asks the same question again; OK then ends
  // it with exit code 0.
  ASSERT_EQ(run.Answer(ui::kIdCancel), ui::Status::Ok());
  EXPECT_EQ(run.ExpectCaption(title()), ui::Status::Ok());
  ASSERT_EQ(run.Close(), ui::Status::Ok());
  ASSERT_EQ(run.ExpectMessage(res::IDS_CLOSE_ANYWAY), ui::Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), ui::Status::Ok());
  EXPECT_EQ(run.ExpectExit(0), ui::Status::Ok());
}

TEST_F(shellStartup, CloseWithSavedViewEndsAtOnce) {
  StartProgram();
  ASSERT_EQ(run.Close(), ui::Status::Ok());
  EXPECT_EQ(run.ExpectExit(0), ui::Status::Ok());
}

TEST_F(shellStartup, ReportFilesOfTheRunAreDeletedAtTheEnd) {
  StartProgram();
  const std::filesystem::path report = device / "temp" / "Quorvix0.rtf";
  std::filesystem::create_directories(report.parent_path());
  { std::ofstream(report) << "{\\rtf1}"; }
  // Adding the file to the list is what marks it for deletion when the run ends.
  Code([&] { app->context().report_files.Add(report); });
  ASSERT_EQ(run.Command(res::ID_APP_EXIT), ui::Status::Ok());
  EXPECT_EQ(run.ExpectExit(0), ui::Status::Ok());
  EXPECT_FALSE(std::filesystem::exists(report));
}

TEST_F(shellStartup, ApplicationCommands) {
  StartProgram();
  ASSERT_EQ(run.Command(res::ID_APP_ABOUT), ui::Status::Ok());
  EXPECT_EQ(run.ExpectDialog(res::IDD_ABOUT), ui::Status::Ok());
  // Closes the About dialog, not the program: the next command still reaches it.
  ASSERT_EQ(run.Close(), ui::Status::Ok());
  ASSERT_EQ(run.Command(res::ID_SUPPORT), ui::Status::Ok());
  // Fetched from the program's resources, so the test holds no copy of the text.
  std::u16string notice;
  Code([&] { notice = app->frame().system().LoadString(res::IDS_SUPPORT_NOTICE); });
  EXPECT_EQ(run.ExpectMessage(res::IDS_SUPPORT_NOTICE, notice), ui::Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), ui::Status::Ok());
  // Start-up has already noted "currency settings"; once cleared, the journal shows the command's
  // own entry alone.
  operations.journal.clear();
  ASSERT_EQ(run.Command(res::ID_CURRENCIES), ui::Status::Ok());
  EXPECT_THAT(operations.journal, ElementsAre("currency settings"));
}

}  // namespace
}  // namespace shell_test
