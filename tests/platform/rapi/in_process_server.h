// A device served inside the test process: a store in a temporary folder, a
// server on it, and clients that reach it through in-memory channels.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>

#include "platform/objstore/object_store.h"
#include "platform/rapi/rapi_client.h"
#include "platform/rapi/rapi_server.h"
#include "platform/rapi/server_dialer.h"
#include "tests/support/temp_dir.h"

namespace rapi::testing {

class InProcessServer {
 public:
  explicit InProcessServer(ServerLimits limits = {}) {
    std::string error;
    store_ = objstore::ObjectStore::Open(dir_ / "objectstore.db", error);
    EXPECT_TRUE(store_) << error;
    server_ = std::make_unique<RapiServer>(*store_, log_, limits);
  }
  ~InProcessServer() { server_->Stop(); }

  objstore::ObjectStore& store() { return *store_; }
  RapiServer& server() { return *server_; }
  // What the server logged. REQUIRES: the server has stopped (Stop).
  std::string Log() const { return log_.str(); }

  // A client whose connection is made (its event set); null when it is not.
  std::unique_ptr<RapiClient> Connect(
      std::chrono::milliseconds callTimeout = RapiClient::kDefaultCallTimeout) {
    auto client = std::make_unique<RapiClient>(std::make_unique<ServerDialer>(*server_), callTimeout);
    RAPIINIT init{sizeof(RAPIINIT), nullptr, E_FAIL};
    if (client->CeRapiInitEx(&init) != S_OK || !init.heRapiInit->Wait(std::chrono::seconds(10)))
      return nullptr;
    return client;
  }

 private:
  testing_support::TempDir dir_;
  std::ostringstream log_;
  std::unique_ptr<objstore::ObjectStore> store_;
  std::unique_ptr<RapiServer> server_;
};

}  // namespace rapi::testing
