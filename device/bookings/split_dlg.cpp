/*
 * Splits an amount into account and amount parts, with the rows of the list as the working state
 * until the dialog closes. The remainder and the next amount are kept as text in their controls
 * and parsed again when needed. ShowRemainder writes both, and the change handler of the amount
 * then checks it and opens or locks the entry controls. Only a successful close turns the rows
 * into parts_.
 */
#include "device/bookings/split_dlg.h"

#include "device/bookings/lookup_lists.h"
#include "device/tables/currency_operations.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"

namespace bookings {
namespace {

using namespace res::split;

// Columns count from 1 here: the amount is the second text AddPart gives a row.
constexpr int kAmountColumn = 2;
constexpr int kAccountColumnWidth = 113;
constexpr int kAmountColumnWidth = 75;

}  // namespace

CSplitDlg::CSplitDlg(ui::WindowSystem& system, store::StoreAccess access, double total,
                     bool expense)
    : ui::Dialog(system, res::IDD_SPLIT), access_(access), total_(total), expense_(expense) {}

const ui::MessageMap* CSplitDlg::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&CSplitDlg::OnAddClicked>(IDC_ADD),
      ui::OnCommand<&CSplitDlg::OnRemoveClicked>(IDC_REMOVE),
      ui::OnCommand<&CSplitDlg::OnOK>(IDC_CLOSE),
      ui::OnNotify<&CSplitDlg::OnAmountChanged>(ui::Notify::kChange, IDC_AMOUNT),
      ui::OnNotify<&CSplitDlg::OnAmountLeft>(ui::Notify::kKillFocus, IDC_AMOUNT),
      ui::OnNotify<&CSplitDlg::OnPartChanged>(ui::Notify::kItemChanged, IDC_PARTS),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CSplitDlg::OnInitDialog() {
  SetText(system().LoadString(expense_ ? res::IDS_SPLIT_EXPENSE_CAPTION
                                       : res::IDS_SPLIT_INCOME_CAPTION));
  part_list_.AttachTo(*this, IDC_PARTS);
  part_list_.SetColumnCount(2);
  auto* parts = ItemAs<ui::ListView>(IDC_PARTS);
  parts->InsertColumn(-1, {.heading = system().LoadString(res::IDS_CRITERION_ACCOUNT),
                           .width = kAccountColumnWidth});
  parts->InsertColumn(-1, {.heading = system().LoadString(res::IDS_COLUMN_AMOUNT),
                           .width = kAmountColumnWidth});
  account_list_.AttachTo(*this, IDC_ACCOUNT);
  FillLookupLists(system(), access_, {{account_list_, store::kAccountsTable}});
  ItemAs<ui::ComboBox>(IDC_ACCOUNT)->SetSelection(0);
  const std::u16string total = store::FormatAmount(total_);
  SetItemText(IDC_TOTAL, total);
  ShowRemainder(total_);
  EnableItem(IDC_REMOVE, false);
  EnableItem(IDC_ADD, true);
  FocusAmount();
  // False because FocusAmount has already placed the focus.
  return false;
}

void CSplitDlg::OnAmountChanged() {
  const std::u16string text = ItemText(IDC_AMOUNT);
  // An emptied field is a normal step while typing, so it only blocks adding and raises no
  // message.
  if (text.empty()) {
    EnableItem(IDC_ADD, false);
    return;
  }
  tables::CheckAmountField(system(), text);
  const std::u16string remainder = ItemText(IDC_REMAINDER);
  if (store::ParseAmount(text) > store::ParseAmount(remainder)) {
    ui::ShowMessage(system(), res::IDS_SPLIT_ABOVE_REMAINDER, ui::Buttons::kOk,
                    ui::Icon::kInformation);
    // Putting the remainder back makes the amount equal to its bound, which the test above lets
    // pass. With 70 left, typing 80 shows the message and returns the field to 70.
    SetItemText(IDC_AMOUNT, remainder);
    FocusAmount();
  }
  // Once nothing is left, adding, the account and the amount are all locked; removing a part
  // reopens them through ShowRemainder.
  const bool open = store::ParseAmount(remainder) > 0.0;
  EnableItem(IDC_ADD, open);
  EnableItem(IDC_ACCOUNT, open);
  ItemAs<ui::Edit>(IDC_AMOUNT)->SetReadOnly(!open);
}

void CSplitDlg::OnAmountLeft() {
  if (auto* amount = ItemAs<ui::Edit>(IDC_AMOUNT); !amount->IsReadOnly())
    tables::ReformatAmountField(*amount);
}

// The account id becomes the row's key, where RowParts finds it again. An invalid amount or a
// missing account leaves list and remainder as they are.
void CSplitDlg::AddPart() {
  if (!tables::AmountFieldsValid(*this, {IDC_AMOUNT})) return;
  const store::CEOID account = account_list_.SelectedData();
  if (account == 0) return;
  const std::u16string amount = ItemText(IDC_AMOUNT);
  part_list_.InsertRow(part_list_.row_count(), account, {ItemText(IDC_ACCOUNT), amount});
  // Subtracts the shown texts: 70 less 30 leaves 40, which is also proposed as the next amount.
  ShowRemainder(store::ParseAmount(ItemText(IDC_REMAINDER)) - store::ParseAmount(amount));
  FocusAmount();
}

void CSplitDlg::OnRemoveClicked() {
  const int row = part_list_.SelectedRow();
  if (row < 0) {
    EnableItem(IDC_REMOVE, false);
    return;
  }
  part_list_.DeleteRow(row);
  if (part_list_.row_count() == 0) EnableItem(IDC_REMOVE, false);
  // Counted afresh from the total and the rows still listed: 100 with rows of 30 and 20 gives 70
  // once the 20 is dropped. The floor of 0 keeps a rounding residue from showing as a negative
  // remainder.
  double remainder = total_;
  for (const SplitPart& part : RowParts()) remainder -= part.amount;
  ShowRemainder(remainder > 0.0 ? remainder : 0.0);
  FocusAmount();
}

// Losing the selection does not disable the button; OnRemoveClicked does so when it finds no row
// selected.
void CSplitDlg::OnPartChanged(ui::Event& event) {
  if (event.new_state & ui::kItemSelected) EnableItem(IDC_REMOVE, true);
}

void CSplitDlg::OnOK() {
  // Tested before the pending amount is taken, so closing without having added a part cancels,
  // even with an amount in the field.
  if (part_list_.row_count() == 0) {
    EndDialog(ui::kIdCancel);
    return;
  }
  if (!tables::AmountFieldsValid(*this, {IDC_AMOUNT})) return;
  // With a total of 100 and one row of 30, the field still proposes 70, and closing makes that the
  // second part.
  if (store::ParseAmount(ItemText(IDC_AMOUNT)) != 0.0) AddPart();
  parts_ = RowParts();
  EndDialog(ui::kIdOk);
}

// The remainder goes first because the amount's change handler reads it as the bound.
void CSplitDlg::ShowRemainder(double remainder) {
  const std::u16string text = store::FormatAmount(remainder);
  SetItemText(IDC_REMAINDER, text);
  SetItemText(IDC_AMOUNT, text);
}

void CSplitDlg::FocusAmount() {
  auto* amount = ItemAs<ui::Edit>(IDC_AMOUNT);
  system().SetFocus(*amount);
  amount->SetSelection(0, -1);
}

std::vector<SplitPart> CSplitDlg::RowParts() const {
  std::vector<SplitPart> parts;
  for (int row = 0; row < part_list_.row_count(); ++row)
    parts.push_back({part_list_.Key(row),
                     store::ParseAmount(part_list_.GetText(row, kAmountColumn))});
  return parts;
}

}  // namespace bookings
