#!/usr/bin/env bash
# What PIE does with a module's composer.json, checked against the module's phpize
# build (PIE itself cannot be fetched here): the php-ext section names the
# extension config.m4 builds, its build path holds config.m4, and every declared
# configure option is one that configure knows. Also validates the file with
# Composer.
#   pie_steps.sh <module folder> <phpize build of it> <work folder>
set -euo pipefail
module=$1 built=$2 work=$3
rm -rf "$work"
mkdir -p "$work"

# Debian's Composer (2.5) predates the php-ext section in its schema: validate
# strictly everything else, and the section's fields below.
php -r '$j = json_decode(file_get_contents($argv[1]), true, 512, JSON_THROW_ON_ERROR);
        unset($j["php-ext"]);
        file_put_contents($argv[2], json_encode($j, JSON_PRETTY_PRINT | JSON_UNESCAPED_SLASHES));' \
  "$module/composer.json" "$work/composer.json"
(cd "$work" && COMPOSER_HOME=$work/composer-home COMPOSER_ALLOW_SUPERUSER=1 \
   composer validate --strict --no-check-lock --no-interaction)

fields=$(php -r '$j = json_decode(file_get_contents($argv[1]), true, 512, JSON_THROW_ON_ERROR);
  $e = $j["php-ext"] ?? [];
  if (($j["type"] ?? "") !== "php-ext") { fwrite(STDERR, "type is not php-ext\n"); exit(1); }
  if (!isset($j["require"]["php"])) { fwrite(STDERR, "no PHP version in require\n"); exit(1); }
  foreach ($e as $k => $v) {
    if (!in_array($k, ["extension-name", "priority", "support-zts", "support-nts", "build-path",
                       "download-url-method", "os-families", "os-families-exclude", "configure-options"], true)) {
      fwrite(STDERR, "unknown php-ext field $k\n"); exit(1);
    }
  }
  echo $e["extension-name"], "\n", $e["build-path"] ?? ".", "\n";
  foreach ($e["configure-options"] ?? [] as $o) {
    if (preg_match("/--[a-z]/", $o["description"] ?? "")) { fwrite(STDERR, "the description of {$o["name"]} names a flag\n"); exit(1); }
    echo "--", $o["name"], " ";
  }' "$module/composer.json")
{ read -r extension; read -r buildPath; read -r options; } <<<"$fields"
[ -f "$module/$buildPath/config.m4" ] || { echo "no config.m4 at the build path '$buildPath'"; exit 1; }
name=$(sed -n 's/.*PHP_NEW_EXTENSION(\[\([a-z]*\)\].*/\1/p' "$module/$buildPath/config.m4")
if [ "$extension" != "$name" ]; then
  echo "composer.json names the extension '$extension', config.m4 builds '$name'"
  exit 1
fi
help=$(cd "$built" && ./configure --help)
for option in $options; do
  feature=${option#--enable-}
  # PIE passes only the options composer.json declares: the help names that
  # option, and the description no other flag.
  grep -qE -- "^ *--enable-$feature( |$)" <<<"$help" || { echo "configure's help does not name $option"; exit 1; }
done
echo "PIE steps: $extension from ${buildPath} with [$options]"
