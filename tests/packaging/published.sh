#!/usr/bin/env bash
# What is published, as its users get it: scripts/publish.sh makes the trees, and
# in a fresh Debian 12 root with only the distribution's PHP, its development
# package and what a build names (g++, make; pecl and Composer for their steps):
# each module tree is built with phpize and passes make test; pecl package makes
# its tarball from the tree, and pecl install builds and loads it; Composer
# installs the polyfill from its tree (a path repository, nothing downloaded)
# into a project that also requires ext-calspan and ext-verbasum, which the
# polyfill provides, and the functions answer there; the module trees' builds
# leave nothing untracked. Root only (debootstrap,
# chroot); nothing outside the work folder and the cache changes.
#   published.sh <work folder>     exits 77 (skipped) when not root
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$1
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped (debootstrap and chroot need root)"; exit 77; }
cache=${GREEK_PHP_CACHE:-${XDG_CACHE_HOME:-${HOME:?set HOME or GREEK_PHP_CACHE}/.cache}/greek-php-modules}
rm -rf "$work"
mkdir -p "$work" "$cache"
# shellcheck source=roots.sh
. "$root/tests/packaging/roots.sh"
trap root_release EXIT

bash "$root/scripts/publish.sh" "$work/published"
base=$(bash "$root/tests/packaging/root_tarball.sh" bookworm "$cache/bookworm-published-root.tar" "$work" \
  "apt-get update -q && apt-get install -y -q --no-install-recommends php-cli php-dev g++ make php-pear composer tzdata")
box=$work/root
root_unpack "$base" "$box"
cp -R "$work/published" "$box/published"
in_root() { root_run "$box" "$@"; }
fail=0
step() {
  local name=$1
  shift
  if "$@" >"$work/$name.log" 2>&1; then
    echo "  $name: passed"
  else
    echo "  $name: FAILED"
    tail -n 30 "$work/$name.log"
    fail=1
  fi
}
# A module's build leaves nothing git would show in its clone (PIE builds in the
# clone of a path repository): its .gitignore is the one phpize trees carry.
untracked() {  # tree
  local left
  left=$(git -C "$1" status --porcelain)
  [ -z "$left" ] || { printf 'left untracked:\n%s\n' "$left"; return 1; }
}
for module in calspan verbasum; do
  git -C "$box/published/$module" init -q
  git -C "$box/published/$module" add -A
  git -C "$box/published/$module" -c user.name=test -c user.email=test@example.invalid commit -q -m published
done
for module in calspan verbasum; do
  step "$module-phpize" in_root sh -c "cd /published/$module && phpize && ./configure && make -j$(nproc) &&
    NO_INTERACTION=1 make test TESTS='--show-diff -q tests' >/tmp/$module-test.log 2>&1; tail -n 20 /tmp/$module-test.log;
    grep -qE '^Tests failed +: +0 ' /tmp/$module-test.log && grep -qE '^Tests passed +: +[1-9]' /tmp/$module-test.log"
  step "$module-untracked-build" untracked "$box/published/$module"
  step "$module-pecl" in_root sh -c "cd /published/$module && make distclean >/dev/null 2>&1; phpize --clean >/dev/null;
    pecl package package.xml && pecl install ./*.tgz && php -d extension=$module -r 'exit(extension_loaded(\"$module\") ? 0 : 1);'"
  step "$module-untracked-pecl" untracked "$box/published/$module"
done
mkdir -p "$box/app"
cat >"$box/app/composer.json" <<'JSON'
{
    "name": "example/app",
    "require": {
        "greek-php-modules/polyfill": "*@dev",
        "ext-calspan": "*",
        "ext-verbasum": "*"
    },
    "repositories": [
        {"type": "path", "url": "/published/polyfill", "options": {"symlink": false}},
        {"packagist": false}
    ]
}
JSON
cat >"$box/app/app.php" <<'PHP'
<?php
require __DIR__ . '/vendor/autoload.php';
echo extension_loaded('verbasum') ? 'extension' : 'polyfill', ': ', verbaSum('1500.50', 'genitive', 'lower'), ' / ',
    json_encode(calGap(1264894200, 1268613000, 'Europe/Athens')), "\n";
PHP
step polyfill-composer in_root sh -c 'cd /app && COMPOSER_ALLOW_SUPERUSER=1 composer install --no-interaction --no-progress &&
  php -n app.php | tee out.txt && grep -qx "polyfill: χιλίων πεντακοσίων ευρώ και πενήντα λεπτών / {\"y\":0,\"m\":1,\"d\":15}" out.txt'
exit $fail
