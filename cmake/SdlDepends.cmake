# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack (CPACK_PROJECT_CONFIG_FILE): the package's dependency on SDL, which the game loads
# at run time rather than links, found by dpkg-shlibdeps over a program that links it, as every
# other dependency is found over the installed programs.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(dir "${KESTROVE_SDL_PROBE_DIR}/sdl-depends")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}/debian")
  file(TOUCH "${dir}/debian/control")
  execute_process(COMMAND dpkg-shlibdeps -O "-e${KESTROVE_SDL_PROBE}"
                  WORKING_DIRECTORY "${dir}" RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps failed on ${KESTROVE_SDL_PROBE}: ${err}")
  endif()
  string(REGEX REPLACE "^shlibs:Depends=" "" out "${out}")
  string(REPLACE ", " ";" entries "${out}")
  list(FILTER entries INCLUDE REGEX "^libsdl2")
  if(NOT entries)
    message(FATAL_ERROR "dpkg-shlibdeps named no SDL package for ${KESTROVE_SDL_PROBE}: ${out}")
  endif()
  list(JOIN entries ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
endif()
