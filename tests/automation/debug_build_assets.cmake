# Makes DIR the assets folder of a debug build: the game's own assets (linked, not copied) with
# config/ads.json marking the build as a debug build.
#   cmake -DSOURCE=assets -DDIR=out -P debug_build_assets.cmake
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}/config")
# Links every entry of folder FROM into TO but the one named SKIP.
function(link_all from to skip)
  file(GLOB entries RELATIVE "${from}" "${from}/*")
  foreach(entry ${entries})
    if(NOT entry STREQUAL skip)
      file(CREATE_LINK "${from}/${entry}" "${to}/${entry}" SYMBOLIC)
    endif()
  endforeach()
endfunction()
link_all("${SOURCE}" "${DIR}" "config")
link_all("${SOURCE}/config" "${DIR}/config" "ads.json")
file(READ "${SOURCE}/config/ads.json" release)
string(REPLACE "\"debugBuild\": false" "\"debugBuild\": true" debug "${release}")
if(debug STREQUAL release)
  message(FATAL_ERROR "${SOURCE}/config/ads.json holds no \"debugBuild\": false to turn on")
endif()
file(WRITE "${DIR}/config/ads.json" "${debug}")
