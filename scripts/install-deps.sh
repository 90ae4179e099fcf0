#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing, with the
# package lists updated first. A script that needs more names them as arguments
# (scripts/install-deps.sh xvfb python3), so each package is installed once.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libpng-dev libpugixml-dev libstb-dev rapidjson-dev
  fonts-dejavu-core openjdk-17-jdk-headless
  clang libclang-rt-14-dev  # the fuzz targets: clang and its libFuzzer runtime
  libcurl4-openssl-dev libcpp-httplib-dev
  libsdl2-mixer-dev  # sound (SDL_mixer with Ogg Vorbis); also brings libvorbis-dev for the placeholder sounds
  libsdl2-dev
  liblitehtml-dev  # the web view's page layout (HTML and CSS) in the player and the tests
)
# The spoken placeholder lines are optional (and slow CI down): MEVI_NARRATION=1 adds the speech synthesiser.
if [ "${MEVI_NARRATION:-0}" = 1 ]; then
  packages+=(espeak-ng)
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
