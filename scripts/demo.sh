#!/usr/bin/env bash
# The main job: installs what the build needs (as root), builds both modules, and
# runs examples/demo.php through the real PHP with only those modules loaded:
# amounts in words, then date differences in two time zones. PHP_CONFIG chooses
# the PHP (build and run alike).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" build
bash "$root/scripts/build.sh" "$root/build-demo"
# The PHP the modules were built for: the one php-config names.
phpBinary=$("${PHP_CONFIG:-php-config}" --php-binary)
php=("$phpBinary" -n -d date.timezone=UTC -d "extension=$root/build-demo/calspan/modules/calspan.so"
     -d "extension=$root/build-demo/verbasum/modules/verbasum.so")
"${php[@]}" "$root/examples/demo.php" amounts
for zone in Europe/Athens America/New_York; do
  echo
  TZ=$zone "${php[@]}" "$root/examples/demo.php" dates
done
