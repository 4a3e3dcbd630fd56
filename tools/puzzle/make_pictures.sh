#!/usr/bin/env bash
# Renders the eight puzzle pictures with the game's own renderer: each of tools/puzzle/photos/
# (written by make_photos.py, run first) is a scene of a construction site with its machines and
# a camera, played in the game's window
# under a virtual X server and captured with --screenshot; the middle 4:3 of each capture is
# scaled to 800 x 600 and written to assets/sprites/puzzle/pictureK.png. Run it again whenever
# the machines, the sites or the renderer change.
#
#   bash tools/puzzle/make_pictures.sh [BUILD_DIR]     # default build-rel, a built groundwork
#
# Needs xvfb-run (scripts/setup.sh installs it) and python3.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
game=${1:-build-rel}/app/groundwork
[ -x "$game" ] || { echo "no game at $game; build it first (see README.md)" >&2; exit 1; }

python3 tools/puzzle/make_photos.py >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game's assets as they are, with a build list of the photo scenes in place of its own.
assets=$work/assets
mkdir -p "$assets/config" "$assets/scenes"
for entry in assets/*; do
    case $(basename "$entry") in config | scenes) ;; *) ln -s "$repo/$entry" "$assets/" ;; esac
done
for file in assets/config/*; do
    [ "$(basename "$file")" = scenes.json ] || ln -s "$repo/$file" "$assets/config/"
done
shots=(tools/puzzle/photos/photo*.json)
{
    echo '{"scenes": ['
    for k in "${!shots[@]}"; do
        cp "tools/puzzle/photos/photo$k.json" "$assets/scenes/"
        sep=$([ "$k" -lt $((${#shots[@]} - 1)) ] && echo , || true)
        echo "  {\"index\": $k, \"name\": \"photo$k\", \"file\": \"scenes/photo$k.json\"}$sep"
    done
    echo ']}'
} >"$assets/config/scenes.json"

mkdir -p assets/sprites/puzzle
for k in "${!shots[@]}"; do
    # Two seconds let the machines settle on their wheels before the picture is taken.
    xvfb-run -a -s "-screen 0 1920x1080x24" env LIBGL_ALWAYS_SOFTWARE=1 \
        "$game" --assets "$assets" --data-dir "$work/data" --scene "$k" --seed 1 \
        --screenshot "$work/shot$k.png" --after 2 >/dev/null
    python3 tools/puzzle/fit_png.py "$work/shot$k.png" "assets/sprites/puzzle/picture$k.png" 800 600
done
