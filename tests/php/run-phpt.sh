#!/usr/bin/env bash
# Runs a folder of .phpt files with PHP's own run-tests.php, with no php.ini and
# only the given extension modules loaded. The tests are copied to a work folder
# first, because run-tests.php writes its results beside each test, and
# run-tests.php itself too, because it writes beside itself (as phpize's make test
# copies it into the build folder).
#   run-phpt.sh <php> <run-tests.php> <tests folder> <work folder> <module.so>...
# PHPT_ARGS adds options to run-tests.php (for example -m for valgrind).
set -euo pipefail
php=$1 runTests=$2 tests=$3 work=$4
shift 4
rm -rf "$work"
mkdir -p "$work"
cp "$tests"/*.phpt "$work"/
cp "$tests"/*.inc "$work"/ 2>/dev/null || true
cp "$runTests" "$work/run-tests.php"
args=(-n -p "$php" -q --show-diff)
for module in "$@"; do
  args+=(-d "extension=$module")
done
# shellcheck disable=SC2206
extra=(${PHPT_ARGS:-})
"$php" -v | head -n 1
cd "$work"
exec "$php" -n "$work/run-tests.php" "${args[@]}" "${extra[@]}" "$work"
