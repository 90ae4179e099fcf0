#!/usr/bin/env bash
# Builds the app and runs it headless on the virtual clock: the player
# launches it like a phone, plays a short scripted visit and prints a
# readable summary of everything the app did (pass player options to change
# it, e.g. --trace - for the raw JSON-lines trace).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build player
if [ $# -eq 0 ]; then
  set -- --script host/scripts/story_road.txt --until 40 --summary
fi
exec build/host/player "$@"
