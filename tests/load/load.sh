#!/usr/bin/env bash
# Both modules inside real servers under concurrent load, with graceful reloads
# and killed workers:
#   nginx + php-fpm            the system's PHP (the one php-config names); pm =
#                              static, 4 workers recycled every 3,000 requests
#                              (20,000 without --short), the zone from the pool's env[TZ]
#   Apache prefork + mod_php   Debian's mod_php of the same PHP, TZ in Apache's env
#   nginx + php-fpm, Debian 13 the same with Debian 13's nginx and php8.4-fpm, in a
#                              throwaway root of that suite (as root only), as php-fpm
#                              runs by default: clear_env and no env[TZ], so TZ is
#                              unset in the workers and the zone is the system's, the
#                              root's /etc/localtime
#   Apache worker + ZTS PHP    2 processes x 25 threads, a thread-safe PHP built as
#                              an Apache module (build-zts-php.sh apache), the zone
#                              from date.timezone with calspan.use_php_timezone.
#                              (The worker MPM: the event MPM closed connections
#                              unanswered on every graceful restart here.)
# Each server runs from a configuration in a temporary folder, on 127.0.0.1 at a
# free port, and is stopped by its own pid. The modules are built with phpize and
# installed with make install into a staging root (tests/packaging/phpize.sh), and
# loaded with extension= lines, as a user loads them.
#   load.sh [--short] [server...]     servers: fpm prefork worker fpm-trixie (default: all)
# --short is the bounded form the test suite runs; without it each server gets
# about 10^6 requests. LOAD_SCALE multiplies the request counts.
# An Apache graceful restart can close a few connections unanswered (the client
# reads nothing; on 2 cores also with the worker MPM, with or without these
# modules): those are the column rldrop, apart from the failures; an answer in
# that window still has to be right. tests/load/report.php prints the table and
# ends with
#   load: <servers> servers, <N> requests, <W> wrong, <F> failed outside the kill window
# and fails unless W and F are 0.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
short=0
if [ "${1:-}" = --short ]; then
  short=1
  shift
