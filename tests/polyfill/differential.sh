#!/usr/bin/env bash
# The differential run: the same seeded calls (differential.php) through the
# modules and through the polyfill, in separate processes, under each setting
# of the modules (the polyfill with ini_set() disabled); with the designed differences applied (differences.php), the
# outputs must be the same bytes.
#   differential.sh <php> <calspan.so> <verbasum.so> <work folder> [calls per setting]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
php=$1 calspan=$2 verbasum=$3 work=$4 count=${5:-150000}
rm -rf "$work"
mkdir -p "$work"
status=0
seed=20261224
for settings in "calspan.use_php_timezone=0 calspan.utf8_warnings=0" \
                "calspan.use_php_timezone=1 calspan.utf8_warnings=0" \
                "calspan.use_php_timezone=0 calspan.utf8_warnings=1"; do
  ini=(-n -d date.timezone=Europe/Athens)
  for setting in $settings; do ini+=(-d "$setting"); done
  seed=$((seed + 1))
  "$php" "${ini[@]}" -d "extension=$calspan" -d "extension=$verbasum" "$root/tests/polyfill/differential.php" "$seed" "$count" >"$work/module.txt"
  # The polyfill as on a shared host that disables ini_set().
  "$php" "${ini[@]}" -d disable_functions=ini_set -d "auto_prepend_file=$root/polyfill/autoload.php" \
    "$root/tests/polyfill/differential.php" "$seed" "$count" >"$work/polyfill.txt"
  # The designed differences applied to the modules' side, the polyfill's file
  # names and line numbers left out of its own.
  "$php" -n -d memory_limit=1G "$root/tests/polyfill/differences.php" module <"$work/module.txt" >"$work/expected.txt"
  "$php" -n -d memory_limit=1G "$root/tests/polyfill/differences.php" polyfill <"$work/polyfill.txt" >"$work/actual.txt"
  differ=$(diff "$work/expected.txt" "$work/actual.txt" | grep -c '^<' || true)
  echo "$settings: $(wc -l <"$work/module.txt") calls, $differ differ"
  if [ "$differ" != 0 ]; then
    diff "$work/expected.txt" "$work/actual.txt" | head -n 6
    status=1
  fi
done
exit $status
