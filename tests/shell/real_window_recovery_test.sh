#!/usr/bin/env bash
# The built program in a real X server under a window manager: `vorlan FILE.cld` opens a
# project from a customer folder with its own clock type; a change, then SIGKILL; the next start
# offers the recovery copy before anything else, Return brings the change back, marked changed,
# and Ctrl+S writes it into the file it came from.
#   real_window_recovery_test.sh PROGRAM DATA_FOLDER
set -euo pipefail
. "$(dirname "$0")/real_window_sandbox.sh" "$1" "$2"

export XDG_STATE_HOME=$work/home/.local/state XDG_RUNTIME_DIR=$work/run
mkdir -p "$work/projects" "$work/stick" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
sed -i "s#^SLPATH=[^\r]*#SLPATH=$work/projects#" "$work/program/INI/CONFIG.INI"
project=$work/stick/Quin_4_Buero.cld
cp "$data/examples/Quin_4_Buero.cld" "$project" || fail "no example project in $data"
cp "$project" "$work/original.cld"
recovery=$XDG_STATE_HOME/vorlan/recovery
copies() { find "$recovery" -name '*.recovery' 2>/dev/null | wc -l; }
keys() { xdotool key --delay 80 "$@"; sleep 0.5; }

# Opened from the command line: straight into the main window, no clock type choice.
"$program" "$project" &
pid=$!
# The window may show its empty project for a moment before the file is read: wait for the
# project's name in the title.
main=$(wait_for_window 'Quin 4<Quin_4_Buero> - Vorlan$')
xdotool search --onlyvisible --name '^Vorlan$' >/dev/null 2>&1 &&
  fail "a window besides the main window is open after vorlan FILE.cld"
settle "$main"

# A change: a letter more in the first channel name.
xdotool windowfocus --sync "$main"
keys alt+e k
names=$(wait_for_window '^Kanalbezeichnung$')
xdotool windowfocus --sync "$names"
keys X Return
sleep 2.5
[ "$(copies)" -eq 1 ] || fail "no recovery copy 2 seconds after the change"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=

# The next start asks first; Return takes the copy.
"$program" &
pid=$!
question=$(wait_for_window '^Vorlan$')
xdotool windowfocus --sync "$question"
keys Return
main=$(wait_for_window '<Quin_4_Buero>\* - Vorlan$')
settle "$main"
cmp -s "$project" "$work/original.cld" || fail "the project file changed before it was saved"

# Saved into the file it came from, not into the project folder; the copy goes.
xdotool windowfocus --sync "$main"
keys ctrl+s
wait_for_window '<Quin_4_Buero> - Vorlan$' >/dev/null
cmp -s "$project" "$work/original.cld" && fail "Ctrl+S did not write the opened file"
[ -e "$work/projects/Quin_4_Buero.cld" ] && fail "Ctrl+S wrote into the project folder"
[ "$(copies)" -eq 0 ] || fail "the recovery copy is still there after saving"

keys alt+d b
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program is still running after Beenden"
pid=
echo "PASS: vorlan FILE.cld, change, SIGKILL, start, Return brings the change back into its file"
