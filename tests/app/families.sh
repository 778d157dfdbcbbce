#!/bin/sh
# The compiled generator output that nothing calls is part of the program:
# each family's table and its members are linked into it.
#   families.sh PROGRAM
set -eu
symbols=$(nm -C "$1")
missing=0
for family in HrajKonc59BBn HrajKoncBBn LzeHratC LzeHratB HrajKoncBBC HrajKoncBBB; do
  for name in "${family}_Pole" "${family}_1(" "${family}_64("; do
    if ! printf '%s\n' "$symbols" | grep -qF " $name"; then
      echo "not in the program: $name"
      missing=1
    fi
  done
done
exit $missing
