#!/usr/bin/env bash
# Builds the app and runs it. Where a display is reachable ($DISPLAY set and
# answering) the app opens in a window in real time: the mouse is the finger,
# Escape or Backspace the Back key, closing the window says goodbye. Without
# one it runs headless on the virtual clock: the player launches it like a
# phone, reads the whole book in auto mode from the menu and prints a readable summary of
# everything the app did. Player options replace either (e.g. --trace - for
# the raw JSON-lines trace).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build player
if [ $# -eq 0 ]; then
  if [ -n "${DISPLAY:-}" ] && build/host/player --has-display; then
    echo "run-app: display $DISPLAY found; opening the app in a window (close it to end)" >&2
    set -- --window --summary
  else
    echo "run-app: no display reachable (DISPLAY=${DISPLAY:-unset}); running headless on the virtual clock" >&2
    set -- --script host/scripts/story_road.txt --until 222 --summary
  fi
fi
exec build/host/player "$@"
