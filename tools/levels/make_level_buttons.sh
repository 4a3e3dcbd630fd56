#!/usr/bin/env bash
# Renders the pictures on the menu's 21 construction level buttons with the game itself: each
# level is started in the game's window (a virtual X server) as the menu starts it, and a
# screenshot is taken a moment in, in its opening cutscene or from the chase camera at the start;
# the HUD and the levels' own progress bars are switched off in a copy of the scene for the
# picture. tools/levels/level_button.py puts the middle of each screenshot into the button
# sprites, written to assets/sprites/menu/levels/levelN.png and levelN_played.png (N from 1).
# Last, the menu's level panel with the new buttons (two levels marked played) is taken for the
# README: docs/screenshots/levels.png. Run it again when a level's site, a machine or the
# renderer changes.
#
#   bash tools/levels/make_level_buttons.sh [BUILD_DIR]   # default build-rel, a built groundwork
#
# Needs Xvfb (scripts/setup.sh installs it) and python3; about five minutes.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
game=${1:-build-rel}/app/groundwork
[ -x "$game" ] || { echo "no game at $game; build it first (see README.md)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game's assets as they are (a tree of links to them), but for the construction scene with
# its canvas switched off and the level prefabs with their LevelUI switched off.
assets=$work/assets
cp -rs "$repo/assets" "$assets"
scene=$assets/scenes/construction.json
rm "$scene"
sed 's/^\( *{"name": "Canvas", "id": "canvas",\)/\1 "active": false,/' \
    assets/scenes/construction.json > "$scene"
grep -q '"name": "Canvas", "id": "canvas", "active": false' "$scene" ||
    { echo "make_level_buttons: the construction scene's Canvas was not found" >&2; exit 1; }
for file in assets/prefabs/construction/levels/*.json; do
    rm "$assets/${file#assets/}"
    sed 's/"name": "LevelUI",/"name": "LevelUI", "active": false,/' "$file" > "$assets/${file#assets/}"
done

# Seconds into each level (by index) at which its picture is taken: in the levels with an
# opening cutscene, the moment its camera has the site best in view; else the start.
seconds=(1.5 1.5 1.5 1.5 1.5 1.5 4 1.5 1.5 1.5 1.5 1.5 4 4 4 1.5 1.5 1.5 1.5 1.5 1.5)
for level in "${!seconds[@]}"; do
    printf 'pref set levelNumber int %d\nscene 2\nwait %s\nscreenshot %s/shot%d.png\n' \
        "$level" "${seconds[$level]}" "$work" "$level"
done > "$work/shots.scenario"
bash tests/render/xvfb.sh 1280x720x24 env LIBGL_ALWAYS_SOFTWARE=1 "$game" --assets "$assets" \
    --window 1280x720 --data-dir "$work/data" --seed 1 --scenario "$work/shots.scenario" >/dev/null

mkdir -p assets/sprites/menu/levels
for level in "${!seconds[@]}"; do
    n=$((level + 1))
    python3 tools/levels/level_button.py "$work/shot$level.png" \
        "assets/sprites/menu/levels/level$n.png" "assets/sprites/menu/levels/level${n}_played.png"
done

# The level panel as a player reaches it, in the game's own assets.
cat > "$work/panel.scenario" <<EOF
boot
until active /Canvas/GDPR_Popup within 5
tap /Canvas/GDPR_Popup/acceptBtn
until scene == 1 within 5
pref set played1 int 1
pref set played3 int 1
until active /Canvas/menuPanel/playBtn within 3
tap /Canvas/menuPanel/playBtn
until active /Canvas/modesPanel within 2
tap /Canvas/modesPanel/constructionBtn
until active /Canvas/levelSelectionPanel within 2
wait 0.5
screenshot docs/screenshots/levels.png
EOF
bash tests/render/xvfb.sh 1280x720x24 env LIBGL_ALWAYS_SOFTWARE=1 "$game" --window 1280x720 \
    --data-dir "$work/panel-data" --seed 1 --scenario "$work/panel.scenario" >/dev/null
