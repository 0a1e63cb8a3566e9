// The whole content of a backup file, read at once and checked before
// anything is done with it:
//
//   int 65
//   ten tables, in the lookup tables' fixed order: int n, n pairs
//     (int object id of the entry, text entry name)
//   int bookings, int planned payments, then that many bodies of each
//   int 1 and the currency settings body, or int 0
//   int n, n currency factor bodies (currency id, factor)
//   int n trips, each: its body, int m, m travel expense bodies
//
// Object ids are the device's at backup time; they only reconnect
// references on restore.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "connector/backup/record_body.h"

namespace connector::backup {

inline constexpr std::uint32_t kBackupMagic = 65;
inline constexpr std::uint32_t kArchiveMagic = 66;
inline constexpr int kTableCount = 10;

struct TableEntry {
  std::uint32_t oid = 0;
  std::string name;  // Windows-1252
  bool operator==(const TableEntry&) const = default;
};

struct TripBody {
  Body trip;
  std::vector<Body> expenses;
  bool operator==(const TripBody&) const = default;
};

struct BackupContent {
  std::array<std::vector<TableEntry>, kTableCount> tables;
  std::vector<Body> bookings;
  std::vector<Body> plannedPayments;
  std::optional<Body> currencySettings;
  std::vector<Body> currencyFactors;
  std::vector<TripBody> trips;
  bool operator==(const BackupContent&) const = default;
};

// The content of a backup file; nullopt when the leading number is not 65,
// an item is cut off, a count is negative or more than the bytes left can
// hold, the currency settings flag is neither 0 nor 1, or bytes follow the
// last trip.
std::optional<BackupContent> ParseBackup(std::string_view bytes);
// The file's bytes for `content`.
std::string SerializeBackup(const BackupContent& content);

}  // namespace connector::backup
