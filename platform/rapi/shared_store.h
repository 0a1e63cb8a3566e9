// The device's object store as every connection of one server uses it: the
// store is not thread-safe, so each call runs under the mutex.
#pragma once

#include <mutex>

#include "platform/objstore/object_store.h"

namespace rapi {

struct SharedStore {
  objstore::ObjectStore& store;
  std::mutex mutex;
};

}  // namespace rapi
