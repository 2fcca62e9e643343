#!/usr/bin/env bash
# A throwaway Debian root holding one PHP version with its development files and
# what the versions stage runs there (g++, make, valgrind, tzdata; intl for the
# benchmark; php-fpm, opcache and cgi-fcgi for the file-cache test), made once (tests/packaging/root_tarball.sh) and kept as a tarball
# in the cache folder; prints the tarball's path.
#   php_root.sh <PHP version: 8.4 | 8.5 | 8.6> <work folder>
# 8.4 is Debian 13's own PHP. 8.5 and 8.6 come from Debian experimental over
# unstable, whose Release files are past their Valid-Until date (so the root's own
# apt configuration does not check it). Experimental's php-common Breaks
# php8.5-common: the 8.5 root takes php-common from unstable and holds it; the 8.6
# root takes it from experimental. Root only; nothing outside the work folder and
# the cache changes. GREEK_PHP_CACHE chooses the cache folder.
set -euo pipefail
version=$1 work=$2
[ "$(id -u)" -eq 0 ] || { echo "php_root.sh: needs root (debootstrap, chroot)" >&2; exit 77; }
cache=${GREEK_PHP_CACHE:-${XDG_CACHE_HOME:-${HOME:?set HOME or GREEK_PHP_CACHE}/.cache}/greek-php-modules}
case $version in
  8.4) suite=trixie ;;
  8.5 | 8.6) suite=sid ;;
  *) echo "php_root.sh: no root for PHP $version" >&2; exit 2 ;;
esac
tools="g++ make valgrind tzdata ca-certificates binutils libfcgi-bin"
if [ "$suite" = trixie ]; then
  # mbstring and xml for the Laravel 13 application (tests/templates/laravel.sh).
  install="apt-get update -q && apt-get install -y -q --no-install-recommends php8.4-cli php8.4-dev php8.4-intl php8.4-fpm php8.4-opcache php8.4-mbstring php8.4-xml $tools"
else
  # Experimental lends PHP's own packages only; everything else is unstable's.
  install='printf "deb $MIRROR sid main\ndeb $MIRROR experimental main\n" >/etc/apt/sources.list &&
    echo "Acquire::Check-Valid-Until \"false\";" >/etc/apt/apt.conf.d/99no-valid-until && apt-get update -q && '
  php="php$version-cli/experimental php$version-dev/experimental php$version-common/experimental php$version-readline/experimental php$version-intl/experimental php$version-fpm/experimental"
  if [ "$version" = 8.5 ]; then
    install+="apt-get install -y -q --no-install-recommends php-common/unstable $tools && apt-mark hold php-common &&
      apt-get install -y -q --no-install-recommends $php"
  else
    install+="apt-get install -y -q --no-install-recommends php-common/experimental $php $tools"
  fi
fi
# gen_stub.php's PHP-Parser: Debian's php-parser unpacked without its
# dependencies, which would bring the suite's default PHP beside this one.
install+=" && cd /tmp && apt-get download -q php-parser && dpkg -x php-parser_*.deb / && rm php-parser_*.deb"
bash "$(dirname "$0")/../packaging/root_tarball.sh" "$suite" "$cache/php$version-root.tar" "$work" "$install"
