#!/usr/bin/env bash
# Builds and runs the app headless on the virtual clock and prints what it did.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build engine_demo
exec build/host/engine_demo "$@"
