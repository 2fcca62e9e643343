#!/usr/bin/env bash
# The versions stage: for each PHP the suite proves beyond the machine's own, a
# fresh copy of its cached root (tests/versions/php_root.sh), the committed tree
# copied in, and tests/versions/in_root.sh run there. Then the README's demo
# command as a new user runs it on Debian 13: in a fresh root with only php-cli
# and php-fpm, it installs what it needs and prints the demo. Root only.
#   run.sh <work folder> [PHP version...]      (default: 8.4 8.5 8.6)
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$1
shift
versions=("$@")
[ ${#versions[@]} -eq 0 ] && versions=(8.4 8.5 8.6)
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped (debootstrap and chroot need root)"; exit 77; }
# shellcheck source=../packaging/roots.sh
. "$root/tests/packaging/roots.sh"
trap root_release EXIT
rm -rf "$work"
mkdir -p "$work"
status=0
for version in "${versions[@]}"; do
  echo "== PHP $version"
  tarball=$(bash "$root/tests/versions/php_root.sh" "$version" "$work/make-$version") || { status=1; continue; }
  box=$work/root-$version
  root_unpack "$tarball" "$box" src
  if [ "$version" = 8.4 ]; then
    # Laravel 13 needs PHP 8.3 or later: its application made here with this
    # machine's Composer and registry, resolved for 8.4, and rendered in the root.
    bash "$root/tests/templates/laravel.sh" php - - "$box/work/laravel13" 13 8.4 >"$work/laravel13.log" 2>&1
    case $? in
      0) ;;
      77) echo "  laravel13: $(tail -n 1 "$work/laravel13.log")" ;;
      *) echo "  laravel13 application: FAILED"; tail -n 20 "$work/laravel13.log"; status=1 ;;
    esac
  fi
  root_run "$box" bash /src/tests/versions/in_root.sh "$version" /src /work || status=1
  root_release
  rm -rf "$box"
done
echo "== the demo on Debian 13"
cache=${GREEK_PHP_CACHE:-${XDG_CACHE_HOME:-${HOME:?set HOME or GREEK_PHP_CACHE}/.cache}/greek-php-modules}
tarball=$(bash "$root/tests/packaging/root_tarball.sh" trixie "$cache/trixie-php-root.tar" "$work" \
  "apt-get update -q && apt-get install -y -q --no-install-recommends php8.4-cli php8.4-fpm tzdata") || exit 1
box=$work/demo
root_unpack "$tarball" "$box" src
root_run "$box" bash -c 'cd /src && bash scripts/demo.sh' >"$work/demo.log" 2>&1
demo=$?
root_release
rm -rf "$box"
if [ "$demo" -ne 0 ] || ! grep -q 'ΧΙΛΙΑ ΕΥΡΩ ΚΑΙ ΠΕΝΗΝΤΑ ΛΕΠΤΑ' "$work/demo.log" || ! grep -q 'process time zone America/New_York' "$work/demo.log"; then
  tail -n 20 "$work/demo.log"
  echo "  demo: FAILED"
  status=1
else
  echo "  demo: passed ($(grep -c . "$work/demo.log") lines)"
fi
exit $status
