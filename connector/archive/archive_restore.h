// Restoring from an archive (archive_file.h): whole or nothing.
//
// OpenArchive reads and checks the whole file before any question: 1030
// when it cannot be read, 1031 "Le format du fichier est incorrect." when it
// is no archive or is damaged (an unknown type included), 1121 when a text
// cannot go back to the device. The device is not touched.
//
// RestoreArchive then asks, and adds every record in one remote transaction
// as new records with new object ids; lookup references go back exactly as
// stored, with no look-up and no message. The file is left as it is.
//   - a trip: 1111 (Yes, No, Cancel; only Yes goes on), "Restauration des
//     saisies..." (1075), the trip, then its travel expenses under the new
//     trip ("Sauvegarde des frais de voyage (voyage 1/1)...", 1110); a
//     failure rolls everything back and shows 1041.
//   - bookings (1083) or planned payments (1084), OK or Cancel, then 1075 a
//     step a record; a failure rolls everything back: 1072 then 1041.
#pragma once

#include <filesystem>
#include <optional>

#include "connector/app/operation_ui.h"
#include "connector/archive/archive_file.h"
#include "connector/ce_db_database.h"
#include "connector/remote_templates.h"

namespace connector::archive {

std::optional<ArchiveContent> OpenArchive(const std::filesystem::path& path, OperationUi& ui);

enum class RestoreOutcome { kDeclined, kRestored, kFailed };

RestoreOutcome RestoreArchive(CCeDBDatabase& db, const CRemoteTemplates& templates, OperationUi& ui,
                              const ArchiveContent& content);

}  // namespace connector::archive
