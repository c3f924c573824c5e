#!/usr/bin/env bash
# The program as a screen reader reads it, on the real accessibility bus (run under xvfb-run,
# with_openbox.sh and dbus-run-session): in German and in English, the clock type choice, the
# main window, the new-entry pages, the location dialog, the open dialog, the transfer dialog and
# the settings dialogs of the menu have no shown control without a name; pressing a menu item
# returns before its dialog closes; the arrow keys in the year, week and day strips are
# each announced with the channel, the column and what the channel does there; on a 1366 x 768
# screen the main window has no horizontal scroll bar; after a new
# project the reader finds each strip once, nothing stale of the old ones.
#   accessibility_test.sh PROGRAM DATA_FOLDER
set -euo pipefail
here=$(dirname "$0")
. "$here/real_window_sandbox.sh" "$1" "$2"
[ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi2-core is missing (scripts/install-deps)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/install-deps)"

# The accessibility bus of this session; Qt speaks to it without asking the desktop first.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
bus=$!
trap 'kill "$pid" "$bus" 2>/dev/null || true; rm -rf "$work"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

mkdir -p "$work/projects" "$XDG_CONFIG_HOME/VORLAN"
# A project folder is set, so that the program asks for none.
sed -i "s#^SLPATH=[^\r]*#SLPATH=$work/projects#" "$work/program/INI/CONFIG.INI"
walk() { /usr/bin/python3 "$here/accessibility_walk.py" "$@"; }
# A text of section DBS in the language LANGUAGE: dbs_text LANGUAGE KEY.
dbs_text() {
  awk -F= -v key="$2" '/^\[DBS\]/ {p=1; next} /^\[/ {p=0} p && $1 == key {sub(/\r$/, "", $2); print $2}' \
    "$work/program/INI/$1/STRINGS.TXT" | iconv -f CP1252 -t UTF-8
}
# Keys for the dialog in front, then the walk over the one they bring.
dialog_after() {
  xdotool key "$@"
  sleep 0.8
  walk check dialog
}

# LANGUAGE YEAR_COLUMN TUESDAY
run_in() {
  # No location is stored: the first astro time asks for it.
  printf '[VORLAN]\nLanguage=%s\n' "$1" >"$XDG_CONFIG_HOME/VORLAN/Vorlan.conf"
  "$program" &
  pid=$!
  export VORLAN_PID=$pid
  local choice main
  choice=$(wait_for_window '^Vorlan$')
  walk check dialog
  xdotool windowfocus --sync "$choice"
  # Tala A2: the fourth clock type of the first group, an astro clock with two channels.
  xdotool key Home Down Down Down Down Tab space
  main=$(wait_for_window ' - Vorlan$')
  settle "$main"
  walk check frame
  # The screen is 1366 x 768, the commonest laptop screen: the window fits it sideways.
  walk narrow

  local strips
  mapfile -t strips < <(awk -F= '/^\[ZUGANG\]/ {p=1; next} /^\[/ {p=0} p && $1 ~ /^[345]$/ {sub(/\r$/, "", $2); print $2}' \
    "$work/program/INI/$1/STRINGS.TXT" | iconv -f CP1252 -t UTF-8)
  walk keys "${strips[0]}" "Right=, $2 2: " "Down=2, $2 2: " "End=2, $2 52: "
  walk keys "${strips[1]}" "Right=, $3 [0-9.]+: " "Down=2, $3 "
  walk keys "${strips[2]}" "Right=, 01:00 - 02:00: " "End=, 23:00 - 00:00: "

  # The new-entry pages of an astro entry for channel 1, up to the location it asks for.
  xdotool windowfocus --sync "$main"
  dialog_after Insert                # channels
  dialog_after space Return          # kind
  dialog_after Return                # function: astro
  dialog_after Return                # OFF or ON
  dialog_after Return                # weekdays
  dialog_after space Return          # the location
  for _ in 1 2 3 4 5 6; do xdotool key Escape; sleep 0.3; done

  xdotool windowfocus --sync "$main"
  dialog_after ctrl+o                # open
  xdotool key Escape
  sleep 0.5
  xdotool windowfocus --sync "$main"
  dialog_after ctrl+shift+w          # write the data key
  # Start; Yes to writing an empty program; then the outcome is told.
  walk hear "^$(dbs_text "$1" 9)\$" Return shift+Tab space
  xdotool key Escape
  sleep 0.5

  # The settings dialogs, opened from the menu as a reader does it: the press returns at once.
  local line
  for line in 27 28 31 39 38; do
    # The text files are Windows-1252, the bus speaks UTF-8.
    walk press "$(sed -n "${line}p" "$work/program/INI/$1/MENUES.TXT" | tr -d '\r' | iconv -f CP1252 -t UTF-8)"
    walk check dialog
    xdotool key Escape
    sleep 0.5
  done

  # A new project builds new strips: the reader sees them, and nothing of the old ones.
  xdotool windowfocus --sync "$main"
  xdotool key ctrl+n
  choice=$(wait_for_window '^Vorlan$')
  xdotool windowfocus --sync "$choice"
  xdotool key Home Down Down Down Down Tab space
  main=$(wait_for_window ' - Vorlan$')
  settle "$main"
  sleep 0.5
  for strip in "${strips[@]}"; do walk once "$strip"; done

  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

run_in Deutsch KW Dienstag
run_in English Week Tuesday
echo "PASS: every shown control is named and the strips announce their cells, in both languages"
