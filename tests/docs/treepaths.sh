#!/bin/sh
# The documents and the build files name nothing outside the source tree, and
# the commands the documents give run from a clone:
# - the position files (.ffo, .obf) the documents name are paths below the
#   top of the tree, where the documented commands run (or beside the
#   document naming them), and exist there;
# - every file or folder of the tree the documents name (engine/..., scripts/...,
#   any *.sh) exists (a source named without its extension as a .h or .cpp);
# - a documented command that runs one of scripts/ passes it only the
#   environment variables it reads and only the options its getopts takes,
#   and bench-compare.sh's two builds are a build folder's programs or files
#   of the tree;
# - no CMake file climbs above the top of the tree.
#   treepaths.sh SOURCE_DIR
set -eu
cd "$1"
bad=0
named=0
docs="README.md docs/*.md bench/data/README.md"
for doc in $docs; do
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

# Files and folders of the tree.
for doc in $docs; do
  for path in $(grep -oE '[A-Za-z0-9_./-]+' "$doc" | sed -e 's/\.*$//' -e 's|^\./||' |
    grep -E '^(app|bench|docs|engine|fuzz|scripts|tests|tools)/|\.sh$' | sort -u); do
    found=0
    for candidate in "$path" "$(dirname "$doc")/$path" "scripts/$path" "$path.h" "$path.cpp"; do
      [ -e "$candidate" ] && found=1
    done
    [ "$found" -eq 1 ] || { echo "$doc names $path, which is not in the tree"; bad=1; }
  done
done

# The commands of the documents, one a line: the indented code blocks (with
# their continuation lines joined) and every inline code span of the prose
# (a span may run over a line end).
commands() {
  awk '
    function spans(text,   rest, i, j) {
      rest = text
      while ((i = index(rest, "`")) > 0) {
        rest = substr(rest, i + 1)
        if ((j = index(rest, "`")) == 0) break
        print substr(rest, 1, j - 1)
        rest = substr(rest, j + 1)
      }
    }
    /^    / {
      if (para != "") { spans(para); para = "" }
      line = substr($0, 5)
      if (cmd != "") line = cmd " " line
      if (line ~ /\\$/) { cmd = substr(line, 1, length(line) - 1); next }
      cmd = ""
      print line
      next
    }
    /^[ \t]*$/ { if (para != "") spans(para); para = ""; next }
    { para = (para == "") ? $0 : para " " $0 }
    END { if (para != "") spans(para) }
  ' "$1"
}

list=$(mktemp)
trap 'rm -f "$list"' EXIT
checked=0
for doc in $docs; do
  commands "$doc" | grep -E '(^|[ /])scripts/[A-Za-z0-9_-]+\.sh' >"$list" || true
  while IFS= read -r cmd; do
    set -f
    set -- $cmd
    set +f
    env=""
    while [ $# -gt 0 ]; do
      case $1 in
        *scripts/*.sh) break ;;
        [A-Za-z_]*=*) env="$env ${1%%=*}" ;;
        *) env="" ;;
      esac
      shift
    done
    [ $# -gt 0 ] || continue
    script="scripts/${1##*scripts/}"
    shift
    [ -f "$script" ] || continue  # reported above
    checked=$((checked + 1))
    for var in $env; do
      if ! grep -qE "\\\$\\{?$var([^A-Za-z0-9_]|\$)" "$script"; then
        echo "$doc passes $var to $script, which does not read it: $cmd"
        bad=1
      fi
    done
    opts=$(sed -n 's/.*getopts \([^ ]*\) .*/\1/p' "$script" | head -1)
    [ -n "$opts" ] || continue
    # The options, up to the first operand; an option's value is skipped.
    while [ $# -gt 0 ]; do
      option=$1
      shift
      case $option in
        --) break ;;
        -?) ;;
        -*)
          echo "$doc gives $script the option $option, which it does not take: $cmd"
          bad=1
          continue
          ;;
        *)
          set -- "$option" "$@"
          break
          ;;
      esac
      case $opts in
        *"${option#-}:"*) [ $# -eq 0 ] || shift ;;
        *"${option#-}"*) ;;
        *)
          echo "$doc gives $script the option $option, which it does not take: $cmd"
          bad=1
          ;;
      esac
    done
    if [ "$script" = scripts/bench-compare.sh ] && [ $# -gt 0 ]; then
      for build in "$1" "${2:-}"; do
        case $build in
          build*/*) ;;
          *)
            if [ ! -f "$build" ]; then
              echo "$doc runs $script on $build, neither a build folder's program nor in the tree: $cmd"
              bad=1
            fi
            ;;
        esac
      done
    fi
  done <"$list"
done
[ "$checked" -gt 0 ] || { echo "no command running a script found"; bad=1; }

for cmake in $(find . -name CMakeLists.txt -not -path './build*' -not -path './cmake-build*'); do
  if grep -nE '\$\{(PROJECT|CMAKE)_SOURCE_DIR\}/\.\.' "$cmake"; then
    echo "$cmake names a path above the top of the tree"
    bad=1
  fi
done
exit $bad
