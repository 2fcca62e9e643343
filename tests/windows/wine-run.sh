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
# The first program makes the prefix, and Wine restarts its server on the way:
# programs started meanwhile (ctest runs them in parallel) would lose their
# connection to it. The first one makes the prefix once, the others wait.
if [ ! -f "$WINEPREFIX/.made" ]; then
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/.made" ]; then
    "$wine" wineboot --init >/dev/null 2>&1 || true
    wineserver=$(command -v wineserver || true)
    [ -n "$wineserver" ] || wineserver=/usr/lib/wine/wineserver64
    "$wineserver" --wait 2>/dev/null || true
    touch "$WINEPREFIX/.made"
  fi
  exec 9>&-
fi
exec "$wine" "$program" "$@"