fi
servers=("$@")
if [ ${#servers[@]} -eq 0 ]; then
  servers=(fpm prefork worker)
  # Debian 13's server stack runs in a root of its own (debootstrap, chroot).
  [ "$(id -u)" -eq 0 ] && servers+=(fpm-trixie)
fi
cache=${GREEK_PHP_CACHE:-${XDG_CACHE_HOME:-${HOME:?set HOME or GREEK_PHP_CACHE}/.cache}/greek-php-modules}
scale=${LOAD_SCALE:-1}
zone=Europe/Athens

bash "$root/scripts/setup.sh" build load >&2 || exit 1
# The system's PHP, whose php-fpm and Apache module serve the NTS servers.
phpVersion=$(php-config --version | cut -d. -f1,2)
work=$(mktemp -d "${TMPDIR:-/tmp}/greek-load.XXXXXX")
chmod 755 "$work"
pids=()
# shellcheck source=../tests/packaging/roots.sh
. "$root/tests/packaging/roots.sh"
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null; done
  sleep 1
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  root_release
  [ -n "${LOAD_KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

freePort() {
  perl -MIO::Socket::INET -e 'print IO::Socket::INET->new(Listen => 1, LocalAddr => "127.0.0.1", LocalPort => 0)->sockport'
}

# Builds both modules for a PHP the way the phpize test does (phpize, configure,
# make, make test, make install into a staging root); prints a folder that holds
# the two installed .so files.
buildModules() {  # php-config, name
  local phpConfig=$1 name=$2 module extDir
  extDir=$("$phpConfig" --extension-dir) || return 1
  mkdir -p "$work/modules-$name"
  for module in calspan verbasum; do
    bash "$root/tests/packaging/phpize.sh" "$phpConfig" "$work/build-$name" "$module" \
      >"$work/build-$name-$module.log" 2>&1 || { tail -n 20 "$work/build-$name-$module.log" >&2; return 1; }
    cp "$work/build-$name/$module.root$extDir/$module.so" "$work/modules-$name/"
  done
  echo "$work/modules-$name"
}

# The php.ini of a server: the modules by extension= lines, errors to a log.
writeIni() {  # folder, modules folder, extra lines...
  local dir=$1 mods=$2
  shift 2
  {
    echo "extension=$mods/calspan.so"
    echo "extension=$mods/verbasum.so"
    echo "log_errors = On"
    echo "display_errors = Off"
    echo "error_log = $dir/php-error.log"
    printf '%s\n' "$@"
  } >"$dir/php.ini"
}

workersOf() {  # master pid
  pgrep -P "$1" 2>/dev/null | tr '\n' ' '
}

rssOf() {  # pids... -> total resident kB
  local pid total=0 kb
  for pid in "$@"; do
    kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
    total=$((total + ${kb:-0}))
  done
  echo "$total"
}

waitForServer() {  # port
  local i query
  query=$(sed -n '1s/\t.*//p' "$work/cases.tsv")
  for i in $(seq 1 100); do
    curl -s -f -o /dev/null "http://127.0.0.1:$1/page.php?$query" && return 0
    sleep 0.1
  done
  return 1
}

# Kills one worker of a server with SIGKILL (retrying when the one picked has
# just been recycled).
killWorker() {  # master pid
  local victim
  for _ in $(seq 1 20); do
    victim=$(workersOf "$1" | awk '{ print $NF }')
    [ -n "$victim" ] && kill -KILL "$victim" 2>/dev/null && { echo "killed worker $victim" >&2; return 0; }
    sleep 0.05
  done
  echo "no worker to kill" >&2
  return 1
}

# One wrk run of a given length, which also stops by itself at a request count
# (well above what the length allows, so that the rate stays true), into a log
# whose last LOAD line holds its figures (tests/load/report.php reads them).
runLoad() {  # port, mode, seconds, log
  local port=$1 mode=$2 seconds=$3 log=$4
  LOAD_CASES=$work/cases.tsv LOAD_MODE=$mode LOAD_REQUESTS=$((seconds * 50000)) \
    wrk -t 4 -c 64 -d "${seconds}s" --timeout 10s -s "$root/tests/load/check.lua" "http://127.0.0.1:$port/" >"$log" 2>&1
  grep -E '^first wrong body' "$log" | sed -n 1p >&2
}

# Bad input over HTTP: a clean 400 page from the TypeError, and the next
# request right.
badInput() {  # port -> number of failures
  local port=$1 bad=0 query status body expected
  for query in 'start=abc&end=5&amount=1' 'start[]=1&end=5&amount=1' 'start=1&end=99999999999999999999&amount=1' \
               'start=&end=&amount=' 'start=1&end=5&amount=abc' 'start=1&end=5&amount[]=1'; do
    status=$(curl -s -o "$work/bad-body" -w '%{http_code}' "http://127.0.0.1:$port/page.php?case=0&$query")
    body=$(cat "$work/bad-body")
    if [ "$status" != 400 ] || [[ $body != "case=0|bad input: "* ]]; then
      echo "  bad input $query: HTTP $status: ${body:0:120}" >&2
      bad=$((bad + 1))
    fi
    IFS=$'\t' read -r query expected _ < <(sed -n 1p "$work/cases.tsv")
    body=$(curl -s "http://127.0.0.1:$port/page.php?$query")
    [ "$body" = "$expected" ] || { echo "  after bad input: ${body:0:120}" >&2; bad=$((bad + 1)); }
  done
  echo "$bad"
}

# A server's error logs hold no crash, no leak, and no PHP warning.
scanLogs() {  # files... -> number of findings
  local found
  found=$(cat "$@" 2>/dev/null | grep -E 'Leaked|leak|Segmentation|SIGSEGV|signal 11|signal 6|SIGABRT|PHP (Warning|Fatal|Notice|Deprecated)|core dumped' |
    grep -v 'signal 9 (SIGKILL)' | tee "$work/findings" | wc -l)
  [ "$found" -gt 0 ] && sed -n 1,5p "$work/findings" >&2
  echo "$found"
}

# The phases of one server, whose pid is $master and port $port; $reload is the
# command of a graceful reload. Leaves the phases' wrk logs and <label>.server
# (the counts taken outside wrk) in the work folder for report.php.
labels=()
runServer() {  # label, port, master pid, reload command, reload drops apart (0/1), logs...
  local label=$1 port=$2 master=$3 reload=$4 dropsApart=$5
  shift 5
  local steady faults rss0 workers helper
  labels+=("$label")
  # Seconds of the steady runs and of each run with a fault.
  if [ "$short" = 1 ]; then steady=$((3 * scale)) faults=3; else steady=$((50 * scale)) faults=10; fi
  waitForServer "$port" || { echo "answered=0" >"$work/$label.server"; return; }

  runLoad "$port" page 1 "$work/$label-warm.log"
  workers=$(workersOf "$master")
  # shellcheck disable=SC2086
  rss0=$(rssOf $workers)
  # Steady load: the figures. The modules' page, then the echo page.
  runLoad "$port" page "$steady" "$work/$label-page.log"
  runLoad "$port" echo "$steady" "$work/$label-echo.log"
  # A fault in the middle of a run: a graceful reload, then a worker killed (its
  # requests in flight may fail).
  (sleep $((faults / 2)); $reload) &
  helper=$!
  runLoad "$port" page "$faults" "$work/$label-reload.log"
  wait "$helper"
  sleep 1
  (sleep $((faults / 2)); killWorker "$master") &
  helper=$!
  runLoad "$port" page "$faults" "$work/$label-kill.log"
  wait "$helper"
  sleep 1
  runLoad "$port" page "$faults" "$work/$label-after.log"
  workers=$(workersOf "$master")
  # shellcheck disable=SC2086
  printf 'answered=1\ndropsApart=%s\nrss0=%s\nrss1=%s\nbadInput=%s\nfindings=%s\n' "$dropsApart" "$rss0" \
    "$(rssOf $workers)" "$(badInput "$port")" "$(scanLogs "$@")" >"$work/$label.server"
}

# The table and its expected answers, from the CLI with the same zone as the servers.
cp "$root/tests/load/page.php" "$root/tests/load/render.inc" "$work/"
mkdir -p "$work/www"
cp "$root/tests/load/page.php" "$root/tests/load/render.inc" "$work/www/"
nts=$(buildModules php-config nts) || exit 1
TZ=$zone "$(php-config --php-binary)" -n -d "extension=$nts/calspan.so" -d "extension=$nts/verbasum.so" "$root/tests/load/cases.php" 1000 >"$work/cases.tsv" || exit 1

for server in "${servers[@]}"; do
  dir=$work/$server
  mkdir -p "$dir"
  chmod 755 "$dir"
  port=$(freePort)
  case $server in
    fpm | fpm-trixie)
      # fpm-trixie: Debian 13's nginx and php8.4-fpm, in a throwaway root of
      # that suite (the same paths inside it as here, under $box), with the
      # modules built there.
      box="" inRoot=() fpm="php-fpm$phpVersion" mods=$nts label="nginx+fpm"
      if [ "$server" = fpm-trixie ]; then
        box=$work/trixie
        tarball=$(bash "$root/tests/packaging/root_tarball.sh" trixie "$cache/trixie-load-root.tar" "$work" \
          "apt-get update -q && apt-get install -y -q --no-install-recommends php8.4-cli php8.4-dev php8.4-fpm nginx g++ make tzdata") || exit 1
        root_unpack "$tarball" "$box" src
        # The system zone, as a server sets it, in the throwaway root only.
        ln -sfn "/usr/share/zoneinfo/$zone" "$box/etc/localtime"
        mkdir -p "$box$work/www" "$box$dir"
        cp "$root/tests/load/page.php" "$root/tests/load/render.inc" "$box$work/www/"
        inRoot=(chroot "$box" "${root_env[@]}")
        mods=$work/modules-trixie
        mkdir -p "$box$mods"
        for module in calspan verbasum; do
          "${inRoot[@]}" bash /src/tests/packaging/phpize.sh php-config8.4 "$work/build-trixie" "$module" \
            >"$work/build-trixie-$module.log" 2>&1 || { tail -n 20 "$work/build-trixie-$module.log" >&2; exit 1; }
          cp "$box$work/build-trixie/$module.root$("${inRoot[@]}" php-config8.4 --extension-dir)/$module.so" "$box$mods/"
        done
        fpm=php-fpm8.4 label="trixie-fpm-tz-unset"
        chmod 755 "$box$dir"
      fi
      writeIni "$box$dir" "$mods" "zend_extension=opcache" "opcache.enable=1"
      sed -i "s|^error_log = $box|error_log = |" "$box$dir/php.ini"
      maxRequests=$([ "$short" = 1 ] && echo 3000 || echo 20000)
      # Debian 12's pool names its zone; Debian 13's keeps php-fpm's defaults.
      poolZone="clear_env = yes
env[TZ] = $zone"
      [ "$server" = fpm-trixie ] && poolZone="; clear_env and env[]: php-fpm's defaults (TZ unset)"
      cat >"$box$dir/fpm.conf" <<CONF
[global]
pid = $dir/fpm.pid
error_log = $dir/fpm.log
daemonize = no
process_control_timeout = 20s
[www]
listen = $dir/fpm.sock
listen.mode = 0666
pm = static
pm.max_children = 4
pm.max_requests = $maxRequests
$poolZone
catch_workers_output = yes
CONF
      cat >"$box$dir/nginx.conf" <<CONF
daemon off;
worker_processes 2;
pid $dir/nginx.pid;
error_log $dir/nginx-error.log warn;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $dir/tmp-body;
  proxy_temp_path $dir/tmp-proxy;
  fastcgi_temp_path $dir/tmp-fastcgi;
  uwsgi_temp_path $dir/tmp-uwsgi;
  scgi_temp_path $dir/tmp-scgi;
  server {
    listen 127.0.0.1:$port;
    root $work/www;
    location ~ \.php\$ {
      include /etc/nginx/fastcgi_params;
      fastcgi_param SCRIPT_FILENAME \$document_root\$fastcgi_script_name;
      fastcgi_pass unix:$dir/fpm.sock;
    }
  }
}
CONF
      asRoot=()
      [ "$(id -u)" -eq 0 ] && asRoot=(-R)
      # php-fpm's environment: no TZ of its own, the machine's zone until the pool sets one.
      "${inRoot[@]}" env -u TZ PHP_INI_SCAN_DIR= "$fpm" -F -c "$dir/php.ini" -y "$dir/fpm.conf" "${asRoot[@]}" >"$box$dir/fpm.out" 2>&1 &
      pids+=($!)
      fpmPid=$!
      for _ in $(seq 1 50); do [ -S "$box$dir/fpm.sock" ] && break; sleep 0.1; done
      "${inRoot[@]}" nginx -p "$dir" -c "$dir/nginx.conf" -e "$dir/nginx-error.log" >"$box$dir/nginx.out" 2>&1 &
      pids+=($!)
      runServer "$label" "$port" "$fpmPid" "kill -USR2 $fpmPid" 0 "$box$dir/fpm.log" "$box$dir/nginx-error.log" "$box$dir/php-error.log"
      ;;
    prefork | worker)
      if [ "$server" = prefork ]; then
        writeIni "$dir" "$nts" "zend_extension=opcache" "opcache.enable=1"
        mpm="LoadModule mpm_prefork_module /usr/lib/apache2/modules/mod_mpm_prefork.so
