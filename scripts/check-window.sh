#!/usr/bin/env bash
# Checks that the window shows what the offscreen screenshots show: runs the
# story road in a window on a virtual display (Xvfb) for 30 s, captures the
# display there (xwd) and compares it pixel by pixel with the player's
# offscreen screenshot of the same moment (the app's clock is stopped right
# after it, so the window keeps that frame). Needs xvfb, x11-apps and python3
# (the comparison), which it installs when missing; nothing else needs them.
# With SDL's software renderer (the default here) the two must be the same;
# SDL_RENDER_DRIVER=opengl shows how far a GPU's renderer differs (edges of
# turned pictures).
set -euo pipefail
cd "$(dirname "$0")/.."
# What only this check uses comes on top of the build's packages, in the same one install.
scripts/install-deps.sh xvfb x11-apps python3
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build player

out=$(mktemp -d)
display=":$((200 + RANDOM % 500))"
Xvfb "$display" -screen 0 1280x1024x24 >"$out/xvfb.txt" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$out"' EXIT
sleep 1

{
  cat host/scripts/story_road.txt
  echo "30.0 screenshot $out/road30.png"
  echo "30.0 background"
} >"$out/script.txt"
DISPLAY="$display" SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}" \
  build/host/player --window --script "$out/script.txt" --until 34 >"$out/run.txt" 2>&1 &
player=$!
for _ in $(seq 1 240); do
  [ -f "$out/road30.png" ] && break
  sleep 0.25
done
sleep 1  # the window has drawn the stopped frame by now
DISPLAY="$display" xwd -root -silent -out "$out/display.xwd"
wait "$player"
grep "player:" "$out/run.txt" || true
python3 scripts/compare-window-shot.py "$out/display.xwd" "$out/road30.png"
