#!/usr/bin/env bash
# Installs a build into a staging folder and checks that every file lands where
# the desktop's conventions put it (installed-files.txt lists them), that each
# icon has its folder's size, that the desktop entry and the AppStream data
# pass their validators, and that no address appears that the build was not given.
#   installed-files.sh <build folder>
set -euo pipefail

build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$stage/usr" >/dev/null
cd "$stage/usr"

# lintian's overrides are installed only where AppStream 1.0 would fail for want
# of a homepage.
homepage=$(sed -n 's/^PARTA_HOMEPAGE_URL:STRING=//p' "$build/CMakeCache.txt")
screenshots=$(sed -n 's/^PARTA_SCREENSHOTS_URL:STRING=//p' "$build/CMakeCache.txt")
overridden=
[[ -z "$homepage" && $(appstreamcli --version) =~ version:\ ([0-9]+) ]] && ((BASH_REMATCH[1] >= 1)) && overridden=1
expected=$(if [[ -n "$overridden" ]]; then cat "$here/installed-files.txt"; else grep -v '^share/lintian/' "$here/installed-files.txt"; fi)
installed=$(find . -type f -printf '%P\n' | LC_ALL=C sort)
diff -u <(echo "$expected") <(echo "$installed") || fail "the installed files differ from installed-files.txt"
[[ -x bin/parta ]] || fail "bin/parta is not executable"

# A PNG's width and height are the two big-endian words after its signature and chunk header.
for png in share/icons/hicolor/*x*/apps/org.parta.Parta.png; do
  folder=${png#share/icons/hicolor/}
  size=${folder%%x*}
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [[ "$width" == "$size" && "$height" == "$size" ]] || fail "$png is ${width}x${height}"
done

desktop=share/applications/org.parta.Parta.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
# The menu starts the installed command by name and shows the installed icon.
for line in 'Exec=parta' 'Icon=org.parta.Parta' 'Name=Парта' 'Categories=Education;Languages;' \
  'Comment[ru]=Упражнения по русскому языку для учеников 7 и 8 классов'; do
  grep -qxF "$line" "$desktop" || fail "$desktop has no line $line"
done

# The addresses where the program is published appear only where the build was
# given them.
metainfo=share/metainfo/org.parta.Parta.metainfo.xml
if [[ -z "$homepage" ]]; then
  ! grep -q '<url' "$metainfo" || fail "$metainfo names a homepage, though the build was given none"
  ! grep -q 'Source:' share/doc/parta/copyright || fail "the copyright file names a source, though the build was given none"
else
  grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "$metainfo does not name the homepage $homepage"
fi
if [[ -z "$screenshots" ]]; then
  ! grep -q '<screenshot' "$metainfo" || fail "$metainfo has screenshots, though the build was given no address for them"
else
  grep -qF "<image>$screenshots/main-window.png</image>" "$metainfo" || fail "$metainfo does not show $screenshots/main-window.png"
fi

# AppStream 1.0 warns when no homepage is named; where the build was given none,
# that one warning is let go: a made-up address would be worse.
overrides=()
[[ -n "$overridden" ]] && overrides=(--override=url-homepage-missing=info)
appstreamcli validate --no-net "${overrides[@]}" "$metainfo" || fail "appstreamcli rejects the AppStream data"

echo "The installed files are in place and valid."
