// Picture and voice attachments inside the running program: the "Multimédia"
// tab and dialog 183 over the current booking, the files they open or start
// (recorded through TALVERO_SHELL_LOG, or a stand-in opener on PATH), and the
// recorder and player settings.

#include <sys/stat.h>

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "device/bookings/multimedia_view.h"
#include "device/shell/orvendal_resources.h"
#include "platform/ui/resource_check.h"
#include "platform/sys/text.h"
#include "store/budget_record.h"
#include "store/record_ops.h"
#include "tests/device/shell/shell_fixture.h"
#include "tests/support/scoped_env.h"

namespace bookings_test {
namespace {

using namespace res::multimedia;
using ui::Status;
using Cond = ui::steps::Condition;
namespace field = store::booking;
namespace settings = res::multimedia_settings;

// ExpectEnabled checks each of these buttons in every call, so the disabled ones are tested as
// strictly as the enabled ones. The resource test walks the same list for both forms, and a button
// left out here would go unchecked in both places.
constexpr int kButtons[] = {IDC_SELECT_PICTURE, IDC_SHOW_PICTURE, IDC_UNLINK_PICTURE,
                            IDC_SELECT_VOICE,   IDC_PLAY_VOICE,   IDC_RECORD_VOICE,
                            IDC_UNLINK_VOICE};

// A file that does not exist or cannot be opened reads as an empty string, because nothing is
// streamed into the buffer. An empty log in a test therefore means either no log file or a log
// without lines.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The members that set the log variable are built with the fixture object, before SetUp runs, so
// the program already finds the variable in its environment when SetUp starts it.
class AttachmentsTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::create_directories(device / "My Documents");
    // The contents are plain text and no real picture or sound. The tests look at paths and at
    // whether the files exist, not at what is in them.
    std::ofstream(device / "My Documents" / "ticket.jpg") << "jpg";
    std::ofstream(device / "My Documents" / "note.wav") << "wav";
    StartProgram();
  }

  // A stored expense "Boulangerie", listed and current; its id.
  std::uint32_t StoreBooking(std::u16string picture = u"", std::u16string voice = u"") {
    // The id is filled in by reference inside Code and returned right after it, so this helper
    // relies on Code having run the function to its end when it returns.
    std::uint32_t id = 0;
    Code([&] {
      store::BudgetDatabase& database = app->context().database;
      id = store::NewRecord(database, app->context().templates, store::Kind::Booking);
      store::BudgetRecord record = Read(id);
      // An expense makes the view show "Type de &dépense" as its type label, which the linking
      // test expects.
      record.SetUInt16(field::IsExpense, 1);
      record.SetString(field::Name, u"Boulangerie");
      record.SetString(field::DocumentNumber, u"T-12");
      record.SetString(field::PicturePath, picture);
      record.SetString(field::VoicePath, voice);
      database.UpdateRecord(record);
      // Each call adds another booking and makes that one current. A test that calls this in a
      // loop keeps the earlier bookings in the list and works on the newest.
      state().booking_id_list.push_back(id);
      state().current_booking_id = id;
    });
    return id;
  }
  // Loads a fresh copy on every call, so a test compares against the database and not against what
  // a form still holds. StoreBooking and Stored both call it from inside Code; new callers should
  // do the same, because it uses the running program's database.
  store::BudgetRecord Read(std::uint32_t id) {
    store::BudgetRecord record;
    record.LoadRecord(id, store::LoadBy::ObjectId, app->context().database, store::Kind::Booking);
    return record;
  }
  std::u16string Stored(std::uint32_t id, store::PropertyId property) {
    std::u16string text;
    Code([&] { text = Read(id).GetString(property); });
    return text;
  }
  // The cast proves that the row really brought up the multimedia view. A failing ASSERT leaves
  // only this helper, not the calling test, though the test is still marked as failed.
  void ShowView() {
    SwitchTo(shell::kMultimediaRow);
    ASSERT_NE(dynamic_cast<bookings::CMultimediaView*>(view()), nullptr);
  }
  // The list names the buttons that must be enabled, and each other button in kButtons must be
  // disabled. With the select picture, select voice and record buttons given, the remaining four
  // are expected disabled; an empty list expects all seven disabled.
  void ExpectEnabled(std::initializer_list<int> enabled) {
    for (int button : kButtons) {
      const bool on = std::find(enabled.begin(), enabled.end(), button) != enabled.end();
      EXPECT_EQ(run.Expect(button, on ? Cond::kEnabled : Cond::kDisabled), Status::Ok())
          << "button " << button;
    }
  }
  // The host path of a device file, as the log names it.
  std::string Host(const std::filesystem::path& relative) { return (device / relative).string(); }
  // Reads the whole file again on each call, so the result holds every line logged since the file
  // was last removed, not just the newest.
  std::string Log() { return ReadAll(log); }
  // Writes straight into the registry below the device folder, past the settings dialog. Key,
  // application name and section must be the ones the program itself reads, or the stored value
  // has no effect.
  void SetProfileString(std::u16string_view entry, std::u16string value) {
    sys::ProfileStore profile(sys::RegistryPath(device.path()));
    profile.SetRegistryKey(u"Quorvix\\Talvero");
    profile.SetApplicationName(title());
    ASSERT_TRUE(profile.WriteProfileString(u"Settings", entry, value));
  }

