// The report operations without windows, against a real rapisrv: what they
// count, which lines their criteria give, and what they do when records go
// or the device fails between the selection and the writing.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "connector/app/connector_ids.h"
#include "connector/app/connector_resources.h"
#include "connector/archive/selection.h"
#include "connector/report/desktop_reports.h"
#include "connector/remote_record.h"
#include "connector/report/travel_report.h"
#include "platform/ui/resource_chain.h"
#include "tests/connector/connector_device.h"
#include "tests/support/rtf_reader.h"
#include "tests/support/scoped_env.h"

namespace connector::testing {
namespace {

using namespace ids;

// Progress and messages recorded; `atWriting` runs when the rows' progress
// (1028) opens, i.e. between the selection and the writing.
class RecordingUi : public OperationUi {
 public:
  RecordingUi() { strings_.Link(ConnectorResources()); }
  void BeginProgress(std::u16string text, int maximum, bool) override {
    writing_ = text == Text(IDS_MAKING_LIST);
    if (!writing_) return;
    maxima.push_back(maximum);
    if (atWriting) atWriting();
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

  std::function<void()> atWriting;
  std::vector<int> maxima;
  std::vector<int> positions;
  std::vector<int> messages;

 private:
  ui::ResourceChain strings_;
  bool writing_ = false;
};

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class ReportWritingTest : public ConnectorDevice {
 protected:
  void SetUp() override {
    ConnectorDevice::SetUp();
    ASSERT_TRUE(db->Open(true, store::kSortOnKind));
  }

  rapi::CEOID Add(store::Kind kind, const std::function<void(CRemoteRecord&)>& fill) {
    CRemoteRecord record;
    record.Create(templates, kind);
    fill(record);
    EXPECT_TRUE(record.Add(*db));
    return record.ObjectId();
  }
  rapi::CEOID Booking(std::u16string name, double amount) {
    return Add(store::Kind::Booking, [&](CRemoteRecord& r) {
      r.SetText(store::booking::Name, name);
      r.SetDouble(store::booking::Amount, amount);
    });
  }
  std::vector<rapi::CEOID> SelectAll(RecordingUi& ui) {
    std::vector<rapi::CEOID> selected;
    const archive::SelectionCriteria all{kAllItemData, kAllItemData, kAllItemData, 0,
                                         sys::FileTime{0x7FFF'0000'0000'0000}};
    EXPECT_TRUE(archive::SelectRecords(*db, store::Kind::Booking, all, ui, selected));
    return selected;
  }
  void WriteBookings(RecordingUi& ui, const std::vector<rapi::CEOID>& selected) {
    report::EntryNames objects(nullptr);
    report::WriteRecordsReport(*db, ui, files, store::Kind::Booking, selected,
                               {u"Opérations", u"période", {u"Tous les comptes"}}, objects);
  }
  std::string Text(int n) {
    const auto reading = testing_support::ReadRtf(
        Contents(dir / "tmp" / ("Quorvix" + std::to_string(n) + ".rtf")));
    EXPECT_EQ(reading.error, "");
    return reading.text;
  }
  bool Opened() { return std::filesystem::exists(dir / "opened.log"); }

  ScopedEnv shell_log{"TALVERO_SHELL_LOG", (dir / "opened.log").string()};
  sys::ReportFileList files{dir / "tmp"};
};

TEST_F(ReportWritingTest, ARecordGoneSinceTheSelectionIsLeftOut) {
  const rapi::CEOID first = Booking(u"Un", 1);
  const rapi::CEOID second = Booking(u"Deux", 2);
  const rapi::CEOID third = Booking(u"Trois", 4);
  RecordingUi ui;
  const auto selected = SelectAll(ui);
  ASSERT_EQ(selected, (std::vector<rapi::CEOID>{first, second, third}));
  ui.atWriting = [&] { ASSERT_TRUE(db->Delete(second)); };
  WriteBookings(ui, selected);

  EXPECT_EQ(ui.maxima, std::vector<int>{3});
  EXPECT_EQ(ui.positions, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ui.messages, std::vector<int>{IDS_LIST_IS_TEMPORARY});
  const std::string text = Text(0);
  EXPECT_NE(text.find("Un\t\t"), std::string::npos) << text;
  EXPECT_EQ(text.find("Deux"), std::string::npos) << text;
  EXPECT_NE(text.find("Trois\t\t"), std::string::npos) << text;
  EXPECT_NE(text.find("Somme : 5.00"), std::string::npos) << text;
  EXPECT_TRUE(Opened());
}

TEST_F(ReportWritingTest, ATravelExpenseGoneSinceTheSelectionEndsTheList) {
  const rapi::CEOID trip = Add(store::Kind::Trip, [](CRemoteRecord& r) {
    r.SetText(store::trip::Name, u"Nantes");
    r.SetText(store::trip::LodgingAllowance, u"abc");
  });
  std::vector<rapi::CEOID> expenses;
  for (const char16_t* amount : {u"1", u"2", u"4"})
    expenses.push_back(Add(store::Kind::TravelExpense, [&](CRemoteRecord& r) {
      r.SetParentId(trip);
      r.SetText(store::travel_expense::Amount, amount);
    }));
  RecordingUi ui;
  ui.atWriting = [&] { ASSERT_TRUE(db->Delete(expenses[1])); };
  report::EntryNames none(nullptr);
  report::WriteTravelReport(*db, ui, files, {trip, archive::Deductibility::kAll, expenses}, none,
                            none);
  const std::string text = Text(0);
  EXPECT_NE(text.find("\t1.00\t\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("\t4.00\t\n"), std::string::npos) << "the list ends at the gone expense";
  EXPECT_NE(text.find("Somme : 1.00"), std::string::npos) << text;
  EXPECT_EQ(ui.messages, std::vector<int>{IDS_LIST_IS_TEMPORARY});
  EXPECT_TRUE(Opened());
}

TEST_F(ReportWritingTest, ATripGoneWritesNothing) {
  RecordingUi ui;
  report::EntryNames none(nullptr);
  report::WriteTravelReport(*db, ui, files, {4711, archive::Deductibility::kAll, {}}, none, none);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(files.files().empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "tmp" / "Quorvix0.rtf"));
}

TEST_F(ReportWritingTest, ADeviceLostWhileWritingLeavesNoDocument) {
  for (int i = 0; i < 3; ++i) Booking(u"Loyer", 100);
  RecordingUi ui;
  const auto selected = SelectAll(ui);
  ui.atWriting = [&] { server->Stop(SIGKILL); };
  WriteBookings(ui, selected);
  EXPECT_EQ(ui.messages, std::vector<int>{IDS_DEVICE_ACCESS_ERROR});
  EXPECT_TRUE(files.files().empty());
  EXPECT_FALSE(Opened());
  EXPECT_TRUE(!std::filesystem::exists(dir / "tmp") || std::filesystem::is_empty(dir / "tmp"));
}

TEST(TripCountTest, DaysAndKilometres) {
  const auto at = [](int day, int hour) {
    return sys::ToFileTime({2024, 3, 0, day, hour, 0, 0, 0}).value_or(0);
  };
  struct DaysCase {
    sys::FileTime departure, arrival;
    std::int64_t days;
  };
  for (const DaysCase& c : {DaysCase{at(4, 18), at(6, 8), 2}, DaysCase{at(4, 0), at(4, 0), 1},
                            DaysCase{at(4, 8), at(5, 8), 2}, DaysCase{at(4, 8), at(5, 7), 1},
                            DaysCase{at(6, 8), at(4, 18), 0}, DaysCase{at(4, 8), at(4, 7), 0}})
    EXPECT_EQ(report::TripDays(c.departure, c.arrival), c.days) << c.departure << " " << c.arrival;
  EXPECT_EQ(report::TripKilometres(1000, 1250), 250);
  EXPECT_EQ(report::TripKilometres(1000, 0), 0);
}

TEST(CriteriaTest, EachDocumentHasItsRulesForDash) {
  RecordingUi ui;
  using report::CriteriaFor;
  const report::ListChoice all{kAllItemData, u"<Tout>"};
  const report::ListChoice dash{0, u"-"};
  const report::ListChoice car{7, u"Voiture"};
  const report::ListChoice salary{8, u"Salaire"};
  const report::ListChoice bank{9, u"Banque"};
  struct Case {
    CriteriaFor document;
    report::ListChoice account, expense, income;
    std::vector<std::u16string> lines;
  };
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
