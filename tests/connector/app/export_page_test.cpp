// Page 1's QIF export, driven by automation against a real rapisrv.
#include <gtest/gtest.h>

#include <fstream>

#include "connector/app/connector_ids.h"
#include "tests/connector/app/connector_app_fixture.h"
#include "tests/support/scoped_env.h"

namespace connector::testing {
namespace {

using namespace ids;
using ui::Status;
using Condition = ui::steps::Condition;

// Read as binary so that the carriage returns and the byte order mark stay in the comparison. A
// file that cannot be opened gives an empty string.
std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ExportPageTest : public ConnectorAppTest {
 protected:
  // Adds one expense of 20 through the connector's own record layer. The amount is stored as a
  // positive number and IsExpense carries the direction, so the export has to write it as T-20.00.
  // The caller must pass a date that exists, because the converted value is used directly.
  void SeedBooking(std::u16string_view name, int month, int day) {
    OpenForSeeding();
    CRemoteRecord r;
    r.Create(templates, store::Kind::Booking);
    r.SetText(store::booking::Name, name);
    r.SetDouble(store::booking::Amount, 20);
    r.SetUInt16(store::booking::IsExpense, 1);
    r.SetFileTime(store::booking::Date, *sys::ToFileTime({2024, month, 0, day, 0, 0, 0, 0}));
    ASSERT_TRUE(r.Add(*db));
  }

  // A member, so the locale is in place before a test body starts the connector.
  ScopedEnv locale{"LC_ALL", "C.UTF-8"};
};

TEST_F(ExportPageTest, TheSelectionGoesToTheFileOnlyWhenConfirmed) {
  // March 1 and March 31 lie exactly on the two ends of the period chosen below, and April 1 is
  // one day past it. Both ends count, so the confirmation must speak of 2 bookings.
  SeedBooking(u"Loyer", 3, 1);
  SeedBooking(u"K\u00F6ln \U0001F605", 3, 31);
  SeedBooking(u"Avril", 4, 1);
  StartConnector();
  ASSERT_EQ(run->Click(IDC_CONNECT), Status::Ok());
  ASSERT_EQ(run->ExpectNone(), Status::Ok());
  ASSERT_EQ(run->Date(IDC_PERIOD_FROM, {2024, 3, 1}), Status::Ok());
  ASSERT_EQ(run->Date(IDC_PERIOD_TO, {2024, 3, 31}), Status::Ok());
  const auto file = dir / "mars.qif";
  // The old content is a marker: as long as it reads "older", no cancelled attempt has touched the
  // file. The user later types "mars" without an extension, and this file is still the one that
  // gets written.
  std::ofstream(file) << "older";

  ASSERT_EQ(run->Click(IDC_EXPORT), Status::Ok());
  ASSERT_EQ(run->File(std::nullopt), Status::Ok());  // Cancel: nothing
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  ASSERT_EQ(run->Click(IDC_EXPORT), Status::Ok());
  ASSERT_EQ(run->File(dir / "mars"), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_CONFIRM_EXPORT,
                               u"Souhaitez-vous réellement exporter les saisies 2 sélectionnées ?"),
            Status::Ok());
  // Cancel at this point comes after the file was chosen, so choosing it must not open or empty it
  // yet.
  ASSERT_EQ(run->Answer(ui::kIdCancel), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  EXPECT_EQ(Contents(file), "older");

  ASSERT_EQ(run->Click(IDC_EXPORT), Status::Ok());
  ASSERT_EQ(run->File(dir / "mars"), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  EXPECT_EQ(run->Expect(IDC_EXPORT, Condition::kEnabled), Status::Ok());
  // The export replaces the old content and does not append to it. Dates are written month first,
  // lines end in CR LF, and M and L, for which nothing was seeded, come out as a dash. With ö and
  // an emoji among the names the file begins with the UTF-8 byte order mark.
  EXPECT_EQ(Contents(file),
            "\xEF\xBB\xBF!Type:Bank\r\nD03/01/2024\r\nT-20.00\r\nPLoyer\r\nM-\r\nL-\r\n^\r\n"
            "D03/31/2024\r\nT-20.00\r\nPK\xC3\xB6ln \xF0\x9F\x98\x85\r\nM-\r\nL-\r\n^\r\n");

  // Nothing selected: no file is asked for.
  ASSERT_EQ(run->Date(IDC_PERIOD_FROM, {2024, 5, 1}), Status::Ok());
  ASSERT_EQ(run->Date(IDC_PERIOD_TO, {2024, 5, 31}), Status::Ok());
  ASSERT_EQ(run->Click(IDC_EXPORT), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  EXPECT_EQ(run->Expect(IDC_EXPORT, Condition::kEnabled), Status::Ok());
  // The export belongs to bookings; picking one of the other two record types must hide the
  // button.
  for (int type : {IDC_PLANNED, IDC_TRIPS}) {
    ASSERT_EQ(run->Click(type), Status::Ok());
    EXPECT_EQ(run->Expect(IDC_EXPORT, Condition::kHidden), Status::Ok());
  }
}

TEST_F(ExportPageTest, NeedsTheConnectionFirst) {
  StartConnector();
  // The click comes before any connection, and the message must appear instead of a question for a
  // file.
  ASSERT_EQ(run->Click(IDC_EXPORT), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_NOT_CONNECTED), Status::Ok());
}

}  // namespace
}  // namespace connector::testing
