#!/usr/bin/env bash
# cmake --install into a staging root (DESTDIR): the modules land in the PHP's
# extension folder, the stubs under the prefix, and nothing else is written
# (no .ini unless GREEK_INI_DIR names a scan folder).
#   cmake_install.sh <build folder> <php-config>
set -euo pipefail
build=$1 phpConfig=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
extDir=$("$phpConfig" --extension-dir)
DESTDIR=$stage cmake --install "$build" --prefix /usr/local >/dev/null
expected=$(printf '%s\n' "$extDir/calspan.so" "$extDir/verbasum.so" \
  /usr/local/share/greek-php-modules/stubs/calSpan.php /usr/local/share/greek-php-modules/stubs/verbaSum.php | sort)
got=$(cd "$stage" && find . -type f | sed 's|^\.||' | sort)
if [ "$got" != "$expected" ]; then
  printf 'cmake --install wrote:\n%s\nexpected:\n%s\n' "$got" "$expected"
  exit 1
fi
echo "cmake --install: $(echo $got)"
