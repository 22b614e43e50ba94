#!/bin/sh
# Started where no display answers, the program says so in one line naming
# the display and ends with status 1, never with Qt's abort. Given a platform
# that needs no display, on its command line or in QT_QPA_PLATFORM, it starts;
# the command line wins over the environment, as in Qt.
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
# Each case: the environment, the program's arguments, then either a text the
# one line must hold or "starts": still running, with no line of its own,
# after three seconds.
check() {
    settings=$1 arguments=$2 expected=$3
    limit=20
    [ "$expected" = starts ] && limit=3
    # shellcheck disable=SC2086 # the settings and arguments are words
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $settings \
        timeout "$limit" "$program" $arguments 2>&1)
    status=$?
    if [ "$expected" = starts ]; then
        if [ "$status" -ne 124 ] || printf '%s' "$out" | grep -q '^Kalmoren:'; then
            echo "with '$settings' '$arguments': status $status, expected it to start:"
            printf '%s\n' "$out"
            failed=1
        fi
        return
    fi
    lines=$(printf '%s\n' "$out" | wc -l)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$out" | grep -qF -- "$expected"; then
        echo "with '$settings' '$arguments': status $status, $lines lines, expected one line with '$expected':"
        printf '%s\n' "$out"
        failed=1
    fi
}

check "" "" "neither DISPLAY nor WAYLAND_DISPLAY is set"
check "DISPLAY=:$n" "" "cannot reach the display DISPLAY=:$n"
check "QT_QPA_PLATFORM=xcb DISPLAY=:$n.0" "" "DISPLAY=:$n.0"
check "XDG_RUNTIME_DIR=/nonexistent WAYLAND_DISPLAY=wayland-kalmoren" "" "WAYLAND_DISPLAY=wayland-kalmoren"
check "QT_QPA_PLATFORM=wayland DISPLAY=:$n" "" "WAYLAND_DISPLAY is not set"
check "" "-platform offscreen" starts
check "" "--platform offscreen" starts
check "QT_QPA_PLATFORM=xcb" "-platform offscreen" starts
check "QT_QPA_PLATFORM=offscreen" "-platform xcb" "DISPLAY is not set"
check "" "-platform=offscreen" "neither DISPLAY nor WAYLAND_DISPLAY is set"
exit $failed
