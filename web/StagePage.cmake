# Puts the page together in PAGE (cmake -DSOURCE=... -DPARTS=... -DPAGE=... -P): the page's files
# from SOURCE, the module, its preloaded files and the icons from PARTS, where the build makes
# them; the loader learns the sizes of the files it downloads, the service worker learns the list
# of files to keep offline and a version made from their content (so a new build replaces what
# phones keep), and every file that compresses gets a brotli (where the brotli tool is installed)
# and a gzip copy beside it for servers that send those (web/serve.py does).
#
# The page is made whole in a folder of its own and only then takes PAGE's place, so it holds what
# this build made and nothing an older one left (a file since dropped, a brotli copy of an old
# file once the tool is gone), and a staging that fails leaves the last page as it was.
cmake_minimum_required(VERSION 3.20)
foreach(input SOURCE PARTS PAGE)
  if(NOT ${input})
    message(FATAL_ERROR "StagePage needs -D${input}=...")
  endif()
endforeach()
set(staging ${PAGE}.staging)
file(REMOVE_RECURSE ${staging})
file(MAKE_DIRECTORY ${staging})

set(downloaded crateswitch.wasm crateswitch.data)
set(parts crateswitch.js ${downloaded} icon-192.png icon-512.png icon-maskable-512.png)
foreach(name ${parts})
  if(NOT EXISTS ${PARTS}/${name})
    message(FATAL_ERROR "The page lacks ${name}: ${PARTS} has no such file")
  endif()
  file(COPY ${PARTS}/${name} DESTINATION ${staging})
endforeach()
file(GLOB sources RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(name ${sources})
  if(NOT name STREQUAL "sw.js" AND NOT name STREQUAL "loader.js")
    configure_file(${SOURCE}/${name} ${staging}/${name} COPYONLY)
  endif()
endforeach()

set(sizes "")
foreach(name ${downloaded})
  file(SIZE ${staging}/${name} size)
  string(APPEND sizes "\"${name}\": ${size}, ")
endforeach()
string(REGEX REPLACE ", $" "" sizes "${sizes}")
set(CRATESWITCH_DOWNLOAD_SIZES "{ ${sizes} }")
configure_file(${SOURCE}/loader.js ${staging}/loader.js @ONLY)

set(offline index.html loader.js page.css manifest.webmanifest crateswitch.js crateswitch.wasm crateswitch.data
  icon-192.png icon-512.png icon-maskable-512.png)
set(digest "")
set(listed "")
foreach(name ${offline})
  if(NOT EXISTS ${staging}/${name})
    message(FATAL_ERROR "The page lacks ${name}")
  endif()
  file(SHA256 ${staging}/${name} hash)
  string(APPEND digest ${hash})
  string(APPEND listed "\"./${name}\", ")
endforeach()
string(SHA256 version "${digest}")
string(SUBSTRING ${version} 0 16 CRATESWITCH_PAGE_VERSION)
set(CRATESWITCH_PAGE_FILES "\"./\", ${listed}")
configure_file(${SOURCE}/sw.js ${staging}/sw.js @ONLY)
file(WRITE ${staging}/version.txt "${CRATESWITCH_PAGE_VERSION}\n")

# Every file of the page is kept offline but the worker itself and the version, which are asked
# for fresh: a file the list lacks would be missing from a phone without a network.
file(GLOB staged RELATIVE ${staging} ${staging}/*)
foreach(name ${staged})
  if(NOT name IN_LIST offline AND NOT name STREQUAL "sw.js" AND NOT name STREQUAL "version.txt")
    message(FATAL_ERROR "The page has ${name}, which the service worker does not keep offline")
  endif()
endforeach()

# PNG files are compressed already; the rest shrinks to a third or less.
find_program(brotli_tool brotli)
foreach(name ${staged})
  if(name MATCHES "\\.(html|js|css|webmanifest|wasm|data|txt)$")
    execute_process(COMMAND gzip -9nkf ${staging}/${name} COMMAND_ERROR_IS_FATAL ANY)
    if(brotli_tool)
      execute_process(COMMAND ${brotli_tool} -kf -q 11 ${staging}/${name} COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endif()
endforeach()

file(REMOVE_RECURSE ${PAGE})
file(RENAME ${staging} ${PAGE})
