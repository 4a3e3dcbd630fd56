# Our own targets compile with these; library headers come in as SYSTEM includes.
function(gw_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
  # GCC 12 reports a false -Wrestrict inside libstdc++ for `"text" + std::string&&` at -O2
  # (GCC bug 105651), which every optimised build of ours would show.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# A static library of our own code. Component classes register themselves from static
# initialisers, so executables link these libraries whole (see gw_link_whole).
function(gw_library name)
  cmake_parse_arguments(GW "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${GW_SOURCES})
  set_property(GLOBAL APPEND PROPERTY GW_ALL_LIBS ${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(dep ${GW_DEPS})
    if(dep MATCHES "^gw_")
      # Every use of our own libraries links them whole, or CMake refuses the mix.
      target_link_libraries(${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
  gw_warnings(${name})
endfunction()

function(gw_link_whole target)
  foreach(lib ${ARGN})
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()
