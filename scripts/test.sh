#!/usr/bin/env bash
# Sets up and builds, then runs every test; ends with ctest's summary.
# Then the platform and store tests run again, built with sanitizers in build
# folders of their own that hold only those tests: under AddressSanitizer with
# UndefinedBehaviorSanitizer (build-asan/, memory faults and undefined
# behaviour) and the tests of the code that starts threads under
# ThreadSanitizer (build-tsan/, data races). Fails when any run fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

# A sanitizer report fails the test that caused it; a report in a test
# binary's listing of its cases fails the build. lsan.supp says why each of
# its few suppressions is there.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

# sanitized NAME FLAGS TARGET...: builds TARGET... with FLAGS into build-NAME
# and runs their cases (each test case carries its binary's name as label).
sanitized() {
  local name=$1 flags=$2
  shift 2
  local dir="$root/build-$name"
  echo "== Tests under $name: $*"
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" \
        -DCMAKE_CXX_FLAGS="$flags -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
        -DCMAKE_MODULE_LINKER_FLAGS="$flags" >/dev/null
  cmake --build "$dir" -j2 --target "$@"
  local labels
  labels=$(IFS='|'; echo "$*")
  ctest --test-dir "$dir" --output-on-failure -j2 -L "^($labels)\$"
}

failed=0
ctest --test-dir "$root/build" --output-on-failure -j2 || failed=1
# Without the vptr check: it tests a vtable's readability through a pipe, so
# in the tests that use up rapisrv's open-file limit it reports sound objects
# as invalid (and no suppression can match there).
sanitized asan "-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all" \
  test_sys test_objstore test_rapi test_ui test_ui_automation test_ui_qt test_store || failed=1
sanitized tsan "-fsanitize=thread" test_sys test_rapi test_ui test_ui_automation test_connector_app || failed=1
exit "$failed"
