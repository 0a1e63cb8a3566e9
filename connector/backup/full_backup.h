// The full backup: every lookup table, booking, planned payment, the
// currency settings, the currency factors and every trip with its travel
// expenses, from the device into one backup file (backup_file.h).
//
// Each kind is read in one walk, its bodies kept encoded in memory, so the
// counts written always match the bodies that follow; then the file is
// written section by section with the progress of each (1045 "Sauvegarde
// des tables...", 1073, 1074, 1107 to 1110). Tables whose `LookupTable`
// record is missing get one on the way. The file appears at its path only
// once it is whole (AtomicFile): any failure leaves what was there before.
//
// Failures are told and end the backup: the temporary file cannot be made
// (1030); a table record cannot be had, a walk breaks off or the file cannot
// be written (1040, after 1071 for bookings and planned payments). Texts
// that Windows-1252 cannot hold are written with '?' and counted (1122).
#pragma once

#include <filesystem>

#include "connector/app/operation_ui.h"
#include "connector/backup/atomic_file.h"
#include "connector/ce_db_database.h"
#include "connector/lookup_table_cache.h"

namespace connector::backup {

// true when the file was written whole at `path`.
bool FullBackup(CCeDBDatabase& db, CLookupTableCache& tables, OperationUi& ui,
                const std::filesystem::path& path, FileFaults* faults = nullptr);

}  // namespace connector::backup
