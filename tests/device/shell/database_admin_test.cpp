// Database administration inside the running program: the list of every
// database on the device, deleting another program's database, deleting the
// program's own and a delete the store refuses.

#include <gmock/gmock.h>

#include <array>

#include "device/shell/database_admin_dlg.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "store/budget_record.h"
#include "store/record_ops.h"
#include "store/schema.h"
#include "tests/device/shell/shell_fixture.h"

namespace shell_test {
namespace {

using namespace res::database_admin;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using ui::Status;

// Tests the administration dialog while the program runs, with a second ObjectStore opened by the
// test on the same device path. Through that store the test adds other programs' databases before
// the start, lists what is really left after a delete, and holds handles that make the store
// refuse one. Delete() stops once the question is confirmed, so the caller must expect and answer
// the message that tells the outcome.
class shellDatabaseAdmin : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::string error;
    objects = objstore::ObjectStore::Open(sys::ObjectStorePath(device.path()), error);
    ASSERT_TRUE(objects) << error;
    // Other programs' databases, of other types.
    ASSERT_NE(objects->CreateDatabase(u"Zeta", 7, {}), 0u);
    // Created after Zeta, so finding Agenda in the first row shows that the dialog sorts and does
    // not keep the order of creation.
    ASSERT_NE(objects->CreateDatabase(u"Agenda", 0x1234, {}), 0u);
  }
  void OpenAdmin() {
    StartProgram();
    ASSERT_EQ(run.Command(res::ID_DATABASE_ADMIN), Status::Ok());
    ASSERT_EQ(run.ExpectDialog(res::IDD_DATABASE_ADMIN), Status::Ok());
  }
  // Selects `name`, presses "Supprimer" and confirms with OK.
  void Delete(std::u16string name) {
    ASSERT_EQ(run.Select(IDC_DATABASES, name), Status::Ok());
    ASSERT_EQ(run.Click(IDC_DELETE), Status::Ok());
    ASSERT_EQ(run.ExpectMessage(res::IDS_CONFIRM_DELETE_DATABASE,
                                u"Souhaitez-vous réellement supprimer la base de données '" + name +
                                    u"' ?"),
              Status::Ok());
    EXPECT_EQ(TopIcon(), ui::Icon::kExclamation);
    ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  }
  // Looks at the top window through the automation object. It gives kNone when that window is not
  // a message box, so a missing box fails the icon checks without a crash.
  ui::Icon TopIcon() {
    ui::Icon icon = ui::Icon::kNone;
    run.Perform([&icon](ui::WindowSystem& system, Status& verdict) {
      verdict = Status::Ok();
      if (auto* box = dynamic_cast<ui::MessageBox*>(system.TopWindow())) icon = box->icon();
    });
    return icon;
  }
  // Read from the store and not from the dialog's list, so a row that vanished without its
  // database being deleted is noticed.
  std::vector<std::u16string> Names() {
    std::vector<std::u16string> names;
    for (const objstore::DatabaseInfo& info : objects->ListDatabases()) names.push_back(info.name);
    return names;
  }
  // An id of 0 makes the store look the database up by name. The caller has to close the handle,
  // as the database cannot be deleted while it is open.
  objstore::DbHandle Hold(std::u16string_view name) {
    objstore::CEOID oid = 0;
    return objects->OpenDatabase(oid, name, 0);
  }

  std::unique_ptr<objstore::ObjectStore> objects;
};

