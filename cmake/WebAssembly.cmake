# The WebAssembly build, with Debian's emscripten: every library without Qt,
# the batch runner, the core tests and the timings, each program one .js file
# that runs under Node.js.
#   cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
#       -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
#   cmake --build build-web && ctest --test-dir build-web
#   node build-web/tools/kalmoren-calc.js
# Any library added without Qt is built here too; a program gets the settings
# below for Node.js.

# Exceptions as WebAssembly instructions: nothing to pay until one is thrown.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# Optimised again as a whole when linked, so that the small steps of a
# calculation in other files (a field's number read, a display laid out) are
# inlined where they are used: a fifth to a quarter off a whole calculation
# under Node.js. Whole-program (not thin) LTO, which Debian's prebuilt
# system libraries allow.
add_compile_options(-flto)
add_link_options(-flto)

# em++ runs its JavaScript optimiser with node when it links; a node that is
# not Debian's own finds Debian's acorn module only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Programs run under Node.js as one file, the module inside (emscripten's
# loader would fetch a separate .wasm by a path Node 20 refuses), reading and
# writing the real standard streams byte for byte, and exiting with main's
# status. A target for the browser sets KALMOREN_BROWSER_MODULE and chooses its
# own settings.
set(node_program "$<NOT:$<BOOL:$<TARGET_PROPERTY:KALMOREN_BROWSER_MODULE>>>")
foreach(setting ENVIRONMENT=node SINGLE_FILE=1 NODERAWFS=1 EXIT_RUNTIME=1 ALLOW_MEMORY_GROWTH=1)
    add_link_options($<${node_program}:-s${setting}>)
endforeach()

# Header-only libraries from Debian; GoogleTest from Debian's sources.
include(DebianHeaders)
kalmoren_debian_headers(kalmoren_nlohmann_json nlohmann)
add_library(nlohmann_json::nlohmann_json ALIAS kalmoren_nlohmann_json)
if(KALMOREN_BUILD_TESTS)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
