/*
 * Reads the device's records and writes them as one backup file in the layout ParseBackup expects.
 * FullBackup creates the file and hands it to a Backup object, whose Run first gathers the lookup
 * tables into buffer_, then walks the other kinds into Sections in memory, and only then writes
 * their counts and bodies. Output passes through buffer_, which Flush empties into the file in
 * large pieces; Commit comes last. The walks share lossyTexts_, which adds up the texts that had
 * to be altered, for one message at the end.
 */
#include "connector/backup/full_backup.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "connector/app/connector_ids.h"
#include "connector/backup/backup_file.h"
#include "connector/backup/transfer_codec.h"
#include "connector/kind_cursor.h"
#include "platform/ui/format_text.h"

namespace connector::backup {
namespace {

using namespace ids;
using store::Kind;

// Bytes gathered before they go to the file.
constexpr std::size_t kFlushBytes = 1u << 20;

// The encoded bodies of one walk, and where each ends.
struct Section {
  std::string bytes;
  // The offset just past each body, in order: bodies of 72 and 80 bytes give 72 and 152. count()
  // is the number of offsets.
  std::vector<std::size_t> ends;
  void Add(Kind kind, const Body& body) {
    TransferWriter(bytes).PutBody(kind, body);
    ends.push_back(bytes.size());
  }
  std::uint32_t count() const { return static_cast<std::uint32_t>(ends.size()); }
};

class Backup {
 public:
  Backup(CCeDBDatabase& db, CLookupTableCache& tables, OperationUi& ui, AtomicFile& file)
      : db_(db), tables_(tables), ui_(ui), file_(file), out_(buffer_) {}

  bool Run() {
    ui_.BeginProgress(ui_.Text(IDS_BACKING_UP_TABLES), kTableCount + 1);
    out_.Int(kBackupMagic);
    if (!WriteTables()) return Fail(false);
    Section bookings, planned, settings, factors, trips;
    std::unordered_map<rapi::CEOID, Section> expenses;
    if (!Walk(Kind::Booking, bookings) || !Walk(Kind::PlannedPayment, planned))
      return Fail(true);
    // The limit of 1 keeps settings.count() at 0 or 1, the values ParseBackup accepts for the flag
    // written from it below. The trip walk also fills tripIds_, by which WriteTrips finds the
    // expenses.
    if (!Walk(Kind::CurrencySettings, settings, 1) || !Walk(Kind::CurrencyFactor, factors) ||
        !WalkExpenses(expenses) || !Walk(Kind::Trip, trips, 0, &tripIds_))
      return Fail(false);

    out_.Int(bookings.count());
    out_.Int(planned.count());
    if (!WriteSection(bookings, IDS_BACKING_UP_BOOKINGS) ||
        !WriteSection(planned, IDS_BACKING_UP_PLANNED))
      return Fail(false);
    out_.Int(settings.count());
    if (!WriteSection(settings, IDS_BACKING_UP_SETTINGS)) return Fail(false);
    out_.Int(factors.count());
    if (!WriteSection(factors, IDS_BACKING_UP_FACTORS)) return Fail(false);
    if (!WriteTrips(trips, expenses)) return Fail(false);
    // Flush(0) sends the rest that did not reach kFlushBytes; a commit before it would leave out
    // the file's end.
    if (!Flush(0) || !file_.Commit()) return Fail(false);
    ui_.EndProgress();
    if (lossyTexts_ > 0)
      ui_.Message(IDS_LOSSY_TEXTS, ui::Buttons::kOk, ui::Icon::kInformation,
                  {Number(lossyTexts_)});
    return true;
  }

 private:
  static std::u16string Number(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
  }

  bool Fail(bool accessError) {
    ui_.EndProgress();
    if (accessError) ui_.Message(IDS_DEVICE_ACCESS_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
    ui_.Message(IDS_BACKUP_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
    return false;
  }

  // The ten tables' entries from one walk of every entry, each table's in
  // the walk's order.
  bool WriteTables() {
    std::unordered_map<rapi::CEOID, int> indexOf;
    for (int index = 0; index < kTableCount; ++index) {
      const rapi::CEOID table = tables_.TableObjectId(index);
      if (table == 0) return false;
      indexOf[table] = index;
    }
    // The walk can meet entries of different tables in turn, while the file wants each table's
    // count ahead of its pairs, so both are collected per table first.
    std::array<std::string, kTableCount> pairs;
    std::array<std::uint32_t, kTableCount> counts{};
    CKindCursor cursor(db_, Kind::LookupEntry);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) {
      const auto found = indexOf.find(cursor.Current().GetUInt32(store::kParentIdProperty));
      // An entry whose parent is none of the ten tables is left out, and out of the counts too.
      if (found == indexOf.end()) continue;
      TransferWriter pairsOut(pairs[found->second]);
      pairsOut.Int(cursor.Current().ObjectId());
      pairsOut.Text(AnsiText(cursor.Current(), store::lookup_entry::EntryName, lossyTexts_));
      ++counts[found->second];
    }
    // A walk that broke off also ends the loop; error() tells it from a complete one.
    if (cursor.error() != 0) return false;
    for (int index = 0; index < kTableCount; ++index) {
      out_.Int(counts[index]);
      buffer_ += pairs[index];
      ui_.Step(index + 1);
    }
    return true;
  }

  // Every record of `kind` (at most `limit` of them, 0: all) into `section`,
  // their object ids into `ids` when given.
  bool Walk(Kind kind, Section& section, std::uint32_t limit = 0,
            std::vector<rapi::CEOID>* ids = nullptr) {
    CKindCursor cursor(db_, kind);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) {
      section.Add(kind, BodyOf(cursor.Current(), kind, lossyTexts_));
      if (ids) ids->push_back(cursor.Current().ObjectId());
      if (limit != 0 && section.count() == limit) return true;
    }
    return cursor.error() == 0;
  }

