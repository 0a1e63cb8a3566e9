/*
 * Writes a trip's expense report from top to bottom while the report sums it up. The trip is read
 * before the report is created, so a missing trip creates no file. The lodging and mileage amounts
 * are computed from the trip and added to the total, then each selected expense is written and
 * added, and the sum line closes the document. Expense rows arrive already read; only the trip
 * itself comes from the database here.
 */
#include "connector/report/travel_report.h"

#include "connector/app/connector_ids.h"
#include "connector/remote_record.h"
#include "connector/report/rtf_report.h"
#include "store/amount_text.h"

namespace connector::report {

namespace {

using namespace ids;

constexpr sys::FileTime kDay = 864'000'000'000ull;  // in 100-ns units

int FilterText(archive::Deductibility deductibility) {
  switch (deductibility) {
    case archive::Deductibility::kAll: return IDS_ALL_TRAVEL_EXPENSES;
    case archive::Deductibility::kNotDeductible: return IDS_NOT_DEDUCTIBLE_ONLY;
    case archive::Deductibility::kDeductible: return IDS_DEDUCTIBLE_ONLY;
  }
  // Reached only by a value outside the enumerators; it gets the text of the deductible filter.
  return IDS_DEDUCTIBLE_ONLY;
}

std::u16string Number(std::int64_t value) {
  const std::string digits = std::to_string(value);
  // Digits and the minus sign are ASCII, so widening each char gives the right UTF-16 text.
  return std::u16string(digits.begin(), digits.end());
}

void NotesRow(RtfReport& report, std::u16string_view notes) {
  if (!notes.empty()) report.Row(IDS_RTF_NOTES_ROW, {notes});
}

}  // namespace

ExpenseRow ExpenseRowOf(const CRemoteRecord& record) {
  namespace field = store::travel_expense;
  // The values follow the member order of ExpenseRow, so a change there must be made here too.
  return {record.GetFileTime(field::Date), record.GetUInt32(field::ExpenseTypeId),
          record.GetUInt32(field::ObjectId), store::ParseAmount(record.GetText(field::Amount)),
          record.GetText(field::Notes)};
}

std::int64_t TripDays(sys::FileTime departure, sys::FileTime arrival) {
  if (arrival < departure) return 0;
  // Elapsed time counts, not calendar dates: 23:00 to 01:00 the next day is 2 hours, so 0 whole
  // days plus 1 gives 1. Equal moments also give 1.
  return static_cast<std::int64_t>((arrival - departure) / kDay) + 1;
}

std::int64_t TripKilometres(std::int32_t departure, std::int32_t arrival) {
  // One side is widened before subtracting, so readings at opposite ends of the 32-bit range do
  // not overflow. 1200 to 1350 gives 150, 1200 to 0 gives 0.
  const std::int64_t km = std::int64_t{arrival} - departure;
  return km < 0 ? 0 : km;
}

void WriteTravelReport(CCeDBDatabase& db, OperationUi& ui, sys::ReportFileList& files,
                       const TravelReportRequest& request, EntryNames& expenseTypes,
                       EntryNames& objects) {
  namespace field = store::trip;
  if (request.trip == 0) return;
  CRemoteRecord trip;
  // The record read must also carry the id asked for, or the report is not begun.
  if (!trip.ReadByObjectId(request.trip, store::Kind::Trip, db) || trip.ObjectId() != request.trip)
    return;
  RtfReport report(files, ui);
  if (!ReportStarted(ui, report)) return;
  report.Template(IDS_RTF_TRAVEL_TITLE);
  report.Template(IDS_RTF_TRIP_HEADER);
  report.Row(IDS_RTF_TRIP_ROW, {trip.GetText(field::Name), trip.GetText(field::Purpose),
                                ui.Text(FilterText(request.deductibility))});
  NotesRow(report, trip.GetText(field::Notes));

  const sys::ShortDateFormat dates;
  const sys::FileTime departure = trip.GetFileTime(field::DepartureDate);
  const sys::FileTime arrival = trip.GetFileTime(field::ArrivalDate);
  const std::int64_t days = TripDays(departure, arrival);
  const double lodging = store::ParseAmount(trip.GetText(field::LodgingAllowance));
  // Three days at 45.5 make 136.5.
  const double lodgingAmount = static_cast<double>(days) * lodging;
  report.Template(IDS_RTF_DAYS_HEADER);
  // The same five-cell row string serves the days and the kilometres: from, to, count, rate,
  // amount.
  report.Row(IDS_RTF_DAYS_KM_ROW, {DateText(dates, departure), DateText(dates, arrival),
                                   Number(days), AmountText(lodging), AmountText(lodgingAmount)});
  report.AddToTotal(lodgingAmount);

  // The readings are held as unsigned values; the cast brings back the sign, so 4294967295 is
  // shown and counted as -1.
  const auto departureKm = static_cast<std::int32_t>(trip.GetUInt32(field::DepartureKm));
  const auto arrivalKm = static_cast<std::int32_t>(trip.GetUInt32(field::ArrivalKm));
  const std::int64_t km = TripKilometres(departureKm, arrivalKm);
  const double mileage = store::ParseAmount(trip.GetText(field::MileageAllowance));
  const double mileageAmount = static_cast<double>(km) * mileage;
  report.Template(IDS_RTF_KM_HEADER);
  report.Row(IDS_RTF_DAYS_KM_ROW, {Number(departureKm), Number(arrivalKm), Number(km),
                                   AmountText(mileage), AmountText(mileageAmount)});
  report.AddToTotal(mileageAmount);

  bool first = true;
  WriteRows(ui, request.expenses, [&](const ExpenseRow& expense) {
    // The heading is written from within the first row, so a trip without selected expenses gets
    // no empty expense table.
    if (first) report.Template(IDS_RTF_EXPENSES_HEADER);
    first = false;
    report.Row(IDS_RTF_EXPENSE_ROW, {DateText(dates, expense.date), expenseTypes(expense.type),
                                     objects(expense.object), AmountText(expense.amount)});
    report.AddToTotal(expense.amount);
    NotesRow(report, expense.notes);
  });
  // The total is lodging plus mileage plus expenses: 136.5, 150 km at 0.52 (78) and one expense of
  // 20 give 234.5.
  report.Sum(IDS_RTF_TRAVEL_SUM);
  FinishReport(ui, report);
}

}  // namespace connector::report
