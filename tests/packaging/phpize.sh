#!/usr/bin/env bash
# One module the way PHP users build and install it:
#   phpize && ./configure && make && make test && make install
# against the given PHP (scripts/build.sh for the first three), then checks that
# make install put the module, and only the module, into that PHP's extension
# folder (under a staging root). The built module stays in
# <build folder>/<module>/modules/ for the tests that use it.
#   phpize.sh <php-config> <build folder> <module> [configure options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
phpConfig=$1 build=$2 module=$3
shift 3
PHP_CONFIG=$phpConfig bash "$root/scripts/build.sh" "$build" "$module" -- "$@"
cd "$build/$module"
# make test: the module's own .phpt files, with only this module loaded.
NO_INTERACTION=1 make test TESTS="--show-diff -q tests" >"$build/$module.test.log" 2>&1 || true
grep -E '^(Tests (passed|failed|skipped)|FAIL)' "$build/$module.test.log" || true
if ! grep -qE '^Tests failed +: +0 ' "$build/$module.test.log" || ! grep -qE '^Tests passed +: +[1-9]' "$build/$module.test.log"; then
  tail -n 60 "$build/$module.test.log"
  exit 1
fi
rm -rf "$build/$module.root"
make install INSTALL_ROOT="$build/$module.root" >"$build/$module.install.log"
extDir=$("$phpConfig" --extension-dir)
installed=$(cd "$build/$module.root" && find . -type f | sed 's|^\.||')
if [ "$installed" != "$extDir/$module.so" ]; then
  echo "make install wrote [$installed], expected [$extDir/$module.so]"
  exit 1
fi
echo "$module: built, tested and installed into $extDir (staged)"
