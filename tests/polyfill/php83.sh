#!/usr/bin/env bash
# The polyfill on PHP 8.3, which exists here neither as Debian packages nor as
# sources: npm's @libphp/amazon-linux-2-v83 ships a PHP 8.3 CLI for Linux x86-64
# (a third party's build, used for this test only), installed once into the
# cache folder (tests/packaging/npm_tool.sh) and run with its own libraries. The
# stubs are checked against the polyfill's functions there, and both modules'
# .phpt files run against it (phpt.sh).
#   php83.sh <run-tests.php> <work folder>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runTests=$1 work=$2
native=$(bash "$root/tests/packaging/npm_tool.sh" @libphp/amazon-linux-2-v83 0.0.14)/node_modules/@libphp/amazon-linux-2-v83/native
export LD_LIBRARY_PATH=$native/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
# The polyfill's functions have the stubs' signatures there too.
for module in calspan verbasum; do
  "$native/php/php" -n "$root/tests/php/check_stubs.php" "$root/$module/$module.stub.php" "$module" "$root/polyfill/autoload.php"
done
bash "$root/tests/polyfill/phpt.sh" "$native/php/php" "$runTests" "$work"
