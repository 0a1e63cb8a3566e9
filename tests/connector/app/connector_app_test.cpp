// The connector's sheet, connection and list load, as its user meets them,
// against a real rapisrv.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "connector/app/connector_ids.h"
#include "platform/sys/text.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/window.h"
#include "tests/connector/app/connector_app_fixture.h"

namespace connector::testing {
namespace {

using namespace ids;
using ui::Status;
using ui::steps::Condition;

// The headless backend, noting what the progress counter showed and when the
// wait cursor was on, and calling `on_counter` as the counter changes.
class WatchingBackend : public ui::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  // The text is noted before on_counter runs, so a callback that takes the device away still
  // leaves the value that set it off in `counters`. Text changes of other windows are dropped,
  // which lets a test compare `counters` as an exact sequence.
  void OnChanged(ui::Window& window, ui::Change what, int index) override {
    if (what != ui::Change::kText || window.id() != IDC_PROGRESS_COUNTER) return;
    counters.push_back(window.Text());
    if (on_counter) on_counter(window.Text());
  }
  void OnWaitCursor(bool on) override { wait_cursor_changes.push_back(on); }

  std::vector<std::u16string> counters;
  std::vector<bool> wait_cursor_changes;
  std::function<void(const std::u16string&)> on_counter;
};

class ConnectorAppFlow : public ConnectorAppTest {
 protected:
  // Starts the connector over a WatchingBackend (watcher, below).
  void StartWatched(ConnectLimits limits = {}) {
    // The factory keeps a plain pointer and gives the object itself away through the returned
    // unique_ptr. Tests use `watcher` straight after StartWatched, so this relies on the factory
    // having run by the time StartConnector returns.
    StartConnector(limits, [this](ui::InputChannel& channel) {
      auto backend = std::make_unique<WatchingBackend>(&channel);
      watcher = backend.get();
      return backend;
    });
  }
  // Gives the item texts from top to bottom. If the page has no combo box with that id the result
  // is empty, so a wrong id shows up as a failed comparison and not as a crash.
  std::vector<std::u16string> Items(int combo_id) {
    std::vector<std::u16string> items;
    if (auto* combo = ReportsPage()->ItemAs<ui::ComboBox>(combo_id))
      for (const auto& item : combo->items()) items.push_back(item.text);
    return items;
  }

