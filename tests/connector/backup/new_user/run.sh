#!/bin/sh
# A new user's backup onto a new handheld, each program as the user starts it:
# Orvendal enters bookings on a fresh device; the connector, attached through
# a rapisrv serving that device, backs it up to a file; a second rapisrv
# serves a new device, onto which the connector restores the file; cedb then
# finds the bookings on the new device.
# Usage: run.sh RAPISRV CONNECTOR ORVENDAL CEDB SCRIPT_FOLDER
rapisrv=$1 connector=$2 orvendal=$3 cedb=$4 scripts=$5
d=$(mktemp -d) || exit 1
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server"
  rm -rf "$d"
}
trap cleanup EXIT

# serve DEVICE: starts a rapisrv for DEVICE on $d/s and waits for its socket.
serve() {
  rm -f "$d/s"
  "$rapisrv" --device "$1" --socket "$d/s" 2>>"$d/rapisrv.log" &
  server=$!
  for i in $(seq 100); do [ -S "$d/s" ] && return 0; sleep 0.1; done
  echo "rapisrv did not start"; cat "$d/rapisrv.log"; return 1
}
stop() {
  kill "$server" && wait "$server"
  server=
}

"$orvendal" --device "$d/old" --script "$scripts/enter_bookings.script" || exit 1
serve "$d/old" || exit 1
(cd "$d" && "$connector" --socket "$d/s" --script "$scripts/back_up.script") || exit 1
stop
serve "$d/new" || exit 1
(cd "$d" && "$connector" --socket "$d/s" --script "$scripts/restore.script") || exit 1
stop

# The three bookings are on the new device as they were on the old one, but
# for the object ids, and those of the entries they name.
bookings() {
  "$cedb" --device "$1" dump Talvero | grep '^[0-9]* 99:18=10 ' | cut -d' ' -f2- |
    sed -E 's/ 20[1-4]:19=[0-9]+//g' | sort
}
bookings "$d/old" >"$d/old.bookings" && bookings "$d/new" >"$d/new.bookings" || exit 1
echo "bookings on the new device:"; cat "$d/new.bookings"
[ "$(wc -l <"$d/new.bookings")" -eq 3 ] || { echo "not three bookings"; exit 1; }
for name in Boulangerie Pharmacie Remboursement; do
  grep -q "200:31=\"$name\"" "$d/new.bookings" || { echo "missing on the new device: $name"; exit 1; }
done
cmp -s "$d/old.bookings" "$d/new.bookings" || { echo "the bookings differ:"; diff "$d/old.bookings" "$d/new.bookings"; exit 1; }
