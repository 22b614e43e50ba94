# kalmoren_debian_headers(TARGET FOLDER): a header-only library of Debian's,
# /usr/include/FOLDER, as an interface target. Only that folder is searched,
# through a link in the build tree: a cross build must never search
# /usr/include as a whole, whose C library headers are the host's.
function(kalmoren_debian_headers target folder)
    if(NOT IS_DIRECTORY /usr/include/${folder})
        message(FATAL_ERROR "/usr/include/${folder} is missing: install its Debian -dev package")
    endif()
    set(root ${CMAKE_BINARY_DIR}/debian-headers/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK /usr/include/${folder} ${root}/${folder} SYMBOLIC)
    add_library(${target} INTERFACE)
    target_include_directories(${target} SYSTEM INTERFACE ${root})
endfunction()
