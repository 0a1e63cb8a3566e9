#include "connector/archive/archive.h"

#include <optional>
#include <span>
#include <string>

#include "connector/app/connector_ids.h"
#include "connector/archive/selected_records.h"
#include "connector/backup/transfer_codec.h"
#include "connector/remote_record.h"
#include "platform/objstore/transaction_scope.h"
#include "platform/ui/format_text.h"

namespace connector::archive {
namespace {

using namespace ids;
using backup::Body;
using store::Kind;

// Bytes gathered before they go to the file.
constexpr std::size_t kFlushBytes = 1u << 20;
// Records deleted per step of the progress.
constexpr std::size_t kDeleteBatch = 256;

std::u16string Number(std::size_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

store::PropertyId NameOf(Kind kind) {
  switch (kind) {
    case Kind::PlannedPayment: return store::planned_payment::Name;
    case Kind::Trip: return store::trip::Name;
    case Kind::TravelExpense: return store::travel_expense::Name;
    default: return store::booking::Name;
  }
}

// One archive on its way: the temporary file, the bodies read from the
// device, then the delete. Every failure is told; `readError` is the message
// for a record that cannot be read or written (1042 for bookings and planned
// payments, after 1071; 1040 for a trip).
class Archiver {
 public:
  Archiver(CCeDBDatabase& db, OperationUi& ui, const std::filesystem::path& path,
           backup::FileFaults* faults, bool tripErrors)
      : db_(db), ui_(ui), file_(path, faults), tripErrors_(tripErrors) {}
  ~Archiver() { ui_.EndProgress(); }

  bool Create() {
    if (file_.Create()) return true;
    ui_.Message(IDS_FILE_NOT_OPENED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return false;
  }

  void Put(const std::string& bytes) { buffer_ += bytes; }

  // The body of the record `oid` of `kind`; nullopt (told) when it cannot be
  // read or holds a text the code page cannot.
  std::optional<Body> Read(rapi::CEOID oid, Kind kind) {
    CRemoteRecord record;
    const bool read = record.ReadByObjectId(oid, kind, db_) && record.ObjectId() == oid;
    return BodyOf(read ? &record : nullptr, kind);
  }

  // Reads the next record of `records` (of `kind`) and appends its body.
  bool Append(SelectedRecords& records, Kind kind) {
    const auto body = BodyOf(records.Next(), kind);
    if (!body) return false;
    backup::TransferWriter(buffer_).PutBody(kind, *body);
    if (buffer_.size() < kFlushBytes || Flush()) return true;
    return Fail(false, ReadError());
  }

  // The archive, whole, at its path.
  bool Commit() {
    if (Flush() && file_.Commit()) return true;
    return Fail(false, ReadError());
  }

  // Deletes `oids` from the device in one transaction (1076, a step a batch).
  bool Delete(const std::vector<rapi::CEOID>& oids) {
    ui_.SetProgressText(ui_.Text(IDS_DELETING_FROM_DEVICE));
    ui_.SetProgressRange(0, static_cast<int>(oids.size()));
    objstore::TransactionScope transaction(db_);
    bool deleted = transaction.ok();
    for (std::size_t at = 0; deleted && at < oids.size(); at += kDeleteBatch) {
      const std::size_t count = std::min(kDeleteBatch, oids.size() - at);
      deleted = db_.DeleteMany(std::span(oids).subspan(at, count));
      ui_.Step(static_cast<int>(at + count));
    }
    if (deleted && transaction.Commit()) {
      ui_.EndProgress();
      return true;
    }
    return Fail(true, IDS_ARCHIVE_ERROR);
  }

 private:
  // The body of `record` (null: it could not be read) of `kind`; nullopt
  // (told) when there is none or it holds a text the code page cannot.
  std::optional<Body> BodyOf(const CRemoteRecord* record, Kind kind) {
    if (!record) {
      Fail(!tripErrors_, ReadError());
      return std::nullopt;
    }
    int lossyTexts = 0;
    Body body = backup::BodyOf(*record, kind, lossyTexts);
    if (lossyTexts == 0) return body;
    ui_.EndProgress();
    ui_.Message(IDS_TEXT_NOT_ARCHIVABLE, ui::Buttons::kOk, ui::Icon::kExclamation,
                {record->GetText(NameOf(kind))});
    return std::nullopt;
  }

  int ReadError() const { return tripErrors_ ? IDS_BACKUP_ERROR : IDS_ARCHIVE_ERROR; }

  bool Flush() {
    const bool written = buffer_.empty() || file_.Write(buffer_);
    buffer_.clear();
    return written;
  }

  bool Fail(bool accessError, int error) {
    ui_.EndProgress();
    if (accessError) ui_.Message(IDS_DEVICE_ACCESS_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
    ui_.Message(error, ui::Buttons::kOk, ui::Icon::kExclamation);
    return false;
  }

  CCeDBDatabase& db_;
  OperationUi& ui_;
  backup::AtomicFile file_;
  bool tripErrors_;
  std::string buffer_;
};

}  // namespace

bool ArchiveRecords(CCeDBDatabase& db, OperationUi& ui, ArchiveType type,
                    const std::vector<rapi::CEOID>& selected, const std::filesystem::path& path,
                    backup::FileFaults* faults) {
  if (selected.empty()) return false;
  Archiver archive(db, ui, path, faults, false);
  if (!archive.Create()) return false;
  // Asked before anything is written: a cancelled archive leaves no file.
  if (ui.Message(IDS_CONFIRM_ARCHIVE, ui::Buttons::kOkCancel, ui::Icon::kQuestion,
                 {Number(selected.size())}) != ui::kIdOk)
    return false;
  ui.BeginProgress(ui.Text(IDS_ARCHIVING), static_cast<int>(selected.size()));
  archive.Put(ArchiveHeader(type, static_cast<std::uint32_t>(selected.size())));
  const Kind kind = RecordKind(type);
  SelectedRecords records(db, kind, selected);
  for (std::size_t i = 0; i < selected.size(); ++i) {
    if (!archive.Append(records, kind)) return false;
    ui.Step(static_cast<int>(i + 1));
  }
  return archive.Commit() && archive.Delete(selected);
}

bool ArchiveTrip(CCeDBDatabase& db, OperationUi& ui, rapi::CEOID trip,
                 const std::vector<rapi::CEOID>& expenses, bool wholeTrip,
                 const std::filesystem::path& path, backup::FileFaults* faults) {
  if (trip == 0 || expenses.empty()) return false;
  Archiver archive(db, ui, path, faults, true);
  if (!archive.Create()) return false;
  const auto tripBody = archive.Read(trip, Kind::Trip);
  if (!tripBody) return false;
  archive.Put(ArchiveHeader(ArchiveType::kTrip, static_cast<std::uint32_t>(expenses.size()), trip,
                            &*tripBody));
  ui.BeginProgress(ui::FormatText(ui.Text(IDS_BACKING_UP_TRAVEL_EXPENSES), {u"1", u"1"}),
                   static_cast<int>(expenses.size()));
  SelectedRecords records(db, Kind::TravelExpense, expenses);
  for (std::size_t i = 0; i < expenses.size(); ++i) {
    if (!archive.Append(records, Kind::TravelExpense)) return false;
    ui.Step(static_cast<int>(i + 1));
  }
  std::vector<rapi::CEOID> written = expenses;
  if (wholeTrip) written.push_back(trip);
  return archive.Commit() && archive.Delete(written);
}

}  // namespace connector::archive