  // The order of these three members matters: the log path is built from the folder, and the
  // environment variable from the log path. Members are initialised in the order they are
  // declared, so moving one up would use another before it exists.
  testing_support::TempDir logs;
  std::filesystem::path log = logs / "shell.log";
  ScopedEnv shell_log{"TALVERO_SHELL_LOG", log.string()};
};

TEST_F(AttachmentsTest, WithoutABookingEveryFieldIsEmptyAndEveryButtonDisabled) {
  ShowView();
  ExpectEnabled({});
  for (int field : {IDC_DATE, IDC_DOCUMENT_NUMBER, IDC_NAME, IDC_TYPE, IDC_PICTURE_PATH,
                    IDC_VOICE_PATH}) {
    EXPECT_EQ(run.ExpectText(field, u""), Status::Ok()) << field;
  }
}

TEST_F(AttachmentsTest, LinkingAPictureEnablesShowingAndRemovalAtOnceAndOpensTheDeviceFile) {
  const std::uint32_t id = StoreBooking();
  ShowView();
  EXPECT_EQ(run.ExpectText(IDC_NAME, u"Boulangerie"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_DOCUMENT_NUMBER, u"T-12"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_TYPE_LABEL, u"Type de &dépense"), Status::Ok());
  // Choosing a file and recording need only a booking, while showing, playing and removing also
  // need a stored path. That is why three of the seven buttons are enabled here and five once the
  // picture is linked.
  ExpectEnabled({IDC_SELECT_PICTURE, IDC_SELECT_VOICE, IDC_RECORD_VOICE});

  ASSERT_EQ(run.Click(IDC_SELECT_PICTURE), Status::Ok());
  EXPECT_THAT(run.Dump(), ::testing::HasSubstr("default extension \"jpg\", filters \"*.jpg\" \"*.*\", device files"));
  // The answer is a device path, and it is stored in just this spelling. The host path appears
  // only when the file is opened, which is why the log check below goes through Host.
  ASSERT_EQ(run.File("\\My Documents\\ticket.jpg"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_PICTURE_PATH, u"\\My Documents\\ticket.jpg"), Status::Ok());
  EXPECT_EQ(Stored(id, field::PicturePath), u"\\My Documents\\ticket.jpg");
  ExpectEnabled({IDC_SELECT_PICTURE, IDC_SHOW_PICTURE, IDC_UNLINK_PICTURE, IDC_SELECT_VOICE,
                 IDC_RECORD_VOICE});

  ASSERT_EQ(run.Click(IDC_SHOW_PICTURE), Status::Ok());
  EXPECT_EQ(run.ExpectNone(), Status::Ok());
  // The comparison covers the whole log, so opening the file twice or starting something else as
  // well would fail here too.
  EXPECT_EQ(Log(), "open " + Host("My Documents/ticket.jpg") + "\n");
}

