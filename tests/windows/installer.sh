#!/usr/bin/env bash
# The Windows installer under Wine, in the Wine prefix of scripts/under-wine:
# installs it silently into a new folder of its own, checks the files, the
# Start-menu entry and the entry in the list of installed programs, starts the
# installed program (--version, then its main window, closed again), uninstalls
# it silently and checks that all of it is gone.
#   tests/windows/installer.sh <parta-VERSION-setup.exe> <VERSION> <the fonts folder it carries>
# It needs an X display (the Windows build's tests run under one xvfb-run).
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(($# == 3)) || fail "usage: $0 <installer> <version> <fonts folder>"
installer=$1
version=$2
fonts=$3
[[ -n "${DISPLAY:-}" ]] || fail "no X display: run the tests under xvfb-run (xvfb-run -a ctest ...)"
[[ -f "$installer" ]] || fail "no installer $installer: build the target windows-installer first"
[[ -d "$fonts" ]] || fail "no fonts folder $fonts beside the program"
command -v xdotool >/dev/null || fail "xdotool is missing (./scripts/install-missing)"

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
wine=("$root/scripts/under-wine")
# Wine would copy each Start-menu entry into this machine's own menus.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
# The program draws on the X display through Wine, whatever platform the
# caller's Qt programs are told to use.
unset QT_QPA_PLATFORM

# A folder and a program output of Wine's, as Linux sees them.
drive_c=$("${wine[@]}" winepath -u 'C:\' | tr -d '\r') || fail "Wine cannot start (winepath exited with $?)"
drive_c=${drive_c%/}
[[ -d "$drive_c" ]] || fail "Wine gives no C: drive ($drive_c)"
name=parta-test-$RANDOM$RANDOM
folder_win="C:\\$name"
folder=$drive_c/$name
[[ ! -e "$folder" ]] || fail "$folder is there already"
# Every user's Start menu, where an installation for the machine puts its entry,
# and the current user's, where it must not.
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Парта.lnk"
user_shortcut=$(find "$drive_c/users" -path '*/Start Menu/Programs/Парта.lnk' -print -quit 2>/dev/null || true)
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Parta'

# A deadline for what Wine does in its own time: false when it passes.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.5
  done
}
key_exists() { "${wine[@]}" reg query "$key" >/dev/null 2>&1; }
# The uninstaller starts a copy of itself from the temporary folder, which
# removes the files, and returns at once; the copy is known by the folder it
# is given.
copy_ended() {
  local processes
  processes=$(ps -eo args=)
  [[ ! -e "$folder" && "$processes" != *"_?=$folder_win\\"* ]]
}
program_pid=
uninstalled=no
cleanup() {
  local status=$?
  if [[ -n "$program_pid" ]] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null || true
  fi
  # Whatever a failed run left behind goes, so that the next run starts clean.
  if [[ $uninstalled == no && -f "$folder/uninstall.exe" ]]; then
    "${wine[@]}" "$folder/uninstall.exe" /S >/dev/null 2>&1 || true
    wait_until 30 copy_ended || true
  fi
  rm -rf --one-file-system "$folder" "$work"
  rm -f "$shortcut"
  find "$drive_c/users" -path '*/Start Menu/Programs/Парта.lnk' -delete 2>/dev/null || true
  "${wine[@]}" reg delete "$key" /f >/dev/null 2>&1 || true
  exit "$status"
}

if [[ -e "$shortcut" || -n "$user_shortcut" ]] || key_exists; then
  fail "the Wine prefix has Parta installed already (the Start-menu entry or $key): uninstall it first"
fi
work=$(mktemp -d)
trap cleanup EXIT

echo "Installing $installer into $folder_win..."
"${wine[@]}" "$installer" /S "/D=$folder_win" || fail "the installer exited with $?"

[[ -f "$folder/parta.exe" ]] || fail "parta.exe is not in $folder"
[[ -f "$folder/uninstall.exe" ]] || fail "the uninstaller is not in $folder"
diff -r "$fonts" "$folder/fonts" >&2 || fail "the installed fonts folder differs from $fonts"
[[ -f "$shortcut" ]] || fail "no Start-menu entry $shortcut"
grep -qaF "$folder_win\\parta.exe" "$shortcut" || fail "the Start-menu entry does not start $folder_win\\parta.exe"
user_shortcut=$(find "$drive_c/users" -path '*/Start Menu/Programs/Парта.lnk' -print -quit)
[[ -z "$user_shortcut" ]] || fail "the Start-menu entry went to the user's own menu: $user_shortcut"

# The entry in the list of installed programs, as reg exports it (UTF-16).
key_exists || fail "no registry key $key"
"${wine[@]}" reg export "$key" "$(
  "${wine[@]}" winepath -w "$work/key.reg" | tr -d '\r'
)" /y >/dev/null || fail "reg cannot export $key"
iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' >"$work/key.txt"
reg_folder=${folder_win//\\/\\\\}
for line in \
  '"DisplayName"="Парта"' \
  "\"DisplayVersion\"=\"$version\"" \
  '"Publisher"="the Parta developers"' \
  "\"InstallLocation\"=\"$reg_folder\"" \
  "\"DisplayIcon\"=\"$reg_folder\\\\parta.exe\"" \
  "\"UninstallString\"=\"\\\"$reg_folder\\\\uninstall.exe\\\"\"" \
  "\"QuietUninstallString\"=\"\\\"$reg_folder\\\\uninstall.exe\\\" /S\""; do
  grep -qxF -- "$line" "$work/key.txt" || {
    cat "$work/key.txt" >&2
    fail "the registry key lacks $line"
  }
done

echo "Starting the installed program..."
answer=$("${wine[@]}" "$folder/parta.exe" --version | tr -d '\r') || fail "parta.exe --version exited with $?"
[[ "$answer" == "parta $version" ]] || fail "parta.exe --version printed '$answer', not 'parta $version'"

"${wine[@]}" "$folder/parta.exe" >"$work/program.log" 2>&1 &
program_pid=$!
main_window_shown() {
  kill -0 "$program_pid" 2>/dev/null || {
    cat "$work/program.log" >&2
    fail "the program ended before its main window showed"
  }
  xdotool search --onlyvisible --name '^Главное окно$' >/dev/null 2>&1
}
wait_until 60 main_window_shown || fail "no main window Главное окно on the display after 60 s"
# Closed as a user closes it: taskkill without /f sends the window WM_CLOSE.
"${wine[@]}" taskkill /im parta.exe >/dev/null || fail "taskkill cannot close parta.exe"
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_until 30 program_ended || fail "the program still runs 30 s after its main window was closed"
status=0
wait "$program_pid" || status=$?
program_pid=
((status == 0)) || fail "the program exited with $status when its main window was closed"

echo "Uninstalling..."
"${wine[@]}" "$folder/uninstall.exe" /S || fail "the uninstaller exited with $?"
uninstalled=yes
if ! wait_until 60 copy_ended; then
  find "$folder" -mindepth 1 >&2 || true
  fail "after 60 s the uninstaller has not removed $folder (what is left is above) and ended"
fi
[[ ! -e "$shortcut" ]] || fail "the Start-menu entry $shortcut is still there after uninstalling"
! key_exists || fail "the registry key $key is still there after uninstalling"
echo "PASS: installed, started and uninstalled $(basename "$installer")"
