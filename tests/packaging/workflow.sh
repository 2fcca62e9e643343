#!/usr/bin/env bash
# The Windows release workflow of each module folder is valid GitHub Actions
# workflow syntax, by npm's @action-validator/cli (installed once into the cache
# folder; GREEK_PHP_CACHE chooses it). The workflow itself runs only on GitHub.
#   workflow.sh <module folder>...
set -euo pipefail
cache=${GREEK_PHP_CACHE:-${XDG_CACHE_HOME:-${HOME:?set HOME or GREEK_PHP_CACHE}/.cache}/greek-php-modules}
validator=$cache/npm/node_modules/.bin/action-validator
if [ ! -x "$validator" ]; then
  mkdir -p "$cache/npm"
  npm install --no-audit --no-fund --silent --prefix "$cache/npm" @action-validator/cli >/dev/null
fi
for module in "$@"; do
  file=$module/.github/workflows/windows-release.yml
  [ -f "$file" ] || { echo "$(basename "$module"): no $file"; exit 1; }
  "$validator" "$file"
  echo "$(basename "$module"): windows-release.yml is a valid workflow"
done
