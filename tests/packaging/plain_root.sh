#!/usr/bin/env bash
# The main stage as a newcomer runs it: in a new minimal Debian 12 root
# (debootstrap minbase, the machine's apt sources, and its certificate
# authorities trusted, nothing else), a clone of the tree runs
# `bash scripts/test.sh main`, so the setup script alone must install everything
# that stage needs. The bare root is cached as a tarball; the packages the setup
# script downloads are kept in the cache folder between runs (apt still
# installs each of them anew). Root only; nothing outside the work folder and the
# cache changes.
#   plain_root.sh <work folder>     exits 77 (skipped) when not root
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$1
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped (debootstrap and chroot need root)"; exit 77; }
cache=${GREEK_PHP_CACHE:-${XDG_CACHE_HOME:-${HOME:?set HOME or GREEK_PHP_CACHE}/.cache}/greek-php-modules}
# What an interrupted run left mounted comes off first, and nothing is removed
# across a mount.
{ grep -o " $work/[^ ]*" /proc/mounts || true; } | sort -r | while read -r mount; do umount -l "$mount" || true; done
rm -rf --one-file-system "$work"
mkdir -p "$work" "$cache/bookworm-plain-debs/partial"
# shellcheck source=roots.sh
. "$root/tests/packaging/roots.sh"
trap root_release EXIT
base=$(bash "$root/tests/packaging/root_tarball.sh" bookworm "$cache/bookworm-plain-root.tar" "$work" \
  "apt-get update -q && apt-get install -y -q --no-install-recommends ca-certificates")
box=$work/root
root_unpack "$base" "$box" src
# The committed tree as a clone has it (the publishing script reads git's list).
git -C "$box/src" init -q
git -C "$box/src" add -A
git -C "$box/src" -c user.name=test -c user.email=test@example.invalid commit -q -m tree
# The machine's own certificate authorities, as a newcomer's machine trusts its
# network's.
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
  cp /usr/local/share/ca-certificates/*.crt "$box/usr/local/share/ca-certificates/"
  root_run "$box" update-ca-certificates >/dev/null 2>&1
fi
cp /etc/resolv.conf "$box/etc/resolv.conf"
# Shared memory for Chromium; debootstrap made the root's device nodes.
root_mount -t tmpfs tmpfs "$box/dev/shm"
root_mount --bind "$cache/bookworm-plain-debs" "$box/var/cache/apt/archives"
echo "  Debian $(cat "$box/etc/debian_version"), minbase: bash scripts/test.sh main"
set +e
root_run "$box" env CI="${CI:-}" bash -c 'cd /src && bash scripts/test.sh main' >"$work/main.log" 2>&1
code=$?
set -e
grep -E '^(Installing: |[0-9]+% tests passed|The following tests FAILED|[[:space:]]+[0-9]+ - )' "$work/main.log" | sed 's/^/  /'
if [ "$code" -ne 0 ]; then
  tail -n 60 "$work/main.log"
  echo "  main in the plain root: FAILED (exit $code)"
  exit 1
fi
echo "  main in the plain root: passed"
