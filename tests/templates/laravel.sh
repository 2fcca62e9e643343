#!/usr/bin/env bash
# The Laravel package in a real Laravel application: the skeleton and the
# framework from the registry at the versions pinned here, this tree's polyfill
# and Laravel packages through path repositories, found by Laravel's own package
# discovery (artisan package:discover); tests/templates/invoice.blade.php
# rendered with the modules loaded and with the polyfill alone, each the same
# bytes as the PHP calls. Skipped, naming the package, where the registry does
# not serve Laravel.
#   laravel.sh <php> <calspan.so> <verbasum.so> <work folder> <12|13> [<PHP the application is for>]
# With a last argument (the versions stage, whose root has no registry) only the
# application is made, its packages resolved for that PHP; render_blade.php is
# then run where that PHP is.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
php=$1 calspan=$2 verbasum=$3 work=$4 major=$5 target=${6:-}
case $major in
  12) skeleton=v12.12.2 framework=12.72.0 ;;
  13) skeleton=v13.11.0 framework=13.43.0 ;;
  *) echo "laravel.sh: no Laravel $major" >&2; exit 2 ;;
esac
rm -rf "$work"
mkdir -p "$work"
export COMPOSER_ALLOW_SUPERUSER=1 COMPOSER_NO_INTERACTION=1
app=$work/app
skip() {
  if grep -qE 'could not be found|Could not find' <<<"$1"; then
    echo "skipped: the Composer registry here does not serve Laravel $major"
    exit 77
  fi
  echo "$1"
  exit 1
}
platform=()
[ -z "$target" ] || platform=(--ignore-platform-req=php)  # the skeleton is for that PHP, not this one
out=$(composer create-project --no-install --no-scripts --no-progress "${platform[@]}" "laravel/laravel:$skeleton" "$app" 2>&1) || skip "$out"
# The application's own composer.json, its framework pinned, the two packages
# from this tree; no development packages.
"$php" -r '
  $file = $argv[1];
  $json = json_decode(file_get_contents($file));
  $path = fn($name) => (object)["type" => "path", "url" => $argv[2] . "/$name",
      "options" => (object)["symlink" => false, "versions" => (object)["greek-php-modules/$name" => "1.0.0"]]];
  $json->repositories = [$path("polyfill"), $path("laravel")];
  $json->require->{"laravel/framework"} = $argv[3];
  $json->require->{"greek-php-modules/laravel"} = "1.0.0";
  $json->{"require-dev"} = new stdClass();
  if ($argv[4] !== "") $json->config->platform = (object)["php" => $argv[4]];
  file_put_contents($file, json_encode($json, JSON_PRETTY_PRINT | JSON_UNESCAPED_SLASHES) . "\n");
' "$app/composer.json" "$root" "$framework" "$target"
out=$(cd "$app" && composer update --no-scripts --no-progress --no-dev 2>&1) || skip "$out"
cp "$app/.env.example" "$app/.env"
cp "$here/invoice.blade.php" "$app/resources/views/invoice.blade.php"
[ -z "$target" ] || exit 0
(cd "$app" && "$php" artisan package:discover --ansi >/dev/null && "$php" artisan key:generate >/dev/null)
"$php" -d "extension=$calspan" -d "extension=$verbasum" "$here/render_blade.php" "$app"
rm -rf "$app"/storage/framework/views/*.php
"$php" "$here/render_blade.php" "$app"
bash "$here/phpstan.sh" "$root/laravel" "$app/vendor/autoload.php" "$work/phpstan"
