# SPDX-License-Identifier: GPL-3.0-or-later
# `make deb`: a Debian package of what `make install` puts in place, under the prefix /usr.
# Its dependencies come from dpkg-shlibdeps over the installed programs, and over a program that
# links the SDL the game loads at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrove)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Kestrove 2000 developers <kestrove@kestrove.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mine-clearing game with a deduction analysis and best times")
set(CPACK_PACKAGE_DESCRIPTION
    "Uncover a field of hidden mines by reasoning. After every move the game works out whether\n\
the position offers a safe move: a forced guess on a mine is forgiven, a careless loss is told\n\
where the safe move was. Named players keep their settings and ten best times per level; the\n\
game plays with the mouse or from the keyboard.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KESTROVE_WEB_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound output loads SDL at the first sound, so no installed program names it: the probe
# below links it, and cmake/SdlDepends.cmake asks dpkg-shlibdeps about the probe at cpack time.
add_executable(sdl_dependency_probe ${CMAKE_SOURCE_DIR}/cmake/SdlDependencyProbe.cpp)
target_link_libraries(sdl_dependency_probe PRIVATE SDL2::SDL2)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake CONTENT
     "set(KESTROVE_SDL_PROBE \"$<TARGET_FILE:sdl_dependency_probe>\")
set(KESTROVE_SDL_PROBE_DIR \"${CMAKE_BINARY_DIR}\")
include(\"${CMAKE_SOURCE_DIR}/cmake/SdlDepends.cmake\")
")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