TEST_F(AttachmentsTest, RemovingALinkAsksFirstAndLeavesTheFile) {
  const std::uint32_t id = StoreBooking(u"\\My Documents\\ticket.jpg", u"\\My Documents\\note.wav");
  ShowView();
  ExpectEnabled({IDC_SELECT_PICTURE, IDC_SHOW_PICTURE, IDC_UNLINK_PICTURE, IDC_SELECT_VOICE,
                 IDC_PLAY_VOICE, IDC_RECORD_VOICE, IDC_UNLINK_VOICE});
  // One row per kind of attachment: the button that removes the link, the stored property it
  // clears, the edit that shows the path and the question asked first.
  struct Case {
    int button;
    store::PropertyId property;
    int path;
    std::u16string question;
  };
  const Case cases[] = {
      {IDC_UNLINK_PICTURE, field::PicturePath, IDC_PICTURE_PATH,
       u"Souhaitez-vous réellement supprimer l'affectation des images ?"},
      {IDC_UNLINK_VOICE, field::VoicePath, IDC_VOICE_PATH,
       u"Souhaitez-vous réellement supprimer l'affectation des sons ?"},
  };
  for (const Case& c : cases) {
    const std::u16string linked = Stored(id, c.property);
    // The button is clicked twice per case. The first round answers with cancel and must leave the
    // stored path as it was; the second answers with OK and must clear both the property and the
    // edit.
    ASSERT_EQ(run.Click(c.button), Status::Ok());
    ASSERT_EQ(run.ExpectDialog(res::IDD_CONFIRM), Status::Ok());
    EXPECT_EQ(run.ExpectCaption(u"Information ..."), Status::Ok());
    EXPECT_EQ(run.ExpectText(res::confirm::IDC_TEXT, c.question), Status::Ok());
    EXPECT_EQ(run.ExpectText(ui::kIdOk, u"Oui"), Status::Ok());
    ASSERT_EQ(run.Click(ui::kIdCancel), Status::Ok());  // "Non"
    EXPECT_EQ(Stored(id, c.property), linked);

    ASSERT_EQ(run.Click(c.button), Status::Ok());
    ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());  // "Oui"
    EXPECT_EQ(Stored(id, c.property), u"");
    EXPECT_EQ(run.ExpectText(c.path, u""), Status::Ok());
  }
  ExpectEnabled({IDC_SELECT_PICTURE, IDC_SELECT_VOICE, IDC_RECORD_VOICE});
  // Only the link in the booking goes. The files in the device folder have to outlive it.
  EXPECT_TRUE(std::filesystem::exists(device / "My Documents" / "ticket.jpg"));
  EXPECT_TRUE(std::filesystem::exists(device / "My Documents" / "note.wav"));
}

// Stored paths that name no file inside the device folder give 32799 and
// disable the button; nothing is opened.
TEST_F(AttachmentsTest, AMissingOrEscapingFileGives32799AndDisablesTheButton) {
  // The file stays inside the device folder but under another name, so the path stored in the
  // first case names nothing any more.
  std::filesystem::rename(device / "My Documents" / "ticket.jpg", device / "moved.jpg");
  testing_support::TempDir outside;
  std::ofstream(outside / "secret.jpg") << "x";
  // The link itself lies inside the device folder and only its target is outside. A check of the
  // stored text alone would let it pass; the target has to be resolved.
  std::filesystem::create_symlink(outside / "secret.jpg", device / "My Documents" / "away.jpg");
  // In the second path the first ".." leads from "My Documents" to the device folder and the
  // second to the folder above it, where the outside folder is then named. This reaches the
  // outside file when both temporary folders share a parent.
  const std::u16string kPaths[] = {
      u"\\My Documents\\ticket.jpg",                      // moved away
      u"\\My Documents\\..\\..\\" + sys::FromUtf8(outside.path().filename().string()) +
          u"\\secret.jpg",                                // climbs out
      sys::FromUtf8((outside / "secret.jpg").string()),    // a host path stays inside
      u"\\My Documents\\away.jpg",                        // a link leading out
  };
  for (const std::u16string& path : kPaths) {
    StoreBooking(path);
    ShowView();
    // The button starts enabled because a path is stored. That the file cannot be used shows only
    // on the click, which then disables the button.
    ASSERT_EQ(run.Expect(IDC_SHOW_PICTURE, Cond::kEnabled), Status::Ok());
    ASSERT_EQ(run.Click(IDC_SHOW_PICTURE), Status::Ok());
    EXPECT_EQ(run.ExpectMessage(res::IDS_FILE_MISSING, u"Le fichier indiqué n'existe pas !"),
              Status::Ok()) << sys::ToUtf8(path);
    ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
    EXPECT_EQ(run.Expect(IDC_SHOW_PICTURE, Cond::kDisabled), Status::Ok());
    // Leaving the view lets the next round show it again for the next booking, where the button
    // must be enabled once more.
    SwitchTo(shell::kOverviewRow);
  }
  // One check covers all four rounds, since nothing removes the log between them.
  EXPECT_EQ(Log(), "");
}

