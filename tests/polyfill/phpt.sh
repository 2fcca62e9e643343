#!/usr/bin/env bash
# Both modules' .phpt files against the polyfill: a PHP without the modules, with
# no php.ini and the polyfill's bootstrap prepended, after differences.php has
# applied the designed differences to copies of the tests. With --no-ini-set, as
# on a shared host that disables ini_set(): the tests that call it themselves
# are left out, and the polyfill must need it nowhere.
#   phpt.sh <php> <run-tests.php> <work folder> [--no-ini-set]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
php=$1 runTests=$2 work=$3 mode=${4:-}
rm -rf "$work"
ini=()
for module in calspan verbasum; do
  mkdir -p "$work/$module"
  cp "$root/$module"/tests/*.phpt "$root/$module"/tests/*.inc "$work/$module/"
  "$php" -n "$root/tests/polyfill/differences.php" phpt "$work/$module"
  if [ "$mode" = --no-ini-set ]; then
    ini=(-d disable_functions=ini_set)
    for test in "$work/$module"/*.phpt; do
      uses=$(sed -n "s/.*include __DIR__ \. '\/\([^']*\.inc\)'.*/\1/p" "$test" | sed "s|^|$work/$module/|")
      # shellcheck disable=SC2086
      if grep -q 'ini_set(' "$test" $uses; then
        echo "$module/$(basename "$test"): calls ini_set() itself, left out"
        rm "$test"
      fi
    done
  fi
done
cp "$runTests" "$work/run-tests.php"
"$php" -v | head -n 1
cd "$work"
exec "$php" -n run-tests.php -n -p "$php" -q --show-diff -d "auto_prepend_file=$root/polyfill/autoload.php" "${ini[@]}" calspan verbasum
