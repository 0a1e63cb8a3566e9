// Page 1's report (10018) and documents list (10024), driven by automation
// against a real rapisrv; the documents are read back with the strict RTF
// reader, the opener's requests from its log.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "connector/app/connector_ids.h"
#include "connector/kind_cursor.h"
#include "platform/sys/clock.h"
#include "platform/sys/stop_signals.h"
#include "tests/connector/app/connector_app_fixture.h"
#include "tests/support/rtf_reader.h"
#include "tests/support/scoped_env.h"

namespace connector::testing {
namespace {

using namespace ids;
using ui::Status;
using Condition = ui::steps::Condition;

// The third field is the day of the week, which the conversion does not need. A date that cannot
// be converted gives 0.
sys::FileTime At(int year, int month, int day, int hour = 0, int minute = 0) {
  return sys::ToFileTime({year, month, 0, day, hour, minute, 0, 0}).value_or(0);
}

// Expected dates go through the same short date function as the program's, so the tests do not
// depend on the user's date format.
std::string Date(sys::FileTime time) { return sys::ToUtf8(sys::ShortDateText(sys::ToSystemTime(time))); }

// A file that does not exist gives an empty string. The tests use this to show that the opener was
// not asked for anything, since its log is then absent.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

constexpr char16_t kTemporary[] =
    u"La liste générée est temporaire. Elle sera supprimée automatiquement à la fin du programme.\n"
    u"Si vous souhaitez sauvegarder la liste, utilisez l'option \"Enregistrer sous...\" dans le "
    u"menu \"Fichier\" et enregistrez-la sous un autre nom.";

// A test seeds the device, starts and connects the program, picks a period and presses a button;
// the document is then read from the temporary folder and the opener's request from its log. Both
// places are set through the environment when the fixture is built, ahead of the program's start.
class ReportPageTest : public ConnectorAppTest {
 protected:
  // The fill function runs between Create and Add, so its values go to the device with the new
  // record. The object id returned exists only once Add has succeeded.
  rapi::CEOID Seed(store::Kind kind, const std::function<void(CRemoteRecord&)>& fill) {
    OpenForSeeding();
    CRemoteRecord record;
    record.Create(templates, kind);
    fill(record);
    EXPECT_TRUE(record.Add(*db));
    return record.ObjectId();
  }

  rapi::CEOID Entry(std::uint32_t table, const std::string& name) {
    SeedEntries(table, {name});
    CKindCursor entries(*db, store::Kind::LookupEntry);
    rapi::CEOID last = 0;
    // SeedEntries gives no id back, so the entries of all tables are walked and the last one is
    // taken. This relies on the cursor reaching the newest entry last; with no entries the result
    // is 0.
    for (entries.Begin(); !entries.AtEnd(); entries.Advance()) last = entries.Current().ObjectId();
    return last;
  }

  rapi::CEOID Booking(std::u16string name, double amount, bool expense, sys::FileTime date,
                      const std::function<void(CRemoteRecord&)>& more = {}) {
    return Seed(store::Kind::Booking, [&](CRemoteRecord& r) {
      r.SetText(store::booking::Name, name);
      r.SetDouble(store::booking::Amount, amount);
      r.SetUInt16(store::booking::IsExpense, expense ? 1 : 0);
      r.SetFileTime(store::booking::Date, date);
      // The extra settings come last and can override the ones above. The check is needed because
      // calling an empty std::function throws.
      if (more) more(r);
    });
  }

  void Connect() {
    StartConnector();
    ASSERT_EQ(run->Click(IDC_CONNECT), Status::Ok());
    ASSERT_EQ(run->ExpectNone(), Status::Ok());
  }

  // Both ends are days without a time; bookings of 1 March and of 31 March belong to the
  // selection.
  void PickMarch() {
    ASSERT_EQ(run->Date(IDC_PERIOD_FROM, {2024, 3, 1}), Status::Ok());
    ASSERT_EQ(run->Date(IDC_PERIOD_TO, {2024, 3, 31}), Status::Ok());
  }

