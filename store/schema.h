// The record format shared by the handheld program and the desktop
// connector: record kinds, their properties (id, type, template order) and
// which properties refer to which lookup table. Both programs build their
// records from these tables, so a record written by one reads in the other.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/objstore/prop_val.h"

namespace store {

using objstore::CEOID;
using PropertyId = std::uint16_t;

inline constexpr const char16_t* kDatabaseName = u"Talvero";
inline constexpr std::uint32_t kDatabaseType = 0;

// Value of property 99 (`Kind`), the first property of every record.
enum class Kind : std::uint16_t {
  LookupTable = 1,
  LookupEntry = 2,
  Booking = 10,
  PlannedPayment = 20,
  CurrencySettings = 30,
  CurrencyFactor = 40,
  Trip = 50,
  TravelExpense = 60,
  BudgetLimit = 70,
};

inline constexpr PropertyId kKindProperty = 99;      // 16-bit unsigned, every record
inline constexpr PropertyId kParentIdProperty = 98;  // 32-bit unsigned, child kinds
// Sort flags and sort requests of the database, on both sides of the cable:
// which sort orders to declare, which to open with.
inline constexpr std::uint32_t kSortOnKind = 1;
inline constexpr std::uint32_t kSortOnParentId = 2;

inline constexpr objstore::CEPROPID kKindPropid = objstore::MakePropId(99, objstore::CEVT_UI2);
inline constexpr objstore::CEPROPID kParentIdPropid = objstore::MakePropId(98, objstore::CEVT_UI4);

namespace lookup_table {
inline constexpr PropertyId TableId = 101;
}
namespace lookup_entry {
inline constexpr PropertyId EntryName = 102;
}
namespace booking {
inline constexpr PropertyId Amount = 212, Name = 200, ObjectId = 201, AccountId = 202,
    IncomeTypeId = 203, ExpenseTypeId = 204, Reserved205 = 205, Reserved206 = 206, Folder = 207,
    Location = 208, DocumentNumber = 209, Notes = 210, Date = 211, IsExpense = 213,
    PicturePath = 250, VoicePath = 251, Checked = 214;
}
namespace planned_payment {
inline constexpr PropertyId Amount = 302, Name = 300, ObjectId = 301, DueDate = 303,
    AccountId = 304, ExpenseTypeId = 305, DocumentNumber = 306, Reserved307 = 307,
    Reserved308 = 308, Reserved309 = 309, Reserved310 = 310, IsExpense = 213, IncomeTypeId = 312;
}
namespace currency_settings {
inline constexpr PropertyId BaseCurrencyId = 350, ReplacementActive = 351, ReplacementFrom = 352,
    ReplacementTo = 353, ReplacementCurrencyId = 354, LastCurrencyId = 355;
}
namespace currency_factor {
inline constexpr PropertyId Factor = 371, CurrencyId = 370;
}
namespace trip {
inline constexpr PropertyId Name = 400, Purpose = 401, LodgingAllowance = 402,
    MileageAllowance = 403, DepartureDate = 404, ArrivalDate = 405, DepartureKm = 406,
    ArrivalKm = 407, Notes = 408, TotalExpenses = 409, DeductibleExpenses = 410,
    SubsistenceAllowance = 411, Reason = 412, Transport = 413, DepartureTime = 414,
    ArrivalTime = 415, Advance = 416, IsPrivate = 417;
}
namespace travel_expense {
inline constexpr PropertyId ExpenseTypeId = 420, ObjectId = 421, Date = 422, DocumentNumber = 424,
    Name = 425, Notes = 426, IsDeductible = 427, Amount = 428, IsPosted = 429, AccountId = 430,
    Checked = 431;
}
namespace budget_limit {
inline constexpr PropertyId LimitScopeId = 271, LimitTableId = 270, LimitEntryId = 272,
    LimitAmount = 273;
}

// How a property is stored. Money and factors are doubles kept as 8-byte
// blobs; the other types are the store's own.
enum class PropertyType : std::uint8_t { UInt16, UInt32, Int32, FileTime, String, Double };

struct PropertyDef {
  PropertyId id;
  PropertyType type;
  const char* name;
};

struct KindDef {
  Kind kind;
  const char* name;
  bool hasParent;  // carries `ParentId` as its second property
  std::span<const PropertyDef> properties;  // the template, in record order
};

objstore::CEPROPID PropidOf(const PropertyDef& property);
objstore::CeValueType ValueTypeOf(PropertyType type);

// Every kind, in ascending kind number; null for a number that is no kind.
std::span<const KindDef> AllKinds();
const KindDef* FindKind(std::uint16_t kind);
const KindDef& KindDefOf(Kind kind);
// The property `id` of `kind`'s template; null when the kind has none.
const PropertyDef* FindProperty(Kind kind, PropertyId id);

// The ten lookup tables, by the number of their title string, in the fixed
// order both programs use.
inline constexpr std::uint32_t kExpenseTypesTable = 1019, kIncomeTypesTable = 1020,
    kAccountsTable = 1023, kTripReasonsTable = 1034, kCurrenciesTable = 1035,
    kMileageAllowancesTable = 1037, kSubsistenceAllowancesTable = 1044,
    kLodgingAllowancesTable = 1045, kTransportTable = 1046, kObjectsTable = 1052;
std::span<const std::uint32_t> LookupTableNumbers();

// Which property of which kind holds an entry of which lookup table.
struct ReferenceRule {
  Kind kind;
  PropertyId property;
  std::uint32_t table;
};
std::span<const ReferenceRule> ReferenceRules();

// A double as stored: 8 bytes, IEEE-754, little-endian.
std::vector<std::uint8_t> EncodeDouble(double value);
// nullopt unless `bytes` holds exactly 8 bytes.
std::optional<double> DecodeDouble(std::span<const std::uint8_t> bytes);

}  // namespace store
