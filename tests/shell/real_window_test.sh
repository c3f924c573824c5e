#!/usr/bin/env bash
# The built program in a real X server (run under xvfb-run): with the simulated adapter and a
# temporary home it shows the clock type choice captioned with the application name; Escape
# cancels the choice, and the program ends with status 0 without ever showing its main window.
#   real_window_test.sh PROGRAM DATA_FOLDER
set -euo pipefail
program=$1
data=$2

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
pid=
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/home" "$work/program"
for folder in INI CKG PIC ICO hlp; do
  if [ -d "$data/$folder" ]; then cp -r "$data/$folder" "$work/program/"; fi
done
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export VORLAN_HOME=$work/program VORLAN_ADAPTER=sim:$work/key.bin
unset QT_QPA_PLATFORM

"$program" &
pid=$!

choice=
for _ in $(seq 150); do
  choice=$(xdotool search --onlyvisible --name '^Vorlan$' 2>/dev/null | head -n 1 || true)
  [ -n "$choice" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before showing the clock type choice"
  sleep 0.1
done
[ -n "$choice" ] || fail "no window captioned 'Vorlan' appeared"

main_windows() { xdotool search --onlyvisible --name ' - Vorlan$' 2>/dev/null | wc -l; }
[ "$(main_windows)" -eq 0 ] || fail "a main window is shown beside the clock type choice"

xdotool windowfocus --sync "$choice"
xdotool key Escape

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  [ "$(main_windows)" -eq 0 ] || fail "a main window appeared after the choice was cancelled"
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then fail "the program is still running after the cancel"; fi
set +e
wait "$pid"
status=$?
set -e
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: clock type choice shown and cancelled, status 0"
