// Page 2's QIF import, driven by automation against a real rapisrv.
#include <gtest/gtest.h>

#include <fstream>

#include "connector/app/connector_ids.h"
#include "tests/connector/app/connector_app_fixture.h"

namespace connector::testing {
namespace {

using namespace ids;
using ui::Status;

class ImportPageTest : public ConnectorAppTest {
 protected:
  // The order matters: Connect is clicked on the page that is up at the start, and the import page
  // is selected after the load has ended without a message.
  void ConnectOnPage2() {
    StartConnector();
    ASSERT_EQ(run->Click(IDC_CONNECT), Status::Ok());
    ASSERT_EQ(run->ExpectNone(), Status::Ok());
    ASSERT_EQ(run->Page(1), Status::Ok());
  }
  // Written as binary so that the line ends reach the importer exactly as given. A second call in
  // the same test replaces the file.
  std::filesystem::path Statement(const std::string& bytes) {
    const auto file = dir / "releve.qif";
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  // Counts in the device's own records, past the connector, so it tells what was really stored.
  // The first value of a record is its kind; records without values are skipped.
  std::size_t Bookings() {
    std::size_t count = 0;
    for (const auto& record : DirectRecords())
      if (!record.empty() && record[0].AsUI2() == static_cast<std::uint16_t>(store::Kind::Booking))
        ++count;
    // Gives up the direct access after counting, so it is not held while the connector goes on
    // working and a later count does not build on it.
    direct.reset();
    return count;
  }
};

TEST_F(ImportPageTest, ImportsAStatementAndItsNewEntriesJoinTheLists) {
  SeedEntries(store::kAccountsTable, {"Banque"});
  ConnectOnPage2();
  // Three entries, of which two count: -12.50 is an expense, 1,500.00 is income written with a
  // thousands comma, and 0.00 is left out, hence the 2 in the question. The account block names
  // Banque, which is seeded above, so no second account may appear.
  const auto file = Statement(
      "!Account\nNBanque\n^\n!Type:Bank\nD01/02/"
      "2024\nT-12.50\nPCourses\nMMarché\nLAlimentation\n^\n"
      "D01/03/2024\nT1,500.00\nPPaie\nLSalaire\n^\nD01/04/2024\nT0.00\nPRien\n^\n");

  ASSERT_EQ(run->Click(IDC_IMPORT), Status::Ok());
  ASSERT_EQ(run->File(std::nullopt), Status::Ok());  // Cancel: nothing
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  ASSERT_EQ(run->Click(IDC_IMPORT), Status::Ok());
  ASSERT_EQ(run->File(file), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_CONFIRM_BOOKINGS_RESTORE,
                               u"Souhaitez-vous réellement récupérer les écritures 2 ?"),
            Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdCancel), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  // The file was read and counted for the question, yet Cancel must leave the device without a
  // booking.
  EXPECT_EQ(Bookings(), 0u);

  ASSERT_EQ(run->Click(IDC_IMPORT), Status::Ok());
  ASSERT_EQ(run->File(file), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  EXPECT_EQ(run->Expect(IDC_IMPORT, ui::steps::Condition::kEnabled), Status::Ok());
  EXPECT_EQ(Bookings(), 2u);

  // Page 1: "<Tout>", "-" and the new type in each type list; the account
  // list kept its one account.
  ASSERT_EQ(run->Page(0), Status::Ok());
  // The sign decides which list a new type joins: Alimentation comes with -12.50 and goes to the
  // expense types, Salaire comes with 1,500.00 and goes to the income types.
  EXPECT_EQ(run->ExpectRows(IDC_EXPENSE_TYPE, 3), Status::Ok());
  EXPECT_EQ(run->Select(IDC_EXPENSE_TYPE, u"Alimentation"), Status::Ok());
  EXPECT_EQ(run->ExpectRows(IDC_INCOME_TYPE, 3), Status::Ok());
  EXPECT_EQ(run->Select(IDC_INCOME_TYPE, u"Salaire"), Status::Ok());
  // Two rows are "<Tout>" and Banque. A third would mean that the import had added the account
  // again.
  EXPECT_EQ(run->ExpectRows(IDC_ACCOUNT, 2), Status::Ok());
}

TEST_F(ImportPageTest, ABadLineIsToldAndNothingIsImported) {
  ConnectOnPage2();
  const auto file = Statement("!Type:Bank\nD01/02/2024\nT-12.50\n^\nD31/02/2024\nT1\n^\n");
  ASSERT_EQ(run->Click(IDC_IMPORT), Status::Ok());
  ASSERT_EQ(run->File(file), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_QIF_BAD_LINE,
                               u"La ligne 5 du fichier QIF n'a pas pu être lue :\nD31/02/2024\n"
                               u"Aucune écriture n'a été importée."),
            Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  EXPECT_EQ(Bookings(), 0u);
}

TEST_F(ImportPageTest, NeedsTheConnectionFirst) {
  StartConnector();
  ASSERT_EQ(run->Page(1), Status::Ok());
  // The page itself opens without a connection; the check belongs to the button.
  ASSERT_EQ(run->Click(IDC_IMPORT), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_NOT_CONNECTED), Status::Ok());
}

}  // namespace
}  // namespace connector::testing
