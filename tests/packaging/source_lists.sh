#!/usr/bin/env bash
# config.m4 builds a module on Unix, config.w32 on Windows, which no machine here
# builds: the two must name the same sources, every .cpp of the module folder,
# and the DLL keeps the name PIE looks for.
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
  # The DLL is php_<extension>.dll, config.w32's default, which PIE installs and
  # the Windows builder packs: no other name in a fifth argument.
  if tr '\n\t' '  ' <"$root/$module/config.w32" | grep -qE 'EXTENSION\("[a-z]*", *"[^"]*", *[A-Z_]*, *"[^"]*", *"'; then
    echo "$module: config.w32 names a DLL of its own; PIE looks for php_$module.dll"
    fail=1
  fi
  [ "$fail" = 0 ] && echo "$module: $(echo $files)"
done
exit $fail
