#!/usr/bin/env bash
# Benchmarks: the modules against PHP's DateTime and intl in one PHP process,
# then the cores with Google Benchmark, then instruction counts per call; with
# versions (root only), the first again on PHP 8.4 (Debian 13, g++ 14), 8.5 and
# 8.6 RC (Debian experimental, g++ 16, 8.6 with ICU 78) in the versions stage's roots, each module built
# there with phpize and that suite's compiler. Not part of the tests' pass or fail.
# With polyfill, the first again with the polyfill in place of the modules (the
# same functions in plain PHP, no module loaded), and its calGap() in each kind
# of zone (bench/polyfill_zones.php).
# With zones, calGap_Y against DateTime in a process started with each form of TZ
# (unset, UTC, Europe/Athens, :Europe/Athens; bench/zones.php): TZ unset with the
# system zone Athens needs root (a mount namespace of its own, where Athens is
# bound over the zone /etc/localtime names), and is left out otherwise. With
# versions, the same on PHP 8.4 to 8.6 in their roots, whose /etc/localtime
# names Athens.
#   bench.sh [php|cores|instructions|versions|polyfill|zones]...   (default: the first three)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
parts=("$@")
[ ${#parts[@]} -eq 0 ] && parts=(php cores instructions)
bash "$root/scripts/setup.sh" build bench
build=$root/build-bench
# The modules as users build them (phpize and each module's own flags), the cores' benchmarks
# with CMake's Release flags.
bash "$root/scripts/build.sh" "$build/php"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGREEK_BUILD_TESTS=OFF -DGREEK_PHP_TESTS=OFF -DGREEK_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
for part in "${parts[@]}"; do
  case $part in
    php)
      intl=()
      php -n -d extension=intl -r 'exit(class_exists("NumberFormatter") ? 0 : 1);' 2>/dev/null && intl=(-d extension=intl)
      TZ=${TZ:-Europe/Athens} php -n -d opcache.enable_cli=0 "${intl[@]}" \
        -d "extension=$build/php/calspan/modules/calspan.so" -d "extension=$build/php/verbasum/modules/verbasum.so" "$root/bench/bench.php"
      ;;
    polyfill)
      intl=()
      php -n -d extension=intl -r 'exit(class_exists("NumberFormatter") ? 0 : 1);' 2>/dev/null && intl=(-d extension=intl)
      TZ=${TZ:-Europe/Athens} php -n -d opcache.enable_cli=0 "${intl[@]}" \
        -d "auto_prepend_file=$root/polyfill/autoload.php" "$root/bench/bench.php"
      php -n -d opcache.enable_cli=0 -d "auto_prepend_file=$root/polyfill/autoload.php" "$root/bench/polyfill_zones.php"
      ;;
    zones)
      zones=(-n -d opcache.enable_cli=0 -d "extension=$build/php/calspan/modules/calspan.so" "$root/bench/zones.php")
      if [ "$(id -u)" -eq 0 ]; then
        # As php-fpm's workers run (clear_env: no environment but what the pool
        # sets), and as a CLI worker runs, with this shell's environment: the C
        # library's getenv() goes through every variable to find TZ missing.
        for how in cleared shell; do
          environment=(env -u TZ)
          [ "$how" = cleared ] && environment=(env -i "PATH=$PATH")
          echo "TZ unset, the $how environment ($("${environment[@]}" sh -c 'env | wc -l') variables):"
          "${environment[@]}" unshare -m sh -c 'mount --make-rprivate / && mount --bind /usr/share/zoneinfo/Europe/Athens /etc/localtime && exec "$@"' \
            sh php "${zones[@]}"
        done
      else
        echo "TZ unset: needs root to point the system zone at Athens; left out"
      fi
      for tz in UTC Europe/Athens :Europe/Athens; do TZ=$tz php "${zones[@]}"; done
      ;;
    cores) TZ=${TZ:-Europe/Athens} "$build/cores_bench" --benchmark_min_time=0.2 ;;
    instructions) TZ=${TZ:-Europe/Athens} bash "$root/bench/instructions.sh" "$build/cores_calls" ;;
    versions)
      # shellcheck source=../tests/packaging/roots.sh
      . "$root/tests/packaging/roots.sh"
      trap root_release EXIT
      for version in 8.4 8.5 8.6; do
        tarball=$(bash "$root/tests/versions/php_root.sh" "$version" "$build/roots") || exit 1
        box=$build/root-$version
        root_unpack "$tarball" "$box" src
        ln -sfn /usr/share/zoneinfo/Europe/Athens "$box/etc/localtime"  # the throwaway root's system zone
        root_run "$box" TZ="${TZ:-Europe/Athens}" sh -c "
          cd /src && PHP_CONFIG=php-config$version bash scripts/build.sh /bench >/dev/null && g++ --version | head -n 1 &&
          php$version -n -d opcache.enable_cli=0 -d extension=intl -d extension=/bench/calspan/modules/calspan.so \
            -d extension=/bench/verbasum/modules/verbasum.so bench/bench.php"
        for tz in unset UTC Europe/Athens :Europe/Athens; do
          set -- env TZ="$tz"
          [ "$tz" = unset ] && set -- env -u TZ
          root_run "$box" "$@" php$version -n -d opcache.enable_cli=0 -d extension=/bench/calspan/modules/calspan.so \
            /src/bench/zones.php
        done
        root_release
        rm -rf "$box"
      done
      ;;
    *) echo "bench.sh: unknown part '$part'" >&2; exit 2 ;;
  esac
done
