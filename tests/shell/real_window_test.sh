#!/usr/bin/env bash
# The built program in a real X server (run under xvfb-run and with_openbox.sh): with the
# simulated adapter and a temporary home it shows the clock type choice captioned with the
# application name; Escape cancels the choice, and the program ends with status 0 without ever
# showing its main window.
#   real_window_test.sh PROGRAM DATA_FOLDER
set -euo pipefail
. "$(dirname "$0")/real_window_sandbox.sh" "$1" "$2"

"$program" &
pid=$!

choice=$(wait_for_window '^Vorlan$')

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
