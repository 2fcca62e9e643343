#!/usr/bin/env bash
# The whole test suite: installs what it needs (as root), builds, and runs every
# test under ctest. Exits non-zero when any test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" build test
bash "$root/scripts/build.sh" "$root/build" -DGREEK_BUILD_TESTS=ON
cd "$root/build"
ctest --output-on-failure -j "$(nproc)"
