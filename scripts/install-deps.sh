#!/bin/sh
# Installs what Kavlind needs to build, run and test, from Debian 12's packages
# only. Does nothing (and says nothing) when everything is already there.
set -eu

PACKAGES="g++ make cmake ninja-build pkg-config googletest libgtest-dev \
qt6-base-dev qt6-qpa-plugins fonts-dejavu-core xvfb xauth \
clang libclang-rt-14-dev clang-format locales"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  echo "install-deps: these packages are missing and root rights are needed:$missing" >&2
  exit 1
fi

echo "install-deps: installing$missing"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
