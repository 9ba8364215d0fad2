# Puts the page together in PAGE from the sources in SOURCE (cmake -DSOURCE=... -DPAGE=... -P):
# every page file is copied, the loader learns the sizes of the files it downloads, the service
# worker learns the list of files to keep offline and a version made from their content (so a new
# build replaces what phones keep), and every file that compresses gets a brotli (where the brotli
# tool is installed) and a gzip copy beside it for servers that send those (web/serve.py does).
file(GLOB sources RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(name ${sources})
  if(NOT name STREQUAL "sw.js" AND NOT name STREQUAL "loader.js")
    configure_file(${SOURCE}/${name} ${PAGE}/${name} COPYONLY)
  endif()
endforeach()

set(downloaded crateswitch.wasm crateswitch.data)
set(sizes "")
foreach(name ${downloaded})
  file(SIZE ${PAGE}/${name} size)
  string(APPEND sizes "\"${name}\": ${size}, ")
endforeach()
string(REGEX REPLACE ", $" "" sizes "${sizes}")
set(CRATESWITCH_DOWNLOAD_SIZES "{ ${sizes} }")
configure_file(${SOURCE}/loader.js ${PAGE}/loader.js @ONLY)

set(offline index.html loader.js page.css manifest.webmanifest crateswitch.js crateswitch.wasm crateswitch.data
  icon-192.png icon-512.png icon-maskable-512.png)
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

# PNG files are compressed already; the rest shrinks to a third or less.
find_program(brotli_tool brotli)
file(GLOB staged RELATIVE ${PAGE} ${PAGE}/*)
foreach(name ${staged})
  if(name MATCHES "\\.(html|js|css|webmanifest|wasm|data|txt)$")
    execute_process(COMMAND gzip -9nkf ${PAGE}/${name} COMMAND_ERROR_IS_FATAL ANY)
    if(brotli_tool)
      execute_process(COMMAND ${brotli_tool} -kf -q 11 ${PAGE}/${name} COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endif()
endforeach()
