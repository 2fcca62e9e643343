#!/usr/bin/env bash
# Builds the threads host on the thread-safe PHP's embed library and runs it with
# both modules loaded from a php.ini of its own; fails on a digest mismatch, and
# on any leak report, assertion, warning or fatal error the debug PHP prints.
#   embed_threads.sh <php-config> <work folder> <calspan.so> <verbasum.so>
set -euo pipefail
phpConfig=$1 work=$2 calspan=$3 verbasum=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$("$phpConfig" --prefix)
rm -rf "$work"
mkdir -p "$work"
# shellcheck disable=SC2046
g++ -std=c++17 -O1 -g $("$phpConfig" --includes) -o "$work/threads_host" "$root/tests/php/threads_host.cpp" \
  -L"$prefix/lib/php" -L"$prefix/lib" -Wl,-rpath,"$prefix/lib/php" -Wl,-rpath,"$prefix/lib" -lphp -pthread
printf 'extension=%s\nextension=%s\n' "$calspan" "$verbasum" >"$work/php.ini"
status=0
PHPRC=$work TZ=Europe/Athens USE_ZEND_ALLOC=1 "$work/threads_host" >"$work/out.log" 2>&1 || status=$?
cat "$work/out.log"
if grep -qE 'memory leaks detected|Leaked|Assertion|Warning|Fatal|Deprecated' "$work/out.log"; then
  exit 1
fi
exit $status
