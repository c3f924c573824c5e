#!/usr/bin/env bash
# Runs a command in the X server that xvfb-run started, under the openbox window manager, as
# users have one: placement, maximising and repainting differ from a bare X server.
#   xvfb-run -a with_openbox.sh COMMAND [ARGUMENT...]
set -euo pipefail
command -v openbox >/dev/null || { echo "FAIL: openbox is missing (scripts/install-deps)" >&2; exit 1; }

# A home of its own, so that no configuration of the user's changes the window manager.
wm_home=$(mktemp -d)
HOME=$wm_home openbox --sm-disable >"$wm_home/openbox.log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; rm -rf "$wm_home"' EXIT

# The window manager is there once it has named its check window on the root window.
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
  kill -0 "$wm" 2>/dev/null || { cat "$wm_home/openbox.log" >&2; echo "FAIL: openbox ended" >&2; exit 1; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "FAIL: openbox did not start" >&2; exit 1; }

set +e
"$@"
status=$?
set -e
exit "$status"
