#!/usr/bin/env bash
# Configures and builds both modules and their tests into a build folder.
#   build.sh [build folder] [extra cmake options...]
# PHP_CONFIG (environment) chooses the PHP to build against.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
options=()
[ -n "${PHP_CONFIG:-}" ] && options+=("-DPHP_CONFIG=$PHP_CONFIG")
cmake -S "$root" -B "$build" "${options[@]}" "$@" >/dev/null || exit 1
cmake --build "$build" -j "$(nproc)"
