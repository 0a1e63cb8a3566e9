#pragma once
// The connection set-up that Connect and the command line share: the
// watchdog around the remote API's initialisation, at most `event_wait` for
// the device to answer, then the database `Talvero` opened (created when
// missing). Answers 0 once connected, else the string that tells why: 1001
// (no device; the dialing is stopped) or 1002 (the database could not be
// opened; the remote connection is ended).

#include <string>

#include "connector/app/connector_app.h"

namespace connector {

int OpenDeviceConnection(RemoteLink& link, CCeDBDatabase& database, const ConnectLimits& limits,
                         std::string no_connection_text);

}  // namespace connector
