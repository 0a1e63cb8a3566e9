/*
 * Loads a backup file, reports the references it cannot resolve, and replaces the device's records
 * with the file's. OpenBackup reads and parses the bytes; FullRestore drives a Restore object,
 * first TellUnresolved, then Run. Run empties the database and makes the lookup tables before the
 * records that refer to them, because Tables fills maps_, from file ids to new device ids, and
 * Build and Currencies look references up there. New records go through the shared writer_, whose
 * oids() gives their ids after a Flush. When a step returns false, Run skips the later steps and
 * the commit.
 */
#include "connector/backup/full_restore.h"

#include <array>
#include <bit>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "connector/app/connector_ids.h"
#include "connector/backup/oid_map.h"
#include "connector/batch_writer.h"
#include "connector/remote_record.h"
#include "platform/sys/text.h"
#include "platform/ui/format_text.h"

namespace connector::backup {
namespace {

using namespace ids;
using store::Kind;

// Table indexes in the lookup tables' fixed order.
constexpr int kExpenseTypes = 0, kIncomeTypes = 1, kAccounts = 2, kCurrencies = 4, kObjects = 9;

// A reference of a body to a lookup table, with its message label.
struct Reference {
  store::PropertyId property;
  int table;
  int label;
};
// The order of the rows is the order in which Tell reports the references of one record.
constexpr Reference kBookingRefs[] = {{201, kObjects, IDS_LABEL_OBJECT},
                                      {202, kAccounts, IDS_LABEL_ACCOUNT},
                                      {203, kIncomeTypes, IDS_LABEL_INCOME_TYPE},
                                      {204, kExpenseTypes, IDS_LABEL_EXPENSE_TYPE}};
constexpr Reference kPlannedRefs[] = {{301, kObjects, IDS_LABEL_OBJECT},
                                      {304, kAccounts, IDS_LABEL_ACCOUNT},
                                      {305, kExpenseTypes, IDS_LABEL_EXPENSE_TYPE},
                                      {312, kIncomeTypes, IDS_LABEL_INCOME_TYPE}};
constexpr Reference kExpenseRefs[] = {{420, kExpenseTypes, IDS_LABEL_EXPENSE_TYPE},
                                      {421, kObjects, IDS_LABEL_OBJECT},
                                      {430, kAccounts, IDS_LABEL_ACCOUNTS}};

std::u16string Number(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// Refers into `body`, so assigning to the result changes the body. The property must be in the
// layout of `kind`: for others FieldIndex gives -1, which is no valid index.
std::uint64_t& Bits(Body& body, Kind kind, store::PropertyId property) {
  return body[FieldIndex(kind, property)].bits;
}

// A booking or planned payment as the message names it: its name, two
// blanks and its amount, negative for an expense.
std::u16string Describe(const Body& body, Kind kind, store::PropertyId name, store::PropertyId amount) {
  // The amount is kept as the raw bits of a double. A value of 12.5 with the expense flag set
  // comes out as "-12.50"; a number too long for the 64 characters is cut short by snprintf.
  double value = std::bit_cast<double>(body[FieldIndex(kind, amount)].bits);
  if (body[FieldIndex(kind, store::booking::IsExpense)].bits & 0xFFFF) value = -value;
  char text[64];
  std::snprintf(text, sizeof text, "%.2lf", value);
  return sys::FromAnsi(body[FieldIndex(kind, name)].text) + u"  " + sys::FromAnsi(text);
}

class Restore {
 public:
  Restore(CCeDBDatabase& db, CLookupTableCache& tables, const CRemoteTemplates& templates,
          OperationUi& ui, const BackupContent& content)
      : db_(db), tables_(tables), templates_(templates), ui_(ui), content_(content) {}

  // The messages for every reference the file's tables cannot resolve, in
  // the order the restore meets them.
  void TellUnresolved() {
    for (int i = 0; i < kTableCount; ++i)
      for (const TableEntry& entry : content_.tables[i]) known_[i].Set(entry.oid, 1);
    for (const Body& body : content_.bookings)
      Tell(body, Kind::Booking, kBookingRefs, Describe(body, Kind::Booking, 200, 212));
    for (const Body& body : content_.plannedPayments)
      Tell(body, Kind::PlannedPayment, kPlannedRefs, Describe(body, Kind::PlannedPayment, 300, 302));
    for (const TripBody& trip : content_.trips)
      for (const Body& body : trip.expenses) Tell(body, Kind::TravelExpense, kExpenseRefs, u"");
  }

  // Empties and rebuilds the device in one transaction; false (rolled back,
  // told) when anything failed.
  bool Run() {
    objstore::TransactionScope transaction(db_);
    bool restored = transaction.ok() && Empty() && Tables();
    if (restored && !(Bodies(content_.bookings, Kind::Booking, IDS_MAKING_BOOKINGS, kBookingRefs) &&
                      Bodies(content_.plannedPayments, Kind::PlannedPayment, IDS_MAKING_PLANNED,
                             kPlannedRefs))) {
      accessError_ = true;
      restored = false;
    }
    restored = restored && Currencies() && Trips() && transaction.Commit();
    ui_.EndProgress();
    // Whatever happened, the cached table ids may name records that are gone.
    tables_.Reset();
    if (!restored) {
      if (accessError_) ui_.Message(IDS_DEVICE_WRITE_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
      ui_.Message(IDS_RESTORE_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
    }
    return restored;
  }

 private:
  template <std::size_t N>
  void Tell(const Body& body, Kind kind, const Reference (&refs)[N], const std::u16string& what) {
    for (const Reference& ref : refs) {
      // An id of 0 means the record has no such reference, so nothing is told for it.
      const std::uint64_t old = body[FieldIndex(kind, ref.property)].bits;
      if (old != 0 && !known_[ref.table].Contains(static_cast<std::uint32_t>(old)))
        ui_.UnresolvedValue(ui_.Text(ref.label), what);
    }
  }

  // Deletes every record, a kind at a time: the database is sorted on
  // `Kind`, so the first record left names the next kind, and a walk of
  // that kind's value (which the client reads ahead, many records an
  // exchange) gathers its records for batched deletes. A first record
  // without a kind, or that cannot be read, goes alone.
  bool Empty() {
    ui_.BeginProgress(ui_.Text(IDS_EMPTYING_DATABASE), 0, false);
    // The cached table ids name records that are about to be deleted; kept, they would let Tables
    // hang its entries on a table that is gone.
    tables_.Reset();
    std::vector<rapi::CEOID> oids;
    for (rapi::CEOID first = db_.SeekFromBeginning(0); first != 0; first = db_.SeekFromBeginning(0)) {
      oids.assign(1, first);
      CRemoteRecord record;
      if (const std::uint16_t kind = record.ReadCurrent(db_) ? record.GetUInt16(store::kKindProperty) : 0) {
        const CRemoteProp value = CRemoteProp::UInt16(kind, store::kKindProperty);
        oids.clear();
        // The ids are gathered to the end of the walk before the first delete, so the deletes do
        // not pull records from under the walk's position.
        for (rapi::CEOID oid = db_.FirstEqual(value); oid != 0; oid = db_.NextEqual(value)) oids.push_back(oid);
        // With no record gathered nothing would be deleted, and the next round would find the same
        // first record again; giving up here keeps the loop from running without end.
        if (!WalkEnded() || oids.empty()) return false;
      }
      if (!db_.DeleteMany(oids)) return false;
    }
    if (!WalkEnded()) return false;
    ui_.Step(0);
    return true;
  }

  // Whether the last seek found nothing because it ran past the last
  // record, not because the walk broke.
  bool WalkEnded() const {
    // This is the error of the last database call, so the check must directly follow the seek that
    // returned 0.
    const rapi::DWORD ended = db_.LastError();
    return ended == rapi::ERROR_SUCCESS || ended == rapi::ERROR_NO_MORE_ITEMS;
  }

  bool Tables() {
    ui_.BeginProgress(ui_.Text(IDS_MAKING_TABLES), kTableCount + 1);
    for (int i = 0; i < kTableCount; ++i) {
      // Asking for the id also makes the table's record, since Empty has removed the old one; 0
      // means it could not be had.
      const rapi::CEOID table = tables_.TableObjectId(i);
      if (table == 0) return false;
      // oids() keeps growing over the whole restore, so each table notes where its own ids start.
      // After a first table of 3 entries, `first` is 3 for the second table, whose entry k = 1
      // then has the id oids()[4].
      const std::size_t first = writer_.oids().size();
      for (const TableEntry& entry : content_.tables[i]) {
        CRemoteRecord record;
        record.Create(templates_, Kind::LookupEntry);
        record.SetParentId(table);
        record.SetString(store::lookup_entry::EntryName, entry.name);
        if (!writer_.Add(record.ToPropVals())) return false;
      }
      // The new ids are complete only after the flush. They stand in the order the entries were
      // added, which pairs entry k with oids()[first + k].
      if (!writer_.Flush()) return false;
      for (std::size_t k = 0; k < content_.tables[i].size(); ++k)
        maps_[i].Set(content_.tables[i][k].oid, writer_.oids()[first + k]);
      ui_.Step(i + 1);
    }
    return true;
  }

  // A 0 stays 0, for no reference, and an old id without an entry becomes 0 as well. If the file's
  // entry 500 was made as 812, a 500 here turns into 812.
  void Resolve(Body& body, Kind kind, std::span<const Reference> refs) {
    for (const Reference& ref : refs) {
      std::uint64_t& value = Bits(body, kind, ref.property);
      if (value != 0) value = maps_[ref.table].Find(static_cast<std::uint32_t>(value));
    }
  }

  // Builds a record of `kind` from `body` with its references resolved.
  std::vector<objstore::PropVal> Build(Body body, Kind kind, std::span<const Reference> refs,
                                       rapi::CEOID parent = 0) {
    // `body` is a copy, so the file's content stays as it was read.
    Resolve(body, kind, refs);
    CRemoteRecord record;
    record.Create(templates_, kind);
    SetBody(record, kind, body);
    if (parent != 0) record.SetParentId(parent);
    return record.ToPropVals();
  }

  bool Bodies(const std::vector<Body>& bodies, Kind kind, int text, std::span<const Reference> refs) {
    if (bodies.empty()) return true;
    ui_.SetProgressText(ui_.Text(text));
    ui_.SetProgressRange(0, static_cast<int>(bodies.size()));
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      if (!writer_.Add(Build(bodies[i], kind, refs))) return false;
      ui_.Step(static_cast<int>(i + 1));
    }
    return writer_.Flush();
  }

  bool Currencies() {
    // Stays 0 when the file has no currency settings; Build then sets no parent on the factors.
    rapi::CEOID base = 0;
    if (content_.currencySettings) {
      ui_.SetProgressText(ui_.Text(IDS_READING_SETTINGS));
      ui_.SetProgressRange(0, 1);
      Body body = *content_.currencySettings;
      // These ids are resolved here rather than by Build, because the new base currency is needed
      // for the factors. Build then gets no references, since a second lookup would take the new
      // ids for old ones.
      for (store::PropertyId id : {350, 354, 355}) {
        std::uint64_t& value = Bits(body, Kind::CurrencySettings, id);
        value = maps_[kCurrencies].Find(static_cast<std::uint32_t>(value));
      }
      base = static_cast<rapi::CEOID>(Bits(body, Kind::CurrencySettings, 350));
      if (!writer_.Add(Build(body, Kind::CurrencySettings, {})) || !writer_.Flush()) return false;
      ui_.Step(1);
    }
    if (content_.currencyFactors.empty()) return true;
    ui_.SetProgressText(ui_.Text(IDS_READING_FACTORS));
    ui_.SetProgressRange(0, static_cast<int>(content_.currencyFactors.size()));
    for (std::size_t i = 0; i < content_.currencyFactors.size(); ++i) {
      Body body = content_.currencyFactors[i];
      std::uint64_t& currency = Bits(body, Kind::CurrencyFactor, 370);
      // A factor whose currency has no entry resolves to 0 and is passed over below, though its
      // progress step still counts.
      currency = maps_[kCurrencies].Find(static_cast<std::uint32_t>(currency));
      // Restored factors belong to the restored base currency, where the
      // device looks for them.
      if (currency != 0 && !writer_.Add(Build(body, Kind::CurrencyFactor, {}, base))) return false;
      ui_.Step(static_cast<int>(i + 1));
    }
    return writer_.Flush();
  }

  bool Trips() {
    const int total = static_cast<int>(content_.trips.size());
    for (int k = 1; k <= total; ++k) {
      const TripBody& trip = content_.trips[k - 1];
      ui_.SetProgressText(ui_.Text(IDS_MAKING_TRIPS));
      ui_.SetProgressRange(0, total);
      // The trip is flushed by itself because its expenses need its new id as their parent, and
      // back() is that id only as long as nothing has been added after it.
      if (!writer_.Add(Build(trip.trip, Kind::Trip, {})) || !writer_.Flush()) return false;
      const rapi::CEOID trip_id = writer_.oids().back();
      ui_.Step(k);
      ui_.SetProgressText(ui::FormatText(ui_.Text(IDS_MAKING_TRAVEL_EXPENSES), {Number(k), Number(total)}));
      ui_.SetProgressRange(0, static_cast<int>(trip.expenses.size()));
      for (std::size_t i = 0; i < trip.expenses.size(); ++i) {
        if (!writer_.Add(Build(trip.expenses[i], Kind::TravelExpense, kExpenseRefs, trip_id)))
          return false;
        ui_.Step(static_cast<int>(i + 1));
      }
      if (!writer_.Flush()) return false;
    }
    return true;
  }

  CCeDBDatabase& db_;
  CLookupTableCache& tables_;
  const CRemoteTemplates& templates_;
  OperationUi& ui_;
  const BackupContent& content_;
  std::array<OidMap, kTableCount> known_;  // the entries the file holds
  std::array<OidMap, kTableCount> maps_;   // file -> device, as they are made
  BatchWriter writer_{db_};
  bool accessError_ = false;
};

}  // namespace

std::optional<BackupContent> OpenBackup(const std::filesystem::path& path, OperationUi& ui) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), {});
  // Reading through the buffer iterators leaves the stream state good at the end of the file, so
  // !in here means that the file did not open. An empty file gets past this and is refused by
  // ParseBackup.
  if (!in || in.bad()) {
    ui.Message(IDS_FILE_NOT_OPENED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return std::nullopt;
  }
  auto content = ParseBackup(bytes);
  if (!content) ui.Message(IDS_BAD_FILE_FORMAT, ui::Buttons::kOk, ui::Icon::kExclamation);
  return content;
}

bool FullRestore(CCeDBDatabase& db, CLookupTableCache& tables, const CRemoteTemplates& templates,
                 OperationUi& ui, const BackupContent& content) {
  if (ui.Message(IDS_CONFIRM_RESTORE, ui::Buttons::kOkCancel, ui::Icon::kQuestion) != ui::kIdOk)
    return false;
  Restore restore(db, tables, templates, ui, content);
  restore.TellUnresolved();
  // The result is not passed on, as Run has already told a failure itself.
  restore.Run();
  return true;
}

}  // namespace connector::backup
