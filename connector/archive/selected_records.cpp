#include "connector/archive/selected_records.h"

namespace connector::archive {
namespace {

// A read by object id costs about as much as walking this many records.
constexpr std::size_t kWalkedPerRead = 8;

}  // namespace

SelectedRecords::SelectedRecords(CCeDBDatabase& db, store::Kind kind,
                                 std::span<const rapi::CEOID> selected)
    : db_(db), kind_(kind), selected_(selected), walk_(db, kind),
      passedBudget_(kWalkedPerRead * selected.size()) {}

const CRemoteRecord* SelectedRecords::Next() {
  const rapi::CEOID wanted = selected_[at_++];
  while (walking_) {
    if (!begun_) {
      walk_.Begin();
      begun_ = true;
    } else if (taken_) {
      walk_.Advance();
      taken_ = false;
    }
    if (walk_.AtEnd()) break;
    if (walk_.Current().ObjectId() == wanted) {
      taken_ = true;  // the walk moves on at the next call
      return &walk_.Current();
    }
    if (passedBudget_ == 0) break;
    --passedBudget_;
    walk_.Advance();
  }
  walking_ = false;
  if (!read_.ReadByObjectId(wanted, kind_, db_) || read_.ObjectId() != wanted) return nullptr;
  return &read_;
}

}  // namespace connector::archive
