#!/usr/bin/env bash
# A throwaway Debian root made once with debootstrap (minbase) from the machine's
# own Debian mirror, with what a shell command installs in it, kept as a tarball
# for later runs; prints the tarball's path. Root only.
#   root_tarball.sh <suite> <tarball> <work folder> <shell command run in the root>
# The tarball's name gets the command's digest before its .tar.
# The command starts with its own apt-get update (a root may need apt settings
# first); MIRROR holds the mirror's address for it.
# The root's apt sources: the machine's Debian entries for bookworm (security
# updates too); the suite itself otherwise.
set -euo pipefail
suite=$1 tarball=$2 work=$3 install=$4
[ "$(id -u)" -eq 0 ] || { echo "root_tarball.sh: needs root (debootstrap, chroot)" >&2; exit 77; }
# The name carries a digest of the suite and the command: a root made with
# another list of packages is never taken for this one, and is removed.
key=$(printf '%s\n%s' "$suite" "$install" | sha256sum | cut -c1-12)
stem=${tarball%.tar}
tarball=$stem-$key.tar
for old in "$stem"-????????????.tar; do
  [ -f "$old" ] && [ "$old" != "$tarball" ] && rm -f "$old"
done
if [ -f "$tarball" ]; then
  echo "$tarball"
  exit 0
fi
mkdir -p "$(dirname "$tarball")" "$work"
mirror=$(awk '/^URIs:/ && $2 ~ /debian\/?$/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
[ -n "$mirror" ] || mirror=$(sed -n -E 's/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^ ]*debian\/?)[[:space:]]+[a-z]+[[:space:]].*/\2/p' /etc/apt/sources.list 2>/dev/null | head -n 1)
[ -n "$mirror" ] || { echo "root_tarball.sh: no Debian mirror in the apt sources" >&2; exit 1; }
name=$(basename "$tarball" .tar)
fresh=$work/$name
rm -rf "$fresh"
debootstrap --variant=minbase "$suite" "$fresh" "$mirror" >"$work/$name.debootstrap.log" 2>&1 ||
  { tail -n 20 "$work/$name.debootstrap.log" >&2; exit 1; }
if [ "$suite" = bookworm ]; then
  { for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] && awk 'BEGIN { RS = ""; ORS = "\n\n" } /URIs:[^\n]*debian/ { print }' "$f"
    done; } >"$fresh/etc/apt/sources.list.d/debian.sources"
  [ -s "$fresh/etc/apt/sources.list.d/debian.sources" ] && rm -f "$fresh/etc/apt/sources.list"
fi
cp /etc/resolv.conf "$fresh/etc/resolv.conf"
chroot "$fresh" env MIRROR="$mirror" sh -c "export DEBIAN_FRONTEND=noninteractive; $install && apt-get clean" \
  >"$work/$name.apt.log" 2>&1 || { tail -n 30 "$work/$name.apt.log" >&2; exit 1; }
tar -C "$fresh" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
rm -rf "$fresh"
echo "$tarball"
