#!/usr/bin/env bash
# PHPStan (from the Composer registry, installed once into the cache folder) on
# the polyfill, as tests/polyfill/phpstan.neon sets it, its cache in the work
# folder; skipped, naming the package, where the registry does not serve it.
#   phpstan.sh <work folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$1
rm -rf "$work"
mkdir -p "$work"
phpstan=$(bash "$here/../packaging/composer_tool.sh" phpstan/phpstan '^2.1' phpstan) || exit $?
printf 'includes:\n  - %s/phpstan.neon\nparameters:\n  tmpDir: %s/tmp\n' "$here" "$work" >"$work/phpstan.neon"
"$phpstan" --version
"$phpstan" analyse -c "$work/phpstan.neon" --no-progress --memory-limit=1G