  // Groups the expenses by their parent id in a single walk, so WriteTrips needs no walk per trip.
  bool WalkExpenses(std::unordered_map<rapi::CEOID, Section>& expenses) {
    CKindCursor cursor(db_, Kind::TravelExpense);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) {
      const rapi::CEOID trip = cursor.Current().GetUInt32(store::kParentIdProperty);
      expenses[trip].Add(Kind::TravelExpense, BodyOf(cursor.Current(), Kind::TravelExpense, lossyTexts_));
    }
    return cursor.error() == 0;
  }

  // The bodies of `section`, one step each, under `text` (nothing shown for
  // an empty section).
  bool WriteSection(const Section& section, int text) {
    if (section.count() == 0) return true;
    ui_.SetProgressText(ui_.Text(text));
    ui_.SetProgressRange(0, static_cast<int>(section.count()));
    return WriteBodies(section);
  }

  // Copies the slices between successive ends: with ends 72 and 152, bytes 0 to 71 and then 72 to
  // 151. The check after each body keeps buffer_ from growing to the size of the section.
  bool WriteBodies(const Section& section) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < section.ends.size(); ++i) {
      buffer_.append(section.bytes, start, section.ends[i] - start);
      start = section.ends[i];
      if (!Flush(kFlushBytes)) return false;
      ui_.Step(static_cast<int>(i + 1));
    }
    return true;
  }

  bool WriteTrips(const Section& trips, const std::unordered_map<rapi::CEOID, Section>& expenses) {
    out_.Int(trips.count());
    const int total = static_cast<int>(trips.count());
    std::size_t start = 0;
    for (int k = 1; k <= total; ++k) {
      ui_.SetProgressText(ui_.Text(IDS_BACKING_UP_TRIPS));
      ui_.SetProgressRange(0, total);
      ui_.Step(k);
      const std::size_t end = trips.ends[k - 1];
      buffer_.append(trips.bytes, start, end - start);
      start = end;
      // tripIds_ and trips.ends were filled in step by the same walk, so index k - 1 is the same
      // trip in both. A trip without expenses gets the empty kNone and thus a count of 0.
      const auto found = expenses.find(tripIds_[k - 1]);
      static const Section kNone;
      const Section& own = found == expenses.end() ? kNone : found->second;
      out_.Int(own.count());
      ui_.SetProgressText(ui::FormatText(ui_.Text(IDS_BACKING_UP_TRAVEL_EXPENSES),
                                         {Number(k), Number(total)}));
      ui_.SetProgressRange(0, static_cast<int>(own.count()));
      if (!WriteBodies(own) || !Flush(kFlushBytes)) return false;
    }
    return true;
  }

  // Hands the gathered bytes to the file once there are at least `atLeast`.
  bool Flush(std::size_t atLeast) {
    // Too few bytes count as success and stay for a later call. With `atLeast` 0 whatever is
    // gathered goes out, and an empty buffer writes nothing.
    if (buffer_.size() < atLeast || buffer_.empty()) return true;
    const bool written = file_.Write(buffer_);
    buffer_.clear();
    return written;
  }

  CCeDBDatabase& db_;
  CLookupTableCache& tables_;
  OperationUi& ui_;
  AtomicFile& file_;
  // Declared before out_, which the constructor builds on it.
  std::string buffer_;
  TransferWriter out_;
  std::vector<rapi::CEOID> tripIds_;
  int lossyTexts_ = 0;
};

}  // namespace

bool FullBackup(CCeDBDatabase& db, CLookupTableCache& tables, OperationUi& ui,
                const std::filesystem::path& path, FileFaults* faults) {
  AtomicFile file(path, faults);
  if (!file.Create()) {
    ui.Message(ids::IDS_FILE_NOT_OPENED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return false;
  }
  return Backup(db, tables, ui, file).Run();
}

}  // namespace connector::backup