TEST_F(AttachmentsTest, AnExecutablePictureIsHandedToTheOpenerAndNeverRun) {
  unsetenv("TALVERO_SHELL_LOG");
  testing_support::TempDir bin;
  const std::filesystem::path opened = bin / "opened";
  const std::filesystem::path mark = bin / "ran";
  {
    // The inner block closes the stream before the script is made executable and used. Until then
    // its text may still sit in the buffer, and a file open for writing cannot be executed on
    // Linux.
    std::ofstream opener(bin / "xdg-open");
    // The script writes to a temporary name and then renames it. Once the final name exists its
    // content is complete, so the wait loop below cannot read half a path.
    opener << "#!/bin/sh\nprintf '%s' \"$1\" > " << opened << ".tmp && mv " << opened
           << ".tmp " << opened << "\n";
  }
  {
    std::ofstream picture(device / "My Documents" / "run.jpg");
    // The picture is itself a script that creates the mark file when run, so the mark shows
    // whether it was executed and not merely opened.
    picture << "#!/bin/sh\ntouch " << mark << "\n";
  }
  ::chmod((bin / "xdg-open").c_str(), 0755);
  ::chmod((device / "My Documents" / "run.jpg").c_str(), 0755);
  ScopedEnv path{"PATH", bin.path().string() + ":" + std::getenv("PATH")};

  StoreBooking(u"\\My Documents\\run.jpg");
  ShowView();
  ASSERT_EQ(run.Click(IDC_SHOW_PICTURE), Status::Ok());
  EXPECT_EQ(run.ExpectNone(), Status::Ok());
  // The opener runs as a process of its own, so its result may come late. The loop waits at most
  // 200 times 20 ms, about 4 seconds; if nothing arrives, the next check reads an empty string and
  // fails.
  for (int wait = 0; wait < 200 && !std::filesystem::exists(opened); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(ReadAll(opened), Host("My Documents/run.jpg"));
  EXPECT_FALSE(std::filesystem::exists(mark));
}

TEST_F(AttachmentsTest, RecorderAndPlayerFollowTheSettings) {
  StoreBooking(u"", u"\\My Documents\\note.wav");
  const std::string recorder = sys::ToUtf8(app->frame().system().LoadString(res::IDS_STANDARD_RECORDER));
  struct Case {
    std::u16string recorder, player;  // stored; empty: none
    std::string log;
  };
  // The order of the cases matters. The first needs a profile without either entry and expects the
  // standard recorder and the plain opener; the second stores both, and its player is started with
  // the file as argument instead of the file being opened.
  const Case cases[] = {
      {u"", u"", "start " + recorder + "\nopen " + Host("My Documents/note.wav") + "\n"},
      {u"/opt/my rec/rec", u"/usr/bin/play it", "start /opt/my rec/rec\nstart /usr/bin/play it " +
                                                   Host("My Documents/note.wav") + "\n"},
  };
  for (const Case& c : cases) {
    if (!c.recorder.empty()) SetProfileString(u"SoundRec", c.recorder);
    if (!c.player.empty()) SetProfileString(u"SoundPlay", c.player);
    // The log is removed so that each round compares only its own two lines.
    std::filesystem::remove(log);
    ShowView();
    ASSERT_EQ(run.Click(IDC_RECORD_VOICE), Status::Ok());
    ASSERT_EQ(run.Click(IDC_PLAY_VOICE), Status::Ok());
    EXPECT_EQ(run.ExpectNone(), Status::Ok());
    EXPECT_EQ(Log(), c.log);
    SwitchTo(shell::kOverviewRow);
  }
}

TEST_F(AttachmentsTest, ARecorderThatCannotStartGives32799) {
  // The start has to be really attempted for it to fail, so the log variable is taken away first.
  unsetenv("TALVERO_SHELL_LOG");
  SetProfileString(u"SoundRec", u"/nonexistent/recorder");
  StoreBooking();
  ShowView();
  ASSERT_EQ(run.Click(IDC_RECORD_VOICE), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_FILE_MISSING), Status::Ok());
}

