/*
 * Counts store calls down to the chosen failure; a call failed by the any-kind countdown leaves
 * its own kind's countdown untouched.
 */
#include "platform/objstore/fault_injector.h"

namespace objstore {

void FaultInjector::FailNth(StoreCall call, int nth, std::uint32_t error) {
  nth_[static_cast<int>(call)] = {nth, error};
}

void FaultInjector::FailFrom(int nth, std::uint32_t error) {
  from_ = {nth, error};
  failing_all_ = false;
}

std::uint32_t FaultInjector::Check(StoreCall call) {
  if (failing_all_) return from_.error;
  if (from_.remaining > 0 && --from_.remaining == 0) {
    failing_all_ = true;
    return from_.error;
  }
  Nth& chosen = nth_[static_cast<int>(call)];
  if (chosen.remaining > 0 && --chosen.remaining == 0) return chosen.error;
  return 0;
}

}  // namespace objstore
