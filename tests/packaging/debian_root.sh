#!/usr/bin/env bash
# The Debian package, end to end: dpkg-buildpackage -b from a clean copy of the
# committed tree, lintian, then into a throwaway bookworm root (debootstrap
# minbase, with php8.2-cli and php8.2-fpm from the machine's Debian mirror):
# install, php -m and php-fpm8.2 -m list both modules, the demo runs with no
# -d extension=, purge, every file dpkg -L listed is gone, and PHP starts with
# no warning. Root only (debootstrap, chroot); nothing outside the work folder
# and the cache changes.
#   debian_root.sh <work folder>        exits 77 (skipped) when not root
# GREEK_PHP_CACHE chooses the cache folder (default ~/.cache/greek-php-modules),
# which keeps the base root between runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$1
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped (debootstrap and chroot need root)"; exit 77; }
cache=${GREEK_PHP_CACHE:-${XDG_CACHE_HOME:-${HOME:?set HOME or GREEK_PHP_CACHE}/.cache}/greek-php-modules}
rm -rf "$work"
mkdir -p "$work/src" "$cache"

# 1. The packages, from exactly what git holds.
(cd "$root" && git ls-files -z | tar --null -cf - -T -) | tar -xf - -C "$work/src"
(cd "$work/src" && dpkg-buildpackage -b -us -uc >"$work/build.log" 2>&1) || { tail -n 40 "$work/build.log"; exit 1; }
changes=$(ls "$work"/*.changes)
lintian --tag-display-limit 0 "$changes" 2>&1 | grep -v 'root privileges' | tee "$work/lintian.log" || true
if grep -q '^E:' "$work/lintian.log"; then
  echo "lintian reports errors"
  exit 1
fi
debs=("$work"/php8.2-calspan_*.deb "$work"/php8.2-verbasum_*.deb)

# 2. A bookworm root with Debian's PHP, built once and kept as a tarball.
base=$cache/bookworm-php-root.tar
if [ ! -f "$base" ]; then
  mirror=$(awk '/^URIs:/ && $2 ~ /debian\/?$/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  [ -n "$mirror" ] || mirror=$(sed -n -E 's/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^ ]*debian\/?)[[:space:]]+bookworm[[:space:]].*/\2/p' /etc/apt/sources.list 2>/dev/null | head -n 1)
  [ -n "$mirror" ] || { echo "no Debian mirror in the apt sources"; exit 1; }
  fresh=$work/base
  debootstrap --variant=minbase bookworm "$fresh" "$mirror" >"$work/debootstrap.log" 2>&1 || { tail -n 20 "$work/debootstrap.log"; exit 1; }
  # The same suites as the machine (security updates too), Debian's entries only.
  { for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] && awk 'BEGIN { RS = ""; ORS = "\n\n" } /URIs:[^\n]*debian/ { print }' "$f"
    done; } >"$fresh/etc/apt/sources.list.d/debian.sources"
  [ -s "$fresh/etc/apt/sources.list.d/debian.sources" ] && rm -f "$fresh/etc/apt/sources.list"
  cp /etc/resolv.conf "$fresh/etc/resolv.conf"
  chroot "$fresh" sh -c 'export DEBIAN_FRONTEND=noninteractive; apt-get update -q && apt-get install -y -q --no-install-recommends php8.2-cli php8.2-fpm tzdata' \
    >"$work/base-apt.log" 2>&1 || { tail -n 20 "$work/base-apt.log"; exit 1; }
  chroot "$fresh" apt-get clean
  tar -C "$fresh" -cf "$base.part" . && mv "$base.part" "$base"
  rm -rf "$fresh"
fi

# 3. Install, use, purge in a fresh copy of that root.
box=$work/root
mkdir -p "$box"
tar -C "$box" -xf "$base"
cleanup() { umount "$box/proc" 2>/dev/null || true; rm -rf "$box"; }
trap cleanup EXIT
mount -t proc proc "$box/proc"
mkdir -p "$box/tmp/pkg"
cp "${debs[@]}" "$root/examples/demo.php" "$box/tmp/pkg/"
in_root() { chroot "$box" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
fail=0
before=$(in_root php -m)
in_root dpkg -i "/tmp/pkg/$(basename "${debs[0]}")" "/tmp/pkg/$(basename "${debs[1]}")" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
for sapi in "php -m" "php-fpm8.2 -m"; do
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

files=$(in_root dpkg -L php8.2-calspan php8.2-verbasum | sort -u)
in_root dpkg --purge php8.2-calspan php8.2-verbasum >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; exit 1; }
left=()
while IFS= read -r file; do
  [ -z "$file" ] && continue
  # Folders that other packages own stay.
  if [ -e "$box$file" ] && [ ! -d "$box$file" ]; then left+=("$file"); fi
done <<<"$files"
for link in "$box"/etc/php/8.2/*/conf.d/20-calspan.ini "$box"/etc/php/8.2/*/conf.d/20-verbasum.ini; do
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
[ "$fail" = 0 ] && echo "Debian packages: built, lintian clean of errors, installed, used and purged in a bookworm root"
exit $fail
