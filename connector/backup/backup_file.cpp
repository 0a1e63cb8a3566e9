/*
 * Turns the bytes of a backup file into a BackupContent and back. ParseBackup goes through one
 * TransferReader from front to back: counts are checked against the bytes left before a vector is
 * sized by them, and the first mismatch gives up the whole content. SerializeBackup puts the same
 * items through a TransferWriter in the same order, so a change on one side needs the matching
 * change on the other. The smallest sizes come from MinBodyBytes, which follows the field layout
 * of each kind.
 */
#include "connector/backup/backup_file.h"

#include "connector/backup/transfer_codec.h"

namespace connector::backup {
namespace {

using store::Kind;

constexpr std::size_t kPairBytes = 8;  // an object id and an empty text

// `count` must have been checked against the bytes left beforehand: resize allocates for all of it
// before one body is read.
bool ReadBodies(TransferReader& in, Kind kind, std::uint32_t count, std::vector<Body>& bodies) {
  bodies.resize(count);
  for (Body& body : bodies)
    if (!in.GetBody(kind, body)) return false;
  return true;
}

}  // namespace

std::optional<BackupContent> ParseBackup(std::string_view bytes) {
  TransferReader in(bytes);
  std::uint32_t magic = 0;
  if (!in.Int(magic) || magic != kBackupMagic) return std::nullopt;
  BackupContent content;
  for (auto& table : content.tables) {
    std::uint32_t n;
    if (!in.Count(n, kPairBytes)) return std::nullopt;
    table.resize(n);
    for (TableEntry& entry : table)
      if (!in.Int(entry.oid) || !in.Text(entry.name)) return std::nullopt;
  }
  // With smallest sizes of 72 and 64 bytes, 10 bookings and 5 planned payments need at least 720 +
  // 320 = 1040 bytes left. The 64-bit products cannot wrap, whatever the two 32-bit counts hold.
  std::uint32_t bookings, planned;
  if (!in.Count(bookings, MinBodyBytes(Kind::Booking))) return std::nullopt;
  // The planned payments follow the bookings: both must fit together.
  if (!in.Count(planned, 0) ||
      static_cast<std::uint64_t>(bookings) * MinBodyBytes(Kind::Booking) +
              static_cast<std::uint64_t>(planned) * MinBodyBytes(Kind::PlannedPayment) >
          in.left())
    return std::nullopt;
  if (!ReadBodies(in, Kind::Booking, bookings, content.bookings) ||
      !ReadBodies(in, Kind::PlannedPayment, planned, content.plannedPayments))
    return std::nullopt;
  std::uint32_t hasSettings;
  if (!in.Int(hasSettings) || hasSettings > 1) return std::nullopt;
  if (hasSettings == 1 && !in.GetBody(Kind::CurrencySettings, content.currencySettings.emplace()))
    return std::nullopt;
  std::uint32_t factors;
  if (!in.Count(factors, MinBodyBytes(Kind::CurrencyFactor)) ||
      !ReadBodies(in, Kind::CurrencyFactor, factors, content.currencyFactors))
    return std::nullopt;
  std::uint32_t trips;
  // A trip takes at least its 80 body bytes and the 4 of its expense count, so 200 bytes left
  // admit at most 2 trips.
  if (!in.Count(trips, MinBodyBytes(Kind::Trip) + 4)) return std::nullopt;
  content.trips.resize(trips);
  for (TripBody& trip : content.trips) {
    std::uint32_t expenses;
    if (!in.GetBody(Kind::Trip, trip.trip) ||
        !in.Count(expenses, MinBodyBytes(Kind::TravelExpense)) ||
        !ReadBodies(in, Kind::TravelExpense, expenses, trip.expenses))
      return std::nullopt;
  }
  if (in.left() != 0) return std::nullopt;
  return content;
}

std::string SerializeBackup(const BackupContent& content) {
  std::string bytes;
  TransferWriter out(bytes);
  out.Int(kBackupMagic);
  for (const auto& table : content.tables) {
    out.Int(static_cast<std::uint32_t>(table.size()));
    for (const TableEntry& entry : table) {
      out.Int(entry.oid);
      out.Text(entry.name);
    }
  }
  out.Int(static_cast<std::uint32_t>(content.bookings.size()));
  out.Int(static_cast<std::uint32_t>(content.plannedPayments.size()));
  for (const Body& body : content.bookings) out.PutBody(Kind::Booking, body);
  for (const Body& body : content.plannedPayments) out.PutBody(Kind::PlannedPayment, body);
  out.Int(content.currencySettings ? 1 : 0);
  if (content.currencySettings) out.PutBody(Kind::CurrencySettings, *content.currencySettings);
  out.Int(static_cast<std::uint32_t>(content.currencyFactors.size()));
  for (const Body& body : content.currencyFactors) out.PutBody(Kind::CurrencyFactor, body);
  out.Int(static_cast<std::uint32_t>(content.trips.size()));
  for (const TripBody& trip : content.trips) {
    out.PutBody(Kind::Trip, trip.trip);
    out.Int(static_cast<std::uint32_t>(trip.expenses.size()));
    for (const Body& body : trip.expenses) out.PutBody(Kind::TravelExpense, body);
  }
  return bytes;
}

}  // namespace connector::backup
