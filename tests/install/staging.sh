#!/usr/bin/env bash
# Installs into a staging folder (DESTDIR) and checks the layout a package gets,
# then that the uninstall takes everything away again.
#   staging.sh <build folder> [php-config]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
phpConfig=${2:-php-config}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
extDir=$("$phpConfig" --extension-dir)
version=$("$phpConfig" --version | cut -d. -f1,2)

DESTDIR=$stage BUILD_DIR=$build PHP_CONFIG=$phpConfig bash "$root/scripts/install.sh"
fail=0
expect() { [ -e "$stage$1" ] || { echo "missing: $1"; fail=1; }; }
expect "$extDir/calspan.so"
expect "$extDir/verbasum.so"
for module in calspan verbasum; do
  ini=$stage/etc/php/$version/mods-available/$module.ini
  if ! grep -qx '; priority=20' "$ini" || ! grep -qx "extension=$module.so" "$ini"; then
    echo "not Debian's form: $ini"
    fail=1
  fi
done
expect "$("$phpConfig" --prefix)/share/greek-php-modules/stubs/calSpan.php"
expect "$("$phpConfig" --prefix)/share/greek-php-modules/stubs/verbaSum.php"
# Nothing enabled, nothing outside the staging folder: that is the package's job.
if find "$stage" -path '*conf.d*' | grep -q .; then
  echo "staging enabled the modules"
  fail=1
fi
find "$stage" -type f | sed "s|^$stage||" | sort

DESTDIR=$stage PHP_CONFIG=$phpConfig bash "$root/scripts/install.sh" --uninstall
left=$(find "$stage" -type f)
if [ -n "$left" ]; then
  echo "left after uninstall: $left"
  fail=1
fi
exit $fail
