#!/usr/bin/env bash
# Builds the C and C++ libraries the browser build links, for WebAssembly, from Debian's own
# source packages (apt-get source through the private apt configuration in web/apt), into a
# prefix that is kept between runs. A library is built again when its mark in the prefix is
# missing or was left by another recipe. Sourced by scripts/web.sh, which sets:
#   libs    the folder for sources, builds and the prefix      prefix  "$libs/prefix"
#   jobs    parallel compile jobs
# Only the parts the game uses are built: SDL2's video, events, audio and timers; SDL2_ttf
# over FreeType without HarfBuzz; SDL2_mixer with its WAV decoder (the game's sounds are WAV);
# Bullet's dynamics, collision and linear maths; Box2D; the SQLite amalgamation; zlib.

web_apt_state="$libs/apt"

# The system's Debian entries as source entries, in a private apt state.
web_apt_setup() {
    local codename f
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    mkdir -p "$web_apt_state/sources.list.d" "$web_apt_state/state/lists/partial" \
             "$web_apt_state/cache/archives/partial"
    : > "$web_apt_state/state/status"
    rm -f "$web_apt_state/sources.list.d/"*
    : > "$web_apt_state/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        awk -v c="$codename" '$1 == "deb" && $0 ~ "[ /]" c "([- ]|$)" { $1 = "deb-src"; print }' \
            /etc/apt/sources.list > "$web_apt_state/sources.list"
    fi
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v c="$codename" -f "$root/web/apt/deb-src.awk" "$f" \
            > "$web_apt_state/sources.list.d/$(basename "$f")"
    done
    sed "s|@STATE@|$web_apt_state|g" "$root/web/apt/apt.conf.in" > "$web_apt_state/apt.conf"
    if ! grep -qs . "$web_apt_state/sources.list" "$web_apt_state/sources.list.d/"*.sources; then
        echo "web: no Debian package sources for '$codename' in /etc/apt to fetch sources from" >&2
        return 1
    fi
    APT_CONFIG="$web_apt_state/apt.conf" apt-get update -qq
}

# Unpacks the source package into $libs/src/NAME (once). The newest version first; a mirror
# that lacks a version's files (a security update's sources, say) gets the next one.
web_source() {
    local pkg=$1 dir="$libs/src/$1" v
    [ -f "$dir/.unpacked" ] && return 0
    [ -f "$web_apt_state/apt.conf" ] || web_apt_setup
    rm -rf "$dir" "$libs/src/.fetch-$pkg"
    mkdir -p "$libs/src/.fetch-$pkg"
    for v in $(APT_CONFIG="$web_apt_state/apt.conf" apt-cache showsrc "$pkg" |
               awk '/^Version:/ { print $2 }' | sort -ruV); do
        if (cd "$libs/src/.fetch-$pkg" &&
            APT_CONFIG="$web_apt_state/apt.conf" apt-get source -qq "$pkg=$v" > fetch.log 2>&1); then
            mv "$(find "$libs/src/.fetch-$pkg" -mindepth 1 -maxdepth 1 -type d | head -n 1)" "$dir"
            rm -rf "$libs/src/.fetch-$pkg"
            echo "$pkg $v" > "$dir/.unpacked"
            return 0
        fi
        echo "web: $pkg $v: sources not fetched, trying an older version" >&2
    done
    echo "web: cannot fetch the Debian sources of $pkg:" >&2
    cat "$libs/src/.fetch-$pkg/fetch.log" >&2 || true
    return 1
}

# emcmake cmake, Ninja, Release, static, into the prefix; then the build and its install.
web_cmake() {
    local name=$1 src=$2
    shift 2
    rm -rf "$libs/build/$name"
    emcmake cmake -S "$src" -B "$libs/build/$name" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" > "$libs/build/$name.log" 2>&1 ||
        { cat "$libs/build/$name.log" >&2; return 1; }
    cmake --build "$libs/build/$name" -j "$jobs" >> "$libs/build/$name.log" 2>&1 &&
        cmake --install "$libs/build/$name" >> "$libs/build/$name.log" 2>&1 ||
        { tail -n 40 "$libs/build/$name.log" >&2; return 1; }
}

