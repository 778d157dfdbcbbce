#!/bin/sh
# The documents and the build files name nothing outside the source tree: the
# position files (.ffo, .obf) the documents name are paths below the top of
# the tree, where the documented commands run (or beside the document naming
# them), and exist there; no CMake file climbs above the top of the tree.
#   treepaths.sh SOURCE_DIR
set -eu
cd "$1"
bad=0
named=0
for doc in README.md docs/*.md bench/data/README.md; do
  for path in $(grep -oE '[A-Za-z0-9_./-]+\.(ffo|obf)\b' "$doc" | sort -u); do
    named=$((named + 1))
    case "/$path/" in
      //* | */../*)
        echo "$doc names $path, outside the tree"
        bad=1
        continue
        ;;
    esac
    if [ ! -f "$path" ] && [ ! -f "$(dirname "$doc")/$path" ]; then
      echo "$doc names $path, which is not in the tree"
      bad=1
    fi
  done
done
[ "$named" -gt 0 ] || { echo "no position file named"; bad=1; }
for cmake in $(find . -name CMakeLists.txt -not -path './build*' -not -path './cmake-build*'); do
  if grep -nE '\$\{(PROJECT|CMAKE)_SOURCE_DIR\}/\.\.' "$cmake"; then
    echo "$cmake names a path above the top of the tree"
    bad=1
  fi
done
exit $bad
