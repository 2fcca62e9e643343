#!/usr/bin/env bash
# Writes compile_commands.json at the top of the clone for clangd and clang-tidy:
# the bindings as phpize's make compiles them (recorded by bear), and the cores
# and their tests as CMake compiles them. PHP_CONFIG chooses the PHP.
#   compile-commands.sh [build folder]     (default: build-dev)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-dev}
command -v bear >/dev/null || { echo "compile-commands.sh: bear is not installed (Debian package bear)" >&2; exit 1; }
cmake -S "$root" -B "$build/cmake" -DGREEK_PHP_TESTS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
bash "$root/scripts/build.sh" "$build/php"
out=$build/modules.json
rm -f "$out"
for module in calspan verbasum; do
  # The sources as they stand in the clone, not in the build's copy.
  (cd "$build/php/$module" && make clean >/dev/null && bear --output "$out" --append -- make >/dev/null)
done
php -r '$all = array_merge(json_decode(file_get_contents($argv[1]), true), json_decode(file_get_contents($argv[2]), true));
  foreach ($all as &$entry) $entry["file"] = str_replace($argv[3], $argv[4], $entry["file"]);
  file_put_contents($argv[5], json_encode($all, JSON_PRETTY_PRINT | JSON_UNESCAPED_SLASHES) . "\n");' \
  "$out" "$build/cmake/compile_commands.json" "$build/php/" "$root/" "$root/compile_commands.json"
echo "compile_commands.json: $(grep -c '"file"' "$root/compile_commands.json") files"
