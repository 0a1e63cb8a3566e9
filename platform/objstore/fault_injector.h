#pragma once
// A seam for tests, in the manner of a fault-injecting environment: makes
// chosen calls of an object store fail with a chosen error code, as a full
// disk, a busy file or an I/O error would, before they change anything.
// A store without an injector asks nothing.
//
//   objstore::FaultInjector faults;
//   faults.FailNth(objstore::StoreCall::kWrite, 2, objstore::ERROR_DISK_FULL);
//   store.SetFaultInjector(&faults);

#include <array>
#include <cstdint>

namespace objstore {

enum class StoreCall {
  kCreate,  // a record written for the first time
  kWrite,   // a record written over
  kDelete,  // a record deleted
  kCommit,  // a transaction committed
  kCount
};

class FaultInjector {
 public:
  // The `nth` call of `call` from now (1: the next) fails with `error`.
  void FailNth(StoreCall call, int nth, std::uint32_t error);
  // From the `nth` call of any kind from now (1: the next) on, every call fails with `error`.
  void FailFrom(int nth, std::uint32_t error);
  void Clear() { *this = FaultInjector(); }

  // Asked by the store before each call: the error to fail with, 0 to go on.
  std::uint32_t Check(StoreCall call);

 private:
  struct Nth {
    int remaining = 0;  // 0: none chosen
    std::uint32_t error = 0;
  };
  std::array<Nth, static_cast<int>(StoreCall::kCount)> nth_{};
  Nth from_{};
  bool failing_all_ = false;
};

}  // namespace objstore
