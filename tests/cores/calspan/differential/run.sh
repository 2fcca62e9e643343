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
        # A folder the user nobody can run the copy from, on a file system that
        # honours setuid: beside the program first (a temporary folder may be
        # mounted nosuid), then the temporary folders; where none serves, the
        # mode is skipped.
        dir=""
        trap 'rm -rf "$dir"' EXIT
        for base in "$(dirname "$program")" "${TMPDIR:-/tmp}" /var/tmp; do
            dir=$(mktemp -d "$base/zone_files.XXXXXX") || continue
            cp "$program" "$dir/zone_files"
            chmod 755 "$dir"
            chmod 4755 "$dir/zone_files"
            if setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$dir/zone_files"; then
                status=0
                env -u TZ -u TZDIR setpriv --reuid=65534 --regid=65534 --clear-groups "$dir/zone_files" secure || status=$?
                rm -rf "$dir"
                [ "$status" = 77 ] && continue  # nosuid there: the next folder
                exit "$status"
            fi
            rm -rf "$dir"
        done
        echo "setuid: no folder nobody can run a setuid copy from; not run"
        exit 77
        ;;
    *)
        echo "usage: run.sh files|system|secure <zone_files> <zoneinfo>" >&2
        exit 2
        ;;
esac
