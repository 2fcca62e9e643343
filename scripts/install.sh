#!/usr/bin/env bash
# Installs both modules into the chosen PHP the way Debian installs extensions:
# the .so files into php-config's extension folder, a .ini per module into
# mods-available (enabled with phpenmod for the CLI, FPM and every other SAPI of
# that PHP), and the IDE stubs into share/greek-php-modules/stubs.
#   install.sh              build (if needed) and install
#   install.sh --uninstall  undo it
# PHP_CONFIG chooses the PHP (default: php-config); DESTDIR stages the files for a
# package (phpenmod is then left to the package's own scripts); BUILD_DIR uses an
# existing build folder of the same PHP.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
phpConfig=${PHP_CONFIG:-php-config}
destdir=${DESTDIR:-}
uninstall=0
[ "${1:-}" = --uninstall ] && uninstall=1

extDir=$("$phpConfig" --extension-dir)
version=$("$phpConfig" --version | cut -d. -f1,2)
prefix=$("$phpConfig" --prefix)
modules=(calspan verbasum)
iniFiles=(date_difference/calspan.ini amount_words/verbasum.ini)
stubsDir=$prefix/share/greek-php-modules/stubs
# Debian's layout when this PHP has it; otherwise the PHP's own scan folder.
if [ -d "/etc/php/$version/mods-available" ] || [ "$prefix" = /usr ]; then
  iniDir=/etc/php/$version/mods-available
  debian=1
else
  iniDir=$("$phpConfig" --ini-dir)
  debian=0
fi
enable=0
[ -z "$destdir" ] && [ "$debian" = 1 ] && command -v phpenmod >/dev/null && enable=1

if [ "$uninstall" = 1 ]; then
  [ "$enable" = 1 ] && phpdismod -v "$version" "${modules[@]}"
  for module in "${modules[@]}"; do
    rm -f "$destdir$extDir/$module.so" "$destdir$iniDir/$module.ini"
  done
  rm -rf "$destdir$stubsDir"
  echo "Removed calSpan and verbaSum from PHP $version"
  exit 0
fi

if [ -z "$iniDir" ]; then
  echo "This PHP scans no configuration folder; add extension=calspan.so and extension=verbasum.so to its php.ini" >&2
fi
build=${BUILD_DIR:-$root/build-release}
if [ -z "${BUILD_DIR:-}" ]; then
  PHP_CONFIG=$phpConfig bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DGREEK_BUILD_TESTS=OFF >/dev/null
fi
install -d "$destdir$extDir" "$destdir$stubsDir"
for module in "${modules[@]}"; do
  install -m 644 "$build/$module.so" "$destdir$extDir/$module.so"
done
if [ -n "$iniDir" ]; then
  install -d "$destdir$iniDir"
  for ini in "${iniFiles[@]}"; do
    # A scan folder other than Debian's loads every file it holds: name them so
    # that they sort after the bundled extensions.
    name=$(basename "$ini")
    [ "$debian" = 0 ] && name=20-$name
    install -m 644 "$root/$ini" "$destdir$iniDir/$name"
  done
fi
install -m 644 "$root"/stubs/*.php "$destdir$stubsDir/"
[ "$enable" = 1 ] && phpenmod -v "$version" "${modules[@]}"
echo "Installed calSpan and verbaSum into PHP $version: $destdir$extDir"
