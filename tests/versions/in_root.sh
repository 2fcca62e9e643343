#!/usr/bin/env bash
# Runs inside a versions root (tests/versions/run.sh), against the PHP of the
# given version there: both modules built with phpize from a clean copy of the
# source, make test with every .phpt, make install (staged), the exports, the
# stubs against Reflection, the committed arginfo headers against that version's
# gen_stub.php, the .phpt under valgrind, and the bindings compiled with ZTS
# defined against that version's headers (no thread-safe PHP of it exists here),
# opcache's file cache shared by runs with other sets of modules (CLI and
# php-fpm); a Laravel 13 application's Blade view where run.sh made one (8.4);
# then the polyfill's run of the .phpt files and its differential run there.
#   in_root.sh <PHP version> <source folder> <work folder>
set -uo pipefail
version=$1 src=$2 work=$3
phpConfig=/usr/bin/php-config$version
php=/usr/bin/php$version
"$php" -v | head -n 1
g++ --version | head -n 1
fail=0
step() {  # label, command...
  local label=$1
  shift
  if "$@" >"$work/$label.log" 2>&1; then
    echo "  $label: passed"
  else
    echo "  $label: FAILED"
    tail -n 30 "$work/$label.log"
    fail=1
  fi
}
mkdir -p "$work"
for module in calspan verbasum; do
  echo "$module:"
  step "phpize-$module" bash "$src/tests/packaging/phpize.sh" "$phpConfig" "$work/build" "$module"
  so=$work/build/$module/modules/$module.so
  [ -f "$so" ] || continue
  step "exports-$module" bash "$src/tests/php/check-exports.sh" "$so"
  step "stubs-$module" "$php" -n -d "extension=$so" "$src/tests/php/check_stubs.php" "$src/$module/$module.stub.php" "$module"
  step "stubs-polyfill-$module" "$php" -n "$src/tests/php/check_stubs.php" "$src/$module/$module.stub.php" "$module" "$src/polyfill/autoload.php"
  step "valgrind-$module" env PHPT_ARGS=-m bash "$src/tests/php/run-phpt.sh" "$php" \
    "$("$phpConfig" --extension-dir)/build/run-tests.php" "$src/$module/tests" "$work/valgrind-$module" "$so"
  # shellcheck disable=SC2046
  step "zts-compile-$module" sh -c "cd '$work/build/$module' && for f in \$(sed -n 's/.*PHP_NEW_EXTENSION(\[[a-z]*\], *\[\([^]]*\)\].*/\1/p' config.m4); do
      g++ -std=c++17 -fsyntax-only -Wall -DZTS=1 -DHAVE_CONFIG_H -DCOMPILE_DL_$(echo "$module" | tr a-z A-Z) -DZEND_ENABLE_STATIC_TSRMLS_CACHE=1 \
        -I. $("$phpConfig" --includes) \$f || exit 1; done"
done
step arginfo bash "$src/scripts/gen-arginfo.sh" --check "$php"
step opcache-file-cache bash "$src/tests/php/opcache/file_cache.sh" "$phpConfig" "$work/build/calspan/modules/calspan.so" \
  "$work/build/verbasum/modules/verbasum.so" "$work/file-cache"
if [ -d "$work/laravel13/app/vendor" ]; then
  echo "laravel:"
  app=$work/laravel13/app
  step laravel13 sh -c "cd '$app' && '$php' artisan package:discover --ansi >/dev/null && '$php' artisan key:generate >/dev/null &&
    '$php' -d extension='$work/build/calspan/modules/calspan.so' -d extension='$work/build/verbasum/modules/verbasum.so' \
      '$src/tests/templates/render_blade.php' '$app' && rm -rf storage/framework/views/*.php && '$php' '$src/tests/templates/render_blade.php' '$app'"
fi
echo "polyfill:"
step polyfill-phpt bash "$src/tests/polyfill/phpt.sh" "$php" "$("$phpConfig" --extension-dir)/build/run-tests.php" "$work/polyfill-phpt"
step polyfill-differential bash "$src/tests/polyfill/differential.sh" "$php" "$work/build/calspan/modules/calspan.so" \
  "$work/build/verbasum/modules/verbasum.so" "$work/polyfill-differential" 50000
exit $fail
