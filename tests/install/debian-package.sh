#!/usr/bin/env bash
# Makes the Debian package from a build (cpack, into a folder of its own) and
# checks the files it holds, the packages it depends on, its maintainer and
# homepage, and what lintian says of it. Skipped (exit 77) where there is no
# dpkg-deb.
#   debian-package.sh <build folder>
set -euo pipefail

build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
command -v dpkg-deb >/dev/null || { echo "no dpkg-deb here: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not make the package"; }
packages=("$work"/parta_*_"$(dpkg --print-architecture)".deb)
[[ -f "${packages[0]}" ]] || fail "no parta_<version>_<architecture>.deb; cpack made: $(ls "$work")"
package=${packages[0]}

# The files of an installation under /usr, as installed-files.txt lists them.
files=$(dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort)
diff -u "$here/installed-files.txt" <(echo "$files") || fail "the package's files differ from installed-files.txt"

[[ $(dpkg-deb -f "$package" Package) == parta ]] || fail "the package is not named parta"
[[ $(dpkg-deb -f "$package" Section) == education ]] || fail "the package is not in the section education"

# Qt's libraries as dpkg-shlibdeps finds them on the release the package is
# built on, and the fonts the windows are drawn in as that release packages them.
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case $release in
  bookworm)
    needed=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6
      fonts-liberation fonts-liberation2 fonts-dejavu-core fonts-paratype fonts-ebgaramond fonts-urw-base35)
    ;;
  trixie)
    # Debian 13 renamed Qt's core library for 64-bit time; its fonts-liberation
    # is version 2, and fonts-liberation2 only a transitional package.
    needed=(libqt6core6t64 libqt6gui6 libqt6widgets6 libqt6svg6
      fonts-liberation fonts-dejavu-core fonts-paratype fonts-ebgaramond fonts-urw-base35)
    unwanted=(fonts-liberation2 libqt6core6)
    ;;
  *)
    echo "the dependencies are written out for Debian 12 (bookworm) and 13 (trixie), not for \"$release\": skipped"
    exit 77
    ;;
esac
depends=$(dpkg-deb -f "$package" Depends)
names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for name in "${needed[@]}"; do
  grep -qxF "$name" <<<"$names" || fail "the package does not depend on $name: $depends"
done
for name in "${unwanted[@]}"; do
  ! grep -qxF "$name" <<<"$names" || fail "the package depends on $name, which $release does not need: $depends"
done

# A maintainer with an address, and a homepage only where the build was given one.
[[ $(dpkg-deb -f "$package" Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
  fail "the package's maintainer is not a name with an address: $(dpkg-deb -f "$package" Maintainer)"
homepage=$(sed -n 's/^PARTA_HOMEPAGE_URL:STRING=//p' "$build/CMakeCache.txt")
[[ $(dpkg-deb -f "$package" Homepage) == "$homepage" ]] ||
  fail "the package's homepage is \"$(dpkg-deb -f "$package" Homepage)\", the build was given \"$homepage\""

# Debian's own checker finds no error and no warning.
if command -v lintian >/dev/null; then
  if ! report=$(lintian --fail-on error,warning "$package" 2>&1); then
    echo "$report" >&2
    fail "lintian finds errors or warnings in the package"
  fi
else
  echo "no lintian here: the package was not checked by it"
fi

echo "The package holds the program's files and depends on: $depends"
