# SPDX-License-Identifier: GPL-3.0-or-later
# `make install` (cmake --install): the game and its inspector, the files the game reads beside
# its executable, the desktop entry, the icon, the AppStream metainfo and the manual pages.
#
# Layout under the prefix (default /usr/local; DESTDIR is honoured by cmake --install):
#   games/kestrove, games/kestrove-debug
#   share/kestrove/kestrove.txt, share/kestrove/SKINS/      (found from games/ as ../share/kestrove)
#   share/kestrove/translations/kestrove_<ll>.qm, share/kestrove/help/<ll>/kestrove.txt
#                                                           (cmake/Translations.cmake)
#   share/applications/org.kestrove.kestrove.desktop        (with the texts of translations/desktop)
#   share/icons/hicolor/<n>x<n>/apps/kestrove.png, share/icons/hicolor/scalable/apps/kestrove.svg
#   share/metainfo/org.kestrove.kestrove.metainfo.xml
#   share/kestrove/screenshot.png                           (the metainfo's picture, when taken)
#   share/man/man6/kestrove.6.gz, share/man/man6/kestrove-debug.6.gz
include(GNUInstallDirs)

set(KESTROVE_INSTALL_GAMESDIR "games" CACHE STRING
    "Folder of the executables, relative to the prefix (games or bin)")
# The data folder is fixed: the game finds it as ../share/kestrove from its executable's folder.
set(KESTROVE_INSTALL_DATADIR "share/kestrove")
set(KESTROVE_WEB_URL "https://kestrove.example" CACHE STRING
    "Home page of the project, for the AppStream metainfo (the screenshot is published there, \
the bug tracker is its /issues)")
set(KESTROVE_BUGS_URL "${KESTROVE_WEB_URL}/issues")
set(KESTROVE_RELEASE_DATE "2026-12-24")

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GZIP gzip REQUIRED)

install(TARGETS kestrove kestrove-debug RUNTIME DESTINATION ${KESTROVE_INSTALL_GAMESDIR})
# Always made, even while nothing is shipped in it: its presence is how the game knows it runs
# as an installed copy.
install(DIRECTORY DESTINATION ${KESTROVE_INSTALL_DATADIR})

# The help text and the skins: taken from the source tree when they live there, otherwise from
# beside the built game, where the build places what it makes.
if(EXISTS ${CMAKE_SOURCE_DIR}/kestrove.txt)
  install(FILES ${CMAKE_SOURCE_DIR}/kestrove.txt DESTINATION ${KESTROVE_INSTALL_DATADIR})
else()
  install(FILES ${CMAKE_BINARY_DIR}/kestrove.txt DESTINATION ${KESTROVE_INSTALL_DATADIR} OPTIONAL)
endif()
if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/SKINS)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/SKINS DESTINATION ${KESTROVE_INSTALL_DATADIR})
else()
  install(DIRECTORY ${CMAKE_BINARY_DIR}/SKINS DESTINATION ${KESTROVE_INSTALL_DATADIR} OPTIONAL)
endif()

# ---- desktop integration ----
set(data ${CMAKE_SOURCE_DIR}/data)
set(out ${CMAKE_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${out})

# The desktop entry and the metainfo template with the texts of every language that has a
# translations/desktop/<ll>.ini (cmake/DesktopTranslations.cmake), made at build time.
file(GLOB desktop_inis CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/desktop/*.ini)
add_custom_command(
  OUTPUT ${out}/org.kestrove.kestrove.desktop ${out}/org.kestrove.kestrove.metainfo.xml.in
  COMMAND ${CMAKE_COMMAND} -DDESKTOP_IN=${data}/org.kestrove.kestrove.desktop
    -DDESKTOP_OUT=${out}/org.kestrove.kestrove.desktop
    -DMETAINFO_IN=${data}/org.kestrove.kestrove.metainfo.xml.in
    -DMETAINFO_OUT=${out}/org.kestrove.kestrove.metainfo.xml.in
    -DINI_DIR=${CMAKE_SOURCE_DIR}/translations/desktop
    -P ${CMAKE_SOURCE_DIR}/cmake/DesktopTranslations.cmake
  DEPENDS ${data}/org.kestrove.kestrove.desktop ${data}/org.kestrove.kestrove.metainfo.xml.in
    ${desktop_inis} ${CMAKE_SOURCE_DIR}/cmake/DesktopTranslations.cmake
  VERBATIM)
add_custom_target(kestrove_desktop_entry ALL
  DEPENDS ${out}/org.kestrove.kestrove.desktop ${out}/org.kestrove.kestrove.metainfo.xml.in)
install(FILES ${out}/org.kestrove.kestrove.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)

# The metainfo's screenshot is the picture the tests take (install_screenshot, into the build
# tree), published at KESTROVE_SHOT_URL. It is made after the build, so the metainfo is written
# when installing: with the picture's size when it exists (and the picture installed beside the
# game's files), with the usual size of that window otherwise.
set(KESTROVE_SHOT ${out}/screenshot.png)
install(CODE "
  set(KESTROVE_METAINFO_IN \"${out}/org.kestrove.kestrove.metainfo.xml.in\")
  set(KESTROVE_METAINFO \"${out}/org.kestrove.kestrove.metainfo.xml\")
  set(KESTROVE_SHOT \"${KESTROVE_SHOT}\")
  set(KESTROVE_SHOT_URL \"${KESTROVE_WEB_URL}/screenshot.png\")
  set(KESTROVE_WEB_URL \"${KESTROVE_WEB_URL}\")
  set(KESTROVE_BUGS_URL \"${KESTROVE_BUGS_URL}\")
  set(KESTROVE_RELEASE_DATE \"${KESTROVE_RELEASE_DATE}\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/Metainfo.cmake)
install(FILES ${out}/org.kestrove.kestrove.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${KESTROVE_SHOT} DESTINATION ${KESTROVE_INSTALL_DATADIR} OPTIONAL)

# The icon: drawn once as SVG, rendered to the usual hicolor sizes at build time.
set(icon_svg ${CMAKE_SOURCE_DIR}/assets/icon/kestrove.svg)
set(icon_pngs)
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${out}/icons/${size}x${size}/kestrove.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg}
    DEPENDS ${icon_svg} VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)

# Manual pages, with the project's version, compressed as Debian keeps them.
set(man_pages)
foreach(page kestrove kestrove-debug)
  configure_file(${data}/${page}.6 ${out}/${page}.6 @ONLY)
  add_custom_command(OUTPUT ${out}/${page}.6.gz
    COMMAND ${GZIP} -9nf -k ${out}/${page}.6
    DEPENDS ${out}/${page}.6 VERBATIM)
  list(APPEND man_pages ${out}/${page}.6.gz)
  install(FILES ${out}/${page}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()

add_custom_target(kestrove_desktop_files ALL DEPENDS ${icon_pngs} ${man_pages})
