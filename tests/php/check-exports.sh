#!/usr/bin/env bash
# Fails unless every given module exports get_module and nothing else.
set -euo pipefail
status=0
for module in "$@"; do
  exported=$(nm -D --defined-only "$module" | awk '$2 ~ /^[TDBVWRiu]$/ {print $3}' | sort | tr '\n' ' ')
  if [ "$exported" != "get_module " ]; then
    echo "$(basename "$module") exports: $exported"
    status=1
  fi
done
exit $status
