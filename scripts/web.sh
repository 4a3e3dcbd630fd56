#!/usr/bin/env bash
# The game in a browser. Installs what is missing (Debian's emscripten and Chromium; the
# browser test's node modules from package-lock.json), builds the libraries the game links for
# WebAssembly from Debian's source packages into build-web-libs/ (kept between runs; web/libs.sh),
# builds the game into build-web/page/ (page, script, wasm, data package) and serves it.
#   scripts/web.sh          build, then serve on http://127.0.0.1:8080/ (GW_WEB_PORT) until ^C
#   scripts/web.sh build    build only
#   scripts/web.sh test     build, then play the page in headless Chromium (web/test.mjs)
#   scripts/web.sh bench    build, then the page's download size, load and frame times (web/bench.mjs)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
libs="$root/build-web-libs"
prefix="$libs/prefix"
jobs=${GW_WEB_JOBS:-$(nproc)}
mode=${1:-serve}
case "$mode" in
serve | build | test | bench) ;;
*)
    echo "web: unknown command '$mode' (build, test, bench, or nothing to build and serve)" >&2
    exit 2
    ;;
esac

# Debian's packages the browser build needs beyond the desktop's (scripts/setup.sh): the
# compiler, the browser, dpkg-source for the source packages, tclsh for SQLite's amalgamation,
# and npm where the machine has no node tooling yet.
web_install() {
    local packages=(emscripten chromium dpkg-dev tcl) missing=() p sudo=""
    command -v npm > /dev/null || packages+=(npm)
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2> /dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "web: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Debian's emscripten keeps its settings and its prebuilt system libraries in its own,
# read-only folder: a copy of the settings here points at that cache (frozen: everything the
# game needs is prebuilt there). Its node tools need the folder Debian's node modules are in.
web_emscripten_env() {
    local share=/usr/share/emscripten
    mkdir -p "$libs"
    sed -e '/^FROZEN_CACHE/d' -e '/^CACHE/d' "$share/.emscripten" > "$libs/emscripten.config"
    printf "\nFROZEN_CACHE = True\nCACHE = '%s'\n" "$share/cache" >> "$libs/emscripten.config"
    export EM_CONFIG="$libs/emscripten.config"
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
}

# The game, configured for emscripten against the prefix (cmake/Web.cmake, app/web).
web_build_game() {
    emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" > "$libs/game-configure.log" ||
        { cat "$libs/game-configure.log" >&2; return 1; }
    cmake --build build-web -j "$jobs"
    echo "web: the page is in build-web/page ($(du -sh build-web/page | cut -f1))"
}

# The test's node modules, as package-lock.json pins them.
web_node_modules() {
    if ! cmp -s web/package-lock.json web/node_modules/.gw-installed-lock 2> /dev/null; then
        (cd web && npm ci --no-audit --no-fund --loglevel=error)
        cp web/package-lock.json web/node_modules/.gw-installed-lock
    fi
}

bash scripts/setup.sh
web_install
web_emscripten_env
# shellcheck source=web/libs.sh
source web/libs.sh
web_build_all
web_build_game

case "$mode" in
build) ;;
serve) exec node web/serve.mjs build-web/page "${GW_WEB_PORT:-8080}" ;;
test | bench)
    web_node_modules
    node "web/$mode.mjs"
    ;;
esac