  // Not owned: it is null until StartWatched has run and is valid only as long as the backend
  // handed to the connector lives.
  WatchingBackend* watcher = nullptr;
};

TEST_F(ConnectorAppFlow, EveryOperationButtonBeforeConnectOnlySaysNotConnected) {
  StartConnector();
  // Page is the sheet's index counted from 0. The page has to be brought up before the click,
  // since the buttons are spread over two pages.
  const struct {
    int page;
    int button;
  } kButtons[] = {{0, IDC_ARCHIVE}, {0, IDC_RESTORE_ARCHIVE}, {0, IDC_DELETE},
                  {0, IDC_DOCUMENTS}, {0, IDC_REPORT},        {0, IDC_EXPORT},
                  {1, IDC_BACKUP},    {1, IDC_RESTORE},       {1, IDC_IMPORT}};
  for (const auto& [page, button] : kButtons) {
    SCOPED_TRACE(button);
    ASSERT_EQ(run->Page(page), Status::Ok());
    ASSERT_EQ(run->Click(button), Status::Ok());
    EXPECT_EQ(run->ExpectMessage(IDS_NOT_CONNECTED, u"Non connecté au périphérique!"), Status::Ok());
    EXPECT_EQ(run->ExpectCaption(u"Talvero "), Status::Ok());
    // The message has to be answered before the next round, otherwise it would still be open when
    // the next page is selected.
    ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
    EXPECT_EQ(run->ExpectNone(), Status::Ok());
  }
  // Nothing reached the device: not even the database was made.
  objstore::CEOID oid = 0;
  // Opening by name gives the invalid handle, which proves that none of the nine clicks got as far
  // as creating the database.
  EXPECT_EQ(Direct().OpenDatabase(oid, store::kDatabaseName, 0), objstore::kInvalidHandle);
}

TEST_F(ConnectorAppFlow, ConnectLoadsEveryListOnAllWithDashOnlyInTheTypeLists) {
  SeedEntries(store::kExpenseTypesTable, {"Essence", "Repas"});
  SeedEntries(store::kIncomeTypesTable, {"Salaire"});
  // Seeded against the alphabet on purpose: the account list below expects Banque before Caisse,
  // so the test fails if the list just copies the database order. The trips are the opposite case
  // and keep the order in which they were seeded.
  SeedEntries(store::kAccountsTable, {"Caisse", "Banque"});
  SeedEntries(store::kObjectsTable, {"Voiture"});
  SeedTrips({"Lyon", "Gen\xE8ve"});  // ANSI, as the database layer takes it
  StartWatched();
  ASSERT_EQ(run->Click(IDC_CONNECT), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok()) << "the progress dialog is gone";
  EXPECT_EQ(run->Expect(IDC_CONNECT, Condition::kDisabled), Status::Ok());
  // The type lists hold "-" above "<Tout>", so the selection has to be made by entry; taking the
  // first row would select "-" there.
  for (int list : {IDC_EXPENSE_TYPE, IDC_INCOME_TYPE, IDC_ACCOUNT})
    EXPECT_EQ(run->ExpectSelected(list, u"<Tout>"), Status::Ok()) << list;
  using Texts = std::vector<std::u16string>;
  EXPECT_EQ(Items(IDC_EXPENSE_TYPE), (Texts{u"-", u"<Tout>", u"Essence", u"Repas"}));
  EXPECT_EQ(Items(IDC_INCOME_TYPE), (Texts{u"-", u"<Tout>", u"Salaire"}));
  EXPECT_EQ(Items(IDC_ACCOUNT), (Texts{u"<Tout>", u"Banque", u"Caisse"}));
  EXPECT_EQ(Items(IDC_OBJECTS), (Texts{u"-", u"Voiture"}));
  EXPECT_EQ(Items(IDC_TRIP), (Texts{u"Lyon", u"Genève"})) << "database order";
  EXPECT_EQ(run->ExpectSelected(IDC_TRIP, u"Lyon"), Status::Ok());
  // The object list is filled by the load although it stays hidden with the record type that is
  // set at the start.
  EXPECT_FALSE(ReportsPage()->Item(IDC_OBJECTS)->IsShown());

  Texts counters;
  for (int n = 0; n <= 7; ++n) counters.push_back(sys::FromUtf8("( " + std::to_string(n) + " \\ 7 )"));
  EXPECT_EQ(watcher->counters, counters);
  // The first change must switch the wait cursor on, and the next check reads the state
  // afterwards, so a load that forgets to switch it off again is caught.
  EXPECT_EQ(watcher->wait_cursor_changes.front(), true);
  EXPECT_FALSE(run->system().wait_cursor());
  EXPECT_TRUE(ReportsPage()->IsEnabled());

  // Once connected, the operation buttons pass the connection check.
  ASSERT_EQ(run->Click(IDC_ARCHIVE), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
}

TEST_F(ConnectorAppFlow, TheRecordTypeShowsItsOwnControls) {
  StartConnector();
  // These two checks come before any click, so they pin down the state in which the page opens.
  EXPECT_EQ(run->Expect(IDC_BOOKINGS, Condition::kChecked), Status::Ok());
  EXPECT_EQ(run->Expect(IDC_ALL_EXPENSES, Condition::kChecked), Status::Ok());
  // Bookings comes last because it is already checked at the start. After the trips and planned
  // rows have hidden the export and disabled the documents button, the last row proves that both
  // come back.
  const struct {
    int radio;
    bool trips_shown;
    bool export_shown;
    bool income_enabled;
    bool documents_enabled;
  } kLayouts[] = {{IDC_TRIPS, true, false, false, false},
                  {IDC_PLANNED, false, false, true, false},
                  {IDC_BOOKINGS, false, true, true, true}};
  const auto shown = [](bool on) { return on ? Condition::kVisible : Condition::kHidden; };
  const auto enabled = [](bool on) { return on ? Condition::kEnabled : Condition::kDisabled; };
  for (const auto& layout : kLayouts) {
    SCOPED_TRACE(layout.radio);
    ASSERT_EQ(run->Click(layout.radio), Status::Ok());
    // These five belong together and follow the trips row alone. The deductible choice is part of
    // them, so it disappears with the trip list.
    for (int id : {IDC_TRIP_LABEL, IDC_TRIP, IDC_ALL_EXPENSES, IDC_DEDUCTIBLE, IDC_NOT_DEDUCTIBLE})
      EXPECT_EQ(run->Expect(id, shown(layout.trips_shown)), Status::Ok()) << id;
    for (int id : {IDC_EXPORT, IDC_EXPORT_TEXT})
      EXPECT_EQ(run->Expect(id, shown(layout.export_shown)), Status::Ok()) << id;
    EXPECT_EQ(run->Expect(IDC_INCOME_TYPE, enabled(layout.income_enabled)), Status::Ok());
    EXPECT_EQ(run->Expect(IDC_DOCUMENTS, enabled(layout.documents_enabled)), Status::Ok());
    // Period, account and expense type must stay visible in all three layouts, so a change that
    // hides them along with the others fails here.
    for (int id : {IDC_PERIOD_FROM, IDC_PERIOD_TO, IDC_ACCOUNT, IDC_EXPENSE_TYPE})
      EXPECT_EQ(run->Expect(id, Condition::kVisible), Status::Ok()) << id;
  }
}

TEST_F(ConnectorAppFlow, ClosingAsksFirstAndCancelKeepsTheProgram) {
  StartConnector();
  ASSERT_EQ(run->Close(), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_CONFIRM_QUIT, u"Etes-vous sûr de vouloir quitter ?"), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdCancel), Status::Ok());
  EXPECT_FALSE(run->ended());
  // A message box carries the caption "Talvero ", so reading the sheet's own caption here shows
  // that the question is gone and the sheet is in front again.
  EXPECT_EQ(run->ExpectCaption(u"Talvero Connector"), Status::Ok());
  // The second close has to ask anew: the OK below answers a fresh question, and without one there
  // would be nothing to answer.
  ASSERT_EQ(run->Close(), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectExit(0), Status::Ok());
}

