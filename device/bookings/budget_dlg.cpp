/*
 * Shows one budget sheet at a time and lets the user change the limit of the selected entry.
 * ShowMode is the single path for drawing: it sets the texts and columns for the mode, reads a
 * fresh sheet, keeps its scope and table, and fills the grid. OnEdit joins those two ids with the
 * selected row's key to address a limit, writes it, and goes back through ShowMode. The grid must
 * therefore be attached, and a mode shown, before an edit can work.
 */
#include "device/bookings/budget_dlg.h"

#include <iterator>
#include <utility>

#include "device/bookings/limit_dlg.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "platform/ui/list_view.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"

namespace bookings {
namespace {

using namespace res::budget;

// What differs between the modes on screen; the figures come from ReadBudgetSheet.
struct ModeTexts {
  BudgetMode mode;
  int caption;
  int radio;  // 0: none (travel)
  int entry_heading;
  int limit_heading;
};
// Each mode needs its own row: TextsOf falls back to the first one, so a mode without a row would
// appear under the accounts' texts.
constexpr ModeTexts kModes[] = {
    {BudgetMode::kAccounts, res::IDS_BUDGET_ACCOUNTS, IDC_ACCOUNTS, res::IDS_COLUMN_ACCOUNT,
     res::IDS_COLUMN_LIMIT},
    {BudgetMode::kIncomeTypes, res::IDS_BUDGET_INCOME_TYPES, IDC_INCOME_TYPES,
     res::IDS_COLUMN_INCOME_CATEGORY, res::IDS_COLUMN_BUDGET},
    {BudgetMode::kExpenseTypes, res::IDS_BUDGET_EXPENSE_TYPES, IDC_EXPENSE_TYPES,
     res::IDS_COLUMN_EXPENSE_CATEGORY, res::IDS_COLUMN_LIMIT},
    {BudgetMode::kTravel, res::IDS_BUDGET_TRAVEL, 0, res::IDS_COLUMN_EXPENSE_CATEGORY,
     res::IDS_COLUMN_LIMIT},
};
constexpr int kRadios[] = {IDC_ACCOUNTS, IDC_EXPENSE_TYPES, IDC_INCOME_TYPES};

const ModeTexts& TextsOf(BudgetMode mode) {
  for (const ModeTexts& texts : kModes)
    if (texts.mode == mode) return texts;
  return kModes[0];
}

// "%.2f" of 100 / limit * reached, or a blank without a limit.
std::u16string PercentText(double limit, double reached) {
  // A limit of 80 with 20 reached gives 100 / 80 * 20, shown as 25.00. The zero test comes first
  // because the limit is the divisor.
  return limit == 0 ? std::u16string() : store::FormatAmount(100 / limit * reached);
}
std::u16string LimitText(double limit) {
  return limit == 0 ? std::u16string() : store::FormatAmount(limit);
}

}  // namespace

CBudgetDlg::CBudgetDlg(shell::ShellContext& context, BudgetMode mode, store::CEOID trip,
                       std::u16string trip_name)
    : ui::Dialog(context.system, res::IDD_BUDGET),
      context_(context),
      grid_(context.state.sort_ascending),
      mode_(mode),
      trip_(trip),
      trip_name_(std::move(trip_name)) {}

const ui::MessageMap* CBudgetDlg::GetMessageMap() const {
  using D = CBudgetDlg;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&D::OnAccounts>(IDC_ACCOUNTS),
      ui::OnCommand<&D::OnExpenseTypes>(IDC_EXPENSE_TYPES),
      ui::OnCommand<&D::OnIncomeTypes>(IDC_INCOME_TYPES),
      ui::OnCommand<&D::OnEdit>(IDC_EDIT),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CBudgetDlg::OnInitDialog() {
  // Must come before ShowMode, which deletes and inserts rows through the grid.
  grid_.AttachTo(*this, IDC_LIST);
  ShowMode(mode_);
  return true;
}

void CBudgetDlg::ShowMode(BudgetMode mode) {
  // Remembered so that OnEdit can show the same mode again after a write.
  mode_ = mode;
  const ModeTexts& texts = TextsOf(mode);
  SetText(system().LoadString(texts.caption));
  const bool travel = mode == BudgetMode::kTravel;
  // The travel row has no radio (0), so nothing is checked there. The range ends at the income
  // types radio and relies on the expense types id lying between the two ends.
  if (!travel) CheckRadioButton(IDC_ACCOUNTS, IDC_INCOME_TYPES, texts.radio);
  for (int radio : kRadios) ShowItem(radio, !travel);
  ShowItem(IDC_TRIP_LABEL, travel);
  ShowItem(IDC_TRIP, travel);
  SetItemText(IDC_TRIP, travel ? trip_name_ : std::u16string());
  const std::u16string limit_heading = system().LoadString(texts.limit_heading);
  SetItemText(IDC_LIMIT_TOTAL_LABEL, system().LoadString(res::IDS_TOTAL) + limit_heading);
  ShowColumns(texts.entry_heading, texts.limit_heading);

  store::StoreAccess access{context_.database, context_.templates, context_.state.store_cache};
  const BudgetSheet sheet = ReadBudgetSheet(access, mode, trip_);
  // The grid rows carry only the entry id; OnEdit needs these two to complete the LimitKey.
  scope_ = sheet.scope;
  table_ = sheet.table;
  Fill(sheet);
}

void CBudgetDlg::ShowColumns(int entry_heading, int limit_heading) {
  auto* list = ItemAs<ui::ListView>(IDC_LIST);
  if (!list) return;
  // Rows go before the columns, and the columns are rebuilt each time because two headings depend
  // on the mode.
  grid_.DeleteAllRows();
  while (!list->columns().empty()) list->DeleteColumn(0);
  struct ListColumn {
    int heading;
    int width;
    ui::Align align;
  };
  const ListColumn columns[] = {
      {entry_heading, 110, ui::Align::kLeft},
      {limit_heading, 70, ui::Align::kRight},
      {res::IDS_COLUMN_ACTUAL, 70, ui::Align::kRight},
      {res::IDS_COLUMN_PERCENT, 30, ui::Align::kRight},
  };
  grid_.SetColumnCount(static_cast<int>(std::size(columns)));
  for (const ListColumn& column : columns) {
    list->InsertColumn(-1, {.heading = system().LoadString(column.heading),
                            .width = column.width,
                            .align = column.align});
  }
}

void CBudgetDlg::Fill(const BudgetSheet& sheet) {
  auto* list = ItemAs<ui::ListView>(IDC_LIST);
  // Repainting is held back while the rows go in and must be turned on again below.
  if (list) list->SetRedraw(false);
  for (const BudgetLine& line : sheet.lines) {
    // The entry id becomes the row's key, which OnEdit reads back, so an edit does not depend on
    // the row's position.
    grid_.InsertRow(grid_.row_count(), line.entry,
                    {line.text, LimitText(line.limit), store::FormatAmount(line.reached),
                     PercentText(line.limit, line.reached)});
  }
  if (list) list->SetRedraw(true);
  const BudgetTotals totals = TotalsOf(sheet.lines);
  SetItemText(IDC_LIMIT_TOTAL, store::FormatAmount(totals.limits));
  SetItemText(IDC_ACTUAL_TOTAL, store::FormatAmount(totals.reached));
  // Computed from the totals, not averaged over the rows: limits 100 and 300 with 50 and 30
  // reached give 100 / 400 * 80, so 20.00, although the rows show 50.00 and 10.00.
  SetItemText(IDC_PERCENT, PercentText(totals.limits, totals.reached));
  if (grid_.row_count() > 0) grid_.SelectRow(0);
}

void CBudgetDlg::OnEdit() {
  if (grid_.SelectedRow() < 0) return;
  const LimitKey key{scope_, table_, static_cast<store::CEOID>(grid_.SelectedKey())};
  // Read from the store again instead of parsed from the grid's text. `stored` points into this
  // map, so the map has to live until WriteLimit has its arguments.
  const LimitMap limits = LimitMap::Read(context_.database);
  const StoredLimit* stored = limits.Find(key);
  CLimitDlg editor(system(), store::FormatAmount(stored ? stored->amount : 0));
  if (editor.DoModal() != ui::kIdOk) return;

  store::StoreAccess access{context_.database, context_.templates, context_.state.store_cache};
  // The record id dates from before the editor opened; if that record has vanished since, a
  // nonzero amount answers kChangeFailed. An amount that parses to 0 removes the limit.
  switch (WriteLimit(access, key, stored ? stored->record : 0, store::ParseAmount(editor.text()))) {
    case LimitWrite::kDone:
      context_.state.data_changed = true;
      break;
    case LimitWrite::kCreateFailed:
      ui::ShowMessage(system(), res::IDS_CREATE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
      break;
    case LimitWrite::kChangeFailed:
      ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
      break;
  }
  // Also reached after a failed write, so the rows show what the store holds now.
  ShowMode(mode_);
}

}  // namespace bookings
