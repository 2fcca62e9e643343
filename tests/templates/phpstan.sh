#!/usr/bin/env bash
# A template package (twig/ or laravel/) under PHPStan at the polyfill's level
# (tests/polyfill/phpstan.neon: the highest, the modules' stubs declaring their
# functions), against the framework a test project installed; skipped, naming the
# package, where the registry does not serve PHPStan.
#   phpstan.sh <package folder> <project's vendor/autoload.php> <work folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
package=$1 autoload=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
phpstan=$(bash "$root/tests/packaging/composer_tool.sh" phpstan/phpstan '^2.1' phpstan) || exit $?
cat >"$work/phpstan.neon" <<NEON
parameters:
  level: max
  phpVersion:
    min: 80200
    max: 80699
  paths:
    - $package/src
  bootstrapFiles:
    - $autoload
  stubFiles:
    - $root/calspan/calspan.stub.php
    - $root/verbasum/verbasum.stub.php
  tmpDir: $work/tmp
NEON
"$phpstan" analyse -c "$work/phpstan.neon" --no-progress --memory-limit=1G
