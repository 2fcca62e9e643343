#!/usr/bin/env bash
# A browser as an independent decoder of Windows-1253: serves examples/browser
# with PHP's built-in server, has headless Chromium load the page once as UTF-8
# and once as Windows-1253, and checks that both show the same, expected Greek.
#   browser_check.sh <php> <verbasum.so>
# The browser is chromium on PATH, or CHROMIUM.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
php=$1 module=$2
browser=${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
[ -n "$browser" ] || { echo "chromium not found (install Debian's chromium or set CHROMIUM)"; exit 1; }
work=$(mktemp -d)
serverPid=
cleanup() {
  [ -n "$serverPid" ] && kill "$serverPid" 2>/dev/null && wait "$serverPid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

port=$("$php" -n -r '$s = stream_socket_server("tcp://127.0.0.1:0"); echo explode(":", stream_socket_get_name($s, false))[1];')
"$php" -n -d "extension=$module" -S "127.0.0.1:$port" -t "$root/examples/browser" >"$work/server.log" 2>&1 &
serverPid=$!
for _ in $(seq 50); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done

flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --user-data-dir="$work/profile")
# Chromium's sandbox cannot start as root; our users are not root.
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)

# The visible text of each list item, as the browser decoded it.
page_text() {  # encoding
  "$browser" "${flags[@]}" --dump-dom "http://127.0.0.1:$port/index.php?encoding=$1" >"$work/$1.html" 2>"$work/$1.err" &
  local pid=$!
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  sed -n 's:.*<li>\(.*\)</li>.*:\1:p' "$work/$1.html"
}

expected='ΧΙΛΙΑ ΕΥΡΩ
ΧΙΛΙΑ ΕΥΡΩ ΚΑΙ ΠΕΝΗΝΤΑ ΛΕΠΤΑ
ΕΙΚΟΣΙ ΜΙΑ ΧΙΛΙΑΔΕΣ ΕΥΡΩ
ΕΝΑ ΕΚΑΤΟΜΜΥΡΙΟ ΔΙΑΚΟΣΙΕΣ ΤΡΙΑΝΤΑ ΤΕΣΣΕΡΙΣ ΧΙΛΙΑΔΕΣ ΠΕΝΤΑΚΟΣΙΑ ΕΞΗΝΤΑ ΕΠΤΑ ΕΥΡΩ ΚΑΙ ΟΓΔΟΝΤΑ ΕΝΝΕΑ ΛΕΠΤΑ
MEION ΠΕΝΤΕ ΕΥΡΩ ΚΑΙ ΕΙΚΟΣΙ ΠΕΝΤΕ ΛΕΠΤΑ
ΕΝΑ ΛΕΠΤΟ'
utf8=$(page_text utf-8)
ansi=$(page_text windows-1253)
status=0
for encoding in utf-8 windows-1253; do
  text=$utf8
  [ "$encoding" = windows-1253 ] && text=$ansi
  if [ "$text" = "$expected" ]; then
    echo "$encoding page: the expected Greek ($(wc -l <<<"$text") amounts)"
  else
    echo "$encoding page shows:"
    printf '%s\n' "$text"
    tail -n 5 "$work/$encoding.err"
    status=1
  fi
done
[ "$utf8" = "$ansi" ] || { echo "the two pages differ"; status=1; }
exit $status
