#!/usr/bin/env bash
# Writes the bad-input .phpt files (coercive and strict) of both modules from what
# their bad_input.inc gives under the modules built with phpize (scripts/build.sh).
# The calling code is the --FILE-- section of the coercive file, kept by hand:
# the calls are made from the test file itself, so that they run in its mode;
# the strict file is the same code under declare(strict_types=1). Review the
# diff before committing: the expected output is what the modules do now.
#   make-bad-input-phpt.sh [build folder]
#   make-bad-input-phpt.sh --check <build folder>   (modules already built there:
#       fails when the committed files are not what this script writes)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
check=0
if [ "${1:-}" = --check ]; then
  check=1
  build=${2:?usage: make-bad-input-phpt.sh --check <build folder>}
else
  build=${1:-$root/build-bad-input}
  bash "$root/scripts/build.sh" "$build"
fi
status=0
for module in calspan verbasum; do
  # The tables are named by the module's functions, as its other tests are.
  prefix=$(basename "$(ls "$root/$module/tests/"*_bad_input.phpt)" _bad_input.phpt)
  code=$(sed -n '/^--FILE--$/,/^--EXPECT--$/p' "$root/$module/tests/${prefix}_bad_input.phpt" | sed '1d;$d')
  for strict in 0 1; do
    if [ "$strict" = 1 ]; then
      name=${prefix}_bad_input_strict title="under strict_types"
      file=$(sed '1a\
declare(strict_types=1);' <<<"$code")
    else
      name=${prefix}_bad_input title="in coercive mode" file=$code
    fi
    work=$(mktemp -d)
    cp "$root/$module/tests/"*.inc "$work/"
    printf '%s\n' "$file" >"$work/$name.php"
    out=$(cd "$work" && TZ=UTC php -n -d date.timezone=UTC -d "extension=$build/$module/modules/$module.so" "$name.php")
    rm -rf "$work"
    made=$(printf -- '--TEST--\n%s: doubtful arguments %s\n--ENV--\nTZ=UTC\n--INI--\ndate.timezone=UTC\n--FILE--\n%s\n--EXPECT--\n%s\n' \
      "$prefix" "$title" "$file" "$out")
    target=$root/$module/tests/$name.phpt
    if [ "$check" = 1 ]; then
      if ! diff -u "$target" <(printf '%s\n' "$made") >/dev/null; then
        echo "$module/tests/$name.phpt is not what make-bad-input-phpt.sh writes:"
        diff -u "$target" <(printf '%s\n' "$made") | head -n 30
        status=1
      else
        echo "$module/tests/$name.phpt: as written"
      fi
    else
      printf '%s\n' "$made" >"$target"
    fi
  done
done
exit $status
