#!/usr/bin/env bash
# The built program in a real X server (run under xvfb-run): a change is made (a channel name),
# Datei → Beenden asks whether to save it, and Escape on that question keeps the program
# running with the change: Beenden asks again.
#   real_window_save_question_test.sh PROGRAM DATA_FOLDER
set -euo pipefail
program=$1
data=$2

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
pid=
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/home" "$work/program" "$work/projects"
for folder in INI CKG PIC ICO hlp; do
  if [ -d "$data/$folder" ]; then cp -r "$data/$folder" "$work/program/"; fi
done
# A project folder is set, so that the first start does not offer to choose one.
sed -i "s#^SLPATH=.*#SLPATH=$work/projects#" "$work/program/INI/CONFIG.INI"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export VORLAN_HOME=$work/program VORLAN_ADAPTER=sim:$work/key.bin
unset QT_QPA_PLATFORM

running() { kill -0 "$pid" 2>/dev/null; }
# The first visible window whose caption matches; empty after 15 s without one.
wait_window() {
  local found=
  for _ in $(seq 150); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && break
    running || fail "the program ended while waiting for '$1'"
    sleep 0.1
  done
  echo "$found"
}
# Keys to the window that has the focus, as a user types them.
keys() { xdotool key --delay 80 "$@"; sleep 0.5; }

"$program" &
pid=$!

choice=$(wait_window '^Vorlan$')
[ -n "$choice" ] || fail "no clock type choice appeared"
xdotool windowfocus --sync "$choice"
# The first clock of the first group, then its button.
keys Down Tab space
main=$(wait_window ' - Vorlan$')
[ -n "$main" ] || fail "no main window appeared after the clock type choice"
xdotool windowfocus --sync "$main"
sleep 1

# Einstellungen → Kanalbezeichnung: a letter more in the first name, then OK.
keys alt+e k
names=$(wait_window '^Kanalbezeichnung$')
[ -n "$names" ] || fail "the channel names dialog did not open"
xdotool windowfocus --sync "$names"
keys X Return

questions() { xdotool search --onlyvisible --name '^Vorlan$' 2>/dev/null | wc -l; }
for round in 1 2; do
  xdotool windowfocus --sync "$main"
  keys alt+d b
  question=$(wait_window '^Vorlan$')
  [ -n "$question" ] || fail "Beenden did not ask about the change (round $round)"
  xdotool windowfocus --sync "$question"
  keys Escape
  sleep 1
  running || fail "the program ended after Escape on the save question (round $round)"
  [ "$(questions)" -eq 0 ] || fail "the save question is still open after Escape (round $round)"
  xdotool search --onlyvisible --name ' - Vorlan$' >/dev/null 2>&1 ||
    fail "the main window is gone after Escape (round $round)"
done
echo "PASS: Escape on the save question keeps the program and the change"
