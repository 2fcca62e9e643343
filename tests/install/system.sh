#!/usr/bin/env bash
# Installs for real into this machine's PHP (root only), checks that PHP loads
# both modules without any -d flag, then uninstalls and checks they are gone.
#   system.sh <build folder>     exits 77 (skipped) when not root
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped"; exit 77; }
command -v phpenmod >/dev/null || { echo "no phpenmod: skipped"; exit 77; }
trap 'bash "$root/scripts/install.sh" --uninstall >/dev/null 2>&1 || true' EXIT

BUILD_DIR=$build bash "$root/scripts/install.sh"
fail=0
modules=$(php -m)
for module in calSpan verbaSum; do
  grep -qx "$module" <<<"$modules" || { echo "php -m does not list $module"; fail=1; }
done
php --ri calSpan | grep -q '^calGap_D => Show Date Difference in DMY - Days$' || { echo "php --ri calSpan"; fail=1; }
php --ri verbaSum | grep -q '^verbaSum_ANSI_el => Show values in ANSI$' || { echo "php --ri verbaSum"; fail=1; }
out=$(TZ=UTC php -r 'echo verbaSum_UTF8_el(1000), calGap_Y(0, 86400*366);')
[ "$out" = "ΧΙΛΙΑ ΕΥΡΩ1" ] || { echo "php -r gave: $out"; fail=1; }
php --ri calSpan
php --ri verbaSum

bash "$root/scripts/install.sh" --uninstall
php -m | grep -qxE 'calSpan|verbaSum' && { echo "still loaded after uninstall"; fail=1; }
exit $fail