  // Presses `button`, answers 1050; the page is enabled again.
  void Write(int button) {
    ASSERT_EQ(run->Click(button), Status::Ok());
    // The message must be answered before the page can be used again, so a test that presses a
    // report button with something selected goes through these steps.
    ASSERT_EQ(run->ExpectMessage(IDS_LIST_IS_TEMPORARY, kTemporary), Status::Ok());
    ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
    EXPECT_EQ(run->ExpectNone(), Status::Ok());
    EXPECT_EQ(run->Expect(button, Condition::kEnabled), Status::Ok());
  }

  // The numbers start at 0 and go up by one for each document of a run, whichever button made it.
  std::filesystem::path Document(int n) const {
    return temp / ("Quorvix" + std::to_string(n) + ".rtf");
  }
  // The visible text of document `n`, which must be well-formed.
  std::string Text(int n) {
    // The strict reader reports malformed RTF in its error field, so comparing the text also
    // checks the document's form.
    const testing_support::RtfReading reading = testing_support::ReadRtf(Contents(Document(n)));
    EXPECT_EQ(reading.error, "");
    return reading.text;
  }
  // The log gets a line "open" with the path for each document handed over, in order.
  std::string Opened() const { return Contents(dir / "opened.log"); }

  // Members are initialised in the order they are declared, so the path has to stand before the
  // variable that is set from it.
  std::filesystem::path temp = dir / "tmp";
  ScopedEnv tmpdir{"TMPDIR", temp.string()};
  ScopedEnv shell_log{"TALVERO_SHELL_LOG", (dir / "opened.log").string()};
};

constexpr char kHead[] = "Analyse \u201CTalvero\u201D\n\n\nCrit\u00E8re\n";
// In the reader's text a cell ends in a tab and a row in a newline, which is why the header has a
// tab after its last title.
constexpr char kHeader[] = "\n\nDu / au\tObjet\tDate\tMontant\t\n";

// The bookings lie on the first day, on the last day and one day past the period. The first two
// are listed and the third is not, so the sum is 10 - 4 = 6.00.
TEST_F(ReportPageTest, ABookingsReportListsTheSelectionWithItsSum) {
  const rapi::CEOID bakery = Entry(store::kObjectsTable, "Boulangerie");
  Booking(u"Salaire", 10, false, At(2024, 3, 1));
  Booking(u"Pain", 4, true, At(2024, 3, 31, 0, 0), [&](CRemoteRecord& r) {
    r.SetUInt32(store::booking::ObjectId, bakery);
  });
  Booking(u"Avril", 99, true, At(2024, 4, 1));
  Connect();
  PickMarch();
  Write(IDC_REPORT);

  const std::string period = Date(At(2024, 3, 1)) + " au " + Date(At(2024, 3, 31));
  // The title and the period share the first row with the account criterion. The other criteria
  // follow in rows of their own, whose first two cells hold a single space.
  EXPECT_EQ(Text(0), std::string(kHead) + "Op\u00E9rations comptabilis\u00E9es\t" + period +
                         "\tTous les comptes\t\n \t \tTous les types de recettes\t\n \t \tTous les "
                         "types de d\u00E9penses\t\n" + kHeader +
                         "Salaire\t-\t" + Date(At(2024, 3, 1)) + "\t10.00\t\n"
                         "Pain\tBoulangerie\t" + Date(At(2024, 3, 31)) + "\t-4.00\t\n"
                         "\n\nSomme : 6.00");
  EXPECT_EQ(Opened(), "open " + Document(0).string() + "\n");
  EXPECT_FALSE(std::filesystem::exists(Document(1)));
}

TEST_F(ReportPageTest, TwoReportsGetTwoFilesThatGoWhenTheProgramEnds) {
  Booking(u"Loyer", 500, true, At(2024, 3, 5));
  Connect();
  PickMarch();
  Write(IDC_REPORT);
  ASSERT_EQ(run->Click(IDC_PLANNED), Status::Ok());
  // The payment is added while the program is already connected, and the second report still has
  // to contain it.
  Seed(store::Kind::PlannedPayment, [](CRemoteRecord& r) {
    r.SetText(store::planned_payment::Name, u"Assurance");
    // As an expense this is -0.004, which rounds to zero and must be printed as 0.00 with no sign.
    r.SetDouble(store::planned_payment::Amount, 0.004);
    r.SetUInt16(store::planned_payment::IsExpense, 1);
    r.SetFileTime(store::planned_payment::DueDate, At(2024, 3, 20));
  });
  Write(IDC_REPORT);
  EXPECT_EQ(Opened(), "open " + Document(0).string() + "\nopen " + Document(1).string() + "\n");
  // The planned payments report: its own title, and an amount that rounds
  // to nothing shows no minus sign.
  const std::string planned = Text(1);
  EXPECT_NE(planned.find("D\u00E9penses pr\u00E9vues\t"), std::string::npos) << planned;
  EXPECT_NE(planned.find("Assurance\t-\t" + Date(At(2024, 3, 20)) + "\t0.00\t\n"), std::string::npos)
      << planned;
  EXPECT_NE(planned.find("Somme : 0.00"), std::string::npos) << planned;

  // Closing asks first. The documents must be there until the program has really ended, and be
  // gone after exit code 0.
  ASSERT_EQ(run->Close(), Status::Ok());
  ASSERT_EQ(run->ExpectMessage(IDS_CONFIRM_QUIT), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run->ExpectExit(0), Status::Ok());
  EXPECT_FALSE(std::filesystem::exists(Document(0)));
  EXPECT_FALSE(std::filesystem::exists(Document(1)));
}

// SIGTERM while the close question shows: the run ends as a close would,
// without the question's answer, and the documents go with it.
class ReportStopTest : public ReportPageTest {
 protected:
  // The program ends before the signals stop being watched.
  ~ReportStopTest() override {
    // A derived destructor's body runs before its members are destroyed, so the program is shut
    // down while the signals object still exists. The pointer is empty if the test stopped before
    // Connect.
    if (run) run->Shutdown();
  }

