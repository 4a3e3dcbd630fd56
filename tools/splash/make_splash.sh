#!/usr/bin/env bash
# Renders the splash picture with the game's own renderer: tools/splash/splash_scene.json (a
# machine on a site) is played in the game's window under a virtual X server, captured with
# --screenshot and scaled to 1280 x 720 into assets/sprites/boot/splash.png. The title and the
# loading indicator are the boot scene's own UI over it. Run it again when the machines, the
# sites or the renderer change.
#
#   bash tools/splash/make_splash.sh [BUILD_DIR]     # default build-rel, a built groundwork
#
# Needs xvfb-run (scripts/setup.sh installs it) and python3.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
game=${1:-build-rel}/app/groundwork
[ -x "$game" ] || { echo "no game at $game; build it first (see README.md)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game's assets as they are, with a build list of the splash scene alone.
assets=$work/assets
mkdir -p "$assets/config" "$assets/scenes"
for entry in assets/*; do
    case $(basename "$entry") in config | scenes) ;; *) ln -s "$repo/$entry" "$assets/" ;; esac
done
for file in assets/config/*; do
    [ "$(basename "$file")" = scenes.json ] || ln -s "$repo/$file" "$assets/config/"
done
cp tools/splash/splash_scene.json "$assets/scenes/splash.json"
echo '{"scenes": [{"index": 0, "name": "splash", "file": "scenes/splash.json"}]}' \
    >"$assets/config/scenes.json"

xvfb-run -a -s "-screen 0 1920x1080x24" env LIBGL_ALWAYS_SOFTWARE=1 \
    "$game" --assets "$assets" --data-dir "$work/data" --scene 0 --seed 1 --window 1920x1080 \
    --screenshot "$work/shot.png" --after 1 >/dev/null
python3 tools/puzzle/fit_png.py "$work/shot.png" assets/sprites/boot/splash.png 1280 720
echo "assets/sprites/boot/splash.png"
