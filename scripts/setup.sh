#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Idempotent and quiet when
# nothing is missing; runs apt-get as root (or through sudo when not root).
set -euo pipefail

packages=(
  cmake g++ clang libclang-rt-dev llvm pkg-config
  libsdl2-dev libbullet-dev libsqlite3-dev
  libfreetype-dev libharfbuzz-dev libfribidi-dev fonts-dejavu-core fonts-noto-core
  nlohmann-json3-dev libstb-dev libepoxy-dev libegl-dev libgl1-mesa-dri libgl1-mesa-dev mesa-utils
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq >/dev/null
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
