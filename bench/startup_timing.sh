#!/usr/bin/env bash
# Start-up times of the program under Xvfb, median of 5 runs, each in a fresh temporary home
# with the simulated adapter.
#   bench/startup_timing.sh build/bin/bench_startup_timing
set -euo pipefail
program=$(realpath "$1")
data=$(dirname "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
  local home=$work/run$1
  mkdir -p "$home/home" "$home/program"
  for folder in INI CKG PIC ICO hlp; do
    if [ -d "$data/$folder" ]; then cp -r "$data/$folder" "$home/program/"; fi
  done
  # A configured project folder, so that no question follows the main window.
  sed -i "s|^SLPATH=.*|SLPATH=$home/home|" "$home/program/INI/CONFIG.INI"
  HOME=$home/home XDG_CONFIG_HOME=$home/home/.config XDG_DATA_HOME=$home/home/.local/share \
    VORLAN_HOME=$home/program VORLAN_ADAPTER=sim:$home/key.bin \
    "$program" "$(date +%s%N)"
}
export -f run
export work program data

xvfb-run -a bash -c 'for i in 1 2 3 4 5; do run $i; done' | tee "$work/times"
awk '{ choice[NR] = $2; main[NR] = $5 }
     END { n = asort(choice); asort(main)
           printf "median of %d: clock type choice on screen %.1f ms, OK to painted main window %.1f ms\n",
                  n, choice[3], main[3] }' "$work/times"
