#!/usr/bin/env bash
# An npm package as a tool, at a pinned version, installed once with the
# machine's own npm (and so its registry settings) into a folder of its own
# under the cache folder, never into the tree; prints that folder (its
# node_modules/ holds the package, node_modules/.bin its commands). Each package
# has its own folder and tests running at once wait for one install, since an
# install into a shared prefix prunes what another put there. A failed install
# prints npm's own output. GREEK_PHP_CACHE chooses the cache folder.
#   npm_tool.sh <package> <version>
set -euo pipefail
package=$1 version=$2
cache=${GREEK_PHP_CACHE:-${XDG_CACHE_HOME:-${HOME:?set HOME or GREEK_PHP_CACHE}/.cache}/greek-php-modules}
dir=$cache/npm/${package//\//-}
mkdir -p "$cache/npm"
exec 9>"$dir.lock"
flock 9
want="$package@$version"
if [ "$(cat "$dir/.installed" 2>/dev/null)" = "$want" ] && [ -d "$dir/node_modules/$package" ]; then
  echo "$dir"
  exit 0
fi
command -v npm >/dev/null || { echo "npm_tool.sh: npm is missing (bash scripts/setup.sh test installs it)" >&2; exit 1; }
rm -rf "$dir"
mkdir -p "$dir"
if ! out=$(npm install --no-audit --no-fund --prefix "$dir" "$want" 2>&1); then
  rm -rf "$dir"
  printf 'npm_tool.sh: npm install %s failed (Node.js %s, npm %s):\n%s\n' \
    "$want" "$(node --version 2>/dev/null)" "$(npm --version 2>/dev/null)" "$out" >&2
  exit 1
fi
printf '%s\n' "$want" >"$dir/.installed"
echo "$dir"
