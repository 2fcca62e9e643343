#!/usr/bin/env bash
# Each module's sources are named three times: config.m4 (phpize), config.w32
# (Windows) and the top CMakeLists.txt. The three lists must be the same files,
# and every .cpp of the module folder must be on them.
#   source_lists.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fail=0
for dir in calspan verbasum; do
  m4=$(sed -n 's/.*PHP_NEW_EXTENSION(\[[a-z]*\], *\[\([^]]*\)\].*/\1/p' "$root/$dir/config.m4" | tr ' ' '\n' | sort)
  w32=$(sed -n 's/.*EXTENSION("[a-z]*", *"\([^"]*\)".*/\1/p' "$root/$dir/config.w32" | tr ' ' '\n' | sort)
  cmake=$(grep -o "$dir/[A-Za-z0-9_]*\.cpp" "$root/CMakeLists.txt" | sed "s|^$dir/||" | sort -u)
  files=$(cd "$root/$dir" && ls -- *.cpp | sort)
  for list in m4 w32 cmake; do
    if [ "${!list}" != "$files" ]; then
      echo "$dir: $list names [$(echo ${!list})], the folder holds [$(echo $files)]"
      fail=1
    fi
  done
  [ "$fail" = 0 ] && echo "$dir: $(echo $files)"
done
exit $fail
