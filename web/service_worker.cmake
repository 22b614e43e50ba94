# Writes the site's service worker once the site's other files are built:
#   cmake -DSITE=folder -DTEMPLATE=service_worker.js.in -DPREFIX=name-version-
#         "-DFILES=index.html;..." -P service_worker.cmake
# Its cache is named by the build: the prefix and a hash of every file it keeps
# and of its own template, so that any change to the site is a new worker.
foreach(setting SITE TEMPLATE PREFIX FILES)
    if(NOT DEFINED ${setting})
        message(FATAL_ERROR "service_worker.cmake: ${setting} not given")
    endif()
endforeach()

file(SHA256 ${TEMPLATE} hashes)
set(list "\"./\"")
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND hashes " ${file} ${hash}")
    string(APPEND list ", \"${file}\"")
endforeach()
string(SHA256 build_hash "${hashes}")
string(SUBSTRING "${build_hash}" 0 16 build_hash)

set(CACHE_PREFIX "${PREFIX}")
set(CACHE_NAME "${PREFIX}${build_hash}")
set(SITE_FILES "[${list}]")
configure_file(${TEMPLATE} ${SITE}/service_worker.js @ONLY)
