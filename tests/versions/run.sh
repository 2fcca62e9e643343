#!/usr/bin/env bash
# The versions stage: for each PHP the suite proves beyond the machine's own, a
# fresh copy of its cached root (tests/versions/php_root.sh), the committed tree
# copied in, and tests/versions/in_root.sh run there. Root only.
#   run.sh <work folder> [PHP version...]      (default: 8.4 8.5 8.6)
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$1
shift
versions=("$@")
[ ${#versions[@]} -eq 0 ] && versions=(8.4 8.5 8.6)
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped (debootstrap and chroot need root)"; exit 77; }
rm -rf "$work"
mkdir -p "$work"
status=0
for version in "${versions[@]}"; do
  echo "== PHP $version"
  tarball=$(bash "$root/tests/versions/php_root.sh" "$version" "$work/make-$version") || { status=1; continue; }
  box=$work/root-$version
  mkdir -p "$box"
  tar -C "$box" -xf "$tarball"
  mkdir -p "$box/src"
  (cd "$root" && git ls-files -z | tar --null -cf - -T -) | tar -xf - -C "$box/src"
  mount -t proc proc "$box/proc"
  chroot "$box" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root \
    bash /src/tests/versions/in_root.sh "$version" /src /work || status=1
  umount "$box/proc"
  rm -rf "$box"
done
exit $status
