# The libraries of a web build, built with emcc by scripts/web-libs.sh into folders of their
# own (CMAKE_PREFIX_PATH, which the `web` preset takes from MAKEOVER_WEB_PREFIXES). They are
# found by their CMake package files and given the target names the desktop's pkg-config
# look-ups make, so the engine's and game's own CMake files stay as they are.
if(NOT CMAKE_PREFIX_PATH)
  message(FATAL_ERROR "No web libraries: build with 'bash scripts/web.sh --build', which builds them "
                      "and sets MAKEOVER_WEB_PREFIXES for the 'web' preset.")
endif()
# emcmake searches its own sysroot only; each library's folder is a root of its own, ahead of
# the sysroot, whose SDL2 package file would fetch a port.
list(PREPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})

find_package(SDL2 CONFIG REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)

function(makeover_web_alias name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(${name} INTERFACE ${ARGN})
endfunction()
makeover_web_alias(PkgConfig::SDL2 SDL2::SDL2-static)
makeover_web_alias(PkgConfig::SDL2_IMAGE SDL2_image::SDL2_image-static PNG::PNG JPEG::JPEG)
makeover_web_alias(PkgConfig::SDL2_MIXER SDL2_mixer::SDL2_mixer-static)
