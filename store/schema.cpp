/*
 * Defines the stored shape of each record kind as constant tables and answers queries over them.
 * Each kind has an array of property rows, kKinds ties a kind number to its array, and
 * kReferenceRules links single properties to lookup tables. A caller goes from a kind to its
 * definition, from there to a property row, and through PropidOf to the id the object store takes.
 * The tables are built at compile time and never change, so the spans and pointers handed out stay
 * valid for the whole run. Doubles have no store type used here, so EncodeDouble and DecodeDouble
 * turn them into 8-byte blobs and back.
 */
#include "store/schema.h"

#include <algorithm>
#include <bit>

namespace store {
namespace {

using enum PropertyType;

// The property arrays leave out `Kind` (99) and `ParentId` (98). Whether a record carries a parent
// is told by the flag in kKinds, not by a row here.
constexpr PropertyDef kLookupTable[] = {{lookup_table::TableId, UInt32, "TableId"}};
constexpr PropertyDef kLookupEntry[] = {{lookup_entry::EntryName, String, "EntryName"}};

// Row order is the record order and does not follow the ids: Amount (212) stands before Name
// (200), and Checked (214) after VoicePath (251). Sorting the rows by id would change the
// template.
constexpr PropertyDef kBooking[] = {
    {booking::Amount, Double, "Amount"},
    {booking::Name, String, "Name"},
    {booking::ObjectId, UInt32, "ObjectId"},
    {booking::AccountId, UInt32, "AccountId"},
    {booking::IncomeTypeId, UInt32, "IncomeTypeId"},
    {booking::ExpenseTypeId, UInt32, "ExpenseTypeId"},
    {booking::Reserved205, String, "Reserved205"},
    {booking::Reserved206, String, "Reserved206"},
    {booking::Folder, String, "Folder"},
    {booking::Location, String, "Location"},
    {booking::DocumentNumber, String, "DocumentNumber"},
    {booking::Notes, String, "Notes"},
    {booking::Date, FileTime, "Date"},
    {booking::IsExpense, UInt16, "IsExpense"},
    {booking::PicturePath, String, "PicturePath"},
    {booking::VoicePath, String, "VoicePath"},
    {booking::Checked, UInt16, "Checked"},
};

// IsExpense has id 213 here, the same number as in a booking, while the other rows use the 300
// range. An id is therefore only meaningful together with its kind.
constexpr PropertyDef kPlannedPayment[] = {
    {planned_payment::Amount, Double, "Amount"},
    {planned_payment::Name, String, "Name"},
    {planned_payment::ObjectId, UInt32, "ObjectId"},
    {planned_payment::DueDate, FileTime, "DueDate"},
    {planned_payment::AccountId, UInt32, "AccountId"},
    {planned_payment::ExpenseTypeId, UInt32, "ExpenseTypeId"},
    {planned_payment::DocumentNumber, String, "DocumentNumber"},
    {planned_payment::Reserved307, UInt16, "Reserved307"},
    {planned_payment::Reserved308, UInt32, "Reserved308"},
    {planned_payment::Reserved309, UInt32, "Reserved309"},
    {planned_payment::Reserved310, FileTime, "Reserved310"},
    {planned_payment::IsExpense, UInt16, "IsExpense"},
    {planned_payment::IncomeTypeId, UInt32, "IncomeTypeId"},
};

constexpr PropertyDef kCurrencySettings[] = {
    {currency_settings::BaseCurrencyId, UInt32, "BaseCurrencyId"},
    {currency_settings::ReplacementActive, UInt16, "ReplacementActive"},
    {currency_settings::ReplacementFrom, FileTime, "ReplacementFrom"},
    {currency_settings::ReplacementTo, FileTime, "ReplacementTo"},
    {currency_settings::ReplacementCurrencyId, UInt32, "ReplacementCurrencyId"},
    {currency_settings::LastCurrencyId, UInt32, "LastCurrencyId"},
};

constexpr PropertyDef kCurrencyFactor[] = {
    {currency_factor::Factor, Double, "Factor"},
    {currency_factor::CurrencyId, UInt32, "CurrencyId"},
};

// The allowances, totals and advance of a trip are texts, as are its two times; only the dates and
// the kilometre readings have types of their own.
constexpr PropertyDef kTrip[] = {
    {trip::Name, String, "Name"},
    {trip::Purpose, String, "Purpose"},
    {trip::LodgingAllowance, String, "LodgingAllowance"},
    {trip::MileageAllowance, String, "MileageAllowance"},
    {trip::DepartureDate, FileTime, "DepartureDate"},
    {trip::ArrivalDate, FileTime, "ArrivalDate"},
    {trip::DepartureKm, Int32, "DepartureKm"},
    {trip::ArrivalKm, Int32, "ArrivalKm"},
    {trip::Notes, String, "Notes"},
    {trip::TotalExpenses, String, "TotalExpenses"},
    {trip::DeductibleExpenses, String, "DeductibleExpenses"},
    {trip::SubsistenceAllowance, String, "SubsistenceAllowance"},
    {trip::Reason, String, "Reason"},
    {trip::Transport, String, "Transport"},
    {trip::DepartureTime, String, "DepartureTime"},
    {trip::ArrivalTime, String, "ArrivalTime"},
    {trip::Advance, String, "Advance"},
    {trip::IsPrivate, UInt16, "IsPrivate"},
};

// Amount is a String in this kind but a Double in a booking, so code that carries an amount from
// one to the other has to convert it.
constexpr PropertyDef kTravelExpense[] = {
    {travel_expense::ExpenseTypeId, UInt32, "ExpenseTypeId"},
    {travel_expense::ObjectId, UInt32, "ObjectId"},
    {travel_expense::Date, FileTime, "Date"},
    {travel_expense::DocumentNumber, String, "DocumentNumber"},
    {travel_expense::Name, String, "Name"},
    {travel_expense::Notes, String, "Notes"},
    {travel_expense::IsDeductible, UInt16, "IsDeductible"},
    {travel_expense::Amount, String, "Amount"},
    {travel_expense::IsPosted, UInt16, "IsPosted"},
    {travel_expense::AccountId, UInt32, "AccountId"},
    {travel_expense::Checked, UInt16, "Checked"},
};

constexpr PropertyDef kBudgetLimit[] = {
    {budget_limit::LimitScopeId, UInt32, "LimitScopeId"},
    {budget_limit::LimitTableId, UInt32, "LimitTableId"},
    {budget_limit::LimitEntryId, UInt32, "LimitEntryId"},
    {budget_limit::LimitAmount, Double, "LimitAmount"},
};

// Rows stay in ascending kind number, as AllKinds promises. The third column is hasParent, true
// for LookupEntry, CurrencyFactor and TravelExpense. Each span points at an array above, so those
// arrays must keep static storage.
constexpr KindDef kKinds[] = {
    {Kind::LookupTable, "LookupTable", false, kLookupTable},
    {Kind::LookupEntry, "LookupEntry", true, kLookupEntry},
    {Kind::Booking, "Booking", false, kBooking},
    {Kind::PlannedPayment, "PlannedPayment", false, kPlannedPayment},
    {Kind::CurrencySettings, "CurrencySettings", false, kCurrencySettings},
    {Kind::CurrencyFactor, "CurrencyFactor", true, kCurrencyFactor},
    {Kind::Trip, "Trip", false, kTrip},
    {Kind::TravelExpense, "TravelExpense", true, kTravelExpense},
    {Kind::BudgetLimit, "BudgetLimit", false, kBudgetLimit},
};

// Positions matter as well as numbers: RunCache::table_records is indexed in this order and has
// exactly ten slots. kAccountsTable, for example, is at index 2. Moving or adding an entry means
// changing whatever relies on the index.
constexpr std::uint32_t kTableNumbers[] = {
    kExpenseTypesTable,      kIncomeTypesTable,           kAccountsTable,
    kTripReasonsTable,       kCurrenciesTable,            kMileageAllowancesTable,
    kSubsistenceAllowancesTable, kLodgingAllowancesTable, kTransportTable,
    kObjectsTable};

constexpr ReferenceRule kReferenceRules[] = {
    {Kind::Booking, booking::ExpenseTypeId, kExpenseTypesTable},
    {Kind::Booking, booking::IncomeTypeId, kIncomeTypesTable},
    {Kind::Booking, booking::AccountId, kAccountsTable},
    {Kind::Booking, booking::ObjectId, kObjectsTable},
    {Kind::PlannedPayment, planned_payment::ExpenseTypeId, kExpenseTypesTable},
    {Kind::PlannedPayment, planned_payment::AccountId, kAccountsTable},
    {Kind::PlannedPayment, planned_payment::ObjectId, kObjectsTable},
    {Kind::TravelExpense, travel_expense::ExpenseTypeId, kExpenseTypesTable},
    {Kind::CurrencyFactor, currency_factor::CurrencyId, kCurrenciesTable},
};

}  // namespace

// Maps the template's type to the store's. Double is the one type without a direct counterpart and
// travels as a blob, which is why its value has to pass through EncodeDouble.
objstore::CeValueType ValueTypeOf(PropertyType type) {
  switch (type) {
    case UInt16: return objstore::CEVT_UI2;
    case UInt32: return objstore::CEVT_UI4;
    case Int32: return objstore::CEVT_I4;
    case FileTime: return objstore::CEVT_FILETIME;
    case String: return objstore::CEVT_LPWSTR;
    case Double: return objstore::CEVT_BLOB;
  }
  // Reached only by a value outside the enumeration, since each enumerator returns from the
  // switch.
  return objstore::CEVT_BLOB;
}

// The store's id joins the number and the value type, so changing a property's type in a table
// also changes the id under which it is looked for.
objstore::CEPROPID PropidOf(const PropertyDef& property) {
  return objstore::MakePropId(property.id, ValueTypeOf(property.type));
}

std::span<const KindDef> AllKinds() { return kKinds; }

// Takes the raw number, because a value read from a record need not be a valid Kind. 10 gives the
// booking row; 15 matches no row and gives null.
const KindDef* FindKind(std::uint16_t kind) {
  auto it = std::find_if(std::begin(kKinds), std::end(kKinds),
                         [&](const KindDef& def) { return static_cast<std::uint16_t>(def.kind) == kind; });
  return it == std::end(kKinds) ? nullptr : &*it;
}

// Dereferences without a check, so every enumerator of Kind needs a row in kKinds. A new kind must
// be added in both places.
const KindDef& KindDefOf(Kind kind) { return *FindKind(static_cast<std::uint16_t>(kind)); }

// Searches the rows of one kind only: 213 is found for Booking and PlannedPayment but gives null
// for Trip. Asking for 99 or 98 also gives null, as neither is a row.
const PropertyDef* FindProperty(Kind kind, PropertyId id) {
  for (const PropertyDef& property : KindDefOf(kind).properties)
    if (property.id == id) return &property;
  return nullptr;
}

std::span<const std::uint32_t> LookupTableNumbers() { return kTableNumbers; }

std::span<const ReferenceRule> ReferenceRules() { return kReferenceRules; }

std::vector<std::uint8_t> EncodeDouble(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  std::vector<std::uint8_t> bytes(8);
  // Shifting takes the bytes lowest first whatever the byte order of the machine. 1.0 has the bits
  // 0x3FF0000000000000 and becomes 00 00 00 00 00 00 F0 3F.
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  return bytes;
}

std::optional<double> DecodeDouble(std::span<const std::uint8_t> bytes) {
  // Checked before the loop, which reads indexes 0 to 7 unconditionally.
  if (bytes.size() != 8) return std::nullopt;
  std::uint64_t bits = 0;
  // The byte is widened to 64 bits before the shift; as a plain int it could not be shifted by 32
  // or more.
  for (int i = 0; i < 8; ++i) bits |= std::uint64_t{bytes[i]} << (8 * i);
  return std::bit_cast<double>(bits);
}

}  // namespace store
