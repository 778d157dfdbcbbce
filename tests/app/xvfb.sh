#!/bin/sh
# Runs a program under a fresh virtual X server of its own: headless, no
# window manager, a display number the server picks itself among the free
# ones (so parallel runs never meet), and a cookie only this run knows. Fails
# when the server is missing or does not start; never skips.
#   [XVFB_SCREENS=WxH,WxH...] xvfb.sh PROGRAM [ARGS...]
# XVFB_SCREENS lists the screens, 1280x1024 when unset; more than one make one
# Xinerama screen, each of them at its top left. The program finds the list
# in XVFB_SCREENS too. XVFB_ARGS adds arguments of the server's own.
set -eu
suppressions="$(cd "$(dirname "$0")" && pwd)/lsan.supp"

if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xauth >/dev/null 2>&1; then
  echo "xvfb.sh: Xvfb and xauth are needed (Debian packages xvfb, xauth)" >&2
  exit 1
fi

XVFB_SCREENS=${XVFB_SCREENS:-1280x1024}
screens=
count=0
for size in $(echo "$XVFB_SCREENS" | tr ',' ' '); do
  case $size in
    *[!0-9x]* | x* | *x | *x*x*) ;;
    *x*)
      screens="$screens -screen $count ${size}x24"
      count=$((count + 1))
      continue
      ;;
  esac
  echo "xvfb.sh: XVFB_SCREENS: $size is not WIDTHxHEIGHT" >&2
  exit 1
done
if [ "$count" -eq 0 ]; then
  echo "xvfb.sh: XVFB_SCREENS names no screen" >&2
  exit 1
fi
[ "$count" -gt 1 ] && screens="+xinerama$screens"

run=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$run"
}
trap cleanup EXIT

: >"$run/auth"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server takes every cookie of its file, whatever display it names.
xauth -q -f "$run/auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
# shellcheck disable=SC2086
Xvfb -displayfd 3 -auth "$run/auth" $screens ${XVFB_ARGS:-} -nolisten tcp -noreset \
  3>"$run/display" 2>"$run/server.log" &
server=$!

tries=0
while [ ! -s "$run/display" ]; do
  if ! kill -0 "$server" 2>/dev/null; then
    echo "xvfb.sh: the X server did not start:" >&2
    cat "$run/server.log" >&2
    exit 1
  fi
  tries=$((tries + 1))
  if [ "$tries" -gt 300 ]; then
    echo "xvfb.sh: the X server gave no display within 30 s" >&2
    exit 1
  fi
  sleep 0.1
done
display=":$(head -n 1 "$run/display" | tr -d ' \n')"
xauth -q -f "$run/auth" add "$display" MIT-MAGIC-COOKIE-1 "$cookie"

DISPLAY=$display
XAUTHORITY="$run/auth"
QT_QPA_PLATFORM=xcb
# Under the leak checker: system libraries loaded under X keep some memory.
LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export DISPLAY XAUTHORITY QT_QPA_PLATFORM LSAN_OPTIONS XVFB_SCREENS
status=0
"$@" || status=$?
exit "$status"
