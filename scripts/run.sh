#!/usr/bin/env bash
# Sets up and builds, then starts Orvendal on the default device
# ($TALVERO_DEVICE, else ~/.local/share/Talvero/device). Without a display it
# draws the program's window off-screen into a PNG and says where.
#
# `scripts/run.sh connector [options]` starts TalveroConnector30 instead. When
# nobody serves the device's remote API yet, it attaches the default device
# first (rapisrv) and stops that rapisrv again once the connector has ended.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" >/dev/null
has_display() { [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; }

if [ "${1:-}" = connector ]; then
  shift
  log=$(mktemp)
  "$root/build/bin/rapisrv" 2>"$log" &
  server=$!
  # Up once it says so; a rapisrv that ends at once found another one serving.
  for _ in $(seq 50); do
    grep -q "serving" "$log" && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  if ! kill -0 "$server" 2>/dev/null; then
    grep -q "another server listens" "$log" || cat "$log" >&2
    server=""
  fi
  stop_server() {
    if [ -n "$server" ]; then kill -TERM "$server" && wait "$server" || true; fi
    rm -f "$log"
  }
  trap stop_server EXIT
  if has_display || [ "$#" -gt 0 ]; then
    "$root/build/bin/TalveroConnector30" "$@"
  else
    shot="${TMPDIR:-/tmp}/talvero-connector.png"
    "$root/build/bin/TalveroConnector30" --screenshot "$shot"
    echo "No display: the connector's window was drawn into $shot"
  fi
  exit
fi

if has_display || [ "$#" -gt 0 ]; then
  exec "$root/build/bin/Orvendal" "$@"
fi
device=${TALVERO_DEVICE:-${XDG_DATA_HOME:-$HOME/.local/share}/Talvero/device}
mkdir -p "$device"
shot="$device/orvendal.png"
"$root/build/bin/Orvendal" --screenshot "$shot"
echo "No display: the program's window was drawn into $shot"
