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

source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")

# The maintainer is whoever makes the package, as Debian's tools find them:
# DEBFULLNAME and DEBEMAIL (DEBEMAIL may hold the name too), else git's identity.
maintainer() { cmake -DCHECKOUT="$1" -P "$source/cmake/maintainer.cmake" 2>&1 | head -n 1; }
mkdir "$work/home" "$work/checkout"
git -C "$work/checkout" init --quiet
git -C "$work/checkout" config user.name "Git Name"
git -C "$work/checkout" config user.email git@example.org
export -n DEBFULLNAME DEBEMAIL NAME EMAIL
[[ $(DEBFULLNAME="Deb Name" DEBEMAIL=deb@example.org maintainer "$work/checkout") == "Deb Name <deb@example.org>" ]] ||
  fail "DEBFULLNAME and DEBEMAIL do not name the maintainer"
[[ $(DEBEMAIL="Deb Name <deb@example.org>" maintainer "$work/checkout") == "Deb Name <deb@example.org>" ]] ||
  fail "DEBEMAIL with a name does not name the maintainer"
[[ $(HOME=$work/home GIT_CONFIG_NOSYSTEM=1 maintainer "$work/checkout") == "Git Name <git@example.org>" ]] ||
  fail "git's identity for the checkout does not name the maintainer"
[[ $(HOME=$work/home GIT_CONFIG_NOSYSTEM=1 maintainer "$work/home") == " <>" ]] ||
  fail "a maintainer was made up where none was given: $(HOME=$work/home GIT_CONFIG_NOSYSTEM=1 maintainer "$work/home")"

# Without a maintainer there is no package.
if [[ -z $(git -C "$source" config --local user.email || true) ]] &&
  HOME=$work/home GIT_CONFIG_NOSYSTEM=1 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/none" >"$work/none.log" 2>&1; then
  fail "cpack made a package without a maintainer"
fi

# The package as this test's maintainer makes it.
DEBFULLNAME="Package Test" DEBEMAIL=package-test@example.org \
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not make the package"; }
packages=("$work"/parta_*_"$(dpkg --print-architecture)".deb)
[[ -f "${packages[0]}" ]] || fail "no parta_<version>_<architecture>.deb; cpack made: $(ls "$work")"
package=${packages[0]}

# The files of an installation under /usr, as installed-files.txt lists them
# (lintian's overrides only where AppStream 1.0 would fail for want of a homepage).
homepage=$(sed -n 's/^PARTA_HOMEPAGE_URL:STRING=//p' "$build/CMakeCache.txt")
overridden=
[[ -z "$homepage" && $(appstreamcli --version) =~ version:\ ([0-9]+) ]] && ((BASH_REMATCH[1] >= 1)) && overridden=1
expected=$(if [[ -n "$overridden" ]]; then cat "$here/installed-files.txt"; else grep -v '^share/lintian/' "$here/installed-files.txt"; fi)
files=$(dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort)
diff -u <(echo "$expected") <(echo "$files") || fail "the package's files differ from installed-files.txt"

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

# Its maintainer, in the package and in its changelog, and a homepage only where
# the build was given one.
[[ $(dpkg-deb -f "$package" Maintainer) == "Package Test <package-test@example.org>" ]] ||
  fail "the package's maintainer is $(dpkg-deb -f "$package" Maintainer), not the one who made it"
dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/share/doc/parta/changelog.gz | gzip -d |
  grep -q '^ -- Package Test <package-test@example.org>  ' || fail "the changelog is not signed by the package's maintainer"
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
