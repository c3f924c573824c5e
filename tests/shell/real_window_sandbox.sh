# Sourced by the real-window tests (bash, under xvfb-run and with_openbox.sh): a temporary home
# and program folder with a copy of the installation data, the simulated adapter, and helpers
# that wait for the program's windows and look at them from outside.
#   . real_window_sandbox.sh PROGRAM DATA_FOLDER
program=$1
data=$2

work=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/home" "$work/program"
for folder in INI CKG PIC ICO hlp; do
  if [ -d "$data/$folder" ]; then cp -r "$data/$folder" "$work/program/"; fi
done
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export VORLAN_HOME=$work/program VORLAN_ADAPTER=sim:$work/key.bin
unset QT_QPA_PLATFORM

# The id of the first shown window whose name matches the pattern; fails after 15 seconds or
# when the program ends.
wait_for_window() {
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return; fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for a window '$1'"
    sleep 0.1
  done
  fail "no window '$1' appeared"
}

# "X Y WIDTH HEIGHT" of a window's client area on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

# Waits until the window manager has stopped moving and sizing the window.
settle() {
  local before after
  before=$(window_geometry "$1")
  for _ in $(seq 50); do
    sleep 0.3
    after=$(window_geometry "$1")
    [ "$after" = "$before" ] && return
    before=$after
  done
  fail "window $1 keeps changing its geometry"
}
