#pragma once
// The QIF export: bookings or planned payments, in the order given, as a
// "!Type:Bank" file that other programs and our own import read back.
//
// One record is, each line ending in CR LF:
//   D  its date as the user's short date, the year always in four digits
//      (a two-digit year would come back in another century)
//   T  its amount, negative for an expense, "%.2f"
//   P  its name
//   M  the name of its object: "-" for none, empty for an entry gone
//   L  bookings only: the name of its expense type (an expense) or income
//      type (an income), by the same rules
//   ^
// Names are those stored on the device; a line break inside one becomes a
// blank. The file is Windows-1252 when every text fits and the bytes cannot
// be taken for UTF-8; otherwise the whole file is UTF-8 with a BOM. No
// character is ever replaced by "?".
//
// The file is made under a temporary name beside `path` and renamed over it
// at the end: a cancel, a record that cannot be read or a file error leave
// whatever was at `path` as it was. Told: 1030 when the file cannot be made;
// the question 1093 (when `confirm`; Cancel ends); "Exportation des
// saisies..." (1096) a step a record; a record or name that cannot be read:
// 1071 then 1097; a file error: 1097.

#include <filesystem>
#include <vector>

#include "connector/app/operation_ui.h"
#include "connector/backup/atomic_file.h"
#include "connector/ce_db_database.h"
#include "store/schema.h"

namespace connector::qif {

enum class ExportOutcome { kExported, kCancelled, kFailed };

// REQUIRES: `kind` is Booking or PlannedPayment.
ExportOutcome ExportRecords(CCeDBDatabase& db, OperationUi& ui, store::Kind kind,
                            const std::vector<rapi::CEOID>& selected,
                            const std::filesystem::path& path, bool confirm,
                            backup::FileFaults* faults = nullptr);

}  // namespace connector::qif
