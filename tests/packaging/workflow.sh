#!/usr/bin/env bash
# Every workflow of each tree given (a published repository, or this one) is a
# real file at .github/workflows/ and valid GitHub Actions workflow syntax, by
# npm's @action-validator/cli (installed once into the cache folder;
# GREEK_PHP_CACHE chooses it). The workflows themselves run only on GitHub.
#   workflow.sh <tree>...
set -euo pipefail
cache=${GREEK_PHP_CACHE:-${XDG_CACHE_HOME:-${HOME:?set HOME or GREEK_PHP_CACHE}/.cache}/greek-php-modules}
validator=$cache/npm/node_modules/.bin/action-validator
if [ ! -x "$validator" ]; then
  mkdir -p "$cache/npm"
  npm install --no-audit --no-fund --silent --prefix "$cache/npm" @action-validator/cli >/dev/null
fi
for tree in "$@"; do
  found=0
  for file in "$tree"/.github/workflows/*.yml; do
    [ -e "$file" ] || continue
    found=1
    [ -L "$file" ] && { echo "$file is a link: GitHub runs no workflow whose file is a link"; exit 1; }
    "$validator" "$file"
    echo "$(basename "$tree"): $(basename "$file") is a valid workflow"
  done
  [ "$found" = 1 ] || { echo "$(basename "$tree"): no workflow in .github/workflows"; exit 1; }
done