StartServers 80
MinSpareServers 80
MaxSpareServers 80
ServerLimit 80
MaxRequestWorkers 80
MaxConnectionsPerChild 0"
        phpModule=/usr/lib/apache2/modules/libphp$phpVersion.so
        tz=(TZ=$zone)
      else
        ztsConfig=$(bash "$root/scripts/build-zts-php.sh" apache | tail -n 1) || exit 1
        zts=$(buildModules "$ztsConfig" zts-apache) || exit 1
        writeIni "$dir" "$zts" "date.timezone = $zone" "calspan.use_php_timezone = On"
        mpm="LoadModule mpm_worker_module /usr/lib/apache2/modules/mod_mpm_worker.so
StartServers 2
ServerLimit 2
ThreadLimit 25
ThreadsPerChild 25
MinSpareThreads 25
MaxSpareThreads 50
MaxRequestWorkers 50
MaxConnectionsPerChild 0"
        phpModule=$(dirname "$(dirname "$ztsConfig")")/lib/libphp.so
        tz=()
      fi
      user=""
      [ "$(id -u)" -eq 0 ] && user="User nobody
Group nogroup"
      chmod 777 "$dir"
      cat >"$dir/apache.conf" <<CONF
ServerRoot $dir
ServerName 127.0.0.1
DefaultRuntimeDir $dir
PidFile $dir/apache.pid
Mutex file:$dir default
Listen 127.0.0.1:$port
$user
$mpm
LoadModule authz_core_module /usr/lib/apache2/modules/mod_authz_core.so
LoadModule php_module $phpModule
ErrorLog $dir/apache-error.log
LogLevel warn
# Without keep-alive: a graceful restart closes idle kept-alive connections,
# which races with a client's next request on them (a failure that no server
# setting removes), and threaded MPMs close them when all their threads are busy.
KeepAlive Off
DocumentRoot $work/www
<Directory $work/www>
  Require all granted
</Directory>
<FilesMatch "\\.php\$">
  SetHandler application/x-httpd-php
</FilesMatch>
PHPIniDir $dir
CONF
      touch "$dir/php-error.log"
      chmod 666 "$dir/php-error.log"
      # A session of its own: Apache signals its whole process group on restarts.
      env -u TZ "${tz[@]}" PHP_INI_SCAN_DIR= setsid apache2 -f "$dir/apache.conf" -DFOREGROUND >"$dir/apache.out" 2>&1 &
      pids+=($!)
      apachePid=$!
      label=$([ "$server" = prefork ] && echo "prefork" || echo "worker+zts")
      runServer "$label" "$port" "$apachePid" "kill -USR1 $apachePid" 1 "$dir/apache-error.log" "$dir/php-error.log" "$dir/apache.out"
      ;;
    *)
      echo "load.sh: unknown server '$server'" >&2
      exit 2
      ;;
  esac
done

php -n "$root/tests/load/report.php" "$work" "${labels[@]}"
