#!/bin/sh
# Installs what is missing, checks the formatting, builds, and runs every
# test: the normal build's tests one process each (as CTest runs them) and
# each test binary whole in one process, as the user running this and, when
# that is root, as the unprivileged user nobody too; the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer; and each fuzz target for
# FUZZ_SECONDS seconds (20 by default). Headless: the window tests use Qt's
# offscreen platform, the smoke test of the real program and the screen
# link's tests virtual X servers of their own.
set -eu
cd "$(dirname "$0")/.."
JOBS=$(nproc 2>/dev/null || echo 4)
FUZZ_SECONDS=${FUZZ_SECONDS:-20}
export QT_QPA_PLATFORM=offscreen

./scripts/install-deps.sh

echo "== format check"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target format-check

echo "== build and test"
cmake --build build -j "$JOBS"

# The unprivileged user: the tests that need root skip under it, the ones
# that need a user whom permissions bind skip under root. It runs in a mount
# namespace of its own, where the build's run, screenshot and CTest folders
# are folders it owns; the runs as root keep theirs.
OTHER_USER=nobody
OTHER_GROUP=nogroup
export OTHER_USER OTHER_GROUP
other=""
whole=""
# The runs of whole binaries still going when the script ends early are ended.
trap 'for run in $whole; do kill "${run%%:*}" 2>/dev/null || true; done
  [ -z "$other" ] || rm -rf "$other"' EXIT

# as_other COMMAND [ARGS...]: runs COMMAND as that user, from the source folder.
as_other() {
  unshare --mount --propagation private sh -c '
    set -e
    for folder in testrun screenshots Testing; do mount --bind "$0/$folder" "build/$folder"; done
    exec setpriv --reuid="$OTHER_USER" --regid="$OTHER_GROUP" --clear-groups \
      env HOME="$0/home" USER="$OTHER_USER" LOGNAME="$OTHER_USER" "$@"' "$other" "$@"
}

# Why the tests cannot run as that user here; nothing when they can.
other_user_problem() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "switching users needs root"
  elif ! id -u "$OTHER_USER" >/dev/null 2>&1 || ! getent group "$OTHER_GROUP" >/dev/null; then
    echo "this machine has no user $OTHER_USER or no group $OTHER_GROUP"
  elif ! command -v setpriv >/dev/null 2>&1 || ! command -v unshare >/dev/null 2>&1; then
    echo "setpriv and unshare are needed (Debian package util-linux)"
  elif ! unshare --mount true 2>/dev/null; then
    echo "this machine gives no mount namespace"
  elif ! setpriv --reuid="$OTHER_USER" --regid="$OTHER_GROUP" --clear-groups \
    test -x "$PWD/build/tests/engine_tests" -a -r "$PWD/tests/app/xvfb.sh"; then
    echo "$OTHER_USER cannot read the tree $PWD"
  fi
}

me=$(id -un)
users=$me
problem=$(other_user_problem)
if [ -z "$problem" ]; then
  other=$(mktemp -d /tmp/kavlind-other-XXXXXX)
  mkdir -p "$other/testrun" "$other/screenshots" "$other/Testing" "$other/home" build/Testing
  chown -R "$OTHER_USER:$OTHER_GROUP" "$other"
  users="$me $OTHER_USER"
else
  echo "== the tests as $OTHER_USER: not run ($problem); the tests that skip as $me run nowhere"
fi

# Each test binary whole, in the background while CTest and the sanitizer
# build run: one process for all its tests, from the run folder, ended if it
# takes 15 minutes. The screen link's binary runs whole under CTest already
# (once per scale).
for user in $users; do
  for binary in tests/engine_tests tests/tools_tests tests/app/app_tests; do
    [ -x "build/$binary" ] || continue
    log="build/whole-$(basename "$binary").$user.log"
    if [ "$user" = "$me" ]; then
      (cd build/testrun && exec timeout 900 "../$binary") >"$log" 2>&1 &
    else
      as_other sh -c 'cd build/testrun && exec timeout 900 "../$0"' "$binary" >"$log" 2>&1 &
    fi
    whole="$whole $!:$user:$binary"
  done
done

failed=0
echo "-- every test in a process of its own, as $me"
ctest --test-dir build -j "$JOBS" --output-on-failure || failed=1
if [ -n "$other" ]; then
  echo "-- every test in a process of its own, as $OTHER_USER"
  as_other ctest --test-dir build -j "$JOBS" --output-on-failure || failed=1
fi

# Waits for the whole binaries' runs and says how each went.
whole_results() {
  echo "-- each test binary of the normal build whole"
  for run in $whole; do
    pid=${run%%:*}
    user=${run#*:}
    user=${user%%:*}
    name=$(basename "${run##*:}")
    log="build/whole-$name.$user.log"
    if wait "$pid"; then
      passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests*\.$/\1/p' "$log")
      skipped=$(sed -n 's/^\[  SKIPPED \] \([^ ]*\)$/\1/p' "$log" | tr '\n' ' ' | sed 's/ $//')
      echo "$name as $user: $passed passed, skipped: ${skipped:-none}"
    else
      echo "$name as $user FAILED (its whole output is in $log):"
      grep '^\[  FAILED  \]' "$log" || tail -40 "$log"
      failed=1
    fi
  done
  whole=""
}
if [ "$failed" -ne 0 ]; then
  whole_results
  exit 1
fi

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVLIND_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j "$JOBS" --output-on-failure
whole_results
[ "$failed" -eq 0 ] || exit 1

echo "== fuzz targets, ${FUZZ_SECONDS}s each"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAVLIND_FUZZ=ON -DKAVLIND_APP=OFF -DKAVLIND_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$JOBS"
# Each target's pid, for its scratch folder (/tmp/kavfuzz-PID-*), which it
# removes when it ends.
fuzzed=""
for target in build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/${name#fuzz_}"
  [ -d "$seeds" ] || seeds=""
  (cd build-fuzz && exec "../$target" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=4096 \
    "corpus/$name" ${seeds:+"../$seeds"} >"$name.log" 2>&1) &
  pid=$!
  wait "$pid" || { tail -40 "build-fuzz/$name.log"; exit 1; }
  fuzzed="$fuzzed $name:$pid"
  echo "$name: $(grep -o 'Done [0-9]* runs' "build-fuzz/$name.log" || echo done)"
done
left=0
for run in $fuzzed; do
  for dir in /tmp/kavfuzz-"${run#*:}"-*; do
    [ -e "$dir" ] || continue
    echo "${run%%:*} left $dir behind"
    left=1
  done
done
[ "$left" -eq 0 ] || exit 1
echo "== all tests passed"
