# Puts the page together in PAGE from the sources in SOURCE (cmake -DSOURCE=... -DPAGE=... -P):
# every page file is copied, and the service worker learns the list of files to keep offline and a
# version made from their content, so a new build replaces what phones keep.
file(GLOB sources RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(name ${sources})
  if(NOT name STREQUAL "sw.js")
    configure_file(${SOURCE}/${name} ${PAGE}/${name} COPYONLY)
  endif()
endforeach()

set(offline index.html loader.js page.css manifest.webmanifest crateswitch.js crateswitch.wasm crateswitch.data
  icon-160.png icon-640.png)
set(digest "")
set(listed "")
foreach(name ${offline})
  if(NOT EXISTS ${PAGE}/${name})
    message(FATAL_ERROR "The page lacks ${name}")
  endif()
  file(SHA256 ${PAGE}/${name} hash)
  string(APPEND digest ${hash})
  string(APPEND listed "\"./${name}\", ")
endforeach()
string(SHA256 version "${digest}")
string(SUBSTRING ${version} 0 16 CRATESWITCH_PAGE_VERSION)
set(CRATESWITCH_PAGE_FILES "\"./\", ${listed}")
configure_file(${SOURCE}/sw.js ${PAGE}/sw.js @ONLY)
file(WRITE ${PAGE}/version.txt "${CRATESWITCH_PAGE_VERSION}\n")
