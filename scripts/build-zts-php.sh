#!/usr/bin/env bash
# Builds, once, a thread-safe PHP from Debian's source package of the system's PHP
# (php8.2 on Debian 12, php8.4 on Debian 13), into a cache folder outside the
# clone that later runs reuse. Prints the folder's php-config on the last line.
#   build-zts-php.sh [debug|apache]
#     debug   (default) a debug PHP: CLI and embed library   -> php-zts-debug/
#     apache  a PHP built as an Apache module (apxs2, for a threaded MPM), with
#             its CLI; the module is lib/libphp.so            -> php-zts-apache/
# GREEK_PHP_CACHE chooses the cache folder (default ~/.cache/greek-php-modules).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${GREEK_PHP_CACHE:-${XDG_CACHE_HOME:-${HOME:?set HOME or GREEK_PHP_CACHE}/.cache}/greek-php-modules}
flavor=${1:-debug}
case $flavor in
  debug) prefix=$cache/php-zts-debug ;;
  apache) prefix=$cache/php-zts-apache ;;
  *) echo "build-zts-php.sh: unknown flavor '$flavor'" >&2; exit 2 ;;
esac

# Debian's phpize takes libtool's and pkg-config's autoconf macros from the
# prefix's aclocal folder, which a PHP of its own prefix lacks: point it at the
# system's.
link_aclocal() {
  mkdir -p "$prefix/share/aclocal"
  local f
  for f in pkg.m4 libtool.m4 ltoptions.m4 ltsugar.m4 ltversion.m4 lt~obsolete.m4; do
    ln -sf "/usr/share/aclocal/$f" "$prefix/share/aclocal/$f"
  done
}

# The source package of the system's PHP; a cached build of another is rebuilt
# (an empty mark, left before the mark named the package, counts as this one).
package=php$(/usr/bin/php-config --version 2>/dev/null | cut -d. -f1,2 || true)
[ "$package" = php ] && package=php$(php -r 'echo PHP_MAJOR_VERSION, ".", PHP_MINOR_VERSION;' 2>/dev/null || true)
[ "$package" != php ] || { echo "build-zts-php.sh: no system PHP to take the source version from" >&2; exit 1; }
if [ -f "$prefix/.complete" ] && { [ ! -s "$prefix/.complete" ] || [ "$(cat "$prefix/.complete")" = "$package" ]; }; then
  link_aclocal
  echo "$prefix/bin/php-config"
  exit 0
fi

bash "$root/scripts/setup.sh" zts >&2
[ "$flavor" = apache ] && bash "$root/scripts/setup.sh" apache-zts >&2

# apt-get source needs deb-src entries. They are derived from the machine's own
# sources (Debian's and Ubuntu's archives only), into a private apt configuration
# under the cache folder: its own source list, package lists and state. Nothing
# under /etc/apt changes and the system's package lists are not refreshed.
apt=$cache/apt
rm -rf "$apt"
mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/sources.list.d"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /URIs:[^\n]*(debian|ubuntu)/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
done >"$apt/sources.list.d/deb-src.sources"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n -E 's/^deb[[:space:]]+(.*(debian|ubuntu).*)/deb-src \1/p' "$f"
done >"$apt/sources.list"
cat >"$apt/apt.conf" <<CONF
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/sources.list.d";
Dir::State "$apt";
Dir::State::Lists "$apt/lists";
Dir::State::status "/var/lib/dpkg/status";
Dir::Cache "$apt";
Dir::Cache::Archives "$apt/archives";
Debug::NoLocking "true";
APT::Sandbox::User "$(id -un)";
CONF
export APT_CONFIG=$apt/apt.conf
apt-get update -q >"$apt/update.log" 2>&1 || { tail -n 20 "$apt/update.log" >&2; exit 1; }

src=$cache/src-$flavor
rm -rf "$src" "$prefix"
mkdir -p "$src"
# The newest source that the mirrors actually serve: a security update's source
# may be missing where its binaries are not.
fetched=0
for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -rV | uniq); do
  if (cd "$src" && apt-get source -q "$package=$version" >/dev/null 2>&1); then
    fetched=1
    break
  fi
  rm -rf "${src:?}"/*
done
if [ "$fetched" = 0 ]; then
  echo "Could not fetch Debian's $package source package" >&2
  exit 1
fi
tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)
cd "$tree"
{
  ./buildconf --force
  if [ "$flavor" = debug ]; then
    ./configure --prefix="$prefix" --disable-all --enable-cli --enable-zts --enable-debug \
      --enable-embed=shared --disable-cgi --disable-phpdbg --without-pear
    make -j "$(nproc)"
    make install
  else
    # The Apache module is copied out by hand: apxs's own install would write
    # into Apache's folders.
    ./configure --prefix="$prefix" --disable-all --enable-cli --enable-zts --with-apxs2=/usr/bin/apxs2 \
      --disable-cgi --disable-phpdbg --without-pear
    make -j "$(nproc)"
    make install-cli install-build install-headers install-programs
    install -D -m 644 libs/libphp.so "$prefix/lib/libphp.so"
  fi
} >"$cache/build-$flavor.log" 2>&1 || { tail -n 40 "$cache/build-$flavor.log" >&2; exit 1; }
link_aclocal
echo "$package" >"$prefix/.complete"
rm -rf "$src"
echo "$prefix/bin/php-config"
