// Page 2's backup and restore, driven by automation against a real rapisrv.
#include <gtest/gtest.h>

#include <fstream>

#include "connector/app/connector_ids.h"
#include "connector/backup/backup_file.h"
#include "tests/connector/app/connector_app_fixture.h"

namespace connector::testing {
namespace {

using namespace ids;
using ui::Status;

class BackupPageTest : public ConnectorAppTest {
 protected:
  // Page numbers count from 0, so 1 selects the second page. The connection is made first, on the
  // page the sheet opens with.
  void ConnectOnPage2() {
    StartConnector();
    ASSERT_EQ(run->Click(IDC_CONNECT), Status::Ok());
    ASSERT_EQ(run->ExpectNone(), Status::Ok());
    ASSERT_EQ(run->Page(1), Status::Ok());
  }
};

TEST_F(BackupPageTest, BackUpThenRestoreEndsTheProgram) {
  // One account and one trip give the backup a lookup entry and a record of another kind to be
  // checked for.
  SeedEntries(store::kAccountsTable, {"Banque"});
  SeedTrips({"Lyon"});
  ConnectOnPage2();
  const auto file = dir / "talvero.ovb";

  ASSERT_EQ(run->Click(IDC_BACKUP), Status::Ok());
  ASSERT_EQ(run->File(dir / "talvero"), Status::Ok());  // the extension comes with the dialog
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  EXPECT_EQ(run->Expect(IDC_BACKUP, ui::steps::Condition::kEnabled), Status::Ok());
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const auto content = backup::ParseBackup(bytes);
  ASSERT_TRUE(content);
  // Index 2 is the accounts table, the third in LookupTableNumbers() order, and holds the one
  // seeded entry.
  EXPECT_EQ(content->tables[2].size(), 1u);
  EXPECT_EQ(content->trips.size(), 1u);

  // Cancel in the file dialog, then Cancel to the question: nothing happens.
  ASSERT_EQ(run->Click(IDC_RESTORE), Status::Ok());
  // nullopt stands for cancelling the file dialog.
  ASSERT_EQ(run->File(std::nullopt), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  // Taken before the question is asked, to compare the complete records after Cancel.
  const auto before = DirectRecords();
  ASSERT_EQ(run->Click(IDC_RESTORE), Status::Ok());
  ASSERT_EQ(run->File(file), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_CONFIRM_RESTORE), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdCancel), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  // Cleared so that the next DirectRecords call does not go on with what the snapshot left in
  // `direct`.
  direct.reset();
  EXPECT_EQ(DirectRecords(), before);

  ASSERT_EQ(run->Click(IDC_RESTORE), Status::Ok());
  ASSERT_EQ(run->File(file), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_PROGRAM_ENDS, u"Le programme va se terminer."), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectExit(kExitConnectionEnded), Status::Ok());
  direct.reset();
  // After a real restore only the number of records is compared, not their content as after
  // Cancel.
  EXPECT_EQ(DirectRecords().size(), before.size());
}

TEST_F(BackupPageTest, AnArchiveIsRefusedAndTheProgramGoesOn) {
  ConnectOnPage2();
  const auto file = dir / "archive.ovb";
  // The four bytes are 66 in little-endian order, the number an archive starts with. The name ends
  // in .ovb, so the refusal has to come from the content.
  std::ofstream(file, std::ios::binary) << std::string("\x42\0\0\0", 4);
  ASSERT_EQ(run->Click(IDC_RESTORE), Status::Ok());
  ASSERT_EQ(run->File(file), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_BAD_FILE_FORMAT, u"Le format du fichier est incorrect."),
            Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  // Unlike a completed restore, a refused file leaves the program running and the button ready for
  // another try.
  EXPECT_EQ(run->Expect(IDC_RESTORE, ui::steps::Condition::kEnabled), Status::Ok());
}

}  // namespace
}  // namespace connector::testing
