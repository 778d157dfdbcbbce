#!/bin/sh
# Installs what is missing, checks the formatting, builds, and runs every
# test: the normal build, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for a bounded time. Headless: the window tests use Qt's
# offscreen platform, the smoke test of the real program a virtual X server.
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
ctest --test-dir build -j "$JOBS" --output-on-failure

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVLIND_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j "$JOBS" --output-on-failure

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