# Compiles C files with emcc, $jobs at a time, into objects in OUT: web_cc OUT FLAGS... -- FILES...
web_cc() {
    local out=$1 flags=()
    shift
    while [ "$1" != "--" ]; do flags+=("$1"); shift; done
    shift
    mkdir -p "$out"
    printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
        'f=$0 o=$1; shift; emcc "$@" -c "$f" -o "$o/$(echo "$f" | md5sum | cut -c1-8)-$(basename "$f" .c).o"' \
        {} "$out" "${flags[@]}"
}

web_build_zlib() {
    web_source zlib
    local src="$libs/src/zlib" out="$libs/build/zlib" f files=()
    rm -rf "$out" "$prefix/lib/libz.a"
    for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
             inflate inftrees trees uncompr zutil; do
        files+=("$src/$f.c")
    done
    web_cc "$out" -O2 -DHAVE_UNISTD_H -w -- "${files[@]}"
    mkdir -p "$prefix/include" "$prefix/lib"
    emar rcs "$prefix/lib/libz.a" "$out"/*.o
    cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
}

web_build_freetype() {
    web_source freetype
    web_cmake freetype "$libs/src/freetype" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# SDL2 ships its configuration for emscripten (SDL_config_emscripten.h), so its sources are
# compiled as they are: the portable core and the emscripten, dummy and generic back ends.
# (Its CMake build spends minutes on configure checks, one emcc run each.)
web_build_sdl2() {
    web_source libsdl2
    local src="$libs/src/libsdl2" out="$libs/build/sdl2" d files=()
    rm -rf "$out" "$prefix/lib/libSDL2.a" "$prefix/include/SDL2"
    for d in "" atomic audio cpuinfo dynapi events file haptic joystick locale misc power render \
             sensor stdlib thread timer video audio/emscripten audio/disk audio/dummy \
             video/emscripten video/dummy video/yuv2rgb render/software render/opengles2 \
             sensor/dummy joystick/emscripten haptic/dummy power/emscripten \
             filesystem/emscripten timer/unix thread/generic loadso/dlopen locale/emscripten \
             misc/emscripten; do
        files+=("$src/src/$d"/*.c)
    done
    web_cc "$out" -O2 -w -I"$src/include" -- "${files[@]}"
    mkdir -p "$prefix/include/SDL2" "$prefix/lib/cmake/SDL2"
    emar rcs "$prefix/lib/libSDL2.a" "$out"/*.o
    cp "$src/include/"*.h "$prefix/include/SDL2/"
    local version
    version=$(awk '/^#define SDL_(MAJOR|MINOR|PATCHLEVEL)/ { printf "%s%s", sep, $3; sep = "." }' \
        "$src/include/SDL_version.h")
    sed "s|@VERSION@|$version|g" "$root/web/cmake/SDL2ConfigVersion.cmake.in" \
        > "$prefix/lib/cmake/SDL2/SDL2ConfigVersion.cmake"
    cp "$root/web/cmake/SDL2Config.cmake" "$prefix/lib/cmake/SDL2/"
}

web_build_sdl2_ttf() {
    web_source libsdl2-ttf
    web_cmake sdl2_ttf "$libs/src/libsdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
        -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
}

web_build_sdl2_mixer() {
    web_source libsdl2-mixer
    web_cmake sdl2_mixer "$libs/src/libsdl2-mixer" -DSDL2MIXER_VENDORED=OFF \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
        -DSDL2MIXER_WAVE=ON -DSDL2MIXER_INSTALL=ON
}

web_build_bullet() {
    web_source bullet
    web_cmake bullet "$libs/src/bullet" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
        -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
        -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
}

web_build_box2d() {
    web_source box2d
    web_cmake box2d "$libs/src/box2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
        -DBOX2D_BUILD_DOCS=OFF
}

# The amalgamation is made by SQLite's own build on this machine, then compiled alone.
web_build_sqlite3() {
    web_source sqlite3
    local src="$libs/src/sqlite3" out="$libs/build/sqlite3"
    rm -rf "$out" && mkdir -p "$out" "$prefix/include" "$prefix/lib"
    (cd "$out" && "$src/configure" --disable-tcl > configure.log 2>&1 &&
        make sqlite3.c > make.log 2>&1) || { tail -n 40 "$out"/*.log >&2; return 1; }
    emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_DEPRECATED \
        -c "$out/sqlite3.c" -o "$out/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$out/sqlite3.o"
    cp "$out/sqlite3.h" "$out/sqlite3ext.h" "$prefix/include/"
}

# The header-only libraries come from the system's -dev packages: their headers linked into
# the prefix (not the whole /usr/include, whose C library is not emscripten's) with copies of
# their CMake package files, which find the headers beside themselves.
web_build_headers() {
    local h
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    for h in glm nlohmann CLI tiny_gltf.h; do
        ln -sfn "/usr/include/$h" "$prefix/include/$h"
    done
    ln -sfn /usr/include/stb "$prefix/include/stb"
    for h in glm nlohmann_json CLI11; do
        rm -rf "$prefix/share/cmake/$h"
        cp -r "/usr/share/cmake/$h" "$prefix/share/cmake/$h"
    done
}

# What Debian's libstb and libtinygltf shared libraries hold, as static libraries with the
# same pkg-config names: the implementations of the stb and tinygltf headers.
web_build_stb() {
    local out="$libs/build/stb"
    rm -rf "$out" && mkdir -p "$out" "$prefix/lib/pkgconfig"
    printf '%s\n' '#define STB_IMAGE_IMPLEMENTATION' '#include <stb_image.h>' \
        '#define STB_IMAGE_WRITE_IMPLEMENTATION' '#include <stb_image_write.h>' \
        '#include <stb_vorbis.h>' > "$out/stb.c"
    emcc -O2 -w -I/usr/include/stb -c "$out/stb.c" -o "$out/stb.o"
    emar rcs "$prefix/lib/libstb.a" "$out/stb.o"
    printf '%s\n' "prefix=$prefix" 'Name: stb' 'Description: stb image and audio' 'Version: 0.0' \
        "Cflags: -I$prefix/include/stb" "Libs: -L$prefix/lib -lstb" > "$prefix/lib/pkgconfig/stb.pc"
    printf '%s\n' '#define TINYGLTF_IMPLEMENTATION' '#define TINYGLTF_NO_INCLUDE_STB_IMAGE' \
        '#define TINYGLTF_NO_INCLUDE_STB_IMAGE_WRITE' '#include <stb_image.h>' \
        '#include <stb_image_write.h>' '#include <tiny_gltf.h>' > "$out/tinygltf.cpp"
    em++ -std=c++17 -O2 -w -fexceptions -I"$prefix/include" -I"$prefix/include/stb" \
        -c "$out/tinygltf.cpp" -o "$out/tinygltf.o"
    emar rcs "$prefix/lib/libtinygltf.a" "$out/tinygltf.o"
    printf '%s\n' "prefix=$prefix" 'Name: TinyGLTF' 'Description: glTF loader' 'Version: 2.7.0' \
        "Cflags: -I$prefix/include" "Libs: -L$prefix/lib -ltinygltf" \
        > "$prefix/lib/pkgconfig/tinygltf.pc"
}

# What a library is built against: rebuilt with them.
declare -A web_deps=([freetype]="zlib" [sdl2_ttf]="freetype sdl2" [sdl2_mixer]="sdl2" [stb]="headers")

web_build_all() {
    local lib mark recipe dep start
    mkdir -p "$prefix" "$libs/src" "$libs/build"
    for lib in headers stb zlib freetype sdl2 sdl2_ttf sdl2_mixer bullet box2d sqlite3; do
        mark="$prefix/.built-$lib"
        recipe=$({
            declare -f "web_build_$lib" web_cmake web_cc
            for dep in ${web_deps[$lib]:-}; do cat "$prefix/.built-$dep"; done
        } | sha1sum | cut -c1-12)
        [ "$(cat "$mark" 2> /dev/null)" = "$recipe" ] && continue
        echo "web: building $lib for WebAssembly"
        start=$SECONDS
        rm -f "$mark"
        "web_build_$lib"
        echo "$recipe" > "$mark"
        echo "web: $lib built in $((SECONDS - start)) s"
    done
}
