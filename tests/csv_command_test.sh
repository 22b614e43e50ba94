#!/bin/sh
# kalmoren-calc --csv end to end on small files: what a Japanese spreadsheet
# program saves (CP932 with CRLF, made with `iconv -t CP932`; and CP932 with
# LF as LibreOffice Calc 7.4 exports a sheet, its cells as shown), a BOM-less
# UTF-8 copy with quoted cells, extra columns and refused cells, and files
# that are no table. Usage: csv_command_test.sh KALMOREN_CALC FIXTURES_DIR
set -u
calc=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Each book answered gives its committed answer byte for byte, the same from
# standard input to standard output and through -o, and nothing on stderr.
for book in holdings_cp932.csv spreadsheet_cp932.csv discount_quoted.tsv periods_utf8.csv; do
    answer=$fixtures/$(echo "$book" | sed 's/\.\([a-z]*\)$/.answered.\1/')
    "$calc" --csv "$fixtures/$book" -o "$work/out" 2>"$work/err" || fail "$book: exit $?"
    cmp -s "$work/out" "$answer" || fail "$book: -o differs from $answer"
    [ -s "$work/err" ] && fail "$book: stderr: $(cat "$work/err")"
    "$calc" --csv <"$fixtures/$book" >"$work/piped" 2>"$work/err" || fail "$book piped: exit $?"
    cmp -s "$work/piped" "$answer" || fail "$book: standard output differs from $answer"
    [ -s "$work/err" ] && fail "$book piped: stderr: $(cat "$work/err")"
done

# In CP932 out, each CP932 row comes back as it was, the results after it.
"$calc" --csv "$fixtures/holdings_cp932.csv" --output-encoding cp932 >"$work/sjis" ||
    fail "cp932 out: exit $?"
tr -d '\r' <"$fixtures/holdings_cp932.csv" >"$work/in-rows"
tr -d '\r' <"$work/sjis" >"$work/out-rows"
LC_ALL=C awk 'NR == FNR { row[FNR] = $0 "," ; next }
              index($0, row[FNR]) != 1 { bad = 1 } END { exit bad }' \
    "$work/in-rows" "$work/out-rows" || fail "cp932 out: rows not carried as they were"
[ "$(head -c 3 "$work/sjis")" = "$(printf '\357\273\277')" ] && fail "cp932 out has a BOM"
# Named encodings agree with the guessed ones.
"$calc" --csv "$fixtures/holdings_cp932.csv" --encoding cp932 | cmp -s - \
    "$fixtures/holdings_cp932.answered.csv" || fail "--encoding cp932 differs"

# Files that are no table: exit 1, one line naming the line, no output file
# and no part of one left beside it.
check_refused() {
    name=$1
    line=$2
    shift 2
    mkdir "$work/refused"
    "$calc" --csv "$@" -o "$work/refused/out.csv" 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "$name: exit $status, not 1"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: not one line: $(cat "$work/err")"
    grep -q ":$line: " "$work/err" || fail "$name: line $line not named: $(cat "$work/err")"
    [ -z "$(ls "$work/refused")" ] || fail "$name: left $(ls "$work/refused")"
    rm -rf "$work/refused"
}
check_refused "cut inside a quoted cell" 3 "$fixtures/truncated.csv"
check_refused "EUC-JP" 1 "$fixtures/holdings_euc_jp.csv"
check_refused "UTF-8 named for a CP932 file" 1 "$fixtures/holdings_cp932.csv" --encoding utf-8
# Cut after "平成19年3月20日," and the first byte of "平".
{ head -n 1 "$fixtures/periods_utf8.csv"; sed -n 2p "$fixtures/periods_utf8.csv" | head -c 22; } \
    >"$work/cut.csv"
check_refused "cut inside a row and a character" 2 "$work/cut.csv"
# CP932 as iconv writes it would turn "〜" (a Mac's wave dash) into "～" and
# "¢" into "￠": the cell would not come back as it was.
for character in 〜 ¢; do
    printf '銘柄,計算開始日,満期償還日\r\n"A",令和8年3月21日,2031-3-21\r\n"B%s",令和8年3月21日,2031-3-21\r\n' \
        "$character" >"$work/look-alike.csv"
    check_refused "$character written as its look-alike" 3 "$work/look-alike.csv" --output-encoding cp932
done

# An output that would replace its input needs --replace-input.
cp "$fixtures/periods_utf8.csv" "$work/book.csv"
"$calc" --csv "$work/book.csv" -o "$work/book.csv" 2>/dev/null
[ $? -eq 2 ] || fail "same path without --replace-input not refused"
cmp -s "$work/book.csv" "$fixtures/periods_utf8.csv" || fail "input changed by a refused run"
"$calc" --csv "$work/book.csv" -o "$work/book.csv" --replace-input || fail "--replace-input: exit $?"
cmp -s "$work/book.csv" "$fixtures/periods_utf8.answered.csv" || fail "--replace-input: differs"

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
