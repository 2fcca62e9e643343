#!/usr/bin/env bash
# Writes the bad-input .phpt files (coercive and strict) of both modules from what
# their bad_input.inc gives under the modules built with phpize (scripts/build.sh).
# The calls are made from the test file itself, which declares strict_types or
# not. Review the diff before committing: the expected output is what the modules
# do now.
#   make-bad-input-phpt.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bad-input}
bash "$root/scripts/build.sh" "$build"
for module in calspan verbasum; do
  # The tables are named by the module's functions, as its other tests are.
  prefix=$(basename "$(ls "$root/$module/tests/"*_bad_input.phpt)" _bad_input.phpt)
  for strict in 0 1; do
    if [ "$strict" = 1 ]; then
      name=${prefix}_bad_input_strict decl=$'declare(strict_types=1);\n' title="under strict_types"
    else
      name=${prefix}_bad_input decl='' title="in coercive mode"
    fi
    code="<?php
${decl}// The module's functions are called here, in this file's mode.
\$call = fn(string \$function, mixed ...\$args) => \$function(...\$args);
include __DIR__ . '/bad_input.inc';
?>"
    printf '%s\n' "$code" >"$root/$module/tests/$name.php"
    out=$(cd "$root/$module/tests" && TZ=UTC php -n -d date.timezone=UTC \
          -d "extension=$build/$module/modules/$module.so" "$name.php")
    rm "$root/$module/tests/$name.php"
    printf -- '--TEST--\n%s: doubtful arguments %s\n--ENV--\nTZ=UTC\n--INI--\ndate.timezone=UTC\n--FILE--\n%s\n--EXPECT--\n%s\n' \
      "$prefix" "$title" "$code" "$out" >"$root/$module/tests/$name.phpt"
  done
done
