/*
 * Opens the notes dialog on a text owned by the caller and checks what is left in that text
 * afterwards. The result is OK only if the text was edited and then confirmed; otherwise it is
 * Cancel and the caller's text is unchanged.
 */
#include "device/bookings/notes_dlg.h"

#include <optional>
#include <string>

#include "resources/resource_ids.h"
#include "tests/device/tables/tables_fixture.h"

namespace tables_test {
namespace {

using ui::Status;

TEST_F(TablesTest, NotesDialogHandsBackTheTextOnlyAfterAnEditConfirmedWithOk) {
  struct Case {
    const char* what;
    std::optional<std::u16string> typed;  // nothing: the edit is left alone
    int button;
    int result;
    std::u16string notes_after;
  };
  // OK without an edit counts as Cancel, so a caller can take the result as a sign that there is
  // something to save. Emptying the text is an edit as well and hands back an empty string.
  const Case kCases[] = {
      {"closed with OK without typing", std::nullopt, ui::kIdOk, ui::kIdCancel, u"Clé chez Anna"},
      {"edited and confirmed", u"Clé rendue", ui::kIdOk, ui::kIdOk, u"Clé rendue"},
      {"edited and emptied", u"", ui::kIdOk, ui::kIdOk, u""},
      {"edited then cancelled", u"Clé rendue", ui::kIdCancel, ui::kIdCancel, u"Clé chez Anna"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::u16string notes = u"Clé chez Anna";
    ui::Automation on{chain, std::chrono::seconds(30)};
    // The dialog gets the test's own string by reference, so the check at the end sees what it
    // wrote there.
    ASSERT_EQ(on.Start([&notes](ui::WindowSystem& system) {
      bookings::CNotesDlg dialog(system, notes);
      return dialog.DoModal();
    }), Status::Ok());
    ASSERT_EQ(on.ExpectDialog(res::IDD_NOTES), Status::Ok());
    EXPECT_EQ(on.ExpectText(res::notes::IDC_TEXT, u"Clé chez Anna"), Status::Ok());
    if (c.typed) {
      ASSERT_EQ(on.Set(res::notes::IDC_TEXT, *c.typed), Status::Ok());
    }
    ASSERT_EQ(on.Click(c.button), Status::Ok());
    ASSERT_TRUE(on.ended());
    EXPECT_EQ(on.exit_code(), c.result);
    EXPECT_EQ(notes, c.notes_after);
  }
}

}  // namespace
}  // namespace tables_test