TEST_F(ConnectorAppFlow, HelpAsksTheOpenerForTheHelpFile) {
  const std::filesystem::path log = dir / "shell.log";
  // Set before the connector starts, so the variable is in place whenever the program looks at it,
  // and removed after the command so that later tests in this process do not log to this file.
  setenv("TALVERO_SHELL_LOG", log.c_str(), 1);
  StartConnector();
  ASSERT_EQ(run->Command(ui::PropertySheet::kHelpCommand), Status::Ok());
  unsetenv("TALVERO_SHELL_LOG");
  std::ifstream in(log);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "open TalveroConnector30.hlp");
}

TEST_F(ConnectorAppFlow, WithNobodyListeningTheProgramEndsAfterTenSecondsWithCode18) {
  server->Stop(SIGKILL);  // its socket file stays behind, stale
  // No limits are passed, so the default waiting time applies and this test really takes at least
  // ten seconds.
  StartConnector();
  // The clock starts before the click and is read right after it, which works because Click comes
  // back when the connection attempt is over. Only the lower bound is checked, so a slow machine
  // does not fail the test.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(run->Click(IDC_CONNECT), Status::Ok());
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(run->ExpectMessage(IDS_NO_CONNECTION,
                               u"La connexion à l'ordinateur de poche n'a pas pu être établie."),
            Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  // The second message follows the answer to the first one. The program still runs until this one
  // is answered too, and then ends with the exit code.
  EXPECT_EQ(run->ExpectMessage(IDS_PROGRAM_ENDS, u"Le programme va se terminer."), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectExit(kExitConnectionEnded), Status::Ok());
}

// The device goes away in the middle of the list load, killed or stopped
// past the call limit: the load is told as failed, the page is usable again,
// the program ends.
class DeviceLostDuringLoad : public ConnectorAppFlow, public ::testing::WithParamInterface<int> {};

TEST_P(DeviceLostDuringLoad, EndsTheProgramWithTheAccessErrorFirst) {
  const int signal = GetParam();
  SeedEntries(store::kExpenseTypesTable, {"Essence"});
  // With SIGSTOP nothing but the call timeout ends the waiting, so it is cut to 500 ms to keep the
  // test short.
  StartWatched({.call_timeout = std::chrono::milliseconds(500)});
  // Set between the start and the click on Connect, because the load runs inside that click and
  // the counter would otherwise pass unseen.
  watcher->on_counter = [this, signal](const std::u16string& counter) {
    if (counter != u"( 2 \\ 7 )") return;
    if (signal == SIGSTOP) {
      server->Pause();
    } else {
      server->Stop(SIGKILL);
    }
  };
  ASSERT_EQ(run->Click(IDC_CONNECT), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_DEVICE_ACCESS_ERROR,
                               u"Erreur d'accès à la base de données de l'ordinateur de poche"),
            Status::Ok());
  // Checked while the error message is still open: the page must be enabled and the wait cursor
  // off by the time the user reads it, not just after the answer.
  EXPECT_TRUE(ReportsPage()->IsEnabled());
  EXPECT_FALSE(run->system().wait_cursor());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_PROGRAM_ENDS), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectExit(kExitConnectionEnded), Status::Ok());
  // Lets the stopped process run again, so that it does not stay frozen after the test. The killed
  // one has nothing left to wake.
  if (signal == SIGSTOP) server->Signal(SIGCONT);
}

INSTANTIATE_TEST_SUITE_P(KilledOrStopped, DeviceLostDuringLoad, ::testing::Values(SIGKILL, SIGSTOP));

}  // namespace
}  // namespace connector::testing
