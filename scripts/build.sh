#!/usr/bin/env bash
# Configures and builds both modules and their tests into a build folder.
#   build.sh [build folder] [extra cmake options...]
# PHP_CONFIG (environment) chooses the PHP to build against, php-config on PATH
# when unset: each run sets it, so a folder never keeps another run's PHP.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
options=()
case " $* " in
  *" -DGREEK_BUILD_MODULES=OFF "*) ;;  # the cores only: no PHP needed
  *)
    if ! command -v "${PHP_CONFIG:-php-config}" >/dev/null; then
      echo "build.sh: php-config not found (${PHP_CONFIG:-php-config}); install php8.2-dev or set PHP_CONFIG" >&2
      exit 1
    fi
    options+=("-DPHP_CONFIG=${PHP_CONFIG:-php-config}")
    ;;
esac
cmake -S "$root" -B "$build" "${options[@]}" "$@" >/dev/null || exit 1
cmake --build "$build" -j "$(nproc)"
