#!/usr/bin/env bash
# Sets up and builds, then starts Orvendal on the default device
# ($TALVERO_DEVICE, else ~/.local/share/Talvero/device).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" >/dev/null
exec "$root/build/bin/Orvendal" "$@"
