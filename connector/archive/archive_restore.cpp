/*
 * Reads an archive into memory and writes its records to the device as new ones. OpenArchive
 * yields content only when the whole file parses, and RestoreArchive takes that content, asks the
 * user and hands the work to a Restore object. Each restore runs in one transaction that is
 * committed last, so an early return on failure leaves nothing behind. A trip is written before
 * its expenses because they need its new object id as their parent.
 */
#include "connector/archive/archive_restore.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "connector/app/connector_ids.h"
#include "connector/batch_writer.h"
#include "connector/remote_record.h"
#include "platform/objstore/transaction_scope.h"
#include "platform/ui/format_text.h"

namespace connector::archive {
namespace {

using namespace ids;
using backup::Body;
using store::Kind;

// Decimal digits are ASCII, so widening each char gives the right UTF-16 text: 120 becomes u"120".
std::u16string Number(std::size_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// Does the device work of one restore. It holds references only, so the database, templates, UI
// and content must outlive it. The destructor ends the progress on every way out, even when the
// user declined and none was begun.
class Restore {
 public:
  Restore(CCeDBDatabase& db, const CRemoteTemplates& templates, OperationUi& ui,
          const ArchiveContent& content)
      : db_(db), templates_(templates), ui_(ui), content_(content) {}
  ~Restore() { ui_.EndProgress(); }

  bool Trip() {
    ui_.BeginProgress(ui_.Text(IDS_RESTORING), 1);
    objstore::TransactionScope transaction(db_);
    BatchWriter writer(db_);
    // The trip has a writer of its own and is flushed at once, since its object id is needed
    // before any expense can be built.
    if (!transaction.ok() || !writer.Add(Build(content_.trip, Kind::Trip, 0)) || !writer.Flush())
      return false;
    ui_.Step(1);
    if (!content_.records.empty()) {
      ui_.SetProgressText(ui::FormatText(ui_.Text(IDS_BACKING_UP_TRAVEL_EXPENSES), {u"1", u"1"}));
      // The progress starts again for the expenses, one step each. A trip without expenses keeps
      // its single step.
      ui_.SetProgressRange(0, static_cast<int>(content_.records.size()));
    }
    // Only the trip went through this writer, so the first id is the trip's. A failed expense
    // skips the commit.
    return Records(Kind::TravelExpense, writer.oids().front()) && transaction.Commit();
  }

  bool Bookings() {
    ui_.BeginProgress(ui_.Text(IDS_RESTORING), static_cast<int>(content_.records.size()));
    objstore::TransactionScope transaction(db_);
    return transaction.ok() && Records(RecordKind(content_.type), 0) && transaction.Commit();
  }

 private:
  std::vector<objstore::PropVal> Build(const Body& body, Kind kind, rapi::CEOID parent) {
    CRemoteRecord record;
    record.Create(templates_, kind);
    backup::SetBody(record, kind, body);
    // Parent 0 means the record belongs to no other, as for bookings, planned payments and the
    // trip itself.
    if (parent != 0) record.SetParentId(parent);
    return record.ToPropVals();
  }

  bool Records(Kind kind, rapi::CEOID parent) {
    BatchWriter writer(db_);
    for (std::size_t i = 0; i < content_.records.size(); ++i) {
      if (!writer.Add(Build(content_.records[i], kind, parent))) return false;
      ui_.Step(static_cast<int>(i + 1));
    }
    // Sends what the writer still holds. Callers commit only after this succeeds, or the last
    // records could be missing.
    return writer.Flush();
  }

  CCeDBDatabase& db_;
  const CRemoteTemplates& templates_;
  OperationUi& ui_;
  const ArchiveContent& content_;
};

}  // namespace

std::optional<ArchiveContent> OpenArchive(const std::filesystem::path& path, OperationUi& ui) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), {});
  // An empty file passes this test, since reading through the buffer iterators does not set the
  // stream's fail state. ParseArchive then refuses it as a bad format because the leading number
  // is missing.
  if (!in || in.bad()) {
    ui.Message(IDS_FILE_NOT_OPENED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return std::nullopt;
  }
  ArchiveContent content;
  switch (ParseArchive(bytes, content)) {
    case ArchiveCheck::kOk: return content;
    case ArchiveCheck::kBadFormat:
      ui.Message(IDS_BAD_FILE_FORMAT, ui::Buttons::kOk, ui::Icon::kExclamation);
      break;
    case ArchiveCheck::kBadText:
      ui.Message(IDS_TEXT_NOT_RESTORABLE, ui::Buttons::kOk, ui::Icon::kExclamation);
      break;
  }
  return std::nullopt;
}

RestoreOutcome RestoreArchive(CCeDBDatabase& db, const CRemoteTemplates& templates, OperationUi& ui,
                              const ArchiveContent& content) {
  Restore restore(db, templates, ui, content);
  if (content.type == ArchiveType::kTrip) {
    if (ui.Message(IDS_CONFIRM_TRIP_RESTORE, ui::Buttons::kYesNoCancel, ui::Icon::kQuestion) !=
        ui::kIdYes)
      return RestoreOutcome::kDeclined;
    if (restore.Trip()) return RestoreOutcome::kRestored;
    // Closed here because the destructor runs only after the message has been answered, which
    // would leave the progress showing behind it.
    ui.EndProgress();
    ui.Message(IDS_RESTORE_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
    return RestoreOutcome::kFailed;
  }
  const int question = content.type == ArchiveType::kPlannedPayments ? IDS_CONFIRM_PLANNED_RESTORE
                                                                     : IDS_CONFIRM_BOOKINGS_RESTORE;
  // The question names the number of records, and any answer but OK leaves the device untouched.
  if (ui.Message(question, ui::Buttons::kOkCancel, ui::Icon::kQuestion,
                 {Number(content.records.size())}) != ui::kIdOk)
    return RestoreOutcome::kDeclined;
  if (restore.Bookings()) return RestoreOutcome::kRestored;
  ui.EndProgress();
  ui.Message(IDS_DEVICE_WRITE_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
  ui.Message(IDS_RESTORE_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
  return RestoreOutcome::kFailed;
}

}  // namespace connector::archive
