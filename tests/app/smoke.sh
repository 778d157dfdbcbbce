#!/bin/sh
# Smoke test of the real program under a virtual X server: it starts, shows
# its window (a screenshot is taken), closes on SIGTERM as if the user closed
# it, and leaves "kavlind.ini" with its settings line. Then once more under a
# file-size limit too small for that line: the program still closes
# normally, says on standard error that it cannot write "kavlind.ini", and
# leaves the old file as it was, with no temporary file beside it.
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
  # Standard error through a pipe, which the file-size limit does not cut.
  rm -f "$SMOKE_ERRORS.pipe"
  mkfifo "$SMOKE_ERRORS.pipe"
  cat "$SMOKE_ERRORS.pipe" >"$SMOKE_ERRORS" &
  ${SMOKE_LIMIT:+prlimit --fsize="$SMOKE_LIMIT"} "$program" 2>"$SMOKE_ERRORS.pipe" &
  pid=$!
  # The board's background colour shows once the window is painted.
  status=0
  "$shot" "$outdir/smoke-startup.png" AC9040 30 || status=$?
  kill -TERM "$pid" 2>/dev/null || true
  rc=0
  wait "$pid" || rc=$?
  wait
  rm -f "$SMOKE_ERRORS.pipe"
  if [ "$status" -ne 0 ]; then echo "app_smoke: the window did not show"; exit 1; fi
  if [ "$rc" -ne 0 ]; then
    echo "app_smoke: the program ended with status $rc"
    cat "$SMOKE_ERRORS"
    exit 1
  fi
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
SMOKE_INNER=1 SMOKE_ERRORS="$run/errors" xvfb-run -a -s "-screen 0 1024x768x24" \
  sh "$0" "$program" "$shot" "$outdir"

expected="1 17 1 120 9 26 22"
if [ ! -f kavlind.ini ]; then echo "app_smoke: kavlind.ini was not written"; exit 1; fi
actual=$(cat kavlind.ini)
if [ "$actual" != "$expected" ]; then
  echo "app_smoke: kavlind.ini holds '$actual', expected '$expected'"
  exit 1
fi
echo "app_smoke: window shown ($outdir/smoke-startup.png), closed, kavlind.ini written"

mkdir limited
cd limited
old="1 16 1 120 9 26 22"
printf '%s' "$old" >kavlind.ini
SMOKE_INNER=1 SMOKE_LIMIT=10 SMOKE_ERRORS="$run/limited-errors" \
  xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" "$program" "$shot" "$outdir"
if [ "$(cat kavlind.ini)" != "$old" ]; then
  echo "app_smoke: under the file-size limit kavlind.ini became '$(cat kavlind.ini)'"
  exit 1
fi
if ! grep -q "cannot write $(pwd)/kavlind.ini" "$run/limited-errors"; then
  echo "app_smoke: the failed write of kavlind.ini was not reported:"
  cat "$run/limited-errors"
  exit 1
fi
if [ "$(ls -A)" != "kavlind.ini" ]; then
  echo "app_smoke: files left beside kavlind.ini: $(ls -A)"
  exit 1
fi
echo "app_smoke: under a file-size limit the program closed and said it could not write kavlind.ini"
