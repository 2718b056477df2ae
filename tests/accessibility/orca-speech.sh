#!/usr/bin/env bash
# Runs orcaspeech.py: the program with Debian's screen reader, Orca, speaking Russian
# through speech-dispatcher and espeak-ng to a silent sink, on a stack of its
# own: a virtual X display, a private session bus and the accessibility bus.
# Nothing of a desktop session of the machine is used, the machine's settings
# are left alone, and all of it ends with the test. Skipped (exit 77) where a
# package is missing.
#   orca-speech.sh <program>
set -euo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/virtual-display.sh"
launcher=/usr/libexec/at-spi-bus-launcher
for needed in Xvfb xmodmap xdotool xprop dbus-run-session dbus-send orca speech-dispatcher espeak-ng openbox localedef \
  "$launcher"; do
  command -v "$needed" >/dev/null ||
    { echo "$needed is missing (./scripts/install-missing installs it): skipped"; exit 77; }
done
[[ -x /usr/lib/speech-dispatcher-modules/sd_generic ]] ||
  { echo "speech-dispatcher's generic module is missing: skipped"; exit 77; }
/usr/bin/python3 -c 'import pyatspi, orca' 2>/dev/null ||
  { echo "Orca's Python modules are missing: skipped"; exit 77; }
# Orca 48 (Debian 13) with Qt 6.8 says less: a window that opens is heard
# without the control it focuses. Until the program makes Orca 48 say it, the
# test runs on Orca 43 (Debian 12) alone; PARTA_ORCA_ANY_VERSION=1 runs it on
# another version all the same.
version=$(/usr/bin/python3 -c 'from orca import orca_platform; print(orca_platform.version)')
[[ "${version%%.*}" == 43 || -n "${PARTA_ORCA_ANY_VERSION:-}" ]] ||
  { echo "Orca $version: this test knows what Orca 43 (Debian 12) says, not yet this version: skipped"; exit 77; }

work=$(mktemp -d)
xvfb=
cleanup() {
  # PARTA_ORCA_DEBUG_LOG=<file> keeps Orca's debug file of the run.
  [[ -n "${PARTA_ORCA_DEBUG_LOG:-}" && -f "$work/orca/debug.log" ]] && cp "$work/orca/debug.log" "$PARTA_ORCA_DEBUG_LOG"
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Russian without touching the machine's locales: compiled into a folder of the run's own.
# (localedef says 1 for warnings about the sources, and has written the locale.)
mkdir "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" >/dev/null 2>&1 ||
  [[ -f "$work/locale/ru_RU.UTF-8/LC_CTYPE" ]] || { echo "FAIL: the Russian locale cannot be compiled" >&2; exit 1; }

# Speech without a sound card: speech-dispatcher with a configuration of its
# own, whose one module runs espeak-ng with Russian and writes the sound nowhere.
mkdir -p "$work/speechd/modules"
cat >"$work/speechd/speechd.conf" <<CONF
LogDir "$work/speechd"
LogLevel 2
DefaultLanguage "ru"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
LanguageDefaultModule "ru" "silent"
SymbolsPreproc "char"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
CONF
cat >"$work/speechd/modules/silent.conf" <<'CONF'
GenericExecuteSynth "printf %s \'$DATA\' | espeak-ng -v $VOICE -q --stdin -w /dev/null"
GenericCmdDependency "espeak-ng"
GenericLanguage "ru" "ru" "utf-8"
AddVoice "ru" "MALE1" "ru"
CONF

# A display of its own. It keeps its keyboard map when its last client goes
# (the map is changed below, before any client stays).
start_virtual_display "$work" -noreset
# Russian letters on keys of their own (spare keys of the virtual keyboard), so
# that xdotool types them as keys of the map: for a letter it finds on no key
# it remaps a spare key for the moment, and a letter typed while the program
# still learns the new map is lost.
# xdotool names a letter by its Unicode keysym (U0430 for а): the keys carry
# those, small and capital, а to я and ё.
keymap=()
for code in $(seq $((0x430)) $((0x44F))) $((0x451)); do
  keymap+=(-e "$(printf 'keycode %d = U%04X U%04X' $((200 + ${#keymap[@]} / 2)) "$code" $((code == 0x451 ? 0x401 : code - 0x20)))")
done
DISPLAY=":$(<"$work/display")" xmodmap "${keymap[@]}" ||
  { echo "FAIL: the Russian letters cannot be put on the keyboard" >&2; exit 1; }

mkdir -m 700 "$work/runtime" "$work/config" "$work/data" "$work/cache" "$work/orca"
# dbus-run-session makes the session bus and ends it, and what it started,
# with the test.
env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE \
  -u XDG_CURRENT_DESKTOP -u SPEECHD_ADDRESS \
  DISPLAY=":$(<"$work/display")" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
  XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" GSETTINGS_BACKEND=memory LOCPATH="$work/locale" LANG=ru_RU.UTF-8 LANGUAGE=ru \
  LC_ALL= QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 \
  dbus-run-session -- /usr/bin/python3 "$here/orcaspeech.py" "$launcher" "$program" "$work" 2>&1 |
  grep --line-buffered -v -e '^dbus-daemon\[' -e 'SpiRegistry daemon is running'
