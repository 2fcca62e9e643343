#!/usr/bin/env bash
# A Composer package as a tool, installed once with the machine's own Composer
# (and so its registry settings) into the cache folder, never into the tree;
# prints the path of its command. Exits 77, naming the package, when the
# registry does not serve it. Composer writes no lock file on these machines,
# so the folder is resolved by `composer update`. GREEK_PHP_CACHE chooses the
# cache folder.
#   composer_tool.sh <package> <version constraint> <command>
set -euo pipefail
package=$1 constraint=$2 command=$3
cache=${GREEK_PHP_CACHE:-${XDG_CACHE_HOME:-${HOME:?set HOME or GREEK_PHP_CACHE}/.cache}/greek-php-modules}
dir=$cache/composer/${package//\//-}
bin=$dir/vendor/bin/$command
want=$(printf '{"require": {"%s": "%s"}}' "$package" "$constraint")
mkdir -p "$cache/composer"
# Tests running at once wait for one install.
exec 9>"$dir.lock"
flock 9
if [ -x "$bin" ] && [ "$(cat "$dir/composer.json" 2>/dev/null)" = "$want" ]; then
  echo "$bin"
  exit 0
fi
rm -rf "$dir"
mkdir -p "$dir"
printf '%s\n' "$want" >"$dir/composer.json"
if ! out=$(cd "$dir" && COMPOSER_ALLOW_SUPERUSER=1 composer update --no-interaction --no-progress 2>&1); then
  rm -rf "$dir"
  if grep -qE 'could not be found|Could not find' <<<"$out"; then
    echo "skipped: the Composer registry here does not serve $package" >&2
    exit 77
  fi
  printf '%s\n' "$out" >&2
  exit 1
fi
[ -x "$bin" ] || { echo "composer_tool.sh: $package has no command $command" >&2; exit 1; }
echo "$bin"
