#!/usr/bin/env bash
# Installs, as root, the Debian packages the build and the tests need; as another
# user, names the missing ones and stops.
#   setup.sh [build] [test] ...   (default: build)
set -euo pipefail

declare -A groups=(
  [build]="g++ cmake make php8.2-cli php8.2-dev"
  [test]="g++ cmake make php8.2-cli php8.2-dev php-parser libgtest-dev tzdata binutils composer php-pear util-linux"
  [zts]="dpkg-dev build-essential autoconf bison re2c pkg-config libtool"
  [hardening]="clang libclang-rt-14-dev valgrind"
  [browser]="chromium"
  [apache-zts]="apache2 apache2-dev"
  [load]="nginx php8.2-fpm apache2 libapache2-mod-php8.2 wrk curl perl procps"
  [windows]="cmake make g++-mingw-w64-x86-64-posix googletest wine64"
  [packages]="dpkg-dev debhelper dh-php php8.2-dev php8.2-cli lintian debootstrap git tar"
  [bench]="php8.2-intl libbenchmark-dev valgrind"
)

if ! command -v dpkg-query >/dev/null; then
  echo "setup.sh: no dpkg here, so the packages cannot be checked; the build names what it misses" >&2
  exit 0
fi

# With PHP_CONFIG naming a PHP other than Debian's packaged one, Debian's PHP
# packages are not needed.
otherPhp=0
if [ -n "${PHP_CONFIG:-}" ]; then
  phpConfigPath=$(command -v "$PHP_CONFIG" || true)
  case $phpConfigPath in
    /usr/bin/php-config*) ;;
    *) otherPhp=1 ;;
  esac
fi

wanted=()
for group in "${@:-build}"; do
  if [ -z "${groups[$group]+set}" ]; then
    echo "setup.sh: unknown group '$group'" >&2
    exit 2
  fi
  read -r -a packages <<<"${groups[$group]}"
  for package in "${packages[@]}"; do
    [ "$otherPhp" = 1 ] && case $package in php8.2-cli | php8.2-dev) continue ;; esac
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
apt-get update -q >/dev/null
apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
