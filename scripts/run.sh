#!/bin/sh
# Installs what is missing, builds the window program and starts it. The
# program reads and writes its files ("kavlind.ini", "lastgame.txt", the book
# and weight files) in its working folder, build/run.
set -eu
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: there is no display (DISPLAY and WAYLAND_DISPLAY are unset), so the window" >&2
  echo "run: cannot be shown. Start it from a desktop session, or run the tests: ./scripts/test.sh" >&2
  exit 1
fi
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target kavlind
mkdir -p build/run
cd build/run
exec ../app/kavlind "$@"
