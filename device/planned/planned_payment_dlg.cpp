/*
 * Runs the form side of the planned payment editor. OnInitDialog fills the controls in order of
 * dependency and, for an edit, lets LoadCurrent overwrite the defaults. After that the message map
 * calls small handlers that set marks, which decide what a save writes, and UpdateTotal, which
 * derives the total and the converted amount from the amount text. filling_ separates the code's
 * own changes from the user's, and base_amount_ carries the value across a change of currency.
 */
#include "device/planned/planned_payment_dlg.h"

#include "device/bookings/form_dates.h"
#include "device/planned/planned_series.h"
#include "device/tables/currency_operations.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/message_box.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"
#include "store/currency.h"

namespace planned {
namespace {

using namespace res::planned_payment;

constexpr int kMaxCount = 100;

}  // namespace

CPlannedPaymentDlg::CPlannedPaymentDlg(ui::WindowSystem& system, store::StoreAccess access,
                                       PlannedSession session, PlannedMode mode)
    : ui::Dialog(system, res::IDD_PLANNED_PAYMENT),
      access_(access),
      session_(session),
      mode_(mode) {}

const ui::MessageMap* CPlannedPaymentDlg::GetMessageMap() const {
  using D = CPlannedPaymentDlg;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&D::OnKindClicked>(IDC_EXPENSE),
      ui::OnCommand<&D::OnKindClicked>(IDC_INCOME),
      ui::OnCommand<&D::OnSeriesClicked>(IDC_ONE_OFF),
      ui::OnCommand<&D::OnSeriesClicked>(IDC_PERIODIC),
      ui::OnNotify<&D::MarkName>(ui::Notify::kEditChange, IDC_NAME),
      ui::OnNotify<&D::MarkName>(ui::Notify::kSelChange, IDC_NAME),
      ui::OnNotify<&D::OnAmountChanged>(ui::Notify::kChange, IDC_AMOUNT),
      ui::OnNotify<&D::OnAmountLeft>(ui::Notify::kKillFocus, IDC_AMOUNT),
      ui::OnNotify<&D::OnCountChanged>(ui::Notify::kChange, IDC_COUNT),
      ui::OnNotify<&D::OnCurrencyChanged>(ui::Notify::kSelChange, IDC_CURRENCY),
      ui::OnNotify<&D::MarkDocumentNumber>(ui::Notify::kChange, IDC_DOCUMENT_NUMBER),
      ui::OnNotify<&D::MarkAccount>(ui::Notify::kSelChange, IDC_ACCOUNT),
      ui::OnNotify<&D::MarkCategory>(ui::Notify::kSelChange, IDC_CATEGORY),
      ui::OnNotify<&D::MarkObject>(ui::Notify::kSelChange, IDC_OBJECT),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CPlannedPaymentDlg::OnInitDialog() {
  // Held until the fill is done: text set by code can raise the same change notifications as
  // typing and would otherwise mark the amount and document number as edited.
  filling_ = true;
  currency_list_.AttachTo(*this, IDC_CURRENCY);
  account_list_.AttachTo(*this, IDC_ACCOUNT);
  category_list_.AttachTo(*this, IDC_CATEGORY);
  object_list_.AttachTo(*this, IDC_OBJECT);
  due_date_.AttachTo(*this, IDC_DUE_DATE);
  if (auto* names = ItemAs<ui::ComboBox>(IDC_NAME)) {
    for (const std::u16string& name : PlannedNames(access_.database)) names->AddString(name);
  }
  FillFrequencies();
  CheckRadioButton(IDC_PERIODIC, IDC_ONE_OFF, IDC_ONE_OFF);
  EnableSeries(false);
  // The kind has to be ticked before FillLists, since CategoryFill picks the type table by it. An
  // edit starts out as an expense until LoadCurrent ticks the stored kind.
  CheckRadioButton(IDC_INCOME, IDC_EXPENSE,
                   mode_ == PlannedMode::kNewIncome ? IDC_INCOME : IDC_EXPENSE);
  FillLists();
  // ShowCurrency selects in the filled currency list and compares with base_currency_, so it comes
  // after FillLists and this lookup.
  base_currency_ = tables::GetBaseCurrency(system(), access_, false);
  ShowCurrency(store::GetEntryCurrency(access_, bookings::MidnightOf(bookings::Today()))
                   .value_or(base_currency_));
  SetItemText(IDC_BASE_AMOUNT,
              u"0.00 " + tables::CurrencyCodeIn(currency_list_, base_currency_));
  if (auto* spin = ItemAs<ui::UpDown>(IDC_COUNT_SPIN)) {
    spin->SetRange(1, kMaxCount);
    spin->SetPosition(1);
  }
  due_date_.Set(bookings::Today());
  SetItemText(IDC_NAME, system().LoadString(res::IDS_NEW_ENTRY_NAME));
  SetItemText(IDC_TOTAL, store::FormatAmount(0.0));
  if (mode_ == PlannedMode::kEdit) {
    LoadCurrent();
    // With one-off ticked and both buttons disabled, Count() stays 1 and the series controls stay
    // off.
    for (int id : {IDC_ONE_OFF, IDC_PERIODIC}) EnableItem(id, false);
  }
  filling_ = false;
  FocusName();
  return false;
}

bool CPlannedPaymentDlg::IncomeTicked() const { return IsChecked(IDC_INCOME); }
bool CPlannedPaymentDlg::Periodic() const { return IsChecked(IDC_PERIODIC); }

int CPlannedPaymentDlg::Count() const {
  const auto* spin = ItemAs<ui::UpDown>(IDC_COUNT_SPIN);
  // The spin position is ignored for a one-off payment: with 12 left in it, the count is still 1.
  return Periodic() && spin ? spin->position() : 1;
}

bookings::LookupFill CPlannedPaymentDlg::CategoryFill() {
  // Records which table the list is about to hold, so the result must be used to fill the list
  // right away; OnKindClicked compares against this record to skip a refill.
  category_income_ = IncomeTicked();
  return {category_list_, category_income_ ? store::kIncomeTypesTable : store::kExpenseTypesTable};
}

// Each empty table is named once; a list that could be filled counts as
// marked, so that a save writes it (0 while nothing is chosen).
void CPlannedPaymentDlg::FillLists() {
  struct Fill {
    bookings::LookupFill fill;
    bool* mark;
  };
  // The currency has no mark because it is not stored: the amount is converted to the base
  // currency on saving.
  const Fill fills[] = {
      {{currency_list_, store::kCurrenciesTable}, nullptr},
      {{account_list_, store::kAccountsTable}, &marks_.account},
      {CategoryFill(), &marks_.category},
      {{object_list_, store::kObjectsTable}, &marks_.object},
  };
  for (const Fill& each : fills) {
    if (!bookings::FillLookupList(access_, each.fill)) {
      ui::ShowMessage(system(), res::IDS_TABLES_EMPTY, ui::Buttons::kOk);
    } else if (each.mark) {
      *each.mark = true;
    }
  }
}

void CPlannedPaymentDlg::FillFrequencies() {
  auto* frequencies = ItemAs<ui::ComboBox>(IDC_FREQUENCY);
  if (!frequencies) return;
  // List positions double as indices into kFrequencies, so the entries must stay in this order;
  // SaveNew passes the selection straight to SeriesDates.
  for (const Frequency& frequency : kFrequencies)
    frequencies->AddString(system().LoadString(frequency.text));
  frequencies->SetSelection(kMonthly);
}

void CPlannedPaymentDlg::EnableSeries(bool on) {
  EnableItem(IDC_COUNT_SPIN, on);
  EnableItem(IDC_FREQUENCY, on);
}

void CPlannedPaymentDlg::ShowCurrency(store::CEOID currency) {
  currency_list_.SelectByData(currency);
  ShowItem(IDC_BASE_AMOUNT, currency_list_.SelectedData() != base_currency_);
}

void CPlannedPaymentDlg::FocusName() {
  auto* name = ItemAs<ui::ComboBox>(IDC_NAME);
  if (!name || !name->IsEnabled()) return;
  name->SelectAllText();
  system().SetFocus(*name);
}

void CPlannedPaymentDlg::OnKindClicked() {
  if (IncomeTicked() == category_income_) return;
  bookings::FillLookupLists(system(), access_, {CategoryFill()});
  marks_.category = true;
}

void CPlannedPaymentDlg::OnSeriesClicked() {
  EnableSeries(Periodic());
  UpdateTotal();
}

void CPlannedPaymentDlg::MarkDocumentNumber() {
  if (!filling_) marks_.document_number = true;
}

void CPlannedPaymentDlg::OnAmountChanged() {
  tables::CheckAmountField(system(), ItemText(IDC_AMOUNT));
  // Only the mark depends on filling_; the total also follows an amount that code puts into the
  // field.
  if (!filling_) marks_.amount = true;
  UpdateTotal();
}

void CPlannedPaymentDlg::OnAmountLeft() {
  if (auto* amount = ItemAs<ui::Edit>(IDC_AMOUNT); amount && !amount->IsReadOnly())
    tables::ReformatAmountField(*amount);
}

void CPlannedPaymentDlg::OnCountChanged() { UpdateTotal(); }

void CPlannedPaymentDlg::UpdateTotal() {
  const double amount = store::ParseAmount(ItemText(IDC_AMOUNT));
  // The total covers the whole series, base_amount_ a single occurrence: 12.50 in the base
  // currency with a count of 3 gives a total of 37.50 and a base_amount_ of 12.50. In that
  // currency the converted amount is hidden, so its text is not refreshed.
  SetItemText(IDC_TOTAL, store::FormatAmount(Count() * amount));
  const store::CEOID currency = currency_list_.SelectedData();
  if (currency == base_currency_) {
    base_amount_ = amount;
    return;
  }
  base_amount_ = tables::ConvertToBase(system(), access_, amount, currency, true);
  SetItemText(IDC_BASE_AMOUNT,
              tables::BaseAmountText(base_amount_, currency_list_, base_currency_));
}

void CPlannedPaymentDlg::OnCurrencyChanged() {
  const store::CEOID currency = currency_list_.SelectedData();
  ShowItem(IDC_BASE_AMOUNT, currency != base_currency_);
  // Writing the amount text can run OnAmountChanged, and UpdateTotal then derives base_amount_
  // from the rounded text. Putting the saved value back keeps repeated switches from adding up
  // rounding errors: if 10.00 shows as 3.33 and that converts back to 9.99, the next switch still
  // starts from 10.00.
  const double base_amount = base_amount_;
  SetItemText(IDC_AMOUNT, store::FormatAmount(tables::ConvertFromBase(system(), access_,
                                                                      base_amount, currency)));
  base_amount_ = base_amount;
  SetItemText(IDC_BASE_AMOUNT,
              tables::BaseAmountText(base_amount_, currency_list_, base_currency_));
  marks_.account = marks_.category = true;
}

}  // namespace planned
