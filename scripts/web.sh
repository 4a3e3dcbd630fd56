#!/usr/bin/env bash
# The game in a browser: installs what is missing (emscripten, Chromium, the test's node
# modules), builds the libraries for WebAssembly from Debian's source packages into
# build-web-libs/ (kept between runs), builds the game into build-web/ and serves it.
#   scripts/web.sh          build, then serve on http://127.0.0.1:8080/ (GW_WEB_PORT) until ^C
#   scripts/web.sh build    build only
#   scripts/web.sh test     build, then play the page in headless Chromium (web/test.mjs)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
libs="$root/build-web-libs"
prefix="$libs/prefix"
jobs=$(nproc)
mode=${1:-serve}
case "$mode" in
serve | build | test) ;;
*)
    echo "web: unknown command '$mode' (build, test, or nothing to build and serve)" >&2
    exit 2
    ;;
esac

web_install() {
    local packages=(emscripten chromium dpkg-dev tcl) missing=() p
    command -v npm > /dev/null || packages+=(npm)
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2> /dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "web: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Debian's emscripten keeps its settings and its prebuilt system libraries in its own folder,
# read-only; a copy of the settings here names that cache. Its node tools need the folder
# where Debian installs node modules.
web_emscripten_env() {
    local share=/usr/share/emscripten
    mkdir -p "$libs"
    sed -e '/^FROZEN_CACHE/d' -e '/^CACHE/d' "$share/.emscripten" > "$libs/emscripten.config"
    printf "\nFROZEN_CACHE = True\nCACHE = '%s'\n" "$share/cache" >> "$libs/emscripten.config"
    export EM_CONFIG="$libs/emscripten.config"
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
}

bash scripts/setup.sh
web_install
web_emscripten_env
# shellcheck source=web/libs.sh
source web/libs.sh
web_build_all

# The game, configured for emscripten against the prefix.
web_build_game() {
    emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} > /dev/null
    cmake --build build-web -j "$jobs"
}
web_build_game
