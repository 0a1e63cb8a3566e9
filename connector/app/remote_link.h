#pragma once
// The desktop end of the cable: the remote API client the connector talks
// through, behind a seam so that tests can stand in for the initialisation
// (one that never returns, say). SocketLink is the real one: a client
// dialing the device's socket.

#include <chrono>
#include <filesystem>

#include "platform/rapi/rapi_client.h"

namespace connector {

class RemoteLink {
 public:
  virtual ~RemoteLink() = default;
  // As RapiClient::CeRapiInitEx and CeRapiUninit.
  virtual rapi::HRESULT CeRapiInitEx(rapi::RAPIINIT* init) { return client().CeRapiInitEx(init); }
  virtual rapi::HRESULT CeRapiUninit() { return client().CeRapiUninit(); }
  // The client every database call goes through.
  virtual rapi::RapiClient& client() = 0;
};

class SocketLink : public RemoteLink {
 public:
  // A call that gets no answer within `call_timeout` breaks the connection.
  explicit SocketLink(const std::filesystem::path& socket,
                      std::chrono::milliseconds call_timeout = rapi::RapiClient::kDefaultCallTimeout);
  rapi::RapiClient& client() override { return client_; }

 private:
  rapi::RapiClient client_;
};

}  // namespace connector
