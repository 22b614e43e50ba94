# Shared by the command's shell tests, sourced: a work folder removed at the
# end, and fail(), which counts what went wrong; `finish` ends the test with
# that count as its status.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
finish() {
    [ "$failures" -eq 0 ] && echo "all passed"
    exit "$failures"
}
