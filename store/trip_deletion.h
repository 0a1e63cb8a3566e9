#pragma once
// Deleting a trip with its travel expenses, the same way on both sides of
// the cable: the expenses are collected first (the walk and the deletions
// share the database's one position), then the trip and each expense go.

#include <cstdint>
#include <vector>

#include "store/kind_walk.h"
#include "store/schema.h"

namespace store {

// `expenses` walks the travel expenses of `trip`; `delete_of_kind(oid, kind)`
// deletes a record when it is of that kind and answers whether it did. True
// when the trip and every expense of it were deleted; false as soon as the
// walk failed or the trip is no trip, and when an expense stayed.
template <class Source, class DeleteOfKind>
bool DeleteTripAndExpenses(KindWalk<Source> expenses, std::uint32_t trip,
                           DeleteOfKind delete_of_kind) {
  std::vector<std::uint32_t> found;
  for (expenses.Begin(); !expenses.AtEnd(); expenses.Advance())
    found.push_back(expenses.Current().ObjectId());
  if (expenses.error() != 0 || !delete_of_kind(trip, Kind::Trip)) return false;
  bool all = true;
  for (std::uint32_t expense : found) all = delete_of_kind(expense, Kind::TravelExpense) && all;
  return all;
}

}  // namespace store