  sys::StopSignals signals;  // before the program's thread starts
};

TEST_F(ReportStopTest, ASignalEndsTheRunAndTakesTheDocumentsAlong) {
  ASSERT_TRUE(signals.valid());
  // The program has to be given the signals before Connect starts it.
  stop_signals = &signals;
  Booking(u"Loyer", 500, true, At(2024, 3, 5));
  Connect();
  PickMarch();
  Write(IDC_REPORT);
  ASSERT_TRUE(std::filesystem::exists(Document(0)));
  ASSERT_EQ(run->Close(), Status::Ok());
  ASSERT_EQ(run->ExpectMessage(IDS_CONFIRM_QUIT), Status::Ok());

  // The program runs on a thread of this process, so the signal is sent to the test's own process.
  ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
  // The request reaches the program as a posted message: each look delivers it.
  for (int attempt = 0; attempt < 500 && !run->ended(); ++attempt) {
    // The result is ignored on purpose: the close question may still be showing, and the call is
    // made for its delivery of messages.
    run->ExpectNone();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(run->ended());
  EXPECT_EQ(run->exit_code(), 0);
  EXPECT_FALSE(std::filesystem::exists(Document(0)));
}

// The criteria name what the lists show; a "-" type adds no report line
// but its own line in the documents list.
TEST_F(ReportPageTest, CriteriaFollowTheListsAndAreWrittenAsText) {
  // The braces in the name would open and close a group in RTF, so they test the escaping along
  // the way.
  const rapi::CEOID account = Entry(store::kAccountsTable, "Compte {A}");
  Entry(store::kExpenseTypesTable, "Voiture");
  Booking(u"Essence", 60, true, At(2024, 3, 2), [&](CRemoteRecord& r) {
    r.SetUInt32(store::booking::AccountId, account);
  });
  Connect();
  PickMarch();
  ASSERT_EQ(run->Select(IDC_ACCOUNT, u"Compte {A}"), Status::Ok());
  ASSERT_EQ(run->Select(IDC_INCOME_TYPE, u"-"), Status::Ok());
  Write(IDC_REPORT);
  Write(IDC_DOCUMENTS);

  const std::string report = Text(0);
  // The account row is followed directly by the expense types: the "-" chosen for income leaves no
  // row in between.
  EXPECT_NE(report.find("\tCompte = Compte {A}\t\n \t \tTous les types de d\u00E9penses\t\n\n"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("Type de recette"), std::string::npos) << report;
  // The raw bytes are searched here, as the reader's text has the escapes already undone.
  EXPECT_NE(Contents(Document(0)).find("Compte = Compte \\{A\\}"), std::string::npos);
  EXPECT_NE(Contents(Document(1)).find("\\pard\\plain Compte = Compte \\{A\\}\\par"),
            std::string::npos);

  // The documents list does write the "-" line. The booking has neither picture nor voice message,
  // so its second row is two empty cells.
  EXPECT_EQ(Text(1), "Liste des documents \u201CTalvero\u201D\n\n\nCrit\u00E8re\n"
                     "Compte = Compte {A}\nType de recette = -\nTous les types de d\u00E9penses\n"
                     "\n\nDate de pi\u00E8ce\tNom\tMontant\t\nBild\tMessage vocal\t\n"
                     + Date(At(2024, 3, 2)) + "\tEssence\t-60.00\t\n\t\t\n");
}

TEST_F(ReportPageTest, TheDocumentsListShowsTwoRowsPerBooking) {
  Booking(u"Facture", 120.5, true, At(2024, 3, 3), [](CRemoteRecord& r) {
    r.SetText(store::booking::PicturePath, u"\\My Documents\\facture.jpg");
    r.SetText(store::booking::VoicePath, u"\\My Documents\\note.wav");
  });
  Booking(u"Prime", 30, false, At(2024, 3, 4));
  Connect();
  PickMarch();
  Write(IDC_DOCUMENTS);
  const std::string text = Text(0);
  const std::string rows = Date(At(2024, 3, 3)) + "\tFacture\t-120.50\t\n"
                           "\\My Documents\\facture.jpg\t\\My Documents\\note.wav\t\n" +
                           Date(At(2024, 3, 4)) + "\tPrime\t30.00\t\n\t\t\n";
  // Without this check a shorter text would make the unsigned subtraction below wrap round, and
  // substr would throw.
  ASSERT_GE(text.size(), rows.size());
  // The rows are compared with the end of the text, so anything written after them, such as a sum,
  // fails the test.
  EXPECT_EQ(text.substr(text.size() - rows.size()), rows) << "no total follows";
  EXPECT_EQ(text.find("Somme"), std::string::npos);
}

TEST_F(ReportPageTest, NamesAreTextWhateverTheyHold) {
  Booking(u"{\\rtf evil}", 1, false, At(2024, 3, 6));
  Booking(u"\u0141\u00F3d\u017A", 2, false, At(2024, 3, 7));
  Booking(u"Ligne\r\nsuite", 3, false, At(2024, 3, 8));
  Connect();
  PickMarch();
  Write(IDC_REPORT);
  const std::string bytes = Contents(Document(0));
  // A brace and a backslash each get a backslash in front, so the name cannot act as RTF control
  // words.
  EXPECT_NE(bytes.find("\\{\\\\rtf evil\\}"), std::string::npos);
  // Characters outside Windows-1252 are written by their decimal code, 0x141 = 321 and 0x17A =
  // 378, with a question mark for readers that lack it. The letter in between is in the code page
  // and becomes a hex byte.
  EXPECT_NE(bytes.find("\\u321?\\'f3d\\u378?"), std::string::npos);
  // The carriage return and line feed together give a single line break.
  EXPECT_NE(bytes.find("Ligne\\line suite"), std::string::npos);
  const std::string text = Text(0);
  EXPECT_NE(text.find("{\\rtf evil}\t-\t"), std::string::npos) << text;
  EXPECT_NE(text.find("\u0141\u00F3d\u017A\t-\t"), std::string::npos) << text;
  EXPECT_NE(text.find("Somme : 6.00"), std::string::npos) << text;
}

TEST_F(ReportPageTest, AFolderThatCannotBeWrittenIsToldAndLeavesNothing) {
  // A plain file takes the folder's place, so no document can be created under it whatever rights
  // the test runs with. Its content is checked at the end to show it was left alone.
  std::ofstream(temp) << "not a folder";
  Booking(u"Loyer", 500, true, At(2024, 3, 5));
  Connect();
  PickMarch();
  ASSERT_EQ(run->Click(IDC_REPORT), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_FILE_NOT_OPENED, u"Le fichier n'a pas pu être ouvert."),
            Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  EXPECT_EQ(run->Expect(IDC_REPORT, Condition::kEnabled), Status::Ok());
  EXPECT_EQ(Opened(), "");
  EXPECT_EQ(Contents(temp), "not a folder");
}

TEST_F(ReportPageTest, NothingSelectedWritesNothing) {
  Booking(u"Avril", 99, true, At(2024, 4, 1));
  Connect();
  PickMarch();
  // With only an April booking neither button shows a message: no temporary-list notice, no error,
  // and the page stays usable.
  for (int button : {IDC_REPORT, IDC_DOCUMENTS}) {
    ASSERT_EQ(run->Click(button), Status::Ok());
    EXPECT_EQ(run->ExpectNone(), Status::Ok());
    EXPECT_EQ(run->Expect(button, Condition::kEnabled), Status::Ok());
  }
  EXPECT_FALSE(std::filesystem::exists(Document(0)));
  EXPECT_EQ(Opened(), "");
}

TEST_F(ReportPageTest, ADeviceGoneBeforeTheReportIsToldAndWritesNothing) {
  Booking(u"Loyer", 500, true, At(2024, 3, 5));
  Connect();
  PickMarch();
  // The server is killed after the program has connected, so the loss is first met when the report
  // reads its records.
  server->Stop(SIGKILL);
  ASSERT_EQ(run->Click(IDC_REPORT), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_DEVICE_ACCESS_ERROR), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  EXPECT_EQ(run->Expect(IDC_REPORT, Condition::kEnabled), Status::Ok());
  EXPECT_FALSE(std::filesystem::exists(Document(0)));
  EXPECT_EQ(Opened(), "");
}

TEST_F(ReportPageTest, ReportAndDocumentsNeedAConnection) {
  // The program is started without Connect, so both buttons must be turned down before any device
  // access.
  StartConnector();
  for (int button : {IDC_REPORT, IDC_DOCUMENTS}) {
    ASSERT_EQ(run->Click(button), Status::Ok());
    EXPECT_EQ(run->ExpectMessage(IDS_NOT_CONNECTED), Status::Ok());
    ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  }
  EXPECT_EQ(Opened(), "");
}

// The trip's report, then the program ended by a trip restored from an
// archive (exit code 18): the document is gone with it.
TEST_F(ReportPageTest, ATravelReportCountsDaysKilometresAndExpenses) {
  const rapi::CEOID fuel = Entry(store::kExpenseTypesTable, "Carburant");
  const rapi::CEOID trip = Seed(store::Kind::Trip, [](CRemoteRecord& r) {
    r.SetText(store::trip::Name, u"Lyon");
    r.SetText(store::trip::Purpose, u"Salon {pro}");
    r.SetText(store::trip::Notes, u"Train\r\nH\u00F4tel");
    r.SetFileTime(store::trip::DepartureDate, At(2024, 3, 4, 18, 0));
    r.SetFileTime(store::trip::ArrivalDate, At(2024, 3, 6, 8, 0));
    // The distance is 1250 - 1000 = 250 km, and the allowance given with a comma is read as 0.52,
    // so the report shows 130.00.
    r.SetInt32(store::trip::DepartureKm, 1000);
    r.SetInt32(store::trip::ArrivalKm, 1250);
    r.SetText(store::trip::MileageAllowance, u"0,52");
  });
  // One amount is written with a comma and one with a point, and both must be understood. The
  // second expense is not deductible and has no notes, so it drops out of the second report and
  // gets no notes row in the first.
  for (auto [amount, deductible, notes] :
       {std::tuple{u"12,50", 1, u"Plein"}, std::tuple{u"7.5", 0, u""}}) {
    Seed(store::Kind::TravelExpense, [&](CRemoteRecord& r) {
      // The parent id ties the expense to the trip; the trip was seeded first so that its id is
      // known.
      r.SetParentId(trip);
      r.SetUInt32(store::travel_expense::ExpenseTypeId, fuel);
      r.SetFileTime(store::travel_expense::Date, At(2024, 3, 5));
      r.SetText(store::travel_expense::Amount, amount);
      r.SetText(store::travel_expense::Notes, notes);
      r.SetUInt16(store::travel_expense::IsDeductible, static_cast<std::uint16_t>(deductible));
    });
  }
  Connect();
  ASSERT_EQ(run->Click(IDC_TRIPS), Status::Ok());
  Write(IDC_REPORT);
  ASSERT_EQ(run->Click(IDC_DEDUCTIBLE), Status::Ok());
  Write(IDC_REPORT);

  const std::string head = "Analyse \u201CFrais de voyage \u201D\n\n\n"
                           "Voyage / classeur\tBut\tD\u00E9penses\t\n"
                           "Lyon\tSalon {pro}\t";
  // From 4 March 18:00 to 6 March 8:00 is 38 hours: one full day and a begun one, hence 2 days. No
  // daily allowance was set, so that part comes to 0.00.
  const std::string rows = "Notes :\tTrain\nH\u00F4tel\t\n\n\n"
                           "D\u00E9part\tArriv\u00E9e\tJours\tForfait\tMontant\t\n" +
                           Date(At(2024, 3, 4)) + "\t" + Date(At(2024, 3, 6)) +
                           "\t2\t0.00\t0.00\t\n\nD\u00E9part\tArriv\u00E9e\tKm\tForfait\tMontant\t\n"
                           "1000\t1250\t250\t0.52\t130.00\t\n\n\nD\u00E9penses\n\n"
                           "Date\tType de d\u00E9pense\tObjet\tMontant\t\n "
                           + Date(At(2024, 3, 5)) + "\tCarburant\t-\t12.50\t\nNotes :\tPlein\t\n";
  // The sum takes in the kilometres and both expenses: 130.00 + 12.50 + 7.50 = 150.00. Without the
  // 7.50 that is not deductible it is 142.50 in the second report.
  EXPECT_EQ(Text(0), head + "Toutes les d\u00E9penses\t\n" + rows + " " + Date(At(2024, 3, 5)) +
                         "\tCarburant\t-\t7.50\t\n\n\nSomme : 150.00");
  EXPECT_EQ(Text(1), head + "Uniquement les d\u00E9penses d\u00E9ductibles\t\n" + rows +
                         "\n\nSomme : 142.50");

  // Archive the trip and restore it: the program ends with 18.
  ASSERT_EQ(run->Click(IDC_ALL_EXPENSES), Status::Ok());
  const auto file = dir / "lyon.ova";
  ASSERT_EQ(run->Click(IDC_ARCHIVE), Status::Ok());
  ASSERT_EQ(run->File(file), Status::Ok());
  ASSERT_EQ(run->Click(IDC_RESTORE_ARCHIVE), Status::Ok());
  ASSERT_EQ(run->File(file), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdYes), Status::Ok());
  ASSERT_EQ(run->ExpectMessage(IDS_PROGRAM_ENDS), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  // The program ends by itself here, without the close question, and both documents must still be
  // removed.
  ASSERT_EQ(run->ExpectExit(kExitConnectionEnded), Status::Ok());
  EXPECT_FALSE(std::filesystem::exists(Document(0)));
  EXPECT_FALSE(std::filesystem::exists(Document(1)));
}

}  // namespace
}  // namespace connector::testing
