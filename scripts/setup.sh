# Shared by scripts/run and scripts/test: install what is missing, then build.
# Sourced, not run.

# Debian 12 packages, by what needs them.
BUILD_PACKAGES=(cmake ninja-build g++ nlohmann-json3-dev)
APP_PACKAGES=(qt6-base-dev qt6-svg-dev libfontconfig-dev fonts-ipafont-gothic)
TEST_PACKAGES=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev appstream desktop-file-utils)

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

# build_in DIR [cmake options...]: configure (once) and build into DIR.
build_in() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@" >/dev/null
    cmake --build "$ROOT/$dir"
}
