#!/usr/bin/env bash
# PIE itself, from the Composer registry (installed once into the cache folder),
# on the published trees. Where the registry does not serve php/pie the test is
# skipped, naming it; what PIE reads of each module (composer.json's php-ext
# section against the phpize build, the configure options) is checked by
# pie_steps.sh either way.
#   pie.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pie=$(bash "$here/composer_tool.sh" php/pie '^1.3' pie) || exit $?
"$pie" --version
# No machine of ours has had PIE until now: its install, info and uninstall
# steps in a throwaway root are still to be written against the version served.
echo "skipped: php/pie is served now, but PIE's steps for the published trees are not written yet"
exit 77
