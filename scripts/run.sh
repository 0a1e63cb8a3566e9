#!/usr/bin/env bash
# Sets up and builds, then starts Orvendal on the default device
# ($TALVERO_DEVICE, else ~/.local/share/Talvero/device). Without a display it
# draws the program's window off-screen into a PNG and says where.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" >/dev/null
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ "$#" -gt 0 ]; then
  exec "$root/build/bin/Orvendal" "$@"
fi
device=${TALVERO_DEVICE:-${XDG_DATA_HOME:-$HOME/.local/share}/Talvero/device}
mkdir -p "$device"
shot="$device/orvendal.png"
"$root/build/bin/Orvendal" --screenshot "$shot"
echo "No display: the program's window was drawn into $shot"
