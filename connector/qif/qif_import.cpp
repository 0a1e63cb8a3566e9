/*
 * Writes a statement's bookings to the device, first making the lookup entries they refer to.
 * OpenStatement yields the Statement or tells why there is none; ImportStatement asks, then runs
 * Import. Import's steps depend on their order: table ids tell IndexEntries which entries count,
 * the indexes tell AddEntries which names are new, and its slots give AddBookings the ids to
 * store. A slot is a position in slots_, used because a new entry has no object id until its batch
 * is written.
 */
#include "connector/qif/qif_import.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "connector/app/connector_ids.h"
#include "connector/batch_writer.h"
#include "connector/kind_cursor.h"
#include "connector/qif/entry_index.h"
#include "connector/remote_record.h"
#include "platform/objstore/transaction_scope.h"
#include "platform/sys/text.h"
#include "store/schema.h"

namespace connector::qif {
namespace {

using namespace ids;
using objstore::PropVal;
using store::Kind;

// The four tables an import refers to, in this order.
enum Table { kExpenseTypes, kIncomeTypes, kAccounts, kObjects, kTables };
constexpr std::array<std::uint32_t, kTables> kTableNumbers = {
    store::kExpenseTypesTable, store::kIncomeTypesTable, store::kAccountsTable,
    store::kObjectsTable};

// Null when the template lacks the property, and the setters below then change nothing. The
// pointer holds only until `props` changes size.
PropVal* FindProp(std::vector<PropVal>& props, PropertyId id) {
  for (PropVal& p : props)
    if (p.Number() == id) return &p;
  return nullptr;
}
void SetNumber(std::vector<PropVal>& props, PropertyId id, std::uint64_t value) {
  if (PropVal* p = FindProp(props, id)) p->number = value;
}
void SetText(std::vector<PropVal>& props, PropertyId id, std::u16string_view text) {
  if (PropVal* p = FindProp(props, id)) p->text = text;
}

std::vector<PropVal> Template(const CRemoteTemplates& templates, Kind kind) {
  CRemoteRecord record;
  record.Create(templates, kind);
  return record.ToPropVals();
}

// One import's working state. Run is meant for a single call, since slots_ and new_entries_ are
// never emptied, and everything passed in by reference must outlive the object.
class Import {
 public:
  Import(CCeDBDatabase& db, CLookupTableCache& tables, const CRemoteTemplates& templates,
         OperationUi& ui, const Statement& statement)
      : db_(db), tables_(tables), templates_(templates), ui_(ui), statement_(statement) {}

  // Everything in one transaction; false when any of it failed.
  bool Run() {
    objstore::TransactionScope transaction(db_);
    // The && chain stops at the first failure, so Commit is reached only after the other steps
    // have succeeded.
    return transaction.ok() && FindTables() && IndexEntries() && AddEntries() && AddBookings() &&
           transaction.Commit();
  }

  // After the commit: the new entries join the lists.
  void AddToLists(const ImportLists& lists) const {
    // The order must follow enum Table, as entry.table is the index here.
    const std::array<LookupList*, kTables> by_table = {lists.expense_types, lists.income_types,
                                                       lists.accounts, lists.objects};
    for (const NewEntry& entry : new_entries_)
      if (LookupList* list = by_table[entry.table])
        list->AddItem(sys::ToAnsi(statement_.Text(entry.text)), slots_[entry.slot]);
  }

 private:
  struct NewEntry {
    Table table;
    std::uint32_t text;  // in the statement
    std::uint32_t slot;
  };

  bool FindTables() {
    for (int t = 0; t < kTables; ++t)
      if (!(table_oids_[t] = tables_.TableObjectId(CLookupTableCache::IndexOf(kTableNumbers[t]))))
        return false;
    return true;
  }

