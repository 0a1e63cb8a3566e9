// The device's object store as every connection of one server uses it: the
// store is not thread-safe, so each call runs under the mutex. While one
// connection holds a transaction (`owner`), the other connections' calls
// wait for `released`.
#pragma once

#include <condition_variable>
#include <mutex>

#include "platform/objstore/object_store.h"

namespace rapi {

struct SharedStore {
  objstore::ObjectStore& store;
  std::mutex mutex;
  std::condition_variable released;
  const void* owner = nullptr;  // the session whose transaction is open
};

}  // namespace rapi
