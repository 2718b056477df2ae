# Sourced by the screen reader tests: a virtual X display of their own.
#   start_virtual_display <folder> [Xvfb options]
# Xvfb picks a free display number and says which; it goes into <folder>/display
# and the server's process into $xvfb, for the test's cleanup to end.
start_virtual_display() {
  local folder=$1
  shift
  Xvfb -displayfd 3 "$@" -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [[ -s "$folder/display" ]] && return 0
    sleep 0.1
  done
  echo "FAIL: the virtual display did not start" >&2
  exit 1
}
