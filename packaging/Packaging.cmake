# Installing the game as a Linux desktop expects: the binary, its data, a menu entry with icons, an
# AppStream description, a manual page, a copyright file and a changelog, and a Debian package made
# of exactly that (where each goes: packaging/InstallLayout.cmake).

set(CRATESWITCH_MAINTAINER "Crate Switch developers <developers@crateswitch.org>" CACHE STRING
    "The package's maintainer, with an address")
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
set(exported_art ${CMAKE_BINARY_DIR}/exported-art)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/crateswitch)

# The changelog's newest entry names the version being packaged.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^crateswitch \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with \"${changelog_top}\", not version ${PROJECT_VERSION}")
endif()

configure_file(${CMAKE_SOURCE_DIR}/packaging/crateswitch.desktop.in
               ${packaging_out}/${CRATESWITCH_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/metainfo.xml.in
               ${packaging_out}/${CRATESWITCH_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/crateswitch.6.in ${packaging_out}/crateswitch.6 @ONLY)

# The icons come from the game's own art code, so no picture is kept in the repo.
add_custom_command(
  OUTPUT ${exported_art}/stamp
  COMMAND $<TARGET_FILE:crateswitch> export-art ${exported_art} --icons-only
  COMMAND ${CMAKE_COMMAND} -E touch ${exported_art}/stamp
  DEPENDS crateswitch
  COMMENT "Painting the icons")
# Debian ships manual pages and changelogs compressed, without a time stamp so builds repeat.
set(compressed)
foreach(source ${packaging_out}/crateswitch.6 ${CMAKE_SOURCE_DIR}/packaging/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(
    OUTPUT ${packaging_out}/${name}.gz
    COMMAND gzip -9n -c ${source} > ${packaging_out}/${name}.gz
    DEPENDS ${source})
  list(APPEND compressed ${packaging_out}/${name}.gz)
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${exported_art}/stamp ${compressed})

install(TARGETS crateswitch RUNTIME DESTINATION ${CRATESWITCH_INSTALL_GAMESDIR})
# Stripped as Debian strips: without symbols, and without the compilers' notes either.
install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded --remove-section=.comment
  --remove-section=.note \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CRATESWITCH_INSTALL_GAMESDIR}/crateswitch\"
  COMMAND_ERROR_IS_FATAL ANY)")
# The game reads its levels and language tables; the icons, menu entry and description are for
# the desktop; nothing else is shipped.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CRATESWITCH_DATA_SUBDIR})
install(DIRECTORY ${exported_art}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${packaging_out}/${CRATESWITCH_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_out}/${CRATESWITCH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_out}/crateswitch.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${doc_dir})
install(FILES ${packaging_out}/changelog.gz DESTINATION ${doc_dir})

# CPack's install step builds only what is installed (scripts/package builds that first, in
# parallel), not every test program.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME crateswitch)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "box-pushing puzzle game: push coloured crates onto their switches")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_SOURCE_DIR}/packaging/description)
set(CPACK_PACKAGE_CONTACT ${CRATESWITCH_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries and their version floors come from the binary (dpkg-shlibdeps). No linker sees the
# fonts, read at run time, nor SDL_ttf and SDL_image, loaded when the first text is drawn and the
# first picture written (engine/sdl/DynamicLibrary): their floors are those of the newest
# operation the game looks up (TTF_SetFontWrappedAlign, IMG_SavePNG).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-ttf-2.0-0 (>= 2.20.0), libsdl2-image-2.0-0 (>= 2.0.5), fonts-dejavu-core")
include(CPack)
