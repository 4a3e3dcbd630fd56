#!/usr/bin/env bash
# Renders the contact sheet of the thirteen machines, docs/machines.png, with the game itself:
# the showroom scene (scene 5, written by tools/docs/showroom.py) in a 1920x1080 window, under a
# virtual X server when there is no display. Run it again after a model changes.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGW_BUILD_TESTS=OFF -DGW_BUILD_BENCH=OFF
cmake --build build-release -j "$(nproc)" --target groundwork groundwork-desktop
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
run=()
if [ -z "${DISPLAY:-}" ]; then run=(tests/render/xvfb.sh 1920x1080x24); fi
"${run[@]}" ./build-release/app/groundwork --window 1920x1080 --data-dir "$data" --scene 5 \
  --screenshot docs/machines.png --after 2
