#!/usr/bin/env bash
# Start-up times of the program under Xvfb, median of 5 runs, each in a fresh temporary home
# with the simulated adapter.
#   bench/startup_timing.sh build/bin/bench_startup_timing
set -euo pipefail
if [ "${1:-}" != --in-x-server ]; then
  exec xvfb-run -a "$0" --in-x-server "$(realpath "$1")"
fi
program=$2
data=$(dirname "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for run in 1 2 3 4 5; do
  home=$work/run$run
  mkdir -p "$home/home" "$home/program"
  for folder in INI CKG PIC ICO hlp; do
    if [ -d "$data/$folder" ]; then cp -r "$data/$folder" "$home/program/"; fi
  done
  # A configured project folder, so that no question follows the main window.
  sed -i "s|^SLPATH=.*|SLPATH=$home/home|" "$home/program/INI/CONFIG.INI"
  HOME=$home/home XDG_CONFIG_HOME=$home/home/.config XDG_DATA_HOME=$home/home/.local/share \
    VORLAN_HOME=$home/program VORLAN_ADAPTER=sim:$home/key.bin \
    "$program" "$(date +%s%N)" 2>/dev/null
done | tee "$work/times"
median() { sort -n | sed -n 3p; }
echo "median of 5: clock type choice on screen $(awk '{print $2}' "$work/times" | median) ms," \
     "OK to painted main window $(awk '{print $6}' "$work/times" | median) ms"
