# Libraries of the Debian packages listed in the README.
find_package(PkgConfig REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(libzip CONFIG REQUIRED)
find_package(tinyxml2 CONFIG REQUIRED)

# libsquish's pkg-config file points at a wrong include folder.
find_path(SQUISH_INCLUDE_DIR squish.h REQUIRED)
find_library(SQUISH_LIBRARY squish REQUIRED)
add_library(squish::squish UNKNOWN IMPORTED)
set_target_properties(squish::squish PROPERTIES
  IMPORTED_LOCATION ${SQUISH_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${SQUISH_INCLUDE_DIR})

if(TARGET SDL2::SDL2)
  set(VELORIN_SDL2 SDL2::SDL2)
else()
  set(VELORIN_SDL2 ${SDL2_LIBRARIES})
endif()

# Sound: OpenAL is linked; libvorbisfile only lends its headers, the program
# loads it at run time (dlopen) and runs silently without it.
find_package(OpenAL REQUIRED)
pkg_check_modules(VORBISFILE REQUIRED vorbisfile)
