// Backup contents for the file tests and the fuzzer's seeds: bodies whose
// every field differs, and a content holding one or more of every kind.
#pragma once

#include <string>

#include "connector/backup/backup_file.h"

namespace connector::testing {

// A body of `kind` with each field set from `seed` onwards: texts with a
// Windows-1252 "é", numbers with all their bytes in use.
inline backup::Body SampleBody(store::Kind kind, std::uint64_t seed) {
  using backup::Item;
  backup::Body body;
  for (const backup::BodyField& field : backup::BodyLayout(kind)) {
    backup::FieldValue value;
    if (field.item == Item::Text)
      value.text = "t\xe9" + std::to_string(seed);
    else
      value.bits = field.item == Item::Int || field.item == Item::Short ? seed & 0xFFFF
                                                                       : 0x0102030405060708 + seed;
    body.push_back(value);
    ++seed;
  }
  return body;
}

// Two entries in every table (one with an empty name), two bookings, a
// planned payment, the currency settings, a factor, and two trips, the
// first with a travel expense.
inline backup::BackupContent EveryKind() {
  using store::Kind;
  backup::BackupContent content;
  std::uint32_t oid = 100;
  for (auto& table : content.tables) {
    table.push_back({oid++, "Entr\xe9" "e"});
    table.push_back({oid++, ""});
  }
  content.bookings = {SampleBody(Kind::Booking, 1), SampleBody(Kind::Booking, 2)};
  content.plannedPayments = {SampleBody(Kind::PlannedPayment, 3)};
  content.currencySettings = SampleBody(Kind::CurrencySettings, 4);
  content.currencyFactors = {SampleBody(Kind::CurrencyFactor, 5)};
  content.trips = {{SampleBody(Kind::Trip, 6), {SampleBody(Kind::TravelExpense, 7)}},
                   {SampleBody(Kind::Trip, 8), {}}};
  return content;
}

}  // namespace connector::testing
