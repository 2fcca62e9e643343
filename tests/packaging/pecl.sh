#!/usr/bin/env bash
# The PECL path: pecl package makes the module's tarball from its package.xml,
# and pecl install builds and installs that tarball with no network, through a
# private PEAR configuration and a php-config whose prefix and extension folder
# are scratch ones (PEAR installs what make install puts under the prefix):
# nothing of the machine's PEAR or PHP changes.
#   pecl.sh <php-config> <module folder> <work folder>
set -euo pipefail
phpConfig=$(command -v "$1") module=$2 work=$3
rm -rf "$work"
mkdir -p "$work/bin" "$work/prefix/ext"

# The tarball holds every file of the module that a build or make test needs.
cp -RL "$module" "$work/src"
(cd "$work/src" && pecl package package.xml >"$work/package.log") || { cat "$work/package.log"; exit 1; }
tarball=$(sed -n 's/^Package \(.*\.tgz\) done$/\1/p' "$work/package.log")
base=${tarball%.tgz}
listed=$(tar tzf "$work/src/$tarball" | sed -n "s|^$base/||p" | sort)
# The module's files: git's list in a clone, the folder's own files in a release
# archive (no .git), less what only the repository needs.
if git -C "$module" rev-parse --git-dir >/dev/null 2>&1; then
  files=$(cd "$module" && git ls-files .)
else
  files=$(cd "$module" && find . -type f -o -type l | sed 's|^\./||')
fi
wanted=$(grep -vE '^(\.github/|\.gitignore$|composer\.json$|package\.xml$)' <<<"$files" | sort)
if [ "$listed" != "$wanted" ]; then
  echo "the tarball and the module folder differ:"
  diff <(echo "$wanted") <(echo "$listed") || true
  exit 1
fi

cat >"$work/bin/php-config" <<WRAP
#!/bin/sh
case "\$1" in
  --prefix) echo "$work/prefix" ;;
  --extension-dir) echo "$work/prefix/ext" ;;
  *) exec "$phpConfig" "\$@" ;;
esac
WRAP
chmod +x "$work/bin/php-config"
ln -s "$(dirname "$phpConfig")/phpize" "$work/bin/phpize"
pear config-create "$work/pear" "$work/pearrc" >/dev/null
pecl -c "$work/pearrc" config-set php_prefix "$work/bin/" >/dev/null

offline=()
if unshare -n true 2>/dev/null; then
  offline=(unshare -n)
elif unshare -rn true 2>/dev/null; then
  offline=(unshare -rn)
fi
"${offline[@]}" pecl -c "$work/pearrc" install "$work/src/$tarball" >"$work/install.log" 2>&1 || { tail -n 30 "$work/install.log"; exit 1; }
name=$(sed -n 's/.*PHP_NEW_EXTENSION(\[\([a-z]*\)\].*/\1/p' "$module/config.m4")
[ -f "$work/prefix/ext/$name.so" ] || { echo "pecl install left no $name.so"; tail -n 20 "$work/install.log"; exit 1; }
"$(dirname "$phpConfig")/php" -n -d "extension=$work/prefix/ext/$name.so" -r "exit(extension_loaded('$name') ? 0 : 1);"
echo "pecl: $tarball built and installed${offline:+ without network}"
