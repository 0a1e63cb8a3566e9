// Archiving: the selected records move from the device into an archive file
// (archive_file.h). A record is always on the device or in a complete
// archive, never neither:
//
//   1. the archive is written under a temporary name beside the chosen path
//      (exclusive create) while the selected records are read (in the
//      selection's order, selected_records.h);
//   2. after the last body it is flushed to the disk, renamed over the path
//      and the folder flushed: only now does anything at the path change;
//   3. then the written records are deleted from the device in one remote
//      transaction, committed once.
// Cancel at the question, a record that cannot be read, a text the code
// page cannot hold or a file error remove the temporary file and delete
// nothing. A delete that fails (or a device gone) rolls back: the records
// stay on the device and in the archive, which is never removed.
//
// Bookings and planned payments: 1030 when the file cannot be made; the
// question 1078 (Cancel ends); "Archivage des saisies..." (1049) one step a
// record; a record that cannot be read: 1071 then 1042; a file error: 1042;
// then "Suppression des saisies de la BD de l'ordinateur de poche..."
// (1076); a failed delete: 1071 then 1042.
// A trip, without a question: its body, then "Sauvegarde des frais de
// voyage (voyage 1/1)..." (1110) for its selected travel expenses; the trip
// or an expense that cannot be read, or a file error: 1040; then 1076, the
// expenses written deleted, and the trip with them when every expense was
// selected. A text Windows-1252 cannot hold stops either with 1120 naming
// the record.
#pragma once

#include <filesystem>
#include <vector>

#include "connector/app/operation_ui.h"
#include "connector/archive/archive_file.h"
#include "connector/backup/atomic_file.h"
#include "connector/ce_db_database.h"

namespace connector::archive {

// Bookings (type kBookings) or planned payments (kPlannedPayments). true
// when the archive is at `path` and the records are gone from the device.
bool ArchiveRecords(CCeDBDatabase& db, OperationUi& ui, ArchiveType type,
                    const std::vector<rapi::CEOID>& selected, const std::filesystem::path& path,
                    backup::FileFaults* faults = nullptr);

// The trip `trip` with its travel expenses `expenses`; `wholeTrip` (every
// expense selected) deletes the trip as well.
bool ArchiveTrip(CCeDBDatabase& db, OperationUi& ui, rapi::CEOID trip,
                 const std::vector<rapi::CEOID>& expenses, bool wholeTrip,
                 const std::filesystem::path& path, backup::FileFaults* faults = nullptr);

}  // namespace connector::archive
