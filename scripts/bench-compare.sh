#!/bin/sh
# Side-by-side speed of two kavbench builds on a shared machine: runs both,
# alternating, several times, and prints the median of one figure for each
# and their ratio (new / old). With -s the signature figure must agree in
# every run of both builds. With -c both builds run pinned to the given
# cores (taskset -c), the same cores for both.
#
#   scripts/bench-compare.sh [-n runs] [-s signature-figure] [-c cores] OLD NEW FIGURE ARGS...
#   scripts/bench-compare.sh -n 5 -s midgame_signature_nodes -c 5 \
#       build-base/build/bench/kavbench build/bench/kavbench midgame_nodes_per_second midgame 7 20 1
set -eu
runs=5
sig=""
cores=""
while getopts n:s:c: opt; do
  case $opt in
    n) runs=$OPTARG ;;
    s) sig=$OPTARG ;;
    c) cores=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 4 ] || { echo "usage: $0 [-n runs] [-s signature] [-c cores] OLD NEW FIGURE ARGS..." >&2; exit 2; }
old=$1 new=$2 figure=$3
shift 3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

value() { awk -F': ' -v name="$1" '$1 == name { print $2 }' "$2" | tail -1; }

i=0
while [ "$i" -lt "$runs" ]; do
  i=$((i + 1))
  for build in old new; do
    eval "bin=\$$build"
    ${cores:+taskset -c "$cores"} "$bin" "$@" >"$out/run" 2>&1 || { cat "$out/run"; exit 1; }
    v=$(value "$figure" "$out/run")
    echo "$v" >>"$out/$build"
    if [ -n "$sig" ]; then
      s=$(value "$sig" "$out/run")
      echo "$s" >>"$out/sig"
    fi
    echo "run $i $build: $figure $v${sig:+, $sig $s}"
  done
done

if [ -n "$sig" ] && [ "$(sort -u "$out/sig" | wc -l)" -ne 1 ]; then
  echo "signatures differ:" && sort -u "$out/sig"
  exit 1
fi
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
mo=$(median "$out/old")
mn=$(median "$out/new")
echo "median old: $mo"
echo "median new: $mn"
awk -v a="$mo" -v b="$mn" 'BEGIN { printf "ratio new/old: %.3f\n", (a != 0) ? b / a : 0 }'
# The least disturbed runs: the highest and the lowest value of each build.
for build in old new; do
  echo "range $build: $(sort -g "$out/$build" | head -1) .. $(sort -g "$out/$build" | tail -1)"
done
