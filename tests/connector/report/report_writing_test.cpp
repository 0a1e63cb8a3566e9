// The report operations without windows, against a real rapisrv: the rows
// they take from the selection's records, what they count, which lines
// their criteria give, the days and kilometres of a trip.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "connector/app/connector_ids.h"
#include "connector/app/connector_resources.h"
#include "connector/report/desktop_reports.h"
#include "connector/remote_record.h"
#include "connector/report/travel_report.h"
#include "platform/ui/resource_chain.h"
#include "tests/connector/connector_device.h"
#include "tests/support/rtf_reader.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace connector::testing {
namespace {

using namespace ids;

// The rows' progress (1028) and the messages, recorded.
class RecordingUi : public OperationUi {
 public:
  RecordingUi() { strings_.Link(ConnectorResources()); }
  void BeginProgress(std::u16string text, int maximum, bool) override {
    // Other operations report progress too. Just the run whose text is the list-making one is
    // recorded, and the steps count until EndProgress clears the flag.
    writing_ = text == Text(IDS_MAKING_LIST);
    if (!writing_) return;
    maxima.push_back(maximum);
  }
  void SetProgressText(std::u16string) override {}
  void SetProgressRange(int, int) override {}
  void Step(int position) override {
    if (writing_) positions.push_back(position);
  }
  void EndProgress() override { writing_ = false; }
  std::u16string Text(int id) override { return strings_.LoadString(id); }
  int Message(int id, ui::Buttons, ui::Icon, std::initializer_list<std::u16string_view>) override {
    messages.push_back(id);
    return ui::kIdOk;
  }
  void UnresolvedValue(std::u16string, std::u16string) override {}

  std::vector<int> maxima;
  std::vector<int> positions;
  std::vector<int> messages;

 private:
  ui::ResourceChain strings_;
  bool writing_ = false;
};

// A file that is missing reads as an empty string.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The operations are called directly with this fixture's db, ui and file list, with no window or
// program thread between. The base members are built first, so the initialisers below can use dir.
class ReportWritingTest : public ConnectorDevice {
 protected:
  void SetUp() override {
    ConnectorDevice::SetUp();
    ASSERT_TRUE(db->Open(true, store::kSortOnKind));
  }

  // Stores a record made from the kind's template with the values set by the fill function, and
  // returns the id under which it can be read back.
  rapi::CEOID Add(store::Kind kind, const std::function<void(CRemoteRecord&)>& fill) {
    CRemoteRecord record;
    record.Create(templates, kind);
    fill(record);
    EXPECT_TRUE(record.Add(*db));
    return record.ObjectId();
  }
  std::string Text(int n) {
    const auto reading = testing_support::ReadRtf(
        Contents(dir / "tmp" / ("Quorvix" + std::to_string(n) + ".rtf")));
    EXPECT_EQ(reading.error, "");
    return reading.text;
  }
  // The log appears with the first request to the opener, so its existence alone shows that a
  // document was handed over.
  bool Opened() { return std::filesystem::exists(dir / "opened.log"); }

