#!/usr/bin/env bash
# Benchmarks: the modules against PHP's DateTime and intl in one PHP process,
# then the cores with Google Benchmark, then instruction counts per call.
# Not part of the tests' pass or fail.
#   bench.sh [php|cores|instructions]...   (default: all three)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
parts=("$@")
[ ${#parts[@]} -eq 0 ] && parts=(php cores instructions)
bash "$root/scripts/setup.sh" build bench
build=$root/build-bench
# The modules as users build them (phpize, PHP's own -O2), the cores' benchmarks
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
    cores) TZ=${TZ:-Europe/Athens} "$build/cores_bench" --benchmark_min_time=0.2 ;;
    instructions) TZ=${TZ:-Europe/Athens} bash "$root/bench/instructions.sh" "$build/cores_calls" ;;
    *) echo "bench.sh: unknown part '$part'" >&2; exit 2 ;;
  esac
done
