# Installing the game as a Linux desktop expects: the binary, its data, a menu entry with icons, an
# AppStream description and a manual page, and a Debian package made of exactly that.

set(CRATESWITCH_SCREENSHOT_URL "https://crateswitch.example/screenshots" CACHE STRING
    "Where the store screenshots written by export-art are published")
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
set(exported_art ${CMAKE_BINARY_DIR}/exported-art)

configure_file(${CMAKE_SOURCE_DIR}/packaging/crateswitch.desktop.in
               ${packaging_out}/${CRATESWITCH_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/metainfo.xml.in
               ${packaging_out}/${CRATESWITCH_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/crateswitch.6.in ${packaging_out}/crateswitch.6 @ONLY)

# The icon and screenshots come from the game's own art code, so no picture is kept in the repo.
add_custom_command(
  OUTPUT ${exported_art}/stamp
  COMMAND $<TARGET_FILE:crateswitch> export-art ${exported_art}
  COMMAND ${CMAKE_COMMAND} -E touch ${exported_art}/stamp
  DEPENDS crateswitch
  COMMENT "Painting the icon and the store screenshots")
# Debian ships manual pages compressed, without a time stamp so builds repeat.
add_custom_command(
  OUTPUT ${packaging_out}/crateswitch.6.gz
  COMMAND gzip -9nf -k ${packaging_out}/crateswitch.6
  DEPENDS ${packaging_out}/crateswitch.6)
add_custom_target(packaging_files ALL DEPENDS ${exported_art}/stamp ${packaging_out}/crateswitch.6.gz)

install(TARGETS crateswitch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/crateswitch)
install(DIRECTORY ${exported_art}/screenshots/ DESTINATION ${CMAKE_INSTALL_DATADIR}/crateswitch/screenshots)
install(DIRECTORY ${exported_art}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${packaging_out}/${CRATESWITCH_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_out}/${CRATESWITCH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_out}/crateswitch.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME crateswitch)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "box-pushing puzzle game: push coloured crates onto their switches")
set(CPACK_PACKAGE_DESCRIPTION
    "Push every coloured crate onto a switch of its colour. Ice keeps a crate sliding, arrow floors carry it along, holes swallow it. Fewer pushes earn more stars, and every move can be undone.")
set(CPACK_PACKAGE_CONTACT "The Crate Switch developers")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, libsdl2-ttf-2.0-0, libsdl2-image-2.0-0, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
