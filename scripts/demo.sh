#!/usr/bin/env bash
# The main job: installs what the build needs (as root), builds both modules, and
# runs the demo script through the real PHP with only those modules loaded.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" build
bash "$root/scripts/build.sh" "$root/build-demo" -DGREEK_BUILD_TESTS=OFF >/dev/null
modules=()
for module in "$root"/build-demo/*.so; do
  modules+=(-d "extension=$module")
done
exec php -n "${modules[@]}" "$root/examples/demo.php"
