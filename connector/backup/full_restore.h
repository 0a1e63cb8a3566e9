// The full restore: the device's database emptied and rebuilt from a backup
// file (backup_file.h), all in one transaction of the remote connection, so
// that a restore that fails leaves the device exactly as it was.
//
// OpenBackup reads and checks the whole file first (1030 when it cannot be
// read, 1031 when it is no backup or is damaged). FullRestore then asks
// 1044; after OK it works out, from the file's own tables, which references
// name no entry and tells each one (the unresolved-value message: label and
// record description) before the device is touched. Then, in the
// transaction: every record is deleted (1077), the tables are rebuilt
// (1047), then the bookings (1081), planned payments (1082), currency
// settings (1103), currency factors (1104, given the restored base currency
// as parent) and trips with their travel expenses (1105, 1106). References
// go through each table's OidMap; one that names no entry becomes 0, as do
// currency references without a word. Any write refused rolls everything
// back and is told: 1072 then 1041 for bookings and planned payments, else
// 1041.
#pragma once

#include <filesystem>
#include <optional>

#include "connector/app/operation_ui.h"
#include "connector/backup/backup_file.h"
#include "connector/ce_db_database.h"
#include "connector/lookup_table_cache.h"
#include "connector/remote_templates.h"

namespace connector::backup {

std::optional<BackupContent> OpenBackup(const std::filesystem::path& path, OperationUi& ui);

// true when the user confirmed the restore, whatever came of it (the
// program then ends); false when nothing was done.
bool FullRestore(CCeDBDatabase& db, CLookupTableCache& tables, const CRemoteTemplates& templates,
                 OperationUi& ui, const BackupContent& content);

}  // namespace connector::backup
