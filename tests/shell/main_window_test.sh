#!/usr/bin/env bash
# The main window under a window manager (run under xvfb-run and with_openbox.sh), checked from
# outside with the X tools: after a clock type is chosen and a project is opened, the program
# paints the whole client area of its frame, maximised or not; each start brings the window back
# as it was closed: maximised, or at the place and size of its normal rectangle, which also
# comes back when a maximised window is restored.
#   main_window_test.sh PROGRAM DATA_FOLDER
set -euo pipefail
. "$(dirname "$0")/real_window_sandbox.sh" "$1" "$2"
command -v import >/dev/null || fail "ImageMagick's import is missing (scripts/install-deps)"

project=$work/projects/Tala_A2_Beleuchtung.cld
mkdir -p "$work/projects" "$XDG_DATA_HOME/vorlan"
cp "$data/examples/Tala_A2_Beleuchtung.cld" "$project" || fail "no example project in $data"
# A project folder is set, so that the program does not ask for one, and the example is the
# last project of its clock type.
sed -i "s#^SLPATH=[^\r]*#SLPATH=$work/projects#" "$work/program/INI/CONFIG.INI"
printf '[Tala A2]\n1=%s\n' "$project" >"$XDG_DATA_HOME/vorlan/DAZARAZIZIDIRODAZU.ini"
# A location is stored (Berlin), so that opening the astro project asks for none.
mkdir -p "$XDG_CONFIG_HOME/VORLAN"
printf '[VORLAN]\nLatHour=52\nLatMin=31\nLatDir=78\nLongHour=13\nLongMin=24\nLongDir=69\nTZ=1\n' \
  >"$XDG_CONFIG_HOME/VORLAN/Vorlan.conf"
placement=$XDG_DATA_HOME/vorlan/vorlan.ini
read -r screen_width screen_height < <(xwininfo -root | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}')

main=
start_program() {
  "$program" &
  pid=$!
  local choice
  choice=$(wait_for_window '^Vorlan$')
  xdotool windowfocus --sync "$choice"
  # Tala A2: the fourth clock type of the first group.
  xdotool key Home Down Down Down Down Tab space
  main=$(wait_for_window ' - Vorlan$')
  settle "$main"
}

# Datei, Letztes Projekt öffnen.
open_last_project() {
  xdotool windowfocus --sync "$main"
  xdotool key alt+d l
  wait_for_window '<Tala_A2_Beleuchtung> - Vorlan$' >/dev/null
  settle "$main"
}

# Datei, Beenden; the placement is written as the window closes.
quit_program() {
  rm -f "$placement"
  xdotool windowfocus --sync "$main"
  xdotool key alt+d b
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program is still running after Beenden"
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  [ "$(stat -c %s "$placement" 2>/dev/null)" = 48 ] || fail "no placement record written at close"
}

is_maximised() {
  xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT &&
    xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}

# Maximised: the client area reaches the left, right and bottom edges of the screen.
expect_maximised() {
  is_maximised || fail "$1: the window is not maximised"
  local x y w h
  read -r x y w h < <(window_geometry "$main")
  [ "$x" -eq 0 ] && [ "$w" -eq "$screen_width" ] && [ $((y + h)) -eq "$screen_height" ] ||
    fail "$1: the maximised window covers $x $y $w $h of ${screen_width}x$screen_height"
}

expect_normal_at() {
  is_maximised && fail "$2: the window is maximised"
  [ "$(window_geometry "$main")" = "$1" ] ||
    fail "$2: the window is at $(window_geometry "$main"), not at $1"
}

# A grab of the client area from the screen, cut into 4 x 4 tiles: where the program has not
# painted, the screen stays black; painted tiles are mostly not black (lines, text and the
# chart cells are).
expect_painted() {
  local tiles
  for _ in $(seq 10); do
    import -window "$main" "$work/grab.png"
    tiles=$(convert "$work/grab.png" -crop 4x4@ +repage -fill white +opaque black -negate \
      -format '%[fx:mean>0.5] ' info:)
    case "$tiles" in *1*) sleep 0.3 ;; *) return ;; esac
  done
  fail "$1: part of the window is not painted (black tiles: $tiles)"
}

# The dialog captioned with the pattern, opened with the keys, opens centred over the main
# window; Escape closes it.
expect_dialog_centred() {
  xdotool windowfocus --sync "$main"
  xdotool key "${@:2}"
  local dialog mx my mw mh dx dy dw dh
  dialog=$(wait_for_window "$1")
  settle "$dialog"
  read -r mx my mw mh < <(window_geometry "$main")
  read -r dx dy dw dh < <(window_geometry "$dialog")
  local across=$((dx + dw / 2 - mx - mw / 2)) down=$((dy + dh / 2 - my - mh / 2))
  [ "${across#-}" -le 20 ] && [ "${down#-}" -le 20 ] ||
    fail "a dialog at $dx $dy $dw $dh is not centred over the main window at $mx $my $mw $mh"
  xdotool key Escape
}

# A double click on the title bar, as openbox maximises and restores.
toggle_maximised() {
  local x y w h top
  read -r x y w h < <(window_geometry "$main")
  top=$(xprop -id "$main" _NET_FRAME_EXTENTS | awk -F', ' '{print $3}')
  xdotool mousemove $((x + w / 2)) $((y - top / 2)) click --repeat 2 --delay 100 1
  sleep 0.5
  settle "$main"
}

# First start: maximised; the opened project keeps the window whole.
start_program
expect_maximised "first start"
expect_painted "first start"
open_last_project
expect_maximised "project opened"
expect_painted "project opened"
# The user restores the window and gives it a place and a size.
toggle_maximised
xdotool windowsize "$main" 1100 750
xdotool windowmove "$main" 60 80
settle "$main"
normal=$(window_geometry "$main")
[ "$normal" = "60 80 1100 750" ] || fail "the window did not take the place given: $normal"
quit_program

# Second start: where it was left; then the user maximises it.
start_program
expect_normal_at "$normal" "second start"
expect_painted "second start"
open_last_project
expect_normal_at "$normal" "project opened at the second start"
expect_painted "project opened at the second start"
# Einstellungen, Astroeinstellungen.
expect_dialog_centred '^Standort' alt+e a
toggle_maximised
expect_maximised "maximised by the user"
quit_program

# Third start: maximised and whole; restoring gives the normal rectangle of before.
start_program
expect_maximised "third start"
open_last_project
expect_painted "project opened at the third start"
toggle_maximised
expect_normal_at "$normal" "restored at the third start"
quit_program
echo "PASS: the main window is painted whole and comes back as it was left"
