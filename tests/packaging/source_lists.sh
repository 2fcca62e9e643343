#!/usr/bin/env bash
# config.m4 builds a module on Unix, config.w32 on Windows, which no machine here
# builds: the two must name the same sources, every .cpp of the module folder.
#   source_lists.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fail=0
for module in calspan verbasum; do
  m4=$(sed -n 's/.*PHP_NEW_EXTENSION(\[[a-z]*\], *\[\([^]]*\)\].*/\1/p' "$root/$module/config.m4" | tr ' ' '\n' | sort)
  w32=$(sed -n 's/.*EXTENSION("[a-z]*", *"\([^"]*\)".*/\1/p' "$root/$module/config.w32" | tr ' ' '\n' | sort)
  files=$(cd "$root/$module" && ls -- *.cpp | sort)
  for list in m4 w32; do
    if [ "${!list}" != "$files" ]; then
      echo "$module: config.$list names [$(echo ${!list})], the folder holds [$(echo $files)]"
      fail=1
    fi
  done
  [ "$fail" = 0 ] && echo "$module: $(echo $files)"
done
exit $fail
