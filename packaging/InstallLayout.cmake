# Where an installed game lives, as Debian's policy puts games: the binary in games/ of the prefix
# (/usr/games), its data in share/games/crateswitch. The binary finds its data from its own folder
# or at the install path; nothing of the folders it was built in goes into it.

set(CRATESWITCH_INSTALL_GAMESDIR games)
set(CRATESWITCH_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/games/crateswitch)
set(CRATESWITCH_INSTALL_DATADIR ${CMAKE_INSTALL_PREFIX}/${CRATESWITCH_DATA_SUBDIR})

# A package build (scripts/package) is reproducible and hardened. Reproducible: file names in debug
# information and macros are written relative to the source and build folders, so two builds from
# two folders give the same bytes (the build folder comes last, as the compiler tries the last map
# first and the build folder may lie in the source). Hardened as Debian builds its packages:
# checked buffer functions, stack protection, and a read-only table of imported functions.
option(CRATESWITCH_PACKAGE_BUILD "Build as the package ships: no build folder in the binary, hardened" OFF)
if(CRATESWITCH_PACKAGE_BUILD)
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=.
                      -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
