#!/usr/bin/env bash
# Both modules' .phpt files against the polyfill: a PHP without the modules, with
# no php.ini and the polyfill's bootstrap prepended, after differences.php has
# applied the designed differences to copies of the tests.
#   phpt.sh <php> <run-tests.php> <work folder>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
php=$1 runTests=$2 work=$3
rm -rf "$work"
for module in calspan verbasum; do
  mkdir -p "$work/$module"
  cp "$root/$module"/tests/*.phpt "$root/$module"/tests/*.inc "$work/$module/"
  "$php" -n "$root/tests/polyfill/differences.php" phpt "$work/$module"
done
cp "$runTests" "$work/run-tests.php"
"$php" -v | head -n 1
cd "$work"
exec "$php" -n run-tests.php -n -p "$php" -q --show-diff -d "auto_prepend_file=$root/polyfill/bootstrap.php" calspan verbasum
