#!/usr/bin/env bash
# The published trees (scripts/publish.sh) as Composer sees them: each one's
# composer.json valid under `composer validate --strict`, by a Composer that
# knows the php-ext section (2.8 or later, from the registry as a tool; the
# machine's may be older); then the polyfill installed into a new project as
# users install it, through a path repository and through `composer require` of
# a local git repository tagged with a release, with the registry turned off, and
# its functions answering there on a PHP without the modules.
#   composer_checks.sh <work folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$1
rm -rf "$work"
mkdir -p "$work"
export COMPOSER_ALLOW_SUPERUSER=1 COMPOSER_NO_INTERACTION=1
composer=$(bash "$here/composer_tool.sh" composer/composer '^2.8' composer) || exit $?
bash "$root/scripts/publish.sh" "$work/published" >/dev/null
for tree in calspan verbasum polyfill twig laravel; do
  (cd "$work/published/$tree" && COMPOSER_ROOT_VERSION=1.0.0 "$composer" validate --strict --no-check-lock >/dev/null) ||
    { echo "$tree: composer validate --strict failed"; exit 1; }
  echo "$tree: composer.json valid (--strict)"
done

# A local git repository of the polyfill, as its published repository is, with a
# release tag.
repo=$work/polyfill.git
cp -R "$work/published/polyfill" "$repo"
git -C "$repo" init -q
git -C "$repo" add -A
git -C "$repo" -c user.name=release -c user.email=release@example.invalid commit -q -m "polyfill 1.0.0"
git -C "$repo" tag v1.0.0

cat >"$work/app.php" <<'PHP'
<?php
require __DIR__ . '/vendor/autoload.php';
echo verbaSum('1500.50', 'genitive', 'lower'), ' / ', json_encode(calGap(1264894200, 1268613000, 'Europe/Athens')), "\n";
PHP
expected='χιλίων πεντακοσίων ευρώ και πενήντα λεπτών / {"y":0,"m":1,"d":15}'
project() {  # folder, repository (JSON), then the project's composer command
  local dir=$1 repository=$2
  shift 2
  mkdir -p "$dir"
  printf '{"name": "example/app", "repositories": [%s, {"packagist.org": false}]}\n' "$repository" >"$dir/composer.json"
  cp "$work/app.php" "$dir/app.php"
  (cd "$dir" && "$@" >"$dir/composer.log" 2>&1) || { cat "$dir/composer.log"; return 1; }
  out=$(php -n "$dir/app.php")
  [ "$out" = "$expected" ] || { echo "printed [$out], expected [$expected]"; return 1; }
}
project "$work/by-path" "{\"type\": \"path\", \"url\": \"$work/published/polyfill\", \"options\": {\"symlink\": false}}" \
  composer require greek-php-modules/polyfill:@dev
echo "polyfill: installed through a path repository, its functions answer"
project "$work/by-tag" "{\"type\": \"vcs\", \"url\": \"$repo\"}" composer require greek-php-modules/polyfill:^1.0
grep -q 'greek-php-modules/polyfill (v1.0.0)' "$work/by-tag/composer.log" ||
  { cat "$work/by-tag/composer.log"; echo "not the tagged release"; exit 1; }
echo "polyfill: composer require of the tagged release v1.0.0, its functions answer"

# Two copies in one process: the application's vendor folder and a tool's PHAR
# that carries a copy of its own (loaded through its autoload.php), in either
# order, and two vendor folders; the first copy's classes and functions serve,
# nothing is declared twice.
mkdir -p "$work/tool/polyfill"
cp -R "$work/published/polyfill/." "$work/tool/polyfill/"
phar=()  # Debian builds ext/phar as a module of its own
php -n -m | grep -qx Phar || phar=(-d extension=phar)
php -n "${phar[@]}" -d phar.readonly=0 -r '$phar = new Phar($argv[1]); $phar->buildFromDirectory($argv[2]);
  $phar->setStub("<?php Phar::mapPhar(\"tool.phar\"); require \"phar://tool.phar/polyfill/autoload.php\"; __HALT_COMPILER();");' \
  "$work/tool.phar" "$work/tool"
cat >"$work/two.php" <<'PHP'
<?php
require $argv[1];
require $argv[2];
echo verbaSum('1500.50', 'genitive', 'lower'), ' / ', json_encode(calGap(1264894200, 1268613000, 'Europe/Athens')), "\n";
PHP
for pair in "$work/by-path/vendor/autoload.php $work/tool.phar" "$work/tool.phar $work/by-path/vendor/autoload.php" \
            "$work/by-path/vendor/autoload.php $work/by-tag/vendor/autoload.php"; do
  # shellcheck disable=SC2086
  out=$(php -n "${phar[@]}" "$work/two.php" $pair 2>&1) || { echo "two copies ($pair): $out"; exit 1; }
  [ "$out" = "$expected" ] || { echo "two copies ($pair): printed [$out]"; exit 1; }
done
echo "polyfill: two copies in one process (vendor folder and PHAR, two vendor folders) answer once"
