/*
 * Starts the remote link under a watchdog, waits for the device and then opens the database,
 * ending the link again when a step after a successful start fails.
 */
#include "connector/app/device_connection.h"

#include "connector/app/connector_ids.h"
#include "store/schema.h"

namespace connector {

int OpenDeviceConnection(RemoteLink& link, CCeDBDatabase& database, const ConnectLimits& limits,
                         std::string no_connection_text) {
  rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, rapi::E_FAIL};
  rapi::HRESULT result = rapi::E_FAIL;
  {
    ConnectWatchdog watchdog(std::move(no_connection_text), limits.watchdog);
    watchdog.Start();
    result = link.CeRapiInitEx(&init);
    watchdog.Returned();
  }
  // A negative result has no initialisation to undo; a missing event or a timed-out wait after a
  // non-negative result does.
  if (result < 0 || !init.heRapiInit || !init.heRapiInit->Wait(limits.event_wait)) {
    // Stop dialing: nobody answered in time.
    if (result >= 0) link.CeRapiUninit();
    return ids::IDS_NO_CONNECTION;
  }
  if (!database.Open(true, store::kSortOnKind)) {
    link.CeRapiUninit();
    return ids::IDS_DATABASE_NOT_OPENED;
  }
  return 0;
}

}  // namespace connector
