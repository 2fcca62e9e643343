#!/usr/bin/env bash
# Writes the bad-input .phpt files (coercive and strict) of both modules from the
# output of their bad_input.inc under the built modules. Review the diff before
# committing: the expected output is what the modules do now.
#   make-bad-input-phpt.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
for entry in calspan:calspan:calGap verbasum:verbasum:verbaSum; do
  IFS=: read -r module dir prefix <<<"$entry"
  for strict in 0 1; do
    if [ "$strict" = 1 ]; then
      name=${prefix}_bad_input_strict decl='declare(strict_types=1);' title="under strict_types"
    else
      name=${prefix}_bad_input decl='' title="in coercive mode"
    fi
    out=$(cd "$root/$dir/tests" && TZ=UTC php -n -d date.timezone=UTC -d "extension=$build/$module.so" \
          -r "$decl include 'bad_input.inc';")
    {
      printf -- '--TEST--\n%s: doubtful arguments %s\n--ENV--\nTZ=UTC\n--INI--\ndate.timezone=UTC\n--FILE--\n<?php\n' "$prefix" "$title"
      [ -n "$decl" ] && echo "$decl"
      printf -- "include __DIR__ . '/bad_input.inc';\n?>\n--EXPECT--\n%s\n" "$out"
    } >"$root/$dir/tests/$name.phpt"
  done
done
