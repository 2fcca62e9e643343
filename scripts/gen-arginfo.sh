#!/usr/bin/env bash
# Regenerates the committed arginfo headers from the modules' stubs with PHP's
# gen_stub.php, or with --check verifies that they are current. Regenerate with
# the oldest PHP supported (8.2): its header serves every later PHP too. 8.2's
# gen_stub.php writes no frameless rows; PHP 8.4's writes them as C, which C++
# rejects (a function's address as a void*), so verbasum.cpp writes the 8.4+
# function table, which names verbaSum's frameless forms, by hand (the reason
# stands there too).
#   gen-arginfo.sh [--check] [php] [gen_stub.php]
# gen_stub.php needs PHP-Parser (the version it names) to regenerate; Debian's
# php-parser package provides it, linked where gen_stub.php would download it.
set -euo pipefail
check=0
if [ "${1:-}" = --check ]; then check=1; shift; fi
php=${1:-php}
genStub=${2:-$("$php" -r 'echo PHP_EXTENSION_DIR;')/build/gen_stub.php}
root=$(cd "$(dirname "$0")/.." && pwd)
tool=$(mktemp -d)
trap 'rm -rf "$tool"' EXIT
cp "$genStub" "$tool/gen_stub.php"
parserVersion=$(sed -n 's/^ *\$version = "\([0-9.]*\)";$/\1/p' "$genStub" | head -n 1)
if [ -d /usr/share/php/PhpParser ] && [ -n "$parserVersion" ]; then
  mkdir -p "$tool/PHP-Parser-$parserVersion"
  ln -s /usr/share/php "$tool/PHP-Parser-$parserVersion/lib"
fi
status=0
for stub in "$root"/calspan/calspan.stub.php "$root"/verbasum/verbasum.stub.php; do
  [ -f "$stub" ] || continue
  header=${stub%.stub.php}_arginfo.h
  work="$tool/$(basename "$(dirname "$stub")")"
  mkdir -p "$work"
  cp "$stub" "$work/"
  [ -f "$header" ] && cp "$header" "$work/"
  "$php" "$tool/gen_stub.php" -f "$work/$(basename "$stub")" >/dev/null
  if [ "$check" = 1 ]; then
    # gen_stub.php of later PHPs writes the same code with fewer blank lines and
    # its own wording of the first comment line: the committed header (8.2's)
    # serves every PHP, those aside. The stub's hash still has to match.
    sed '1{/^\/\* This is a generated file/d}' "$header" >"$work/committed"
    sed '1{/^\/\* This is a generated file/d}' "$work/$(basename "$header")" >"$work/generated"
    if ! diff -q -B "$work/committed" "$work/generated" >/dev/null; then
      echo "$(basename "$header") is not what gen_stub.php makes of $(basename "$stub"); run scripts/gen-arginfo.sh"
      status=1
    fi
  else
    cp "$work/$(basename "$header")" "$header"
  fi
done
exit $status
