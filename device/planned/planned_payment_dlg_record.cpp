// The planned payment editor's record side: loading the planned payment
// edited, the form check and saving.
#include "device/bookings/form_dates.h"
#include "device/planned/planned_payment_dlg.h"
#include "device/planned/planned_series.h"
#include "device/tables/currency_operations.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"

namespace planned {
namespace {

using namespace res::planned_payment;
namespace field = store::planned_payment;

constexpr int kTextEdits[] = {IDC_DOCUMENT_NUMBER, IDC_AMOUNT};
constexpr int kLists[] = {IDC_CURRENCY, IDC_ACCOUNT, IDC_CATEGORY, IDC_OBJECT};

}  // namespace

void CPlannedPaymentDlg::LoadCurrent() {
  const store::BudgetRecord record =
      LoadPlannedPayment(access_.database, session_.current_planned_payment_id);
  if (record.ObjectId() == 0) {
    LockForm();
    return;
  }
  // The stored amount is in the base currency: the form shows it so.
  ShowCurrency(base_currency_);
  SetItemText(IDC_DOCUMENT_NUMBER, record.GetString(field::DocumentNumber));
  // Set after ShowCurrency, so that an UpdateTotal raised by this change takes the amount as base
  // currency and converts nothing.
  SetItemText(IDC_AMOUNT, store::FormatAmount(record.GetDouble(field::Amount)));
  SetItemText(IDC_NAME, record.GetString(field::Name));
  object_list_.SelectByData(record.GetUInt32(field::ObjectId));
  // A record without a due date keeps today, which OnInitDialog has set.
  if (const sys::FileTime due = record.GetFileTime(field::DueDate); due != 0) due_date_.Set(due);
  account_list_.SelectByData(record.GetUInt32(field::AccountId));
  const bool income = record.GetUInt16(field::IsExpense) == 0;
  // The tick comes before the refill because CategoryFill reads it, and the refill before the
  // selection because the id belongs to that kind's table. For a stored income, IsExpense is 0
  // while the form opened with expense types, so category_income_ is false, the income types are
  // loaded and IncomeTypeId is selected.
  CheckRadioButton(IDC_INCOME, IDC_EXPENSE, income ? IDC_INCOME : IDC_EXPENSE);
  if (income != category_income_) bookings::FillLookupLists(system(), access_, {CategoryFill()});
  category_list_.SelectByData(
      record.GetUInt32(income ? field::IncomeTypeId : field::ExpenseTypeId));
}

// Clears the preset name and list selections, so that defaults are not taken for values of the
// payment.
void CPlannedPaymentDlg::LockForm() {
  for (int id : kTextEdits) {
    SetItemText(id, u"");
    ItemAs<ui::Edit>(id)->SetReadOnly(true);
  }
  SetItemText(IDC_NAME, u"");
  EnableItem(IDC_DUE_DATE, false);
  for (int id : kLists) ItemAs<ui::ComboBox>(id)->SetSelection(-1);
  EnableItem(IDC_ACCOUNT, false);
  EnableItem(IDC_CATEGORY, false);
}

bool CPlannedPaymentDlg::CheckForm() {
  // An invalid amount ends the check here, without the message below.
  if (!tables::AmountFieldsValid(*this, {IDC_AMOUNT})) return false;
  const std::u16string name = ItemText(IDC_NAME);
  // The placeholder set at opening counts as no name. A proper name with an amount of 0.00 fails
  // too, and the focus then goes to the name, whichever field is lacking.
  const bool complete = !name.empty() && name != system().LoadString(res::IDS_NEW_ENTRY_NAME) &&
                        store::ParseAmount(ItemText(IDC_AMOUNT)) != 0.0 &&
                        category_list_.SelectedData() != 0 && account_list_.SelectedData() != 0;
  if (!complete) {
    ui::ShowMessage(system(), res::IDS_PLANNED_FIELDS_MISSING, ui::Buttons::kOk,
                    ui::Icon::kExclamation);
    FocusName();
  }
  return complete;
}

// No factor is looked up for the base currency.
double CPlannedPaymentDlg::BaseAmountOfField() {
  const double amount = store::ParseAmount(ItemText(IDC_AMOUNT));
  const store::CEOID currency = currency_list_.SelectedData();
  if (currency == base_currency_) return amount;
  return tables::ConvertToBase(system(), access_, amount, currency, false);
}

PlannedFields CPlannedPaymentDlg::FormFields() {
  // Amount and due date are brought to their stored form here: base currency and 0:00. The
  // category id has to be read together with income, which tells its type table.
  return {.name = ItemText(IDC_NAME),
          .document_number = ItemText(IDC_DOCUMENT_NUMBER),
          .amount = BaseAmountOfField(),
          .due_date = StartOfDay(due_date_.Get()),
          .account = account_list_.SelectedData(),
          .category = category_list_.SelectedData(),
          .object = object_list_.SelectedData(),
          .income = IncomeTicked()};
}

void CPlannedPaymentDlg::OnOK() {
  if (!CheckForm()) return;
  // The kind is marked along with it because it decides which field takes the category id.
  marks_.due_date = marks_.kind = true;  // the due date is always written
  const bool saved = mode_ == PlannedMode::kEdit ? SaveEdit() : SaveNew();
  if (!saved) {
    ui::ShowMessage(system(), res::IDS_FIELDS_MISSING_SAVE_FAILED, ui::Buttons::kOk,
                    ui::Icon::kExclamation);
    // Cancel makes RunPlannedPaymentEditor return false even when part of a series was stored;
    // data_changed is set in that case.
    EndDialog(ui::kIdCancel);
    return;
  }
  marks_ = {};
  EndDialog(ui::kIdOk);
}

// One stored occurrence per due date; the ones stored before a failure stay.
bool CPlannedPaymentDlg::SaveNew() {
  const auto* frequencies = ItemAs<ui::ComboBox>(IDC_FREQUENCY);
  // Read once before the loop: the occurrences share these values, and only due_date is replaced
  // in each pass.
  PlannedFields fields = FormFields();
  for (const sys::FileTime date :
       SeriesDates(fields.due_date, Count(), frequencies ? frequencies->selection() : kMonthly)) {
    fields.due_date = date;
    const store::CEOID id =
        AddPlannedPayment(access_.database, access_.templates, fields, marks_);
    if (id == 0) {
      ui::ShowMessage(system(), res::IDS_CREATE_FAILED, ui::Buttons::kOk);
      return false;
    }
    // Updated after each stored occurrence, so that the session matches the database if a later
    // one fails: when the fourth of 12 is refused, three ids are in the list and the third is
    // current.
    session_.planned_payment_id_list.push_back(id);
    session_.current_planned_payment_id = id;
    session_.data_changed = true;
  }
  return true;
}

bool CPlannedPaymentDlg::SaveEdit() {
  if (!marks_.Any()) return true;
  // The whole form is passed, but only marked fields reach the record. False covers both a payment
  // that is gone and a refused write.
  if (!UpdatePlannedPayment(access_.database, session_.current_planned_payment_id, FormFields(),
                            marks_)) {
    ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return false;
  }
  session_.data_changed = true;
  return true;
}

}  // namespace planned
