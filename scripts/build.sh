#!/usr/bin/env bash
# Builds modules the way PHP users, Dockerfiles, PIE and Debian do, each from a
# clean copy of its folder (the shared header followed, as a package carries it):
#   phpize && ./configure [options] && make
# against the PHP that PHP_CONFIG names (php-config on PATH when unset).
#   build.sh <build folder> [module...] [-- configure options...]
# Modules: calspan verbasum (default: both). Each ends up in
# <build folder>/<module>/modules/<module>.so; its logs lie beside the folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
modules=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  modules+=("$1")
  shift
done
[ "${1:-}" = -- ] && shift
[ ${#modules[@]} -eq 0 ] && modules=(calspan verbasum)
phpConfig=$(command -v "${PHP_CONFIG:-php-config}") ||
  { echo "build.sh: php-config not found (${PHP_CONFIG:-php-config}); install the PHP's development package or set PHP_CONFIG" >&2; exit 1; }
phpize=$(dirname "$phpConfig")/phpize
[ -x "$phpize" ] || phpize=phpize
mkdir -p "$build"
for module in "${modules[@]}"; do
  [ -f "$root/$module/config.m4" ] || { echo "build.sh: no module '$module'" >&2; exit 2; }
  log=$build/$module
  rm -rf "$build/$module"
  cp -RL "$root/$module" "$build/$module"
  (
    cd "$build/$module"
    "$phpize" >"$log.phpize.log" 2>&1 || { tail -n 30 "$log.phpize.log"; exit 1; }
    ./configure --with-php-config="$phpConfig" "$@" >"$log.configure.log" 2>&1 || { tail -n 30 "$log.configure.log"; exit 1; }
    make -j "$(nproc)" >"$log.make.log" 2>&1 || { tail -n 30 "$log.make.log"; exit 1; }
  ) >&2
done
