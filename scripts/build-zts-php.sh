#!/usr/bin/env bash
# Builds, once, a thread-safe debug PHP (CLI and embed library) from Debian's php8.2
# source package, into a cache folder outside the clone that later runs reuse.
# Prints the folder's php-config on the last line.
#   build-zts-php.sh
# GREEK_PHP_CACHE chooses the cache folder (default ~/.cache/greek-php-modules).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${GREEK_PHP_CACHE:-${XDG_CACHE_HOME:-${HOME:?set HOME or GREEK_PHP_CACHE}/.cache}/greek-php-modules}
prefix=$cache/php-zts-debug
if [ -f "$prefix/.complete" ]; then
  echo "$prefix/bin/php-config"
  exit 0
fi

bash "$root/scripts/setup.sh" zts >&2

# apt-get source needs a deb-src entry; derive one from the machine's own sources.
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "No deb-src entry in the apt sources; add one (as root) for php8.2's source package" >&2
    exit 1
  fi
  entries=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$entries" && echo >>"$entries"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >/etc/apt/sources.list.d/greek-php-modules-src.list
  fi
  mv "$entries" /etc/apt/sources.list.d/greek-php-modules-src.sources
  chmod 644 /etc/apt/sources.list.d/greek-php-modules-src.sources
  apt-get update -q >/dev/null
fi

src=$cache/src
rm -rf "$src" "$prefix"
mkdir -p "$src"
# The newest source that the mirrors actually serve: a security update's source
# may be missing where its binaries are not.
fetched=0
for version in $(apt-cache showsrc php8.2 | sed -n 's/^Version: //p' | sort -rV | uniq); do
  if (cd "$src" && apt-get source -q "php8.2=$version" >/dev/null 2>&1); then
    fetched=1
    break
  fi
  rm -rf "${src:?}"/*
done
if [ "$fetched" = 0 ]; then
  echo "Could not fetch Debian's php8.2 source package" >&2
  exit 1
fi
tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name 'php8.2-*' | head -n 1)
cd "$tree"
{
  ./buildconf --force
  ./configure --prefix="$prefix" --disable-all --enable-cli --enable-zts --enable-debug \
    --enable-embed=shared --disable-cgi --disable-phpdbg --without-pear
  make -j "$(nproc)"
  make install
} >"$cache/build.log" 2>&1 || { tail -n 40 "$cache/build.log" >&2; exit 1; }
touch "$prefix/.complete"
rm -rf "$src"
echo "$prefix/bin/php-config"
