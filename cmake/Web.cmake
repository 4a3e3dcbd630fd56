# The browser build (emscripten; scripts/web.sh configures it): the same libraries, one
# executable with the window front end, no tests, benchmarks or content tools. The
# libraries come from the prefix scripts/web.sh builds, named by CMAKE_PREFIX_PATH.
set(GW_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(GW_BUILD_BENCH OFF CACHE BOOL "" FORCE)
set(GW_FUZZ OFF CACHE BOOL "" FORCE)

# pkg-config reads only the prefix's package files, never the system's.
set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_PREFIX_PATH}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The assets travel in the page's data package, mounted here.
set(GW_ASSETS_DIR "/assets")

# emscripten's libc++ lacks a few C++20 library parts the game uses (web/compat); its C++
# exceptions are off unless asked for.
set(GW_WEB_COMPAT "${CMAKE_SOURCE_DIR}/web/compat")
add_compile_options(-fexceptions "SHELL:-isystem ${GW_WEB_COMPAT}"
                    "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${GW_WEB_COMPAT}/cxx20.h>")
add_link_options(-fexceptions)

# OpenGL is WebGL 2 through emscripten's own GL library, linked by the flags in app/web.
add_library(OpenGL::GL INTERFACE IMPORTED)
set(OpenGL_FOUND TRUE)
set(OPENGL_FOUND TRUE)

# Our libraries link whole into the program (components register themselves); wasm-ld takes
# the usual flags for it.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>"
    "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# SDL2_ttf and SDL2_mixer built static name their targets *-static; the game links the plain
# names, as from the desktop's shared libraries.
foreach(pkg SDL2_ttf SDL2_mixer)
  find_package(${pkg} REQUIRED)
  if(NOT TARGET ${pkg}::${pkg})
    add_library(${pkg}::${pkg} INTERFACE IMPORTED)
    set_target_properties(${pkg}::${pkg} PROPERTIES INTERFACE_LINK_LIBRARIES ${pkg}::${pkg}-static)
  endif()
endforeach()

# The coroutine shim names std:: templates that clang 14 still finds in std::experimental.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
