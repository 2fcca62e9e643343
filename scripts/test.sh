#!/usr/bin/env bash
# The whole test suite. Installs what it needs (as root), builds, and runs each
# stage; exits non-zero when any stage fails.
#   test.sh [stage...]     stages: main zts sanitizers threads windows load packages versions plain (default: all)
#
#   main        the distribution's PHP: unit tests; each module built with phpize
#               (make test, make install staged), its .phpt under valgrind,
#               exports, stub, arginfo, PIE and PECL, browser check
#   zts         a thread-safe debug PHP built from Debian's source (cached after the
#               first run): .phpt under the debug checks, valgrind, exports, phpize
#   sanitizers  the cores' unit tests under AddressSanitizer and UBSan, and a
#               bounded libFuzzer run of each fuzz target
#   threads     the cores called from 8 threads at once under ThreadSanitizer
#   windows     the cores and their unit tests cross-compiled for 64-bit Windows
#               (mingw-w64, static) and run under Wine from a private prefix
#   load        both modules in nginx + php-fpm (also Debian 13's, as root), Apache
#               prefork + mod_php and Apache worker + a thread-safe PHP, under load
#               with a graceful reload and a killed worker (the short form of
#               tests/load/load.sh)
#   packages    the Debian packages for Debian 12 (PHP 8.2) and Debian 13 (PHP 8.4),
#               each built with its suite's dh-php, checked by its lintian,
#               installed, used and purged in a throwaway root of the suite; the
#               published trees (scripts/publish.sh) built with phpize, make test,
#               pecl and Composer in a fresh Debian 12 root (root only: skipped
#               otherwise)
#   versions    PHP 8.4 (Debian 13), 8.5 and 8.6 RC (Debian experimental) in
#               throwaway roots: both modules built with phpize, make test, stubs,
#               arginfo, valgrind, a ZTS compile of the bindings (root only)
#   plain       the main stage again, in a new minimal Debian 12 root with nothing
#               but what scripts/setup.sh installs there (root only)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=(main zts sanitizers threads windows load packages versions plain)

banner() { printf '\n==== %s ====\n' "$*"; }

# Configures and builds the CMake side (the cores and their tests; the modules'
# tests, which build the modules with phpize, against PHP_CONFIG's PHP).
cmake_build() {  # build folder, cmake options...
  local build=$1
  shift
  cmake -S "$root" -B "$build" -DPHP_CONFIG="${PHP_CONFIG:-php-config}" "$@" >/dev/null && cmake --build "$build" -j "$jobs"
}

run_ctest() {  # build folder, ctest options...
  local build=$1
  shift
  (cd "$build" && ctest --output-on-failure -j "$jobs" "$@")
}

stage_main() {
  bash "$root/scripts/setup.sh" build test hardening browser || return 1
  cmake_build "$root/build" -DGREEK_BUILD_TESTS=ON -DGREEK_VALGRIND=ON || return 1
  run_ctest "$root/build"
}

stage_zts() {
  local phpConfig
  bash "$root/scripts/setup.sh" build test hardening zts || return 1
  phpConfig=$(bash "$root/scripts/build-zts-php.sh" | tail -n 1) || return 1
  "$(dirname "$phpConfig")/php" -v | head -n 1
  PHP_CONFIG=$phpConfig cmake_build "$root/build-zts" -DGREEK_BUILD_TESTS=OFF -DGREEK_VALGRIND=ON || return 1
  run_ctest "$root/build-zts" -R '^(phpize|valgrind|exports|embed|stubs|load|pie|pecl)\.'
}

stage_sanitizers() {
  bash "$root/scripts/setup.sh" build test hardening || return 1
  # UBSan's vptr check needs type information, which the cores are built
  # without (-fno-rtti: nothing in them asks a type at run time).
  CC=clang CXX=clang++ cmake_build "$root/build-sanitizers" \
    -DGREEK_PHP_TESTS=OFF -DGREEK_BUILD_TESTS=ON -DGREEK_FUZZ=ON \
    "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize=vptr -fno-sanitize-recover=all" || return 1
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 run_ctest "$root/build-sanitizers" || return 1
  local log
  for log in "$root"/build-sanitizers/fuzz/*/fuzz.log; do
    printf '%s: %s inputs\n' "$(basename "$(dirname "$log")")" \
      "$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  done
}

stage_threads() {
  bash "$root/scripts/setup.sh" build hardening || return 1
  CC=clang CXX=clang++ cmake_build "$root/build-threads" \
    -DGREEK_PHP_TESTS=OFF -DGREEK_BUILD_TESTS=OFF -DGREEK_CONCURRENCY=ON \
    "-DCMAKE_CXX_FLAGS=-fsanitize=thread" || return 1
  TSAN_OPTIONS=halt_on_error=1 run_ctest "$root/build-threads" -V
}

stage_windows() {
  bash "$root/scripts/setup.sh" windows || return 1
  cmake_build "$root/build-windows" --toolchain "$root/cmake/mingw-w64-x86_64.cmake" \
    -DGREEK_PHP_TESTS=OFF -DGREEK_BUILD_TESTS=ON -DGREEK_GTEST_SOURCE=/usr/src/googletest || return 1
  run_ctest "$root/build-windows"
}

stage_load() {
  bash "$root/scripts/setup.sh" build zts apache-zts load || return 1
  bash "$root/tests/load/load.sh" --short
}

stage_packages() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "needs root (debootstrap, chroot): skipped"
    return 77
  fi
  bash "$root/scripts/setup.sh" build packages || return 1
  bash "$root/tests/packaging/debian_root.sh" "$root/build-packages/bookworm" bookworm &&
    bash "$root/tests/packaging/debian_root.sh" "$root/build-packages/trixie" trixie &&
    bash "$root/tests/packaging/published.sh" "$root/build-packages/published"
}

stage_versions() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "needs root (debootstrap, chroot): skipped"
    return 77
  fi
  bash "$root/scripts/setup.sh" versions || return 1
  bash "$root/tests/versions/run.sh" "$root/build-versions"
}

stage_plain() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "needs root (debootstrap, chroot): skipped"
    return 77
  fi
  bash "$root/scripts/setup.sh" versions || return 1
  bash "$root/tests/packaging/plain_root.sh" "$root/build-plain"
}

declare -A result
status=0
for stage in "${stages[@]}"; do
  if ! declare -F "stage_$stage" >/dev/null; then
    echo "test.sh: unknown stage '$stage'" >&2
    exit 2
  fi
  banner "$stage"
  code=0
  "stage_$stage" || code=$?
  case $code in
    0) result[$stage]=passed ;;
    77) result[$stage]="skipped (needs root)" ;;
    *) result[$stage]=FAILED; status=1 ;;
  esac
done

banner summary
for stage in "${stages[@]}"; do
  printf '%-12s %s\n' "$stage" "${result[$stage]}"
done
exit $status
