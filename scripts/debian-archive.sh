# Sourced by scripts that fetch from the Debian archive this machine's apt
# reads (./scripts/test-release, ./scripts/build-windows).

# The archive of the apt source whose release (code name) matches a pattern,
# or nothing.
archive_of() {
  apt-get indextargets --format '$(REPO_URI) $(CODENAME)' 'Identifier: Packages' |
    awk -v p="$1" '$2 ~ p { print $1; exit }'
}

# The archive this machine's apt reads its own release from; apt's lists are
# fetched first when it has none yet. Stops the script when there is none.
host_archive() {
  local release mirror
  release=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mirror=$(archive_of "^$release\$")
  if [[ -z "$mirror" ]]; then
    apt-get update -qq >&2
    mirror=$(archive_of "^$release\$")
  fi
  [[ -n "$mirror" ]] || { echo "error: this machine's apt names no Debian archive for $release" >&2; exit 1; }
  echo "$mirror"
}
