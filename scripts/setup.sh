#!/usr/bin/env bash
# Installs the Debian packages Groundwork needs, only those that are missing.
# Safe to run again; needs root (or sudo) and apt.
#   scripts/setup.sh            what building, testing and playing need
#   scripts/setup.sh --models   also Blender (and numpy for its glTF exporter), which only the
#                               model scripts need
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev libbox2d-dev libsqlite3-dev nlohmann-json3-dev libglm-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl-dev zlib1g-dev fonts-dejavu-core
  libstb-dev libvorbis-dev libtinygltf-dev libcli11-dev
  xvfb xauth libgl1-mesa-dri
)
if [ "${1:-}" = "--models" ]; then
  packages+=(blender python3-numpy)  # Blender's glTF exporter imports numpy
elif [ $# -gt 0 ]; then
  echo "setup: unknown option '$1' (only --models)" >&2
  exit 2
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
