#!/usr/bin/env bash
# Makes the trees of the published repositories, each as users clone it:
#   OUT/calspan  OUT/verbasum   the module folder as the root (PIE, PECL, phpize)
#   OUT/polyfill                the polyfill's Composer package
#   OUT/twig  OUT/laravel       the template packages (Twig, Laravel)
# Every file a real file: the links of the module folders (the shared header,
# LICENSE, the workflows) become copies of what they point to; nothing else
# changes (what only this repository builds, the cores' unit tests and fuzz
# targets, lives under tests/cores/). Then each tree is checked to hold no link
# and to name no path outside itself.
#   publish.sh <out folder>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: publish.sh <out folder>}
rm -rf "$out"
mkdir -p "$out"
for tree in calspan verbasum polyfill twig laravel; do
  # What git holds of the folder, links followed.
  (cd "$root/$tree" && git ls-files -z . | tar --null --dereference -cf - -T -) |
    (mkdir -p "$out/$tree" && tar -xf - -C "$out/$tree")
done

fail=0
for tree in calspan verbasum polyfill twig laravel; do
  links=$(find "$out/$tree" -type l)
  if [ -n "$links" ]; then
    echo "$tree: links in the published tree: $links"
    fail=1
  fi
  # A path that climbs out of the tree, or names this repository's other folders.
  outside=$(grep -rnIE '(^|[^.])\.\./|(^|[/"'\''[:space:]])(common|calspan|verbasum|polyfill|twig|laravel|scripts|tests/packaging)/' "$out/$tree" \
              --exclude-dir=.git | grep -vE '^[^:]+:[0-9]+:.*(https?://|greek-php-modules/|"twig/twig")' || true)
  if [ -n "$outside" ]; then
    echo "$tree: refers outside itself:"
    echo "$outside"
    fail=1
  fi
  for file in LICENSE README.md; do
    [ -f "$out/$tree/$file" ] || { echo "$tree: no $file"; fail=1; }
  done
done
for module in calspan verbasum; do
  # The version the module reports is the one its PECL package carries.
  reported=$(sed -n 's/^#define PHP_[A-Z]*_VERSION "\(.*\)"$/\1/p' "$out/$module/php_$module.h")
  packaged=$(sed -n '/<version>/,/<\/version>/s/.*<release>\(.*\)<\/release>.*/\1/p' "$out/$module/package.xml")
  [ "$reported" = "$packaged" ] || { echo "$module reports $reported, its package.xml says $packaged"; fail=1; }
  for workflow in windows-release.yml linux-ci.yml; do
    [ -f "$out/$module/.github/workflows/$workflow" ] || { echo "$module: no .github/workflows/$workflow"; fail=1; }
  done
done
[ "$fail" = 0 ] || exit 1
for tree in calspan verbasum polyfill twig laravel; do
  echo "$out/$tree: $(find "$out/$tree" -type f | wc -l) files"
done
