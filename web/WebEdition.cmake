# The browser edition: included by the top-level CMakeLists.txt when Emscripten builds it
# (scripts/web). SDL2, SDL2_ttf and FreeType come from CRATESWITCH_WEB_PREFIX, where scripts/web
# builds them for WebAssembly; SDL2_image (screenshots only) is left out.
set(CRATESWITCH_WEB_PREFIX "" CACHE PATH "Prefix holding SDL2, SDL2_ttf and FreeType built for WebAssembly")
if(NOT CRATESWITCH_WEB_PREFIX)
  message(FATAL_ERROR "The browser edition is built by scripts/web, which sets CRATESWITCH_WEB_PREFIX")
endif()
list(APPEND CMAKE_PREFIX_PATH ${CRATESWITCH_WEB_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${CRATESWITCH_WEB_PREFIX})
find_package(SDL2 REQUIRED CONFIG)
find_package(Freetype REQUIRED)
find_package(SDL2_ttf REQUIRED CONFIG)

# The same header-only JSON reader as the desktop build, copied into the prefix by scripts/web.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CRATESWITCH_WEB_PREFIX}/include)
# One thread in the page: helpers that cannot start leave their work to the main thread.
add_library(Threads::Threads INTERFACE IMPORTED)

# The game reports bad content by exceptions, which WebAssembly catches only when asked to.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Emscripten's C++ library keeps coroutines under std::experimental; web/compat gives them their
# standard names.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)

set(CRATESWITCH_SDL SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static)
# PNG screenshots need SDL2_image; the desktop loop has the browser's in its place.
set(CRATESWITCH_SDL_EXCLUDE "/engine/sdl/render/Screenshot.cpp$" "/engine/sdl/DesktopApp.cpp$")
# The game's data is where the preloaded files appear in the page's file system.
set(CRATESWITCH_INSTALL_DATADIR "/assets")

# The page in ${CMAKE_BINARY_DIR}/page: the module, its preloaded files, the icons painted by the
# game's art code, the page itself, its manifest and its service worker (target crateswitch_page).
# The module and the icons are made in page-parts, and the page is staged afresh from there and
# web/page on every build (web/StagePage.cmake), so it never keeps a file of an older build.
function(crateswitch_web_page)
  crateswitch_library(engine_web DIRS engine/web DEPS engine_sdl)
  set(page ${CMAKE_BINARY_DIR}/page)
  set(parts ${CMAKE_BINARY_DIR}/page-parts)
  add_executable(crateswitch ${CMAKE_SOURCE_DIR}/web/WebMain.cpp)
  target_link_libraries(crateswitch PRIVATE crateswitch_session engine_web)
  set(font_dir /usr/share/fonts/truetype/dejavu)
  set_target_properties(crateswitch PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${parts})
  target_link_options(crateswitch PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=[UTF8ToString,ccall]
    -lidbfs.js "SHELL:--js-library ${CMAKE_SOURCE_DIR}/engine/web/BrowserLibrary.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@/assets/Fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@/assets/Fonts/DejaVuSans-Bold.ttf")
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_property(TARGET crateswitch APPEND PROPERTY LINK_DEPENDS ${asset_files}
    ${CMAKE_SOURCE_DIR}/engine/web/BrowserLibrary.js)

  # The home-screen icons: the desktop's icon from the art code, painted at build time under Node.js.
  add_executable(crateswitch_icons ${CMAKE_SOURCE_DIR}/web/tools/IconPainter.cpp)
  target_link_libraries(crateswitch_icons PRIVATE crateswitch_art engine_sdl)
  target_link_options(crateswitch_icons PRIVATE -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/tools/IconLibrary.js")
  set_property(TARGET crateswitch_icons APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/tools/IconLibrary.js)
  add_custom_command(OUTPUT ${parts}/icon-192.png ${parts}/icon-512.png ${parts}/icon-maskable-512.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${parts}
    COMMAND node $<TARGET_FILE:crateswitch_icons> ${parts}
    DEPENDS crateswitch_icons
    COMMENT "Painting the page's icons")

  file(GLOB page_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
  add_custom_target(crateswitch_page ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/web/page -DPARTS=${parts} -DPAGE=${page}
      -P ${CMAKE_SOURCE_DIR}/web/StagePage.cmake
    DEPENDS crateswitch ${parts}/icon-192.png ${parts}/icon-512.png ${parts}/icon-maskable-512.png ${page_sources}
      ${CMAKE_SOURCE_DIR}/web/StagePage.cmake
    COMMENT "Putting the page together")
endfunction()