  ScopedEnv shell_log{"TALVERO_SHELL_LOG", (dir / "opened.log").string()};
  sys::ReportFileList files{dir / "tmp"};
};

// What the rows take from the records the selection walk reads.
TEST_F(ReportWritingTest, RowsAreTakenFromThePickedRecords) {
  const auto march = sys::ToFileTime({2024, 3, 0, 5, 10, 0, 0, 0}).value_or(0);
  struct Case {
    store::Kind kind;
    bool expense;
    double amount;
  };
  for (const Case& c : {Case{store::Kind::Booking, false, 10}, Case{store::Kind::Booking, true, 4},
                        Case{store::Kind::PlannedPayment, true, 0.5},
                        Case{store::Kind::PlannedPayment, false, 7}}) {
    const bool planned = c.kind == store::Kind::PlannedPayment;
    const rapi::CEOID oid = Add(c.kind, [&](CRemoteRecord& r) {
      r.SetText(planned ? store::planned_payment::Name : store::booking::Name, u"\u0141\u00F3d\u017A");
      r.SetUInt32(planned ? store::planned_payment::ObjectId : store::booking::ObjectId, 42);
      r.SetFileTime(planned ? store::planned_payment::DueDate : store::booking::Date, march);
      r.SetDouble(planned ? store::planned_payment::Amount : store::booking::Amount, c.amount);
      r.SetUInt16(store::booking::IsExpense, c.expense ? 1 : 0);
      if (!planned) r.SetText(store::booking::PicturePath, u"\\photo.jpg");
    });
    // The record is read back from the device instead of reusing the one just filled, so the row
    // is made from what a selection would really deliver.
    CRemoteRecord record;
    ASSERT_TRUE(record.ReadByObjectId(oid, c.kind, *db));
    const report::RecordRow row = report::RowOf(record, c.kind);
    EXPECT_EQ(row.name, u"\u0141\u00F3d\u017A");
    EXPECT_EQ(row.object, 42u);
    EXPECT_EQ(row.date, march);
    // Amounts are stored without a sign and the row takes it from the expense flag: an expense of
    // 4 becomes -4, an income of 10 stays 10.
    EXPECT_EQ(row.amount, c.expense ? -c.amount : c.amount);
    // Planned payments have no picture property, so the row's path stays empty.
    EXPECT_EQ(row.picture, planned ? u"" : u"\\photo.jpg");
  }
  const rapi::CEOID expense = Add(store::Kind::TravelExpense, [&](CRemoteRecord& r) {
    r.SetUInt32(store::travel_expense::ExpenseTypeId, 5);
    r.SetUInt32(store::travel_expense::ObjectId, 6);
    r.SetFileTime(store::travel_expense::Date, march);
    // A travel expense keeps its amount as text, and the row must turn the decimal comma into the
    // number 12.5.
    r.SetText(store::travel_expense::Amount, u"12,50");
    r.SetText(store::travel_expense::Notes, u"Plein");
  });
  CRemoteRecord record;
  ASSERT_TRUE(record.ReadByObjectId(expense, store::Kind::TravelExpense, *db));
  const report::ExpenseRow row = report::ExpenseRowOf(record);
  EXPECT_EQ(row.type, 5u);
  EXPECT_EQ(row.object, 6u);
  EXPECT_EQ(row.date, march);
  EXPECT_EQ(row.amount, 12.5);
  EXPECT_EQ(row.notes, u"Plein");
}

// The rows go under 1028 with their number as maximum, one step each; 1050
// comes before the document is handed to the opener.
TEST_F(ReportWritingTest, RowsAreCountedAndTheDocumentIsOpened) {
  RecordingUi ui;
  report::EntryNames none(nullptr);
  // The middle amount rounds to 0.00 and must lose its minus, while the sum still uses the full
  // values: 1 - 0.001 + 4 = 4.999, shown as 5.00.
  const std::vector<report::RecordRow> rows{{u"Un", 0, 0, 1.0}, {u"Deux", 0, 0, -0.001},
                                            {u"Trois", 0, 0, 4.0}};
  report::WriteRecordsReport(ui, files, rows, {u"Titre", u"période", {}}, none);
  EXPECT_EQ(ui.maxima, std::vector<int>{3});
  // The position is the number of rows done, so it starts at 1 and ends at the maximum.
  EXPECT_EQ(ui.positions, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ui.messages, std::vector<int>{IDS_LIST_IS_TEMPORARY});
  const std::string text = Text(0);
  EXPECT_NE(text.find("\t0.00\t\nTrois"), std::string::npos) << "no minus before 0.00: " << text;
  EXPECT_NE(text.find("Somme : 5.00"), std::string::npos) << text;
  EXPECT_EQ(files.files().size(), 1u);
  EXPECT_TRUE(Opened());
}

// Under a decimal-comma locale (as the Qt backend sets it for the process)
// amounts keep their point; dates follow the user's short date.
TEST_F(ReportWritingTest, AmountsKeepAPointWhateverTheLocale) {
  testing_support::TempDir locales;
  const std::string build =
      "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' 2>/dev/null";
  // The locale is built on the spot, as it may not be installed. Where localedef is absent or
  // fails the test is skipped, not failed.
  if (std::system(build.c_str()) != 0) GTEST_SKIP() << "localedef cannot build de_DE.UTF-8";
  ScopedEnv localePath("LOCPATH", locales.path().string());
  ScopedEnv lcAll("LC_ALL", "de_DE.UTF-8");
  // An empty name makes setlocale read the environment, so both variables must be set before this
  // call.
  ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
  RecordingUi ui;
  report::EntryNames none(nullptr);
  const auto march5 = sys::ToFileTime({2024, 3, 0, 5, 0, 0, 0, 0}).value_or(0);
  report::WriteRecordsReport(ui, files, {{u"Loyer", 0, march5, -1234.5}}, {u"T", u"P", {}}, none);
  // The locale belongs to the whole process and ScopedEnv restores just the variables. It is put
  // back before the checks so that a failure cannot leave it set for later tests.
  std::setlocale(LC_ALL, "C");
  const std::string text = Text(0);
  EXPECT_NE(text.find("Loyer\t\t05.03.2024\t-1234.50\t\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Somme : -1234.50"), std::string::npos) << text;
}

TEST_F(ReportWritingTest, ATripGoneWritesNothing) {
  RecordingUi ui;
  report::EntryNames none(nullptr);
  // No trip has this id. The operation must return without a message, without an entry in the file
  // list and without a file on disk.
  report::WriteTravelReport(*db, ui, files, {4711, archive::Deductibility::kAll, {}}, none, none);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(files.files().empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "tmp" / "Quorvix0.rtf"));
}

