#!/bin/sh
# Smoke test of the real program under a virtual X server: it starts, shows
# its window (a screenshot is taken), closes on SIGTERM as if the user closed
# it, and leaves "kavlind.ini" with its settings line.
#   smoke.sh PROGRAM SCREENSHOT_TOOL OUTDIR
set -eu
program=$1
shot=$2
outdir=$3
suppressions="$(cd "$(dirname "$0")" && pwd)/lsan.supp"

if [ "${SMOKE_INNER:-}" = 1 ]; then
  # Inside the virtual X server.
  export QT_QPA_PLATFORM=xcb
  # Under the leak checker: system libraries loaded under X keep some memory.
  LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  export LSAN_OPTIONS
  "$program" &
  pid=$!
  # The board's background colour shows once the window is painted.
  status=0
  "$shot" "$outdir/smoke-startup.png" AC9040 30 || status=$?
  kill -TERM "$pid" 2>/dev/null || true
  rc=0
  wait "$pid" || rc=$?
  if [ "$status" -ne 0 ]; then echo "app_smoke: the window did not show"; exit 1; fi
  if [ "$rc" -ne 0 ]; then echo "app_smoke: the program ended with status $rc"; exit 1; fi
  exit 0
fi

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "app_smoke: skipped, xvfb-run is not installed (Debian package xvfb)"
  exit 77
fi

run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
mkdir -p "$outdir"
cd "$run"
SMOKE_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" "$program" "$shot" "$outdir"

expected="1 17 1 120 9 26 22"
if [ ! -f kavlind.ini ]; then echo "app_smoke: kavlind.ini was not written"; exit 1; fi
actual=$(cat kavlind.ini)
if [ "$actual" != "$expected" ]; then
  echo "app_smoke: kavlind.ini holds '$actual', expected '$expected'"
  exit 1
fi
echo "app_smoke: window shown ($outdir/smoke-startup.png), closed, kavlind.ini written"
