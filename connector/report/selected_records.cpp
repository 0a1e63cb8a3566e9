/*
 * Matches a fresh walk over the kind against the selected ids, answering one id per call to Next.
 */
#include "connector/report/selected_records.h"

namespace connector::report {

SelectedRecords::SelectedRecords(CCeDBDatabase& db, store::Kind kind,
                                 std::span<const rapi::CEOID> selected, rapi::CEOID parent)
    : cursor_(db, kind, parent), selected_(selected) {
  positions_.reserve(selected.size());
  // Ids must be distinct, as emplace keeps only the first position of a repeated one.
  for (std::size_t i = 0; i < selected.size(); ++i) positions_.emplace(selected[i], i);
}

const CRemoteRecord* SelectedRecords::Next() {
  const std::size_t wanted = next_++;
  if (!started_) {
    started_ = true;
    cursor_.Begin();
  } else if (advance_ && !cursor_.AtEnd()) {
    // Advancing waits until this call so that the record handed out last time stayed valid.
    cursor_.Advance();
  }
  advance_ = false;
  for (; !cursor_.AtEnd(); cursor_.Advance()) {
    const auto found = positions_.find(cursor_.Current().ObjectId());
    if (found == positions_.end() || found->second < wanted) continue;  // not (or no longer) asked for
    // The cursor stays put: with A, B, C selected and B deleted, the call for B meets C and
    // answers null, and the next call returns C.
    if (found->second > wanted) return nullptr;  // the walk is past it: gone
    advance_ = true;
    return &cursor_.Current();
  }
  return nullptr;
}

}  // namespace connector::report
