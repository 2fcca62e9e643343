#!/usr/bin/env bash
# Runs a Windows executable under Wine from a private prefix beside it (never the
# user's own ~/.wine), quietly, and passes its exit code on.
#   wine-run.sh <program.exe> [arguments...]
# WINEPREFIX, when set, chooses the prefix.
set -euo pipefail
program=$1
shift
export WINEPREFIX=${WINEPREFIX:-$(cd "$(dirname "$program")" && pwd)/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
[ -x "$wine" ] || { echo "wine-run.sh: Debian's wine64 is not installed" >&2; exit 1; }
mkdir -p "$WINEPREFIX"
exec "$wine" "$program" "$@"
