// The archive file: one selection of one type, moved off the device.
//
//   int 66
//   int type: 1 bookings, 0 planned payments, 2 a trip
//   types 0, 1: int n, then n `Booking` (or `PlannedPayment`) bodies
//   type 2:     int the trip's object id when archived (unused on restore),
//               the `Trip` body, int m, then m `TravelExpense` bodies
//
// Bodies and items are those of the backup file (connector/backup). Lookup
// references are the device's entry object ids, put back as they are.
//
// The reader checks the whole file before anything is done with it: no
// allocation beyond what the bytes can hold, no read past their end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "connector/backup/record_body.h"

namespace connector::archive {

enum class ArchiveType : std::uint32_t { kPlannedPayments = 0, kBookings = 1, kTrip = 2 };

struct ArchiveContent {
  ArchiveType type = ArchiveType::kBookings;
  // The bookings or planned payments; for a trip, its travel expenses.
  std::vector<backup::Body> records;
  std::uint32_t tripObjectId = 0;  // type 2 only
  backup::Body trip;               // type 2 only
  bool operator==(const ArchiveContent&) const = default;
};

enum class ArchiveCheck {
  kOk,
  kBadFormat,  // not 66, an unknown type, a count the bytes cannot hold, a cut-off item, bytes left over
  kBadText,    // a text holding a NUL or a byte Windows-1252 leaves undefined
};

// The kind of the records of `type` (travel expenses for a trip).
store::Kind RecordKind(ArchiveType type);

ArchiveCheck ParseArchive(std::string_view bytes, ArchiveContent& content);
// The bytes before the bodies: the leading number, the type, for a trip its
// object id and body, and the count of the bodies that follow.
std::string ArchiveHeader(ArchiveType type, std::uint32_t count, std::uint32_t tripObjectId = 0,
                          const backup::Body* trip = nullptr);
std::string SerializeArchive(const ArchiveContent& content);

}  // namespace connector::archive
