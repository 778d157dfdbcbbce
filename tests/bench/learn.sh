#!/bin/sh
# kavbench learn's exit status: 0 for a run that writes its weights, not 0
# for one whose weight writes fail (under a file-size limit of 2000 bytes, which
# its record files fit and the weights do not), its figures printed in both.
#   learn.sh KAVBENCH
set -eu
bench=$1
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
# The engine's settings go into the start folder at exit.
cd "$run"

if ! "$bench" learn synthetic 200 >written.txt; then
  echo "kavbench learn failed with nothing in its way"
  exit 1
fi
# Standard error through the command substitution's pipe, which the limit
# does not cut.
errors=$(
  set +e
  prlimit --fsize=2000 "$bench" learn synthetic 200 2>&1 >/dev/null
  echo "status $?"
)
if [ "${errors##*status }" = 0 ]; then
  echo "kavbench learn ended with status 0 though its weights could not be written:"
  echo "$errors" | head -5
  exit 1
fi
if ! echo "$errors" | grep -q "cannot write .*KavEvalN3.dat"; then
  echo "kavbench learn did not say it could not write KavEvalN3.dat:"
  echo "$errors" | head -5
  exit 1
fi
grep -q "^records_per_second: " written.txt
echo "kavbench learn: status 0 when its weights are written, ${errors##*status } when they are not"
