#!/usr/bin/env bash
# parta.exe --help and --version in a Windows console, under Wine: started from
# cmd.exe in a console of its own (a pseudo-terminal, which Wine turns into a
# Windows console), the program writes its answer into that console, Cyrillic
# included, whatever the console's code page.
#   tests/windows/console.sh <parta.exe> <version>
set -euo pipefail

program=$1
version=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
[[ -n "${DISPLAY:-}" ]] || { echo "FAIL: no X display: run the tests under xvfb-run" >&2; exit 1; }

fails=0
# What the console shows, as the terminal beneath it receives it (UTF-8), with
# the line ends and the terminal's control sequences taken out (a move to the
# right stands for as many blanks).
console() {
  LANG=C.UTF-8 timeout 120 script -qec "$(printf '%q ' "$root/scripts/under-wine" cmd /c "$(basename "$program")" "$@")" /dev/null </dev/null |
    tr -d '\r' | perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[?0-9;]*[a-zA-Z]//g'
}
expect() {
  local what=$1 shown=$2 line=$3
  if ! grep -qxF -- "$line" <<<"$shown"; then
    echo "FAIL: $what does not show the line \"$line\"; it shows:" >&2
    printf '%s\n' "$shown" >&2
    fails=$((fails + 1))
  fi
}

cd "$(dirname "$program")"
help=$(console --help)
expect "--help" "$help" "Usage: parta [options]"
expect "--help" "$help" "Парта: Russian language exercises for pupils of grades 7 and 8."
expect "--help" "$help" "  -v, --version  Shows the version and exits."
expect "--version" "$(console --version)" "parta $version"
((fails == 0)) && echo "PASS: --help and --version in a Windows console"
exit $((fails > 0))
