#!/usr/bin/env bash
# The Debian packages, end to end, for one suite: dpkg-buildpackage -b from a clean
# copy of the committed tree with the suite's own dh-php and PHP (on the machine
# for bookworm, in a build root for trixie), the suite's lintian, then into a
# fresh root of that suite with only its php-cli and php-fpm: install the
# version-less packages (php-calspan, php-verbasum, which bring the modules of
# the default PHP), php -m and php-fpm -m list both modules, the demo runs with
# no -d extension=, purge, every file dpkg -L listed is gone, and PHP starts with
# no warning. Root only (debootstrap, chroot); nothing outside the work folder
# and the cache changes.
#   debian_root.sh <work folder> [bookworm|trixie]     exits 77 (skipped) when not root
# GREEK_PHP_CACHE chooses the cache folder (default ~/.cache/greek-php-modules),
# which keeps the roots between runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$1 suite=${2:-bookworm}
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped (debootstrap and chroot need root)"; exit 77; }
cache=${GREEK_PHP_CACHE:-${XDG_CACHE_HOME:-${HOME:?set HOME or GREEK_PHP_CACHE}/.cache}/greek-php-modules}
case $suite in
  bookworm) php=8.2 ;;
  trixie) php=8.4 ;;
  *) echo "debian_root.sh: unknown suite '$suite'" >&2; exit 2 ;;
esac
rm -rf "$work"
mkdir -p "$work/src" "$cache"
# shellcheck source=roots.sh
. "$root/tests/packaging/roots.sh"
trap root_release EXIT

# 1. The packages, from exactly what git holds.
(cd "$root" && git ls-files -z | tar --null -cf - -T -) | tar -xf - -C "$work/src"
if [ "$suite" = bookworm ]; then
  (cd "$work/src" && dpkg-buildpackage -b -us -uc >"$work/build.log" 2>&1) || { tail -n 40 "$work/build.log"; exit 1; }
  lint=(lintian)
else
  builder=$(bash "$root/tests/packaging/root_tarball.sh" trixie "$cache/trixie-build-root.tar" "$work" \
    "apt-get update -q && apt-get install -y -q --no-install-recommends build-essential dpkg-dev debhelper dh-php php-dev php-cli lintian tzdata")
  root_unpack "$builder" "$work/builder"
  mkdir -p "$work/builder/build"
  mv "$work/src" "$work/builder/build/src"
  root_run "$work/builder" sh -c 'cd /build/src && dpkg-buildpackage -b -us -uc' >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log"; exit 1; }
  mv "$work/builder"/build/*.deb "$work/builder"/build/*.changes "$work/builder"/build/*.buildinfo "$work/"
  lint=(root_run "$work/builder" lintian)
  mkdir -p "$work/builder/pkg" && cp "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$work/builder/pkg/"
fi
changes=$(basename "$(ls "$work"/*.changes)")
if [ "$suite" = bookworm ]; then changes=$work/$changes; else changes=/pkg/$changes; fi
"${lint[@]}" --tag-display-limit 0 "$changes" 2>&1 | grep -v 'root privileges' | tee "$work/lintian.log" || true
if grep -q '^E:' "$work/lintian.log"; then
  echo "lintian reports errors"
  exit 1
fi
debs=("$work"/php-calspan_*.deb "$work"/php-verbasum_*.deb "$work/php$php-calspan"_*.deb "$work/php$php-verbasum"_*.deb)
for deb in "${debs[@]}"; do [ -f "$deb" ] || { echo "no package $deb"; exit 1; }; done

# 2. A root of the suite with its PHP, built once and kept as a tarball.
base=$(bash "$root/tests/packaging/root_tarball.sh" "$suite" "$cache/$suite-php-root.tar" "$work" \
  "apt-get update -q && apt-get install -y -q --no-install-recommends php$php-cli php$php-fpm tzdata")

# 3. Install, use, purge in a fresh copy of that root.
box=$work/root
root_unpack "$base" "$box"
mkdir -p "$box/tmp/pkg"
cp "${debs[@]}" "$root/examples/demo.php" "$box/tmp/pkg/"
in_root() { root_run "$box" "$@"; }
fail=0
before=$(in_root php -m)
# shellcheck disable=SC2046
in_root dpkg -i $(for deb in "${debs[@]}"; do echo "/tmp/pkg/$(basename "$deb")"; done) >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; exit 1; }
for sapi in "php -m" "php-fpm$php -m"; do
  listed=$(in_root $sapi)
  for module in calSpan verbaSum; do
    grep -qx "$module" <<<"$listed" || { echo "$sapi does not list $module"; fail=1; }
  done
done
in_root php --ri calSpan | sed -n 1,4p
in_root php --ri verbaSum | sed -n 1,4p
in_root php -d date.timezone=UTC /tmp/pkg/demo.php amounts | sed -n 1,3p
dates=$(in_root env TZ=Europe/Athens php -d date.timezone=UTC /tmp/pkg/demo.php dates | sed -n 1,3p)
echo "$dates"
[ -n "$dates" ] || { echo "the demo printed nothing"; fail=1; }

packages=(php-calspan php-verbasum "php$php-calspan" "php$php-verbasum")
files=$(in_root dpkg -L "${packages[@]}" | sort -u)
in_root dpkg --purge "${packages[@]}" >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; exit 1; }
left=()
while IFS= read -r file; do
  [ -z "$file" ] && continue
  # Folders that other packages own stay.
  if [ -e "$box$file" ] && [ ! -d "$box$file" ]; then left+=("$file"); fi
done <<<"$files"
for link in "$box"/etc/php/"$php"/*/conf.d/20-calspan.ini "$box"/etc/php/"$php"/*/conf.d/20-verbasum.ini; do
  [ -L "$link" ] && left+=("${link#"$box"}")
done
# phpenmod's state (enabled_by_maint, disabled_by_admin, ...) goes with the purge.
while IFS= read -r state; do
  left+=("${state#"$box"}")
done < <(find "$box/var/lib/php/modules" \( -name calspan -o -name verbasum \) 2>/dev/null)
[ -d "$box/usr/share/greek-php-modules" ] && left+=(/usr/share/greek-php-modules)
if [ ${#left[@]} -gt 0 ]; then
  printf 'left after purge: %s\n' "${left[@]}"
  fail=1
fi
out=$(in_root php -r '' 2>&1)
[ -z "$out" ] || { echo "PHP starts with: $out"; fail=1; }
after=$(in_root php -m)
[ "$before" = "$after" ] || { echo "php -m differs from before the install"; fail=1; }
[ "$fail" = 0 ] && echo "Debian packages for $suite (PHP $php): built, lintian clean of errors, installed, used and purged in a $suite root"
exit $fail
