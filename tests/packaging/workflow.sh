#!/usr/bin/env bash
# Every workflow of each tree given (a published repository, or this one) is a
# real file at .github/workflows/ and valid GitHub Actions workflow syntax, by
# npm's @action-validator/cli (tests/packaging/npm_tool.sh installs it once into
# the cache folder, at a version that runs on Debian 12's Node.js 18). The
# workflows themselves run only on GitHub.
#   workflow.sh <tree>...
set -euo pipefail
validator=$(bash "$(dirname "$0")/npm_tool.sh" @action-validator/cli 0.6.0)/node_modules/.bin/action-validator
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
