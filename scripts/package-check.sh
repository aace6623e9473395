#!/usr/bin/env bash
# Builds the Debian packages from a Release build folder and checks them:
# scripts/package-check.sh BUILD_DIR. Both packages must hold their files,
# pass lintian without errors or warnings, and have hardened programs; the
# window's metadata and desktop entry must validate; kel-converter must
# depend on kelconv of its version, and kelconv, with all it pulls in, on no
# Qt library. kelconv, unpacked into an empty root, must need no Qt library,
# report the project's version and convert a golden chart to its expected
# text.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
upstream=$(sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
version=$(sed -n '1s/^kel-converter (\([^)]*\)).*/\1/p' "$root/dist/changelog")
arch=$(dpkg --print-architecture)
cli="$build/kelconv_${version}_$arch.deb"
window="$build/kel-converter_${version}_$arch.deb"

fail() {
  echo "$*" >&2
  exit 1
}

rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB > /dev/null)
for package in "$cli" "$window"; do
  [ -f "$package" ] || fail "cpack did not make $package"
done

# Each file in its package, and no file in both.
holds() {
  local package=$1 contents
  shift
  contents=$(dpkg-deb --contents "$package")
  for file in "$@"; do
    grep -q " \./$file\$" <<< "$contents" || fail "$(basename "$package") lacks $file"
  done
}
holds "$cli" usr/bin/kelconv usr/share/man/man1/kelconv.1.gz \
  usr/share/doc/kelconv/copyright usr/share/doc/kelconv/changelog.Debian.gz
# The shell completion, when the build makes one.
if grep -q bash-completion "$build/dist/cmake_install.cmake"; then
  holds "$cli" usr/share/bash-completion/completions/kelconv
fi
holds "$window" usr/bin/kel-converter usr/share/man/man1/kel-converter.1.gz \
  usr/share/applications/kel-converter.desktop usr/share/mime/packages/kel-converter.xml \
  usr/share/metainfo/org.example.kel_converter.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/kel-converter.svg \
  usr/share/icons/hicolor/48x48/apps/kel-converter.png \
  usr/share/doc/kel-converter/copyright usr/share/doc/kel-converter/changelog.Debian.gz
shared=$(comm -12 <(dpkg-deb --contents "$cli" | awk '$1 !~ /^d/ {print $NF}' | sort) \
                  <(dpkg-deb --contents "$window" | awk '$1 !~ /^d/ {print $NF}' | sort))
[ -z "$shared" ] || fail "files in both packages: $shared"

cli_depends=$(dpkg-deb --field "$cli" Depends)
window_depends=$(dpkg-deb --field "$window" Depends)
echo "kelconv Depends: $cli_depends"
echo "kel-converter Depends: $window_depends"
! grep -qi 'qt[0-9]' <<< "$cli_depends" || fail "kelconv depends on Qt"
# Nor does anything kelconv's dependencies pull in.
read -ra direct <<< "$(sed 's/ *([^)]*)//g; s/[,|]/ /g' <<< "$cli_depends")"
needed=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
           --no-replaces --no-enhances "${direct[@]}" | grep -v '^ ' | sort -u | tr '\n' ' ')
echo "kelconv installs: $needed"
! grep -qi 'qt[0-9]' <<< "$needed" || fail "kelconv's dependencies pull in Qt"
grep -q "kelconv (= $version)" <<< "$window_depends" || fail "kel-converter needs kelconv $version"
grep -q libqt6 <<< "$window_depends" || fail "kel-converter does not depend on Qt 6"

lintian --display-info --fail-on error,warning "$cli" "$window"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$cli" "$scratch/cli"
dpkg-deb -x "$window" "$scratch/window"
# Control-flow protection is checked by its landing pads: Debian 12's C
# start files (Scrt1.o, crti.o, crtn.o) carry no IBT/SHSTK property, so the
# linker leaves it out of every program, which hardening-check looks for.
programs=("$scratch/cli/usr/bin/kelconv" "$scratch/window/usr/bin/kel-converter")
hardening-check --nocfprotection "${programs[@]}"
for program in "${programs[@]}"; do
  pads=$(objdump -d "$program" | grep -c endbr64) ||
    fail "$program has no control-flow landing pads (endbr64)"
  echo "$(basename "$program"): $pads control-flow landing pads"
done
appstreamcli validate --no-net "$scratch"/window/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$scratch/window/usr/share/applications/kel-converter.desktop"

completion="$scratch/cli/usr/share/bash-completion/completions/kelconv"
if [ -f "$completion" ]; then
  bash -n "$completion" || fail "the bash completion of kelconv does not parse"
fi

# kelconv from an empty root: its libraries are the system's, none of Qt.
kelconv="$scratch/cli/usr/bin/kelconv"
libraries=$(ldd "$kelconv")
! grep -q "not found" <<< "$libraries" || fail "kelconv misses libraries: $libraries"
! grep -qi 'qt[0-9]' <<< "$libraries" || fail "kelconv needs Qt: $libraries"
reported=$("$kelconv" --version)
[ "$reported" = "kelconv $upstream" ] || fail "kelconv reports '$reported', not 'kelconv $upstream'"
mkdir "$scratch/charts"
cp "$root/tests/data/axes.kel" "$scratch/charts/"
"$kelconv" "$scratch/charts/axes.kel"
cmp "$scratch/charts/axes.txt" "$root/tests/data/axes.expected.txt" ||
  fail "the packaged kelconv converts axes.kel otherwise than expected"
echo "$(basename "$cli"), $(basename "$window"): checked; $reported"