  // One walk over every entry of the four tables.
  bool IndexEntries() {
    CKindCursor cursor(db_, Kind::LookupEntry);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) {
      const CRemoteRecord& entry = cursor.Current();
      const rapi::CEOID parent = entry.GetUInt32(store::kParentIdProperty);
      for (int t = 0; t < kTables; ++t) {
        if (parent != table_oids_[t]) continue;
        for (const CRemoteProp& prop : entry.Props())
          if (prop.Id() == store::lookup_entry::EntryName) {
            // The size before the push is the position the id is about to take. If the name is
            // already indexed, the earlier slot stays and this one is not found by name.
            indexes_[t].Add(prop.AsText(), static_cast<std::uint32_t>(slots_.size()));
            slots_.push_back(entry.ObjectId());
          }
      }
    }
    // A walk cut short must fail the import, or entries it did not reach could be created a second
    // time.
    return cursor.error() == 0;
  }

  // The slot of the entry `text` refers to in table `t`; kNone for none.
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;
  std::uint32_t FindOrCreate(Table t, std::uint32_t text) {
    // kNone goes in first, so an empty text or "-" is remembered as well, and a text used by many
    // bookings is looked up once per table.
    const auto [known, added] = resolved_[t].try_emplace(text, kNone);
    if (!added) return known->second;
    const std::u16string& name = statement_.Text(text);
    if (name.empty() || name == u"-") return kNone;
    if (const auto slot = indexes_[t].Find(name)) return known->second = *slot;
    const auto slot = static_cast<std::uint32_t>(slots_.size());
    // The 0 holds the place until AddEntries has the object id. Indexing the name at once lets
    // later bookings share it: once "Alimentation" is new, a later "ali" can find the same slot,
    // while "ali" coming first would get its own entry.
    slots_.push_back(0);
    indexes_[t].Add(name, slot);
    new_entries_.push_back({t, text, slot});
    return known->second = slot;
  }

  // Works out every reference in the file's order, then writes the new
  // entries in a few exchanges.
  bool AddEntries() {
    references_.reserve(statement_.bookings.size());
    for (const Booking& b : statement_.bookings) {
      // Zero counts as income. AddBookings repeats this test and must agree with it, or an id from
      // one type table would land in the other's property.
      const Table type = b.hundredths < 0 ? kExpenseTypes : kIncomeTypes;
      references_.push_back({FindOrCreate(type, b.category), FindOrCreate(kAccounts, b.account),
                             FindOrCreate(kObjects, b.memo)});
    }
    if (new_entries_.empty()) return true;
    const std::vector<PropVal> blank = Template(templates_, Kind::LookupEntry);
    BatchWriter writer(db_);
    for (const NewEntry& entry : new_entries_) {
      std::vector<PropVal> record = blank;
      SetNumber(record, store::kParentIdProperty, table_oids_[entry.table]);
      SetText(record, store::lookup_entry::EntryName, statement_.Text(entry.text));
      if (!writer.Add(std::move(record))) return false;
    }
    if (!writer.Flush()) return false;
    // Pairs the i-th id with the i-th new entry, so entries must go to the writer in the order of
    // new_entries_, and nothing else may go through it.
    for (std::size_t i = 0; i < new_entries_.size(); ++i)
      slots_[new_entries_[i].slot] = writer.oids()[i];
    return true;
  }

  // Meaningful for a new entry only after AddEntries, as its slot holds 0 until then.
  std::uint32_t Oid(std::uint32_t slot) const { return slot == kNone ? 0 : slots_[slot]; }

