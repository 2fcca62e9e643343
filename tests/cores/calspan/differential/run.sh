#!/usr/bin/env bash
# The process's zone as calSpan reads it, against the C library's, over every
# zone file under a zoneinfo folder: run.sh files|system|secure <zone_files> <zoneinfo>
#   files   every file, by name, ":name" and path, and the forms the C library keeps
#   system  TZ unset, /etc/localtime pointed at each file (a mount namespace: root)
#   secure  a setuid copy run as nobody: the C library's path throughout (root)
# Exit 77 (skipped) where this machine cannot run the mode.
set -euo pipefail
mode=$1 program=$2 zoneinfo=$3

case $mode in
    files | system)
        env -u TZ -u TZDIR "$program" "$mode" "$zoneinfo"
        ;;
    secure)
        if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null; then
            echo "setuid: needs root and setpriv to run a setuid copy; not run"
            exit 77
        fi
        # Beside the program: a temporary folder may be mounted nosuid.
        dir=$(mktemp -d "$(dirname "$program")/zone_files.XXXXXX")
        trap 'rm -rf "$dir"' EXIT
        cp "$program" "$dir/zone_files"
        chmod 755 "$dir"
        chmod 4755 "$dir/zone_files"
        status=0
        env -u TZ -u TZDIR setpriv --reuid=65534 --regid=65534 --clear-groups "$dir/zone_files" secure || status=$?
        exit "$status"
        ;;
    *)
        echo "usage: run.sh files|system|secure <zone_files> <zoneinfo>" >&2
        exit 2
        ;;
esac