TEST_F(shellDatabaseAdmin, ListsEveryDatabaseSortedAndDeletesAnotherProgramsOnOk) {
  OpenAdmin();
  // The program's own database and the two from SetUp.
  ASSERT_EQ(run.ExpectRows(IDC_DATABASES, 3), Status::Ok());
  // Nothing selected is nothing to do.
  ASSERT_EQ(run.Click(IDC_DELETE), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_DATABASE_ADMIN), Status::Ok());

  // Sorted by name; Cancel keeps the database.
  ASSERT_EQ(run.SelectIndex(IDC_DATABASES, 0), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_DATABASES, u"Agenda"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_DELETE), Status::Ok());
  ASSERT_EQ(run.ExpectMessage(res::IDS_CONFIRM_DELETE_DATABASE), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdCancel), Status::Ok());
  EXPECT_THAT(Names(), UnorderedElementsAre(u"Talvero", u"Zeta", u"Agenda"));

  Delete(u"Zeta");
  ASSERT_EQ(run.ExpectMessage(res::IDS_DATABASE_DELETED, u"La base de données a été supprimée !"),
            Status::Ok());
  EXPECT_EQ(TopIcon(), ui::Icon::kExclamation);
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_DATABASES, 2), Status::Ok());
  EXPECT_THAT(Names(), UnorderedElementsAre(u"Talvero", u"Agenda"));
}

TEST_F(shellDatabaseAdmin, DeletingTheOwnDatabaseEndsTheRunWith18AndTheNextStartBeginsAfresh) {
  OpenAdmin();
  Delete(u"Talvero");
  ASSERT_EQ(run.ExpectMessage(res::IDS_OWN_DATABASE_DELETED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.ExpectExit(shell::kExitOwnDatabaseDeleted), Status::Ok());
  EXPECT_THAT(Names(), UnorderedElementsAre(u"Zeta", u"Agenda"));

  // Drops the entries of the first start, so that what is compared below comes from the second
  // start alone.
  operations.journal.clear();
  // The first run has ended with its exit code, so the second start gets an automation object of
  // its own.
  ui::Automation again(resources.chain(), std::chrono::seconds(30));
  StartProgramOn(again, shell::DefaultViewTable());
  EXPECT_EQ(again.ExpectCaption(title()), Status::Ok());
  // With its database gone, the program goes through its first-time steps again, currency settings
  // before seeding, and creates Talvero anew.
  EXPECT_THAT(operations.journal, ElementsAre("currency settings", "seed"));
  EXPECT_THAT(Names(), UnorderedElementsAre(u"Zeta", u"Agenda", u"Talvero"));
  again.Shutdown();
}

TEST_F(shellDatabaseAdmin, ARefusedDeleteShows61211AndTheRunGoesOnWithItsDatabase) {
  OpenAdmin();
  // Covers both paths: another program's database and the program's own, where a refusal must not
  // end the run.
  for (const std::u16string name : {u"Agenda", u"Talvero"}) {
    const objstore::DbHandle held = Hold(name);  // another handle: the store refuses
    ASSERT_NE(held, objstore::kInvalidHandle);
    Delete(name);
    ASSERT_EQ(run.ExpectMessage(res::IDS_DATABASE_NOT_DELETED), Status::Ok());
    EXPECT_EQ(TopIcon(), ui::Icon::kExclamation);
    ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
    EXPECT_EQ(run.ExpectRows(IDC_DATABASES, 3), Status::Ok());
    // Released inside the loop, so the second round is refused because of its own handle and not a
    // leftover one.
    objects->CloseHandle(held);
  }
  EXPECT_THAT(Names(), UnorderedElementsAre(u"Talvero", u"Zeta", u"Agenda"));
  ASSERT_EQ(run.Close(), Status::Ok());

  // A booking made afterwards is stored.
  std::uint32_t id = 0;
  // The new booking is made through the running program's context, which shows that its database
  // is still usable after the refused delete.
  Code([&] {
    id = store::NewRecord(app->context().database, app->context().templates, store::Kind::Booking);
  });
  ASSERT_NE(id, 0u);
  objstore::CEOID talvero = 0;
  const objstore::DbHandle handle = objects->OpenDatabase(talvero, u"Talvero", 0);
  ASSERT_NE(handle, objstore::kInvalidHandle);
  // Seeking by record id returns that id when the record exists. The test's own store does the
  // reading, so the record is in the database and not just in the program's memory.
  EXPECT_EQ(objects->Seek(handle, objstore::CEDB_SEEK_CEOID, id), id);
  objects->CloseHandle(handle);
}

}  // namespace
}  // namespace shell_test
