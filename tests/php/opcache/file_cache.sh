#!/usr/bin/env bash
# opcache's file cache shared by runs with different sets of modules, as an
# operator has it: the CLI and php-fpm on one opcache.file_cache folder, a pool or
# a cron job with another extension= list, a module disabled for a while. For
# every ordered pair of module sets (both modules, their order swapped, each
# alone, none, and a module of frameless functions of the test's own loaded
# before, instead of and after verbaSum), a fresh cache written by a run with the
# first set is read by a run with the second; that run must print what the second
# set prints without opcache (PHP's own "undefined function" error for a missing
# module), never another function's result, and must not crash. The CLI with
# file_cache_only on and off, then php-fpm.
#   file_cache.sh <php-config> <calspan.so> <verbasum.so> <work folder>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
phpConfig=$1 calspanSo=$2 verbasumSo=$3 work=$4
php=$("$phpConfig" --php-binary)
version=$("$phpConfig" --version | cut -d. -f1,2)
fpm=
for candidate in "/usr/sbin/php-fpm$version" "$("$phpConfig" --prefix)/sbin/php-fpm"; do
  [ -x "$candidate" ] && { fpm=$candidate; break; }
done
[ -n "$fpm" ] || { echo "file_cache.sh: no php-fpm for PHP $version" >&2; exit 1; }
command -v cgi-fcgi >/dev/null || { echo "file_cache.sh: cgi-fcgi (libfcgi-bin) is missing" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
"$php" -v | head -n 1

# The neighbour module, built as any module is.
cp -R "$here/neighbour" "$work/neighbour"
phpConfig=$(command -v "$phpConfig")
(cd "$work/neighbour" && "${phpConfig/php-config/phpize}" &&
  ./configure --with-php-config="$phpConfig" && make) >"$work/neighbour.log" 2>&1 ||
  { tail -n 20 "$work/neighbour.log"; exit 1; }
neighbourSo=$work/neighbour/modules/neighbour.so

declare -A so=([calspan]=$calspanSo [verbasum]=$verbasumSo [neighbour]=$neighbourSo)
names=(both swapped calspan verbasum none neighbour-before neighbour-instead neighbour-after)
declare -A sets=(
  [both]="calspan verbasum"
  [swapped]="verbasum calspan"
  [calspan]="calspan"
  [verbasum]="verbasum"
  [none]=""
  [neighbour-before]="neighbour calspan verbasum"
  [neighbour-instead]="calspan neighbour"
  [neighbour-after]="calspan verbasum neighbour"
)
modules() {  # set name: its -d extension= options
  local module
  for module in ${sets[$1]}; do printf -- '-d\nextension=%s\n' "${so[$module]}"; done
}

# PHP 8.5 and later have opcache built in; before, it is a zend_extension.
opcache=()
"$php" -n -m | grep -qx 'Zend OPcache' || opcache=(-d zend_extension=opcache)
settings=(-d display_errors=1 -d log_errors=0 -d html_errors=0 -d date.timezone=UTC)
cacheSettings() {  # cache folder, file_cache_only
  printf -- '-d\n%s\n' opcache.enable=1 opcache.enable_cli=1 "opcache.file_cache=$1" "opcache.file_cache_only=$2" \
    opcache.file_update_protection=0
}
script=$here/calls.php

declare -A expected
for name in "${names[@]}"; do
  mapfile -t ext < <(modules "$name")
  expected[$name]=$(TZ=UTC "$php" -n "${settings[@]}" "${ext[@]}" "$script" 2>&1; echo "exit $?")
done
# The test means something only if the sets differ where they should.
[ "${expected[both]}" != "${expected[none]}" ] && [ "${expected[neighbour-instead]}" = "${expected[calspan]}" ] ||
  { echo "file_cache.sh: the module sets do not print what they should"; printf '%s\n' "${expected[both]}"; exit 1; }

fail=0 runs=0
verdict() {  # label, set name, what the run printed
  runs=$((runs + 1))
  if [ "$3" != "${expected[$2]}" ]; then
    fail=1
    echo "FAILED: $1"
    diff <(printf '%s\n' "${expected[$2]}") <(printf '%s\n' "$3") | head -n 12
  fi
}

cliRun() {  # cache folder, file_cache_only, set name
  local ext cache
  mapfile -t ext < <(modules "$3")
  mapfile -t cache < <(cacheSettings "$1" "$2")
  TZ=UTC "$php" -n "${opcache[@]}" "${cache[@]}" "${settings[@]}" "${ext[@]}" "$script" 2>&1
  echo "exit $?"
}
for only in 1 0; do
  for first in "${names[@]}"; do
    for second in "${names[@]}"; do
      dir=$work/cli-$only-$first-$second
      mkdir -p "$dir"
      out=$(cliRun "$dir" "$only" "$first")
      verdict "CLI file_cache_only=$only, writing with $first" "$first" "$out"
      out=$(cliRun "$dir" "$only" "$second")
      verdict "CLI file_cache_only=$only, written with $first, read with $second" "$second" "$out"
    done
  done
done
echo "CLI: $runs runs"

# php-fpm: one master per run, one worker, a request through FastCGI; what the
# page prints is the body after the headers (an empty answer when the worker died).
fpmRun() {  # cache folder, set name
  local ext cache pid body
  mapfile -t ext < <(modules "$2")
  mapfile -t cache < <(cacheSettings "$1" 1)
  cat >"$work/fpm.conf" <<EOF
[global]
error_log = $work/fpm.log
daemonize = no
[pool]
listen = $work/fpm.sock
pm = static
pm.max_children = 1
catch_workers_output = yes
EOF
  rm -f "$work/fpm.sock"
  TZ=UTC "$fpm" -n -y "$work/fpm.conf" $([ "$(id -u)" -eq 0 ] && echo -R) "${opcache[@]}" "${cache[@]}" "${settings[@]}" \
    "${ext[@]}" >>"$work/fpm.log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do [ -S "$work/fpm.sock" ] && break; sleep 0.05; done
  body=$(env -i SCRIPT_FILENAME="$script" REQUEST_METHOD=GET cgi-fcgi -bind -connect "$work/fpm.sock" 2>&1 |
    tr -d '\r' | sed '1,/^$/d')
  kill -QUIT "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  # The page has no exit code: compare with the CLI's text, its status left out.
  printf '%s\n' "$body"
}
fpmRuns=0
for first in both neighbour-before; do
  for second in "${names[@]}"; do
    dir=$work/fpm-$first-$second
    mkdir -p "$dir"
    for name in "$first" "$second"; do
      out=$(fpmRun "$dir" "$name")
      fpmRuns=$((fpmRuns + 1))
      if [ "$out" != "$(printf '%s\n' "${expected[$name]}" | sed '$d')" ]; then
        fail=1
        echo "FAILED: php-fpm, cache written with $first, run with $name"
        diff <(printf '%s\n' "${expected[$name]}" | sed '$d') <(printf '%s\n' "$out") | head -n 12
      fi
    done
  done
done
echo "php-fpm: $fpmRuns runs"
grep -E 'signal|SIGSEGV' "$work/fpm.log" && fail=1
[ "$fail" -eq 0 ] && echo "file cache: every run printed its own modules' text"
exit $fail
