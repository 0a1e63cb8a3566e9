// The script runner: every step of the language against a small program, and
// the one-line failures.

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/ui/automation/script_runner.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_system.h"
#include "tests/platform/ui/recording_dialog.h"
#include "tests/platform/ui/test_frame.h"
#include "tests/support/temp_dir.h"

namespace ui_test {
namespace {

using ::testing::HasSubstr;

// The test frame program, with the frame's commands opening what scripts drive:
//   100 the entry dialog (its Ask button asks a Yes/No question),
//   102 the pop-up menu 162, whose New opens a property sheet,
//   103 (landscape only) a file-open dialog.
int TourProgram(ui::WindowSystem& system, const ui::ResourceChain& resources) {
  Journal journal;
  TestApplication application(journal);
  TestDocument document(journal);
  TestFrame frame(system, journal);
  system.SetApplication(&application);
  // A handler runs inside the command and stays in DoModal until the dialog closes. That is why
  // the inner handler may hold a reference to entry, which lives on this handler's stack.
  frame.on_command[kNewCommand] = [&system] {
    RecordingDialog entry(system);
    entry.on_command[kAskButton] = [&entry] {
      // A second modal loop inside the dialog's own: the call returns when the script answers the
      // box, and the caption then records which button it was.
      const int answer = ui::ShowMessage(entry.system(), kQuestionString, ui::Buttons::kYesNo,
                                         ui::Icon::kQuestion);
      entry.SetText(answer == ui::kIdYes ? u"Entry: yes" : u"Entry: no");
    };
    entry.DoModal();
  };
  frame.on_command[kCloseCommand] = [&] {
    // The template's first submenu is the pop-up itself. The menu object must live until
    // TrackPopupMenu returns, so it is kept in a local.
    auto menu = ui::Menu::FromTemplate(resources.FindMenu(kPopupMenu)->items);
    system.TrackPopupMenu(*menu->SubMenu(0), frame);
  };
  // Reached from the pop-up menu: the tour chooses item 200 and then finds dialog 400, the first
  // page. Step "page 1" turns to the second, since pages count from 0.
  frame.on_command[kPopupNew] = [&system] {
    ui::PropertySheet sheet(system, u"Sheet");
    ui::PropertyPage first(system, kFirstPage);
    ui::PropertyPage second(system, kSecondPage);
    sheet.AddPage(first);
    sheet.AddPage(second);
    sheet.DoModal();
  };
  frame.on_command[kLandscapeCommand] = [&frame] {
    // The default extension txt completes a name typed without one: the tour gives "notes" and the
    // caption then ends in "notes.txt". The file has to exist, which the fixture sees to.
    ui::FileDialog files(frame.system(), ui::FileDialog::Mode::kOpen, u"txt", u"",
                         ui::FileDialog::kFileMustExist, u"Text|*.txt||");
    // A cancelled dialog leaves the caption alone; the tour checks that it is still "Sample".
    if (files.DoModal() == ui::kIdOk) frame.SetText(files.path());
  };
  const int exit_code = RunTestProgram(system, frame, document, journal);
  // The application object is a local of this function while the system outlives the call, so the
  // pointer must be taken back before the return.
  system.SetApplication(nullptr);
  return exit_code;
}

// Holds what a script run needs: the linked resources, a folder with one file to open, and the two
// streams the runner writes to. Tests that need their own program or script name call
// ui::RunScript directly instead of Run.
class uiScript : public ::testing::Test {
 protected:
  uiScript() {
    resources.Link(SampleModule());
    // The file-open dialog accepts existing files, so the tour's "notes" needs this one on disk.
    std::ofstream(folder / "notes.txt") << "x";
  }

  // Starts from a new Automation and emptied streams, so a test can call it repeatedly and still
  // compare err with the last run alone. The name "tour.script" is what failure lines begin with.
  int Run(const std::string& script) {
    ui::Automation run(resources);
    out.str("");
    err.str("");
    return ui::RunScript(
        run, [this](ui::WindowSystem& system) { return TourProgram(system, resources); }, script,
        "tour.script", out, err);
  }

