/*
 * Runs the confirmation box modally under automation, once for each set of texts and each button.
 * Every case builds its own dialog, checks the caption, the message and both button texts, then
 * clicks and compares the exit code with the button's id.
 */
#include "device/bookings/confirm_dlg.h"

#include <string>

#include "resources/resource_ids.h"
#include "tests/device/tables/tables_fixture.h"

namespace tables_test {
namespace {

using ui::Status;

// When a caller leaves the button texts out, the box shows OK and Cancel, which the last case
// checks.
TEST_F(TablesTest, ConfirmationBoxShowsTheCallersTextsAndAnswersByButton) {
  struct Case {
    const char* what;
    bookings::ConfirmTexts texts;
    std::u16string ok_text;
    std::u16string cancel_text;
    int button;
  };
  const std::u16string caption = chain.LoadString(res::IDS_INFORMATION_CAPTION);
  const std::u16string yes = chain.LoadString(res::IDS_YES);
  const std::u16string no = chain.LoadString(res::IDS_NO);
  const Case kCases[] = {
      {"yes", {caption, u"Supprimer l'image ?", yes, no}, yes, no, ui::kIdOk},
      {"no", {caption, u"Supprimer l'image ?", yes, no}, yes, no, ui::kIdCancel},
      {"default buttons", {.caption = caption, .message = u"Enregistrer ?"}, u"OK", u"Cancel",
       ui::kIdCancel},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ui::Automation on{chain, std::chrono::seconds(30)};
    // The lambda keeps a reference to the case, which outlives the dialog because the loop turns
    // only after the click has ended it.
    ASSERT_EQ(on.Start([&c](ui::WindowSystem& system) {
      bookings::CConfirmDlg dialog(system, c.texts);
      return dialog.DoModal();
    }), Status::Ok());
    ASSERT_EQ(on.ExpectDialog(res::IDD_CONFIRM), Status::Ok());
    EXPECT_EQ(on.ExpectCaption(c.texts.caption), Status::Ok());
    EXPECT_EQ(on.ExpectText(res::confirm::IDC_TEXT, c.texts.message), Status::Ok());
    EXPECT_EQ(on.ExpectText(ui::kIdOk, c.ok_text), Status::Ok());
    EXPECT_EQ(on.ExpectText(ui::kIdCancel, c.cancel_text), Status::Ok());
    ASSERT_EQ(on.Click(c.button), Status::Ok());
    // Asserted first, because the exit code has a meaning only once the dialog has ended.
    ASSERT_TRUE(on.ended());
    EXPECT_EQ(on.exit_code(), c.button);
  }
}

}  // namespace
}  // namespace tables_test
