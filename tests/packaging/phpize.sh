#!/usr/bin/env bash
# Builds one module the way PHP users, Dockerfiles and PIE do, from a clean copy of
# its folder (shared headers followed, as a package carries them):
#   phpize && ./configure [options] && make && make test && make install
# against the given PHP, then checks that make install put the module, and only
# the module, into that PHP's extension folder (under a staging root).
#   phpize.sh <php-config> <module folder> <work folder> [configure options...]
set -euo pipefail
phpConfig=$1 source=$2 work=$3
shift 3
phpize=$(dirname "$(command -v "$phpConfig")")/phpize
[ -x "$phpize" ] || phpize=phpize
name=$(sed -n 's/.*PHP_NEW_EXTENSION(\[\([a-z]*\)\].*/\1/p' "$source/config.m4")
rm -rf "$work"
mkdir -p "$work"
cp -RL "$source" "$work/src"
cd "$work/src"
"$phpize" >"$work/phpize.log" 2>&1
./configure --with-php-config="$phpConfig" "$@" >"$work/configure.log" || { tail -n 30 "$work/configure.log"; exit 1; }
make -j "$(nproc)" >"$work/make.log" 2>&1 || { tail -n 30 "$work/make.log"; exit 1; }
# make test: the module's own .phpt files, with only this module loaded.
NO_INTERACTION=1 make test TESTS="--show-diff -q tests" >"$work/test.log" 2>&1 || true
grep -E '^(Tests (passed|failed|skipped)|FAIL)' "$work/test.log" || true
if ! grep -qE '^Tests failed +: +0 ' "$work/test.log" || ! grep -qE '^Tests passed +: +[1-9]' "$work/test.log"; then
  tail -n 60 "$work/test.log"
  exit 1
fi
make install INSTALL_ROOT="$work/root" >"$work/install.log"
extDir=$("$phpConfig" --extension-dir)
installed=$(cd "$work/root" && find . -type f | sed 's|^\.||')
if [ "$installed" != "$extDir/$name.so" ]; then
  echo "make install wrote [$installed], expected [$extDir/$name.so]"
  exit 1
fi
echo "$name: built, tested and installed into $extDir (staged)"
