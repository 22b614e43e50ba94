#!/bin/sh
# Started where no display answers, the program says so in one line naming
# the display and ends with status 1, never with Qt's abort.
#   without_display_test.sh PROGRAM
set -u
program=$1

# An X display number that nothing serves.
n=77
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] ||
    grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; do
    n=$((n + 1))
done

failed=0
# Each case: the environment, then a text the one line must hold.
check() {
    settings=$1 expected=$2
    # shellcheck disable=SC2086 # the settings are words for env
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $settings timeout 20 "$program" 2>&1)
    status=$?
    lines=$(printf '%s\n' "$out" | wc -l)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$out" | grep -qF -- "$expected"; then
        echo "with '$settings': status $status, $lines lines, expected one line with '$expected':"
        printf '%s\n' "$out"
        failed=1
    fi
}

check "" "neither DISPLAY nor WAYLAND_DISPLAY is set"
check "DISPLAY=:$n" "cannot reach the display DISPLAY=:$n"
check "QT_QPA_PLATFORM=xcb DISPLAY=:$n.0" "DISPLAY=:$n.0"
check "XDG_RUNTIME_DIR=/nonexistent WAYLAND_DISPLAY=wayland-kalmoren" "WAYLAND_DISPLAY=wayland-kalmoren"
check "QT_QPA_PLATFORM=wayland DISPLAY=:$n" "WAYLAND_DISPLAY is not set"
exit $failed
