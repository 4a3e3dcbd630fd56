# gw_prefer_archive(NAME ARCHIVE TARGET): makes NAME, a target to link, that is the system's
# static archive ARCHIVE (a file name such as libsqlite3.a) with TARGET's include folders where
# there is one, and TARGET itself (the shared library) where there is not. Every shared library
# costs each start of a program a file to map and a share of the dynamic linker's symbol
# look-ups, which a launch that shows the menu or runs one headless frame notices. The browser
# build links the archives of its own prefix through the usual targets.
function(gw_prefer_archive name archive target)
  if(TARGET ${name})
    return()
  endif()
  if(NOT EMSCRIPTEN)
    find_library(GW_ARCHIVE_${archive} NAMES ${archive})
  endif()
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(GW_ARCHIVE_${archive})
    get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
    if(dirs)
      set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${dirs}")
    endif()
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${GW_ARCHIVE_${archive}}")
  else()
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES ${target})
  endif()
endfunction()
