// A device with bookings, planned payments and trips added through the
// connector's own layer, for the selection, archive and delete tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "connector/kind_cursor.h"
#include "connector/remote_record.h"
#include "tests/connector/backup/recording_ui.h"
#include "tests/connector/connector_device.h"

namespace connector::archive::testing {

// 2024-03-10 00:00 and the days around it.
inline sys::FileTime Day(int day, int hour = 0) {
  // The zero after the month is the weekday field, left unset. Day(11, 13) is 2024-03-11 13:00. A
  // day that cannot be converted gives 0 and no test failure, so callers should stay within March.
  return sys::ToFileTime(sys::SystemTime{2024, 3, 0, static_cast<std::uint16_t>(day),
                                         static_cast<std::uint16_t>(hour), 0, 0, 0})
      .value_or(0);
}

// Tests get an open database and add records in the order they need. The adding methods return the
// new object id, which later calls can use, for example as the parent of a travel expense.
class ArchiveDevice : public connector::testing::ConnectorDevice {
 protected:
  // The base class comes first because it provides `db`. The database is opened in the order of
  // the kind, and it stays open for the test body.
  void SetUp() override {
    ConnectorDevice::SetUp();
    ASSERT_TRUE(db->Open(true, store::kSortOnKind));
  }

  // The order is fixed: Create lays the record out for its kind, `fill` then overwrites single
  // values, and the object id is read after Add has stored the record. A failed Add is reported
  // with EXPECT because ASSERT cannot be used in a function that returns a value.
  rapi::CEOID Add(store::Kind kind, const std::function<void(CRemoteRecord&)>& fill) {
    CRemoteRecord record;
    record.Create(templates, kind);
    fill(record);
    EXPECT_TRUE(record.Add(*db));
    return record.ObjectId();
  }

  // `type` goes to the expense or the income type depending on `expense`; the other of the two
  // keeps what Create gave it.
  rapi::CEOID Booking(const std::string& name, sys::FileTime date, bool expense = true,
                      std::uint32_t account = 7, std::uint32_t type = 3) {
    return Add(store::Kind::Booking, [&](CRemoteRecord& r) {
      r.SetString(store::booking::Name, name);
      r.SetFileTime(store::booking::Date, date);
      r.SetUInt16(store::booking::IsExpense, expense ? 1 : 0);
      r.SetUInt32(store::booking::AccountId, account);
      r.SetUInt32(expense ? store::booking::ExpenseTypeId : store::booking::IncomeTypeId, type);
      r.SetDouble(store::booking::Amount, 12.5);
    });
  }

  rapi::CEOID Trip(const std::string& name) {
    return Add(store::Kind::Trip, [&](CRemoteRecord& r) { r.SetString(store::trip::Name, name); });
  }

  // The trip has to be added first, since its object id becomes the parent. The amount is stored
  // as text here, while a booking holds a number.
  rapi::CEOID Expense(rapi::CEOID trip, const std::string& name, bool deductible) {
    return Add(store::Kind::TravelExpense, [&](CRemoteRecord& r) {
      r.SetParentId(trip);
      r.SetString(store::travel_expense::Name, name);
      r.SetUInt16(store::travel_expense::IsDeductible, deductible ? 1 : 0);
      r.SetString(store::travel_expense::Amount, "4.20");
    });
  }

  // The names (property `name`) of every record of `kind`, in database order.
  std::vector<std::string> Names(store::Kind kind, store::PropertyId name) {
    std::vector<std::string> names;
    CKindCursor cursor(*db, kind);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance())
      names.push_back(cursor.Current().GetString(name));
    // Asked after the loop, so that a read error is not mistaken for the end of the records and a
    // short list does not pass as complete.
    EXPECT_EQ(cursor.error(), 0u);
    return names;
  }
  std::vector<std::string> BookingNames() { return Names(store::Kind::Booking, store::booking::Name); }

  connector::testing::RecordingUi ui;
};

}  // namespace connector::archive::testing
