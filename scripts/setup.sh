#!/usr/bin/env bash
# Installs, as root, the Debian packages the build and the tests need; as another
# user, names the missing ones and stops.
#   setup.sh [build] [test] ...   (default: build)
set -euo pipefail

# The PHP the packages go with (PHP below): the Debian PHP whose php-config
# builds the modules (PHP_CONFIG, else php-config on PATH), as php8.4-fpm goes
# with php8.4-dev; with none yet, the distribution's default PHP through Debian's
# version-less packages (php-cli, php-dev, php-fpm, ...).
phpConfig=$(command -v "${PHP_CONFIG:-php-config}" 2>/dev/null || true)
otherPhp=0
case $phpConfig in
  "") php=php ;;
  /usr/bin/php-config*) php=php$("$phpConfig" --version | cut -d. -f1,2) ;;
  *)
    # A PHP of its own prefix (a thread-safe build): nothing of Debian's for it,
    # the default PHP for the rest.
    otherPhp=1
    php=php
    default=$(command -v /usr/bin/php-config || true)
    [ -n "$default" ] && php=php$("$default" --version | cut -d. -f1,2)
    ;;
esac

# npm comes with some Node.js packages (NodeSource's) and apart in Debian's.
npm=npm
command -v npm >/dev/null && npm=""

declare -A groups=(
  [build]="g++ make $php-cli $php-dev"
  [test]="g++ cmake make $php-cli $php-dev $php-fpm $php-mbstring $php-xml libfcgi-bin php-parser libgtest-dev tzdata binutils composer unzip php-pear util-linux git nodejs $npm"
  [zts]="dpkg-dev build-essential autoconf bison re2c pkg-config libtool"
  [hardening]="clang libclang-rt-dev valgrind"
  [browser]="chromium"
  [apache-zts]="apache2 apache2-dev"
  [load]="nginx $php-fpm apache2 libapache2-mod-$php wrk curl perl procps debootstrap git tar"
  [windows]="cmake make g++-mingw-w64-x86-64-posix googletest wine64"
  [packages]="dpkg-dev debhelper dh-php php-dev php-cli lintian debootstrap git tar"
  [versions]="debootstrap git tar"
  [bench]="$php-intl cmake libbenchmark-dev valgrind"
)

if ! command -v dpkg-query >/dev/null; then
  echo "setup.sh: no dpkg here, so the packages cannot be checked; the build names what it misses" >&2
  exit 0
fi

wanted=()
for group in "${@:-build}"; do
  if [ -z "${groups[$group]+set}" ]; then
    echo "setup.sh: unknown group '$group'" >&2
    exit 2
  fi
  read -r -a packages <<<"${groups[$group]}"
  for package in "${packages[@]}"; do
    [ "$otherPhp" = 1 ] && case $package in "$php-cli" | "$php-dev") continue ;; esac
    wanted+=("$package")
  done
done

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    case " ${missing[*]:-} " in *" $package "*) ;; *) missing+=("$package") ;; esac
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another apt-get (an unattended upgrade on a new machine) may hold the lock a while.
lock=(-o DPkg::Lock::Timeout=600)
apt-get "${lock[@]}" update -q >/dev/null
apt-get "${lock[@]}" install -y -q --no-install-recommends "${missing[@]}" >/dev/null
