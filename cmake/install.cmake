# Install layout and the Debian package. The executable goes to games/, as Debian's
# policy asks of a package in the games section (lintian refuses /usr/bin there);
# Debian's user PATH holds /usr/games, and the game finds its data from its own
# prefix either way.
include(GNUInstallDirs)

set(ZORBLAT_DIST ${CMAKE_SOURCE_DIR}/dist)
set(ZORBLAT_ICONS ${CMAKE_BINARY_DIR}/icons)
set(ZORBLAT_PACKED ${CMAKE_BINARY_DIR}/packed)

# Icons drawn by the asset generator; the Debian package wants its man page and
# changelog compressed reproducibly (gzip -n).
add_custom_command(
  OUTPUT ${ZORBLAT_ICONS}/256x256/apps/zorblat.png
  COMMAND zorblat_assets --icons ${ZORBLAT_ICONS}
  DEPENDS zorblat_assets
  COMMENT "Drawing the desktop icons")
add_custom_command(
  OUTPUT ${ZORBLAT_PACKED}/zorblat.6.gz ${ZORBLAT_PACKED}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORBLAT_PACKED}
  COMMAND gzip -9nc ${ZORBLAT_DIST}/zorblat.6 > ${ZORBLAT_PACKED}/zorblat.6.gz
  COMMAND gzip -9nc ${ZORBLAT_DIST}/changelog > ${ZORBLAT_PACKED}/changelog.gz
  DEPENDS ${ZORBLAT_DIST}/zorblat.6 ${ZORBLAT_DIST}/changelog)
add_custom_target(zorblat_install_files ALL
  DEPENDS ${ZORBLAT_ICONS}/256x256/apps/zorblat.png ${ZORBLAT_PACKED}/zorblat.6.gz ${ZORBLAT_PACKED}/changelog.gz)

install(TARGETS zorblat RUNTIME DESTINATION games)
# The board server sits beside the game it runs to verify replays, and finds it there.
if(TARGET zorblat-scores)
  install(TARGETS zorblat-scores RUNTIME DESTINATION games)
endif()

# data/ is written by the build's data target (tools/assets), part of every build.
install(DIRECTORY ${ZORBLAT_DATA_OUTPUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zorblat/data
        PATTERN ".generated" EXCLUDE)
install(FILES ${ZORBLAT_DIST}/zorblat.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZORBLAT_DIST}/zorblat.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME org.zorblat.zorblat.metainfo.xml)
install(DIRECTORY ${ZORBLAT_ICONS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${ZORBLAT_PACKED}/zorblat.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${ZORBLAT_DIST}/copyright ${ZORBLAT_PACKED}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zorblat)

# cpack -G DEB (from build/) makes zorblat_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME zorblat)
set(CPACK_PACKAGE_VENDOR "The Zorblat developers")
set(CPACK_PACKAGE_CONTACT "The Zorblat developers <dev@zorblat.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade tank game for one player")
set(CPACK_PACKAGE_DESCRIPTION "Drive the yellow tank, throw bags and outlast the computer's tanks.\nPlays with keyboard, mouse or gamepad, in a window or fullscreen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zorblat.org/")
set(CPACK_STRIP_FILES ON)
include(CPack)
