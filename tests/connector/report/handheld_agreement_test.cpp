// The same bookings give the same amounts and the same total in the
// handheld's report selection and in the desktop's report.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "connector/app/connector_ids.h"
#include "connector/app/connector_resources.h"
#include "connector/archive/selection.h"
#include "connector/report/desktop_reports.h"
#include "device/reports/selections.h"
#include "platform/ui/resource_chain.h"
#include "store/report_document.h"
#include "tests/connector/connector_device.h"
#include "tests/support/rtf_reader.h"
#include "tests/support/scoped_env.h"

namespace connector::testing {
namespace {

// Stands in for the window: progress is dropped and messages are answered with OK, so a report
// runs through without a user. The strings are the connector's real ones, because the test looks
// for "Somme" in the finished document.
class SilentUi : public OperationUi {
 public:
  SilentUi() { strings_.Link(ConnectorResources()); }
  void BeginProgress(std::u16string, int, bool) override {}
  void SetProgressText(std::u16string) override {}
  void SetProgressRange(int, int) override {}
  void Step(int) override {}
  void EndProgress() override {}
  std::u16string Text(int id) override { return strings_.LoadString(id); }
  int Message(int, ui::Buttons, ui::Icon, std::initializer_list<std::u16string_view>) override {
    return ui::kIdOk;
  }
  void UnresolvedValue(std::u16string, std::u16string) override {}

 private:
  ui::ResourceChain strings_;
};

class HandheldAgreementTest : public ConnectorDevice {};

// Nine bookings are written once and read along two paths: the handheld's SelectMoney works on the
// device store itself, while the desktop selects through db, makes rows and writes an RTF
// document. The handheld's names, amounts and balance then give the text that the document must
// contain.
TEST_F(HandheldAgreementTest, AmountsAndTotalAreTheHandhelds) {
  ASSERT_TRUE(db->Open(true, store::kSortOnKind));
  // 0.005, 0.015 and 12.345 lie at half a cent and 1e6 / 3 does not end, so a difference in
  // rounding between the two sides would show.
  const double amounts[] = {0.1, 0.2, 12.345, 1999.99, 0.005, 3.3, 1e6 / 3, 0.015, 42};
  int i = 0;
  for (double amount : amounts) {
    CRemoteRecord booking;
    booking.Create(templates, store::Kind::Booking);
    booking.SetText(store::booking::Name, u"B" + std::u16string(1, static_cast<char16_t>(u'a' + i)));
    booking.SetDouble(store::booking::Amount, amount);
    // Indexes 1, 4 and 7 (0.2, 0.005 and 0.015) become income and the other six expenses. The
    // increment sits here because the name above still needs the old index; the names run from Ba
    // to Bi.
    booking.SetUInt16(store::booking::IsExpense, i++ % 3 == 1 ? 0 : 1);
    ASSERT_TRUE(booking.Add(*db));
  }

  // The handheld's selection of every booking, on the device's own store.
  store::BudgetDatabase handheld(&Direct(), std::u16string(store::kDatabaseName),
                                 store::kSortOnKind | store::kSortOnParentId, store::kDatabaseType);
  ASSERT_TRUE(handheld.OpenOrCreate(store::kSortOnKind));
  const reports::MoneySelection selection =
      reports::SelectMoney(handheld, store::Kind::Booking, bookings::BookingsFilter{});
  ASSERT_EQ(selection.records.size(), std::size(amounts));

  // The desktop's report of the same bookings.
  SilentUi ui;
  std::vector<report::RecordRow> rows;
  std::vector<rapi::CEOID> selected;
  // All three list choices are left open and the period runs from 0 to a far future time, so no
  // booking is filtered out. The callback makes a row of each record as the walk reads it.
  ASSERT_TRUE(archive::SelectRecords(*db, store::Kind::Booking,
                                     {kAllItemData, kAllItemData, kAllItemData, 0,
                                      sys::FileTime{0x7FFF'0000'0000'0000}},
                                     ui, selected, [&rows](const CRemoteRecord& record) {
                                       rows.push_back(report::RowOf(record, store::Kind::Booking));
                                     }));
  ScopedEnv opener("TALVERO_SHELL_LOG", (dir / "opened.log").string());
  sys::ReportFileList files(dir / "tmp");
  // With no source of names the object cell stays empty, which the expected text below counts on.
  report::EntryNames objects(nullptr);
  report::WriteRecordsReport(ui, files, rows, {u"T", u"P", {u"C"}}, objects);
  ASSERT_EQ(files.files().size(), 1u);
  std::ifstream in(files.files()[0], std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const auto reading = testing_support::ReadRtf(bytes.str());
  ASSERT_EQ(reading.error, "");

  std::string expected;
  // An expected row is the name, an empty object, an empty date and the signed amount, such as
  // "Ba", three tabs, "-0.10", a tab and a newline.
  for (const reports::SelectedMoney& record : selection.records)
    expected += sys::ToUtf8(record.name) + "\t\t\t" +
                sys::ToUtf8(store::ReportAmountText(record.amount)) + "\t\n";
  const std::string& text = reading.text;
  const std::size_t rowsAt = text.find(sys::ToUtf8(selection.records[0].name) + "\t");
  ASSERT_NE(rowsAt, std::string::npos) << text;
  // The cut ends before the blank lines above the sum, and the + 1 keeps the last row's own
  // newline. The loop below needs it to find the end of that row.
  std::string desktop = text.substr(rowsAt, text.find("\n\n\nSomme", rowsAt) - rowsAt + 1);
  // The date cells aside (the handheld's rows keep the date as a number).
  std::string withoutDates;
  for (std::size_t at = 0; at < desktop.size();) {
    const std::size_t end = desktop.find('\n', at) + 1;
    std::string line = desktop.substr(at, end - at);
    const std::size_t second = line.find('\t', line.find('\t') + 1);
    const std::size_t third = line.find('\t', second + 1);
    // The text up to and including the second tab is joined to the text from the third tab on.
    // From "Ba\t\t05.03.2024\t-0.10\t\n" this leaves "Ba\t\t\t-0.10\t\n".
    withoutDates += line.substr(0, second + 1) + line.substr(third);
    at = end;
  }
  EXPECT_EQ(withoutDates, expected);
  // The sum is held against the handheld's balance and not added up again here, so both totals
  // must round alike.
  EXPECT_NE(text.find("Somme : " + sys::ToUtf8(store::ReportAmountText(selection.balance()))),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace connector::testing
