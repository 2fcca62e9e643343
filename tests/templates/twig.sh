#!/usr/bin/env bash
# The Twig extension in a real Twig 3 environment: a project made with Composer
# from the registry (twig/twig at the version pinned here) and this tree's
# polyfill and Twig packages through path repositories, as a user's project
# requires them; tests/templates/invoice.twig rendered with the modules loaded
# and with the polyfill alone, each the same bytes as the PHP calls. Skipped,
# naming the package, where the registry does not serve Twig.
#   twig.sh <php> <calspan.so> <verbasum.so> <work folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
php=$1 calspan=$2 verbasum=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
export COMPOSER_ALLOW_SUPERUSER=1 COMPOSER_NO_INTERACTION=1
cat >"$work/composer.json" <<JSON
{
    "repositories": [
        {"type": "path", "url": "$root/polyfill", "options": {"symlink": false, "versions": {"greek-php-modules/polyfill": "1.0.0"}}},
        {"type": "path", "url": "$root/twig", "options": {"symlink": false, "versions": {"greek-php-modules/twig": "1.0.0"}}}
    ],
    "require": {"greek-php-modules/twig": "1.0.0", "twig/twig": "3.22.2"}
}
JSON
if ! out=$(cd "$work" && composer update --no-progress 2>&1); then
  if grep -qE 'could not be found|Could not find' <<<"$out"; then
    echo "skipped: the Composer registry here does not serve twig/twig"
    exit 77
  fi
  echo "$out"
  exit 1
fi
"$php" -n -d "extension=$calspan" -d "extension=$verbasum" "$here/render_twig.php" "$work"
"$php" -n "$here/render_twig.php" "$work"
bash "$here/phpstan.sh" "$root/twig" "$work/vendor/autoload.php" "$work/phpstan"