TEST_F(AttachmentsTest, SettingsStoreTrimmedValuesAndAClearedOneAsStandard) {
  ASSERT_EQ(run.Resize(320, 240), Status::Ok());  // the command is the landscape menu's
  ASSERT_EQ(run.Command(res::ID_SETTINGS_MULTIMEDIA), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_MULTIMEDIA_SETTINGS), Status::Ok());
  for (int standard : {settings::IDC_RECORDER_STANDARD, settings::IDC_PLAYER_STANDARD}) {
    EXPECT_EQ(run.Expect(standard, Cond::kChecked), Status::Ok());
  }
  EXPECT_EQ(run.ExpectText(settings::IDC_RECORDER_PATH, u"Standard"), Status::Ok());
  EXPECT_EQ(run.Expect(settings::IDC_RECORDER_PATH, Cond::kReadOnly), Status::Ok());
  EXPECT_EQ(run.Expect(settings::IDC_RECORDER_BROWSE, Cond::kDisabled), Status::Ok());

  // The click clears the box that was ticked by default, and that is what makes the path writable
  // and the browse button available.
  ASSERT_EQ(run.Click(settings::IDC_RECORDER_STANDARD), Status::Ok());
  EXPECT_EQ(run.Expect(settings::IDC_RECORDER_PATH, Cond::kWritable), Status::Ok());
  EXPECT_EQ(run.Expect(settings::IDC_RECORDER_BROWSE, Cond::kEnabled), Status::Ok());
  // The spaces at both ends must go while the one inside the path stays, so the value read back
  // below is "/opt/my rec/rec".
  ASSERT_EQ(run.Set(settings::IDC_RECORDER_PATH, u"  /opt/my rec/rec  "), Status::Ok());
  ASSERT_EQ(run.Click(settings::IDC_PLAYER_STANDARD), Status::Ok());
  ASSERT_EQ(run.Click(settings::IDC_PLAYER_BROWSE), Status::Ok());
  EXPECT_THAT(run.Dump(), ::testing::HasSubstr("default extension \"\", filters \"*\""));
  // Here a host path is chosen and stored as it is, unlike attachments, which are picked and
  // stored as device paths.
  ASSERT_EQ(run.File(device / "My Documents" / "note.wav"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());

  // This store is separate from the program's own but reads the same registry. It is used again
  // after the later dialogs, to see what each of them wrote.
  sys::ProfileStore profile(sys::RegistryPath(device.path()));
  profile.SetRegistryKey(u"Quorvix\\Talvero");
  profile.SetApplicationName(title());
  EXPECT_EQ(profile.GetProfileString(u"Settings", u"SoundRec", u""), u"/opt/my rec/rec");
  EXPECT_EQ(profile.GetProfileString(u"Settings", u"SoundPlay", u""),
            sys::FromUtf8(Host("My Documents/note.wav")));

  // Cleared: "Standard"; "Annuler" writes nothing.
  ASSERT_EQ(run.Command(res::ID_SETTINGS_MULTIMEDIA), Status::Ok());
  EXPECT_EQ(run.Expect(settings::IDC_RECORDER_STANDARD, Cond::kUnchecked), Status::Ok());
  // Both fields are changed before cancelling, so writing on cancel would show up in the player
  // entry checked below.
  ASSERT_EQ(run.Set(settings::IDC_RECORDER_PATH, u"   "), Status::Ok());
  ASSERT_EQ(run.Set(settings::IDC_PLAYER_PATH, u"/elsewhere"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdCancel), Status::Ok());
  EXPECT_EQ(profile.GetProfileString(u"Settings", u"SoundPlay", u""),
            sys::FromUtf8(Host("My Documents/note.wav")));
  ASSERT_EQ(run.Command(res::ID_SETTINGS_MULTIMEDIA), Status::Ok());
  ASSERT_EQ(run.Set(settings::IDC_RECORDER_PATH, u"   "), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  EXPECT_EQ(profile.GetProfileString(u"Settings", u"SoundRec", u""), u"Standard");

  // ... and the record button then starts the standard recorder.
  StoreBooking();
  ShowView();
  ASSERT_EQ(run.Click(IDC_RECORD_VOICE), Status::Ok());
  // The stored word "Standard" must lead to the recorder named in the resources and not be started
  // as a program of that name.
  EXPECT_EQ(Log(), "start " + sys::ToUtf8(app->frame().system().LoadString(res::IDS_STANDARD_RECORDER)) + "\n");
}

TEST_F(AttachmentsTest, TheDialogFromTheOverviewWritesAtOnceAndTellsAVanishedBooking) {
  operations.attachments_real = true;
  const std::uint32_t id = StoreBooking();
  ASSERT_EQ(run.Command(res::ID_BOOKINGS_MULTIMEDIA), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_MULTIMEDIA), Status::Ok());
  EXPECT_EQ(run.ExpectCaption(u"Multimedfia"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_NAME, u"Boulangerie"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_SELECT_VOICE), Status::Ok());
  // The name is given without an extension and ".wav" is added, so "note" is stored as "note.wav".
  // The stored value is checked while the dialog is still open, since linking does not wait for it
  // to close.
  ASSERT_EQ(run.File("\\My Documents\\note"), Status::Ok());
  EXPECT_EQ(Stored(id, field::VoicePath), u"\\My Documents\\note.wav");
  EXPECT_EQ(run.Expect(IDC_PLAY_VOICE, Cond::kEnabled), Status::Ok());

  // The booking goes while the dialog shows: linking tells 1029 and the
  // dialog shows no booking any more.
  Code([&] { app->context().database.DeleteRecord(id); });
  // The record was deleted directly in the database, so the button can still be clicked and a file
  // chosen. The loss is noticed when the path is to be written.
  ASSERT_EQ(run.Click(IDC_SELECT_PICTURE), Status::Ok());
  ASSERT_EQ(run.File("\\My Documents\\ticket.jpg"), Status::Ok());
  ASSERT_EQ(run.ExpectMessage(res::IDS_CHANGE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ExpectEnabled({});
  ASSERT_EQ(run.Close(), Status::Ok());
  EXPECT_EQ(run.ExpectNone(), Status::Ok());
}

TEST(bookingsAttachmentResources, TheLibraryHoldsEveryResourceTheAttachmentsUse) {
  shell::OrvendalResources resources;
  std::string error;
  ASSERT_TRUE(resources.EnsureLoaded(&error)) << error;
  const int dialogs[] = {res::IDD_MULTIMEDIA_VIEW, res::IDD_MULTIMEDIA, res::IDD_MULTIMEDIA_SETTINGS,
                         res::IDD_CONFIRM};
  const int strings[] = {
      res::IDS_FILTER_JPG, res::IDS_FILTER_WAV, res::IDS_FILTER_PROGRAMS, res::IDS_FILE_MISSING,
      res::IDS_NO_VOICE_MESSAGE, res::IDS_STANDARD, res::IDS_STANDARD_RECORDER,
      res::IDS_CONFIRM_UNLINK_PICTURE, res::IDS_CONFIRM_UNLINK_VOICE, res::IDS_INFORMATION_CAPTION,
      res::IDS_YES, res::IDS_NO, res::IDS_CHANGE_FAILED, res::IDS_LABEL_EXPENSE_TYPE,
      res::IDS_LABEL_INCOME_TYPE};
  std::vector<ui::ControlNeed> controls;
  // Both forms have to carry the same buttons and edits under the same ids, so the needs are
  // listed once for each form.
  for (int form : {res::IDD_MULTIMEDIA_VIEW, res::IDD_MULTIMEDIA}) {
    for (int button : kButtons) controls.push_back({form, button, ui::ControlKind::kButton});
    for (int edit : {IDC_DATE, IDC_DOCUMENT_NUMBER, IDC_NAME, IDC_TYPE, IDC_PICTURE_PATH,
                     IDC_VOICE_PATH}) {
      controls.push_back({form, edit, ui::ControlKind::kEdit});
    }
  }
  for (int edit : {settings::IDC_RECORDER_PATH, settings::IDC_PLAYER_PATH}) {
    controls.push_back({res::IDD_MULTIMEDIA_SETTINGS, edit, ui::ControlKind::kEdit});
  }
  for (int box : {settings::IDC_RECORDER_STANDARD, settings::IDC_PLAYER_STANDARD}) {
    controls.push_back({res::IDD_MULTIMEDIA_SETTINGS, box, ui::ControlKind::kCheckBox});
  }
  const ui::ResourceNeeds needs{.dialogs = dialogs, .strings = strings, .controls = controls};
  // A failure prints the missing entries themselves, because the matcher shows the contents of a
  // list that is not empty.
  EXPECT_THAT(ui::FindMissingResources(resources.chain(), needs), ::testing::IsEmpty());
}

}  // namespace
}  // namespace bookings_test