TEST(TripCountTest, DaysAndKilometres) {
  const auto at = [](int day, int hour) {
    return sys::ToFileTime({2024, 3, 0, day, hour, 0, 0, 0}).value_or(0);
  };
  // The days are the full 24-hour spans since departure plus one: 38 hours give 2, exactly 24
  // hours give 2, 23 hours give 1 and no time at all gives 1. An arrival before the departure
  // gives 0, even by one hour.
  struct DaysCase {
    sys::FileTime departure, arrival;
    std::int64_t days;
  };
  for (const DaysCase& c : {DaysCase{at(4, 18), at(6, 8), 2}, DaysCase{at(4, 0), at(4, 0), 1},
                            DaysCase{at(4, 8), at(5, 8), 2}, DaysCase{at(4, 8), at(5, 7), 1},
                            DaysCase{at(6, 8), at(4, 18), 0}, DaysCase{at(4, 8), at(4, 7), 0}})
    EXPECT_EQ(report::TripDays(c.departure, c.arrival), c.days) << c.departure << " " << c.arrival;
  EXPECT_EQ(report::TripKilometres(1000, 1250), 250);
  // An arrival reading below the departure, as when it was left at 0, counts as no distance and
  // not as -1000.
  EXPECT_EQ(report::TripKilometres(1000, 0), 0);
}

TEST(CriteriaTest, EachDocumentHasItsRulesForDash) {
  RecordingUi ui;
  using report::CriteriaFor;
  const report::ListChoice all{kAllItemData, u"<Tout>"};
  // Item data 0 is the "-" entry, a choice of its own that differs from the open choice above.
  const report::ListChoice dash{0, u"-"};
  const report::ListChoice car{7, u"Voiture"};
  const report::ListChoice salary{8, u"Salaire"};
  const report::ListChoice bank{9, u"Banque"};
  struct Case {
    CriteriaFor document;
    // The expense type stands before the income type here and in the call, although the bookings
    // report and the documents list print the income line first.
    report::ListChoice account, expense, income;
    std::vector<std::u16string> lines;
  };
  // Both reports leave out a "-" type but the documents list prints it. The planned report also
  // puts expenses before income. The account line is there in all cases, either open or with its
  // name.
  const Case cases[] = {
      {CriteriaFor::kBookingsReport, all, all, all,
       {u"Tous les comptes", u"Tous les types de recettes", u"Tous les types de dépenses"}},
      {CriteriaFor::kBookingsReport, bank, car, salary,
       {u"Compte = Banque", u"Type de recette = Salaire", u"Type de dépense = Voiture"}},
      {CriteriaFor::kBookingsReport, bank, dash, dash, {u"Compte = Banque"}},
      {CriteriaFor::kPlannedReport, all, car, dash,
       {u"Tous les comptes", u"Type de dépense = Voiture"}},
      {CriteriaFor::kPlannedReport, all, all, salary,
       {u"Tous les comptes", u"Tous les types de dépenses", u"Type de recette = Salaire"}},
      {CriteriaFor::kDocumentsList, all, dash, dash,
       {u"Tous les comptes", u"Type de recette = -", u"Type de dépense = -"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(report::CriteriaLines(ui, c.document, c.account, c.expense, c.income), c.lines);
}

}  // namespace
}  // namespace connector::testing