  bool AddBookings() {
    namespace b = store::booking;
    std::vector<PropVal> blank = Template(templates_, Kind::Booking);
    for (PropertyId id : {b::Reserved205, b::Reserved206, b::Folder, b::Location, b::DocumentNumber,
                          b::Notes, b::PicturePath, b::VoicePath})
      SetText(blank, id, u"?");
    BatchWriter writer(db_);
    std::size_t written = 0;
    for (std::size_t i = 0; i < statement_.bookings.size(); ++i) {
      const Booking& booking = statement_.bookings[i];
      const References& refs = references_[i];
      const bool expense = booking.hundredths < 0;
      std::vector<PropVal> props = blank;
      // Amount is a double kept as a blob, so SetNumber does not serve. A booking of -5900
      // hundredths is stored as 59.0, its sign surviving only in IsExpense and the choice of type
      // property.
      if (PropVal* amount = FindProp(props, b::Amount))
        amount->blob = store::EncodeDouble(
            static_cast<double>(expense ? -booking.hundredths : booking.hundredths) / 100.0);
      SetText(props, b::Name, statement_.Text(booking.name));
      SetNumber(props, b::ObjectId, Oid(refs.object));
      SetNumber(props, b::AccountId, Oid(refs.account));
      SetNumber(props, b::IncomeTypeId, expense ? 0 : Oid(refs.type));
      SetNumber(props, b::ExpenseTypeId, expense ? Oid(refs.type) : 0);
      SetNumber(props, b::Date, booking.date);
      SetNumber(props, b::IsExpense, expense ? 1 : 0);
      if (!writer.Add(std::move(props))) return false;
      // Progress follows the ids received, not the records queued, so it moves on only when oids()
      // has grown.
      if (writer.oids().size() != written)
        ui_.Step(static_cast<int>(written = writer.oids().size()));
    }
    if (!writer.Flush()) return false;
    ui_.Step(static_cast<int>(writer.oids().size()));
    return true;
  }

  struct References {
    std::uint32_t type, account, object;  // slots
  };

  CCeDBDatabase& db_;
  CLookupTableCache& tables_;
  const CRemoteTemplates& templates_;
  OperationUi& ui_;
  const Statement& statement_;
  std::array<rapi::CEOID, kTables> table_oids_{};
  std::array<EntryIndex, kTables> indexes_;
  // Per table: the slot each text of the statement came to.
  std::array<std::unordered_map<std::uint32_t, std::uint32_t>, kTables> resolved_;
  // Only grows, so a position stays valid even when the vector reallocates.
  std::vector<rapi::CEOID> slots_;  // object ids of the entries known or made
  std::vector<NewEntry> new_entries_;
  // Runs parallel to statement_.bookings: AddBookings reads both with one index.
  std::vector<References> references_;
};

}  // namespace

std::optional<Statement> OpenStatement(const std::filesystem::path& path, DayOrder both_fit,
                                       OperationUi& ui) {
  Statement statement = ReadStatementFile(path, both_fit);
  switch (statement.fault.kind) {
    case Fault::Kind::kNone:
      return statement;
    case Fault::Kind::kCannotOpen:
      ui.Message(IDS_FILE_NOT_OPENED, ui::Buttons::kOk, ui::Icon::kExclamation);
      break;
    case Fault::Kind::kTooLarge:
      ui.Message(IDS_BAD_FILE_FORMAT, ui::Buttons::kOk, ui::Icon::kExclamation);
      break;
    case Fault::Kind::kBadLine:
      ui.Message(IDS_QIF_BAD_LINE, ui::Buttons::kOk, ui::Icon::kExclamation,
                 {sys::FromUtf8(std::to_string(statement.fault.line)), statement.fault.text});
      break;
  }
  return std::nullopt;
}

ImportOutcome ImportStatement(CCeDBDatabase& db, CLookupTableCache& tables,
                              const CRemoteTemplates& templates, OperationUi& ui,
                              const Statement& statement, const ImportLists& lists, bool confirm) {
  const int count = static_cast<int>(statement.bookings.size());
  const std::u16string count_text = sys::FromUtf8(std::to_string(count));
  // Asked before the transaction opens, so Cancel leaves the device untouched.
  if (confirm && ui.Message(IDS_CONFIRM_BOOKINGS_RESTORE, ui::Buttons::kOkCancel, ui::Icon::kQuestion,
                            {count_text}) != ui::kIdOk)
    return ImportOutcome::kCancelled;
  ui.BeginProgress(ui.Text(IDS_RESTORING), count);
  Import import(db, tables, templates, ui, statement);
  const bool imported = import.Run();
  // Closed on success and failure alike, and before the failure message.
  ui.EndProgress();
  if (!imported) {
    tables.Reset();  // a table record made in the transaction is gone again
    ui.Message(IDS_CREATE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return ImportOutcome::kFailed;
  }
  import.AddToLists(lists);
  return ImportOutcome::kImported;
}

}  // namespace connector::qif
