/*
 * Turns a booking, planned payment or trip into the texts, colour and date of one list row, and
 * holds each mode's column layout. A load builds one RowTexts and hands it to RowOf with each
 * record; RowOf picks TripRow or MoneyRow, and MoneyRow reads through a MoneyFields table so that
 * it serves two record kinds. Columns and row texts are tied only by position, so a change to the
 * order of one needs the same change in the other. The mode's numeric value indexes the layouts.
 */
#include "device/bookings/uebersicht_view_rows.h"

#include <string>

#include "platform/sys/text.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"
#include "store/lookup_tables.h"

namespace bookings {
namespace {

using ui::Align;

// The first eight columns follow the order of the texts in MoneyRow; the ninth is the one RowOf
// appends. Each column is 20 pixels wider in landscape, which takes the total from 590 to 770.
// Right alignment also decides sorting: SortOverview compares such a column as numbers.
constexpr OverviewColumn kBookingColumns[] = {
    {res::IDS_COLUMN_NAME, 70, 90, Align::kLeft},
    {res::IDS_COLUMN_AMOUNT, 60, 80, Align::kRight},
    {res::IDS_COLUMN_DATE, 60, 80, Align::kCenter},
    {res::IDS_COLUMN_OBJECT, 80, 100, Align::kLeft},
    {res::IDS_COLUMN_CATEGORY, 90, 110, Align::kLeft},
    {res::IDS_COLUMN_ACCOUNT, 80, 100, Align::kLeft},
    {res::IDS_COLUMN_INCOME_EXPENSE, 40, 60, Align::kLeft},
    {res::IDS_COLUMN_DOCUMENT_NUMBER, 60, 80, Align::kLeft},
    {res::IDS_COLUMN_CHECKED, 50, 70, Align::kLeft},
};

// The same eight columns as for bookings, without the checked mark, and each 25 pixels wider in
// landscape. The date is left-aligned here, which doesn't affect its sorting, as the date column
// is recognised by its number.
constexpr OverviewColumn kPlannedColumns[] = {
    {res::IDS_COLUMN_NAME, 70, 95, Align::kLeft},
    {res::IDS_COLUMN_AMOUNT, 60, 85, Align::kRight},
    {res::IDS_COLUMN_DATE, 60, 85, Align::kLeft},
    {res::IDS_COLUMN_OBJECT, 80, 105, Align::kLeft},
    {res::IDS_COLUMN_CATEGORY, 90, 115, Align::kLeft},
    {res::IDS_COLUMN_ACCOUNT, 80, 105, Align::kLeft},
    {res::IDS_COLUMN_INCOME_EXPENSE, 40, 65, Align::kLeft},
    {res::IDS_COLUMN_DOCUMENT_NUMBER, 60, 85, Align::kLeft},
};

// The trip columns keep their widths on either screen.
constexpr OverviewColumn Fixed(int heading, int width, Align align = Align::kLeft) {
  return {heading, width, width, align};
}
// Sixteen columns in the order of the texts in TripRow. Only the expenses are right-aligned, so
// only they are sorted as numbers; the kilometre and allowance columns are sorted as text.
constexpr OverviewColumn kTripColumns[] = {
    Fixed(res::IDS_COLUMN_TRIP, 110),
    Fixed(res::IDS_COLUMN_EXPENSES, 80, Align::kRight),
    Fixed(res::IDS_COLUMN_TRIP_PURPOSE, 100),
    Fixed(res::IDS_COLUMN_PRIVATE_BUSINESS, 40),
    Fixed(res::IDS_COLUMN_TRANSPORT, 120),
    Fixed(res::IDS_COLUMN_DEPARTURE, 80),
    Fixed(res::IDS_COLUMN_ARRIVAL, 80),
    Fixed(res::IDS_COLUMN_TRIP_REASON, 120),
    Fixed(res::IDS_COLUMN_DEPARTURE_TIME, 100),
    Fixed(res::IDS_COLUMN_DEPARTURE_KM, 80),
    Fixed(res::IDS_COLUMN_ARRIVAL_TIME, 100),
    Fixed(res::IDS_COLUMN_ARRIVAL_KM, 80),
    Fixed(res::IDS_COLUMN_SUBSISTENCE, 80),
    Fixed(res::IDS_COLUMN_MILEAGE, 80),
    Fixed(res::IDS_COLUMN_LODGING, 85),
    Fixed(res::IDS_COLUMN_ADVANCE, 80),
};

// Must stay in the order of OverviewMode, since LayoutOf uses the mode as index. The two flags
// work as a pair: bookings and trips run from old to new and select the last row, planned payments
// run from new to old and select the first, so each load selects the latest date.
constexpr ModeLayout kLayouts[] = {
    {store::Kind::Booking, kBookingColumns, 3, true, true},
    {store::Kind::PlannedPayment, kPlannedColumns, 3, false, false},
    {store::Kind::Trip, kTripColumns, 6, true, true},
};

// Where bookings and planned payments keep what their rows show.
struct MoneyFields {
  // The two tables below fill these by position, and all have the same type, so the compiler won't
  // notice two ids that are swapped.
  store::PropertyId name, amount, date, object, income_type, expense_type, account, is_expense,
      document_number;
};

constexpr MoneyFields kBookingFields{
    store::booking::Name,          store::booking::Amount,       store::booking::Date,
    store::booking::ObjectId,      store::booking::IncomeTypeId, store::booking::ExpenseTypeId,
    store::booking::AccountId,     store::booking::IsExpense,    store::booking::DocumentNumber};

// The date shown, sorted and filtered for a planned payment is its due date.
constexpr MoneyFields kPlannedFields{
    store::planned_payment::Name,          store::planned_payment::Amount,
    store::planned_payment::DueDate,       store::planned_payment::ObjectId,
    store::planned_payment::IncomeTypeId,  store::planned_payment::ExpenseTypeId,
    store::planned_payment::AccountId,     store::planned_payment::IsExpense,
    store::planned_payment::DocumentNumber};

// Trips would get the booking fields here, so callers must not pass that mode; RowOf handles trips
// before it asks.
const MoneyFields& FieldsOf(OverviewMode mode) {
  return mode == OverviewMode::kPlanned ? kPlannedFields : kBookingFields;
}

std::u16string DateText(const RowTexts& texts, sys::FileTime date) {
  return texts.dates.Text(sys::ToSystemTime(date));
}

std::u16string Number(std::int32_t value) { return sys::FromUtf8(std::to_string(value)); }

// Moves the names out of `items`, which is of no further use to the caller. If an id occurs twice,
// emplace keeps the first name.
EntryTexts TextsOf(std::vector<store::LookupItem>& items) {
  EntryTexts texts;
  for (store::LookupItem& item : items) texts.emplace(item.id, std::move(item.name));
  return texts;
}

// The row of a booking or planned payment: the eight columns they share.
OverviewRow MoneyRow(const store::BudgetRecord& record, const MoneyFields& field,
                     const RowTexts& texts) {
  // Only the value 1 means expense; any other value is shown as income.
  const bool expense = record.GetUInt16(field.is_expense) == 1;
  const sys::FileTime date = record.GetFileTime(field.date);
  const std::u16string amount = store::FormatAmount(record.GetDouble(field.amount));
  // Each direction has its own type table, so the flag decides which id is read and where it is
  // looked up. The reference points into `texts` and copies nothing.
  const std::u16string& category =
      expense ? texts.Entry(texts.expense_types, record.GetUInt32(field.expense_type))
              : texts.Entry(texts.income_types, record.GetUInt32(field.income_type));
  // The minus sign exists only in the text: a stored 12.5 marked as an expense shows as minus
  // 12.50. CompareAmounts parses this text, so expenses sort below incomes.
  return {{record.GetString(field.name), expense ? u"-" + amount : amount,
           DateText(texts, date), texts.Entry(texts.objects, record.GetUInt32(field.object)),
           category,
           texts.Entry(texts.accounts, record.GetUInt32(field.account)),
           expense ? texts.expense_mark : texts.income_mark,
           record.GetString(field.document_number)},
          expense ? kRedRow : kBlackRow,
          date};
}

OverviewRow TripRow(const store::BudgetRecord& record, const RowTexts& texts) {
  namespace trip = store::trip;
  // Used twice: as text in the sixth column, and unformatted as the row's date, which is what the
  // sort compares.
  const sys::FileTime departure = record.GetFileTime(trip::DepartureDate);
  return {{record.GetString(trip::Name), record.GetString(trip::TotalExpenses),
           record.GetString(trip::Purpose),
           record.GetUInt16(trip::IsPrivate) == 1 ? texts.private_mark : texts.business_mark,
           record.GetString(trip::Transport), DateText(texts, departure),
           DateText(texts, record.GetFileTime(trip::ArrivalDate)), record.GetString(trip::Reason),
           record.GetString(trip::DepartureTime), Number(record.GetInt32(trip::DepartureKm)),
           record.GetString(trip::ArrivalTime), Number(record.GetInt32(trip::ArrivalKm)),
           record.GetString(trip::SubsistenceAllowance), record.GetString(trip::MileageAllowance),
           record.GetString(trip::LodgingAllowance), record.GetString(trip::Advance)},
          kBlackRow,
          departure};
}

}  // namespace

const ModeLayout& LayoutOf(OverviewMode mode) { return kLayouts[static_cast<int>(mode)]; }

RowTexts::RowTexts(store::StoreAccess& access, const ui::WindowSystem& system, OverviewMode mode)
    : income_mark(system.LoadString(res::IDS_MARK_INCOME)),
      expense_mark(system.LoadString(res::IDS_MARK_EXPENSE)),
      yes(system.LoadString(res::IDS_YES)),
      no(system.LoadString(res::IDS_NO)),
      private_mark(system.LoadString(res::IDS_MARK_PRIVATE)),
      business_mark(system.LoadString(res::IDS_MARK_BUSINESS)) {
  // Trip rows take nothing from the lookup tables, so the store isn't read and the four maps stay
  // empty.
  if (mode == OverviewMode::kTrips) return;
  constexpr std::uint32_t kTables[] = {store::kAccountsTable, store::kIncomeTypesTable,
                                       store::kExpenseTypesTable, store::kObjectsTable};
  // One call fetches all four tables, so the cost is paid once per load and not per row.
  auto entries = store::EntriesOfTables(access, kTables);
  accounts = TextsOf(entries[store::kAccountsTable]);
  income_types = TextsOf(entries[store::kIncomeTypesTable]);
  expense_types = TextsOf(entries[store::kExpenseTypesTable]);
  objects = TextsOf(entries[store::kObjectsTable]);
}

// Returns a reference, so a miss needs a string that outlives the call: none_ serves for that. A
// record whose entry has been deleted thus shows an empty cell. The result is valid as long as
// this object.
const std::u16string& RowTexts::Entry(const EntryTexts& table, std::uint32_t id) const {
  const auto found = table.find(id);
  return found == table.end() ? none_ : found->second;
}

OverviewRow RowOf(OverviewMode mode, const store::BudgetRecord& record, const RowTexts& texts) {
  if (mode == OverviewMode::kTrips) return TripRow(record, texts);
  OverviewRow row = MoneyRow(record, FieldsOf(mode), texts);
  // Only bookings have the ninth column, and it must be appended last to match kBookingColumns.
  if (mode == OverviewMode::kBookings) {
    row.texts.push_back(record.GetUInt16(store::booking::Checked) == 1 ? texts.yes : texts.no);
  }
  return row;
}

// Passes both type ids on; the expense flag beside them tells which one applies.
FilterSubject SubjectOf(OverviewMode mode, const store::BudgetRecord& record) {
  const MoneyFields& field = FieldsOf(mode);
  return {record.GetUInt32(field.account), record.GetUInt32(field.income_type),
          record.GetUInt32(field.expense_type), record.GetUInt16(field.is_expense) == 1,
          record.GetFileTime(field.date)};
}

}  // namespace bookings
