# Shared by scripts/run and scripts/test: install what is missing, then build.
# Sourced, not run.

# Debian 12 packages, by what needs them.
BUILD_PACKAGES=(cmake ninja-build g++ nlohmann-json3-dev)
APP_PACKAGES=(qt6-base-dev qt6-svg-dev libfontconfig-dev qt6-translations-l10n fonts-ipafont-gothic)
TEST_PACKAGES=(libgtest-dev libbenchmark-dev appstream desktop-file-utils)
# The fuzz targets: libFuzzer comes with clang.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The core as WebAssembly, run under Node.js: the compiler, the number
# conversions its libc++ lacks, and python3 for the generated requests.
WEB_PACKAGES=(emscripten nodejs libfast-float-dev libfmt-dev python3)
# The browser page's tests: Debian's chromium, driven through npm's
# playwright-core (tests/web/package-lock.json pins it).
BROWSER_TEST_PACKAGES=(chromium)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Kalmoren: installing packages needs root or sudo: $*" >&2
        exit 1
    fi
}

ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Kalmoren: installing ${missing[*]}" >&2
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure_in DIR [cmake options...]: cmake's output only when it fails, then
# whole (it stays in DIR/configure.log).
configure_in() {
    local dir=$1
    shift
    mkdir -p "$ROOT/$dir"
    if ! cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@" >"$ROOT/$dir/configure.log" 2>&1; then
        cat "$ROOT/$dir/configure.log" >&2
        echo "Kalmoren: configuring $dir failed" >&2
        return 1
    fi
}

# build_in DIR [cmake options...]: configure DIR with these options and build
# everything in it.
build_in() {
    local dir=$1
    shift
    configure_in "$dir" "$@"
    cmake --build "$ROOT/$dir"
}

# build_targets DIR TARGET... [-- cmake options...]: build only these targets
# in DIR, keeping the test option DIR was configured with, so that scripts/run
# never turns off the tests that scripts/test built there. A new DIR is
# configured without the tests, which would need GoogleTest, unless the options
# ask for them; scripts/test adds them later without rebuilding the rest.
build_targets() {
    local dir=$1 targets=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        targets+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    [ -f "$ROOT/$dir/CMakeCache.txt" ] || set -- -DKALMOREN_BUILD_TESTS=OFF "$@"
    configure_in "$dir" "$@"
    cmake --build "$ROOT/$dir" --target "${targets[@]}"
}

# How build-web is configured, written once: two different configurations of
# one folder would rebuild it at every switch. emcmake is not used: it gives the
# tests a node option that Node.js 20 refuses; the toolchain file finds node.
WEB_CMAKE_OPTIONS=(-DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    -DCMAKE_BUILD_TYPE=Release)

# build_web [cmake options...]: the core and its tests as WebAssembly into
# build-web (cmake/WebAssembly.cmake).
build_web() {
    build_in build-web "${WEB_CMAKE_OPTIONS[@]}" -DKALMOREN_BUILD_TESTS=ON "$@"
}

# build_web_page: the browser pages alone into build-web/site, with the
# manifest and service worker, as scripts/web serves them. A build-web that
# scripts/test has set up keeps its tests; a new one is made without them,
# which would need GoogleTest's sources.
build_web_page() {
    build_targets build-web kalmoren_site -- "${WEB_CMAKE_OPTIONS[@]}"
}

# ensure_npm: Debian's npm, unless an npm is there already (Node.js from
# elsewhere brings its own, and Debian's package would not install beside it).
ensure_npm() {
    command -v npm >/dev/null 2>&1 || ensure_packages npm
}