  ui::ResourceChain resources;
  testing_support::TempDir folder;
  // Receives what the dump step prints; failure lines go to err.
  std::ostringstream out;
  std::ostringstream err;
};

// The steps build on each other, so their order matters. Menu item 103 is absent until "resize 320
// 240" makes the frame wider than high, and command 103 can open the file dialog only after that.
// Command 101 takes the list from two rows to one, so the steps that read both rows come first.
TEST_F(uiScript, EveryStepRuns) {
  // The raw literal is closed and reopened twice to splice in the folder's path. In the script a #
  // followed by a digit is an index, as in "#0", while one followed by a space starts a comment.
  // The spin steps go up 2 and down 1, which leaves "1" in field 20. Of the last two "close"
  // steps, the first closes the property sheet and the second the main window, which ends the
  // program with exit code 0.
  const std::string script = R"(# A tour of every step
expect caption "Sample"
expect none
row 1001 "Salary"
expect selected 1001 "Salary"
expect rows 1001 2
expect cell 1001 #0 2 "-500.00"
expect menu 101 enabled
command 101
expect rows 1001 1
header 1001 1   # the view writes it down
dblclick 1001 #0
key 1001 Down
tab 1
expect selected 1000 "Details"
focus 1002
type 1002 "ab\"c"
expect text 1002 "ab\"c"
set 1002 "Food"
expect text 1002 "Food"
expect menu 103 absent
resize 320 240
expect menu 103 enabled
command 103
file cancel
expect caption "Sample"
command 103
file ")" + (folder / "notes").string() +
                             R"("
expect caption ")" + (folder / "notes.txt").string() +
                             R"("

command 100
expect dialog 100
expect caption "Entry"
type 10 "Rent"
select 12 "banana"
expect selected 12 "banana"
select 14 #2
select 13 "Two"
expect text 13 "Two"
click 15
expect checked 15
click 17
expect unchecked 16
date 18 2024-03-01 14:30
expect text 18 "2024-03-01"
spin 19 up 2
spin 19 down
expect text 20 "1"
expect readonly 20
expect writable 10
expect disabled 26
expect hidden 27
expect visible 25
expect enabled 1
click 25
expect message 1027 "Really delete?"
answer Yes
expect caption "Entry: yes"
key 10 Enter
expect none
command 102
expect menu 200 enabled
expect menu 201 enabled
expect menu 202 disabled
choose 200
expect dialog 400
page 1
expect dialog 401
close
expect none
command 106
close
expect exit 0
)";
  EXPECT_EQ(Run(script), 0) << err.str();
  EXPECT_EQ(err.str(), "");
}

TEST_F(uiScript, DumpShowsTheTopWindowForAPerson) {
  // Two dumps land in the same output: the first while the dialog is on top, the second after
  // "close" has brought the frame back. The first step selects row 1 so that the later dump has a
  // selected row to mark.
  ASSERT_EQ(Run("row 1001 #1\ncommand 100\nselect 12 \"apple\"\ndump\nclose\ndump\n"), 0)
      << err.str();
  const std::string dump = out.str();
  // The label has the id -1, which the dump shows as a dash. Substrings are compared, so controls
  // between the quoted parts do not matter.
  EXPECT_THAT(dump, HasSubstr("dialog 100 caption \"Entry\"\n"
                              "  - static \"Name\"\n"
                              "  10 edit \"\"\n"));
  EXPECT_THAT(dump, HasSubstr("  12 combo box \"apple\", 4 items, #0 selected focus\n"
                              "      > #0 \"apple\" data 0\n"
                              "        #1 \"banana\" data 0\n"));
  EXPECT_THAT(dump, HasSubstr("  27 button \"Hidden\" hidden\n"));
  EXPECT_THAT(dump, HasSubstr("  1 button \"OK\" default\n"));
  EXPECT_THAT(dump, HasSubstr("frame \"Sample\" with view 200 caption \"Sample\"\n"
                              "  size 240 x 320\n"
                              "  1000 tab strip [\"Overview\"] \"Details\"\n"));
  // The > marks the selected row, here #1 from the script's first step.
  EXPECT_THAT(dump, HasSubstr("  1001 list view 2 rows, #1 selected focus\n"
                              "        columns: \"\"/16 \"Name\"/80 \"Amount\"/60\n"
                              "        #0: \"\" \"Rent\" \"-500.00\" data 10\n"
                              "      > #1: \"\" \"Salary\" \"2000.00\" data 11\n"));
}

// One script that must fail, with the message it must fail with. The name also becomes the last
// part of the test's name, so it has to be unique and made of letters and digits.
struct FailureCase {
  const char* name;
  std::string script;
  std::string line;  // what the runner prints
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of a dump of the
// struct.
void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

// Takes Run and the streams from uiScript and adds GetParam, so both kinds of test share one
// fixture.
class uiScriptFailure : public uiScript, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(uiScriptFailure, EndsWithExitCode3AndOneLine) {
  EXPECT_EQ(Run(GetParam().script), ui::kScriptFailed);
  // The whole stream is compared, so a second line or an extra word fails the test too. The table
  // leaves out the final line break, which is added here.
  EXPECT_EQ(err.str(), GetParam().line + "\n");
}

// How messages describe the main window; cases use it where the frame was found in place of what
// the step wanted.
const std::string kFrame = "frame \"Sample\" with view 200";

INSTANTIATE_TEST_SUITE_P(
    Scripts, uiScriptFailure,
    ::testing::Values(
        FailureCase{"UnknownStep", "# comment\n\nfrobnicate 12\n",
                    "tour.script:3: frobnicate 12: expected a step (command, click, type, set, "
                    "select, date, focus, row, dblclick, header, key, spin, tab, page, choose, "
                    "answer, file, close, restart, resize, expect, dump, screenshot), found frobnicate"},
        FailureCase{"UnknownExpectation", "expect wonders 3",
                    "tour.script:1: expect wonders 3: "
                    "expected dialog, message, none, caption, text, enabled, disabled, visible, "
                    "hidden, checked, unchecked, readonly, writable, selected, rows, cell, menu, "
                    "exit, file or no file, found wonders"},
        FailureCase{"MissingControl", "click 4711 # no such",
                    "tour.script:1: click 4711: "
                    "expected control 4711 in " +
                        kFrame + ", found no such control"},
        FailureCase{"AnswerWithoutMessageBox", "answer OK",
                    "tour.script:1: answer OK: expected a message box, found " + kFrame},
        FailureCase{"AnswerTheBoxLacks", "command 100\nclick 25\nanswer OK",
                    "tour.script:3: answer OK: expected a button OK, found buttons Yes No"},
        FailureCase{"FileWithoutFileDialog", "file \"a.txt\"",
                    "tour.script:1: file \"a.txt\": expected a file dialog, found " + kFrame},
        FailureCase{"PageWithoutSheet", "page 0",
                    "tour.script:1: page 0: expected a property sheet, found " + kFrame},
        FailureCase{"ChooseWithoutPopup", "choose 200",
                    "tour.script:1: choose 200: expected a pop-up menu, found " + kFrame},
        FailureCase{"ScreenshotHeadless", "screenshot \"main.png\"",
                    "tour.script:1: screenshot \"main.png\": expected a backend that draws, "
                    "found the headless backend, which draws nothing (screenshots need the Qt "
                    "backend)"},
        FailureCase{"OpenQuote", "type 1002 \"abc",
                    "tour.script:1: type 1002 \"abc: expected "
                    "a closing quote, found the end of the line"},
        FailureCase{
            "BadDate", "date 18 2024-02-30",
            "tour.script:1: date 18 2024-02-30: expected a date YYYY-MM-DD, found 2024-02-30"},
        FailureCase{"BadDirection", "spin 19 sideways",
                    "tour.script:1: spin 19 sideways: expected up or down, found sideways"},
        FailureCase{"TrailingWords", "close now",
                    "tour.script:1: close now: expected the end of the line, found now"},
        FailureCase{"WrongText", "expect text 1002 \"x\\ny\"",
                    "tour.script:1: expect text 1002 \"x\\ny\": expected text \"x\\ny\" in "
                    "control 1002, found \"\""},
        FailureCase{"WrongKind", "type 1000 \"x\"",
                    "tour.script:1: type 1000 \"x\": expected "
                    "an edit or editable combo box as control 1000, found tab strip"},
        FailureCase{"DisabledButton", "command 100\nclick 26",
                    "tour.script:2: click 26: expected button 26 enabled, found it disabled"},
        FailureCase{"StillRunning", "expect exit 0",
                    "tour.script:1: expect exit 0: expected the "
                    "program ended with exit code 0, found it running, " +
                        kFrame},
        FailureCase{"AfterTheEnd", "close\nclick 1",
                    "tour.script:2: click 1: expected a "
                    "running program, found it ended with exit code 0"},
        FailureCase{"NoRowText", "row 1001 \"Nobody\"",
                    "tour.script:1: row 1001 \"Nobody\": "
                    "expected a row \"Nobody\" in list view 1001, found none among 2 rows"},
        FailureCase{"NoItem", "command 100\nselect 12 \"kiwi\"",
                    "tour.script:2: select 12 \"kiwi\": expected an item \"kiwi\" in control 12, "
                    "found items \"apple\" \"banana\" \"Éclair\" \"Pear\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The program is still inside DoModal when the script stops, so Run can return only if the run is
// ended from outside. An open dialog is no failure in itself: the second script returns 0 because
// its steps passed.
TEST_F(uiScript, AScriptThatLeavesAModalDialogOpenEndsTheRun) {
  EXPECT_EQ(Run("command 100\nexpect dialog 200\n"), ui::kScriptFailed);
  EXPECT_EQ(err.str(), "tour.script:2: expect dialog 200: expected dialog 200, found dialog 100\n");
  EXPECT_EQ(Run("command 100\ntype 10 \"abc\"\n"), 0);
  EXPECT_EQ(err.str(), "");
}

TEST_F(uiScript, RestartClosesAndStartsTheProgramAgain) {
  int starts = 0;
  // Stands in for the program so that the test can count how often the runner calls it.
  const auto counted = [this, &starts](ui::WindowSystem& system) {
    ++starts;
    return TourProgram(system, resources);
  };
  const std::string notes = (folder / "notes").string();
  ui::Automation run(resources);
  // The resize, the chosen file and the new caption give the first program a state that a restart
  // must lose; the caption "Sample" afterwards shows that a new one is running.
  EXPECT_EQ(ui::RunScript(run, counted,
                          "resize 320 240\ncommand 103\nfile \"" + notes + "\"\n"
                          "expect caption \"" + notes + ".txt\"\n"
                          "restart\nexpect caption \"Sample\"\nrestart\nclose\nexpect exit 0\n",
                          "restart.script", out, err),
            0)
      << err.str();
  // The first start and two restarts.
  EXPECT_EQ(starts, 3);

  // Only the main window can be closed by its user.
  EXPECT_EQ(Run("command 100\nrestart\n"), ui::kScriptFailed);
  EXPECT_EQ(err.str(),
            "tour.script:2: restart: expected the main window on top, found dialog 100\n");
}

TEST_F(uiScript, ExpectFileReadsUtf8OrWindows1252) {
  std::ofstream(folder / "utf8.txt") << "Stadt: K\xC3\x96LN";
  // D6 followed by L is not well-formed UTF-8, so the file has to be read as Windows-1252, where
  // D6 is Ö.
  std::ofstream(folder / "ansi.txt") << "Stadt: K\xD6LN";
  ui::Automation run(resources);
  // Relative names in the script are looked up here; the step with the full path shows that
  // absolute names work as well.
  run.SetFileRoot(folder.path());
  const auto program = [this](ui::WindowSystem& system) { return TourProgram(system, resources); };
  const std::string script = "expect file \"notes.txt\"\n"
                             "expect file \"utf8.txt\" \"KÖLN\"\n"
                             "expect file \"ansi.txt\" \"KÖLN\"\n"
                             "expect file \"" + (folder / "ansi.txt").string() + "\" \"Stadt\"\n"
                             "expect no file \"absent.txt\"\n"
                             "expect file \"ansi.txt\" \"Bonn\"\n";
  EXPECT_EQ(ui::RunScript(run, program, script, "files.script", out, err), ui::kScriptFailed);
  EXPECT_EQ(err.str(), "files.script:6: expect file \"ansi.txt\" \"Bonn\": expected the file " +
                           (folder / "ansi.txt").string() +
                           " holding \"Bonn\", found it without, starting \"Stadt: KÖLN\"\n");
  // Something exists at this path, though it is a folder, so "no file" does not hold.
  EXPECT_EQ(Run("expect no file \"/\"\n"), ui::kScriptFailed);
  // Run sets no file root, so the path is given in full.
  EXPECT_EQ(Run("expect file \"" + (folder / "absent.txt").string() + "\"\n"), ui::kScriptFailed);
  EXPECT_EQ(Run("expect no file \"absent.txt\" \"x\"\n"), ui::kScriptFailed);  // no text there
}

TEST_F(uiScript, RunScriptFileReadsTheFile) {
  const std::filesystem::path file = folder / "steps.script";
  std::ofstream(file) << "\xEF\xBB\xBF"
                      << "expect none\nexpect dialog 100\n";
  const auto program = [this](ui::WindowSystem& system) { return TourProgram(system, resources); };
  EXPECT_EQ(ui::RunScriptFile(file, resources, program, out, err), ui::kScriptFailed);
  EXPECT_EQ(err.str(),
            file.string() + ":2: expect dialog 100: expected dialog 100, found " + kFrame + "\n");
  // The runner appends to the stream, so the earlier failure has to go first.
  err.str("");
  EXPECT_EQ(ui::RunScriptFile(folder / "missing.script", resources, program, out, err),
            ui::kScriptFailed);
  EXPECT_THAT(err.str(), HasSubstr("missing.script:0: (read): expected a readable script"));
}

}  // namespace
}  // namespace ui_test
