#!/bin/sh
# kalmoren-calc --csv when its output refuses bytes (a full device, a closed
# pipe, a file size limit standing in for a full disk) or the run is stopped
# by a signal: exit 1 and one line naming the output, and an -o file left as
# it was, with no temporary beside it. And -o writes where it is told: a
# file's mode kept, a symbolic link's target answered, a FIFO or a device
# written in place. Usage: csv_output_test.sh KALMOREN_CALC FIXTURES_DIR
set -u
calc=$1
fixtures=$2
. "$(dirname "$0")/support/shell_checks.sh"

book=$fixtures/periods_utf8.csv
answer=$fixtures/periods_utf8.answered.csv
# 20,000 coupon-bond rows, about a megabyte answered: more than any buffer
# or pipe holds.
awk 'BEGIN { print "銘柄,クーポン,購入価格,売却価格,残存期間"
             for (i = 1; i <= 20000; i++) printf "第%d回 国債,2.0,98.5,100,5\n", i }' \
    >"$work/large.csv"
# Three rows each longer than the command's buffers (a 262,144-byte cell carried along).
awk 'BEGIN { for (cell = "x"; length(cell) < 200000;) cell = cell cell
             print "銘柄,クーポン,購入価格,売却価格,残存期間"
             for (i = 1; i <= 3; i++) print cell ",2.0,98.5,100,5" }' >"$work/long-rows.csv"

# check_refused NAME OUTPUT_NAME STATUS: exit STATUS, and stderr one line that
# names the output.
check_refused() {
    [ "$3" -eq 1 ] || fail "$1: exit $3, not 1"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$1: not one line: $(cat "$work/err")"
    grep -qF "cannot write $2: " "$work/err" || fail "$1: $2 not named: $(cat "$work/err")"
}

# check_left_alone NAME DIR: DIR holds out.csv as it was before, and nothing else.
check_left_alone() {
    [ "$(cat "$2/out.csv")" = previous ] || fail "$1: the previous out.csv changed"
    [ "$(ls -A "$2")" = out.csv ] || fail "$1: left $(ls -A "$2" | tr '\n' ' ')"
}

# A device that takes nothing, as standard output and as -o; the device stays
# one. -o reaches it through a link of the test's own: a command that renamed
# a file over its output would replace the link, not the system's /dev/full.
"$calc" --csv "$book" >/dev/full 2>"$work/err"
check_refused "standard output on /dev/full" "standard output" $?
ln -s /dev/full "$work/full"
"$calc" --csv "$book" -o "$work/full" 2>"$work/err"
check_refused "-o /dev/full" "$work/full" $?
[ -L "$work/full" ] && [ -c /dev/full ] || fail "-o /dev/full: not written in place"

# A reader that goes away: the command's own status, not head's.
{
    "$calc" --csv "$work/large.csv" 2>"$work/err"
    echo $? >"$work/status"
} | head -c 100 >/dev/null
check_refused "closed pipe" "standard output" "$(cat "$work/status")"

# A small disk: the file size limit (in blocks of 512 bytes or 1024 by the
# shell) stops the temporary within its first 64 KB, its signal ignored so
# that write(2) says EFBIG.
for case in "UTF-8:large.csv" "CP932:large.csv --output-encoding cp932" \
    "long rows:long-rows.csv"; do
    name=${case%%:*}
    set -- ${case#*:}
    input=$work/$1
    shift
    mkdir "$work/disk"
    echo previous >"$work/disk/out.csv"
    (
        trap '' XFSZ
        ulimit -f 64
        exec "$calc" --csv "$input" "$@" -o "$work/disk/out.csv" 2>"$work/err"
    ) 2>/dev/null
    check_refused "small disk, $name" "$work/disk/out.csv" $?
    check_left_alone "small disk, $name" "$work/disk"
    rm -rf "$work/disk"
done

# Stopped mid-run: the large book fed through a FIFO that is kept open, so
# that the command, its temporary begun, waits for more rows when the signal
# comes. The status is the signal's (128 + its number), as the shell sees it.
for signal in TERM:143 INT:130 HUP:129; do
    mkdir "$work/disk"
    echo previous >"$work/disk/out.csv"
    mkfifo "$work/feed"
    # A job started with & ignores SIGINT: the command is given it back.
    env --default-signal="${signal%:*}" "$calc" --csv "$work/feed" -o "$work/disk/out.csv" \
        2>/dev/null &
    pid=$!
    exec 3>"$work/feed"
    cat "$work/large.csv" >&3
    tries=0
    until [ "$(ls -A "$work/disk" | wc -l)" -eq 2 ] || [ $tries -eq 100 ]; do
        sleep 0.05
        tries=$((tries + 1))
    done
    [ $tries -lt 100 ] || fail "SIG${signal%:*}: no temporary beside out.csv"
    kill -s "${signal%:*}" $pid
    wait $pid 2>/dev/null
    status=$?
    exec 3>&-
    [ $status -eq "${signal#*:}" ] || fail "SIG${signal%:*}: exit $status, not ${signal#*:}"
    check_left_alone "SIG${signal%:*}" "$work/disk"
    rm -rf "$work/disk" "$work/feed"
done

# -o over a file keeps its mode; a new file has 0666 less the umask.
echo previous >"$work/kept.csv"
chmod 640 "$work/kept.csv"
"$calc" --csv "$book" -o "$work/kept.csv" || fail "mode kept: exit $?"
[ "$(stat -c %a "$work/kept.csv")" = 640 ] || fail "mode kept: $(stat -c %a "$work/kept.csv")"
(umask 027 && "$calc" --csv "$book" -o "$work/new.csv") || fail "new file: exit $?"
[ "$(stat -c %a "$work/new.csv")" = 640 ] || fail "new file: mode $(stat -c %a "$work/new.csv")"

# -o onto a symbolic link (relative, from another folder) answers its target.
mkdir "$work/links" "$work/books"
echo previous >"$work/books/target.csv"
ln -s ../books/target.csv "$work/links/link.csv"
"$calc" --csv "$book" -o "$work/links/link.csv" || fail "symbolic link: exit $?"
[ -L "$work/links/link.csv" ] || fail "symbolic link: replaced by a file"
cmp -s "$work/books/target.csv" "$answer" || fail "symbolic link: target not answered"
[ "$(ls -A "$work/books")" = target.csv ] || fail "symbolic link: left $(ls -A "$work/books")"

# -o onto a FIFO writes into it; the FIFO stays one.
mkfifo "$work/fifo"
timeout 10 cat "$work/fifo" >"$work/from-fifo" &
reader=$!
"$calc" --csv "$book" -o "$work/fifo" || fail "FIFO: exit $?"
wait $reader
[ -p "$work/fifo" ] || fail "FIFO: replaced by a file"
cmp -s "$work/from-fifo" "$answer" || fail "FIFO: the reader did not get the answer"
# /dev/stdout on a pipe leads through /proc to "pipe:[...]", which is no path.
"$calc" --csv "$book" -o /dev/stdout | cmp -s - "$answer" || fail "-o /dev/stdout on a pipe"

finish
