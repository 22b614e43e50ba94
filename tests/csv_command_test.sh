#!/bin/sh
# kalmoren-calc --csv end to end on small files: what a Japanese spreadsheet
# program saves (CP932 with CRLF, made with `iconv -t CP932`; and CP932 with
# LF as LibreOffice Calc 7.4 exports a sheet, its cells as shown), a BOM-less
# UTF-8 copy with quoted cells, extra columns and refused cells, and files
# that are no table; the same books with other line ends, in UTF-16 and with
# units in their captions; the README's sample book; and the command's usage.
# Usage: csv_command_test.sh KALMOREN_CALC FIXTURES_DIR
set -u
calc=$1
fixtures=$2
. "$(dirname "$0")/support/shell_checks.sh"

# Each book answered gives its committed answer byte for byte, the same from
# standard input to standard output and through -o, and nothing on stderr.
samples=$(dirname "$0")/../docs/samples
for book in "$fixtures/holdings_cp932.csv" "$fixtures/spreadsheet_cp932.csv" \
    "$fixtures/discount_quoted.tsv" "$fixtures/periods_utf8.csv" "$samples/holdings.csv" \
    "$samples/targets.csv"; do
    answer=$(echo "$book" | sed 's/\.\([a-z]*\)$/.answered.\1/')
    "$calc" --csv "$book" -o "$work/out" 2>"$work/err" || fail "$book: exit $?"
    cmp -s "$work/out" "$answer" || fail "$book: -o differs from $answer"
    [ -s "$work/err" ] && fail "$book: stderr: $(cat "$work/err")"
    "$calc" --csv <"$book" >"$work/piped" 2>"$work/err" || fail "$book piped: exit $?"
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

# The same books with each line end a spreadsheet program writes: CR alone
# (an older Mac), a stray CR among CRLF rows, and UTF-16LE as "Unicode
# テキスト" is saved (a BOM, tabs, CRLF), made with iconv; a well-formed one
# without its BOM is told by its NUL bytes. Each gives the same answer.
tr '\n' '\r' <"$fixtures/periods_utf8.csv" >"$work/cr.csv"
sed '3{N;s/\n//}' "$fixtures/holdings_cp932.csv" >"$work/stray-cr.csv"
sed 's/,/\t/g; s/$/\r/' "$fixtures/periods_utf8.csv" >"$work/tabs.txt"
"$calc" --csv "$work/tabs.txt" -o "$work/unicode.answered.txt" || fail "tabs.txt: exit $?"
{
    printf '\377\376'
    iconv -f UTF-8 -t UTF-16LE "$work/tabs.txt"
} >"$work/unicode.txt"
tail -c +3 "$work/unicode.txt" >"$work/unicode-without-bom.txt"
for twin in cr.csv:periods_utf8.answered.csv stray-cr.csv:holdings_cp932.answered.csv \
    unicode.txt:unicode.answered.txt unicode-without-bom.txt:unicode.answered.txt; do
    book=${twin%%:*}
    answer=${twin#*:}
    [ -f "$work/$answer" ] && answer=$work/$answer || answer=$fixtures/$answer
    "$calc" --csv "$work/$book" >"$work/out" 2>"$work/err" || fail "$book: exit $?"
    cmp -s "$work/out" "$answer" || fail "$book: differs from $answer"
    [ -s "$work/err" ] && fail "$book: stderr: $(cat "$work/err")"
done

# A quote inside an unquoted cell, the header's too, is a character.
printf 'a"b,クーポン,購入価格,売却価格,残存期間\r\n"A",2.0,98.5,100,5\r\nB"x,2.0,98.5,100,5\r\n' |
    "$calc" --csv >"$work/out" || fail "stray quote: exit $?"
printf '\357\273\277a"b,クーポン,購入価格,売却価格,残存期間,直利,利回り,結果\r\n"A",2.0,98.5,100,5,2.030,2.335,OK\r\nB"x,2.0,98.5,100,5,2.030,2.335,OK\r\n' |
    cmp -s - "$work/out" || fail "stray quote: $(cat "$work/out")"

# A caption with its unit is the caption: the rows are taxed.
book() {
    printf 'クーポン,購入価格,売却価格,残存期間,%s\r\n2.0,98.5,100,5,20\r\n' "$1"
}
for caption in '税率（％）' '税率 %'; do
    book "$caption" | "$calc" --csv | tail -n 1 | grep -q ',1.624,1.928,OK' ||
        fail "$caption: not taken as 税率"
done
# One that holds an input's caption but is not it stops the run before any
# row, unless it is named as an extra column.
book 旧税率 >"$work/old-tax.csv"
check_refused "旧税率" 1 "$work/old-tax.csv"
grep -q '「旧税率」' "$work/err" || fail "旧税率: not named: $(cat "$work/err")"
"$calc" --csv "$work/old-tax.csv" --extra-column 旧税率 | tail -n 1 |
    grep -q ',2.030,2.335,OK' || fail "--extra-column 旧税率: not answered untaxed"

# A bad byte on line 3 of a UTF-8 book is UTF-8's fault, on line 3, however
# its lines end.
for end in LF CR CRLF; do
    case $end in LF) eol='\n' ;; CR) eol='\r' ;; CRLF) eol='\r\n' ;; esac
    printf "満期償還日,計算開始日$eol平成19年3月20日,平成14年3月21日$eol\\201$eol" >"$work/bad.csv"
    check_refused "bad byte after $end lines" 3 "$work/bad.csv"
    grep -q 'UTF-8 として' "$work/err" || fail "bad byte: $(cat "$work/err")"
done

# The usage on stdout when asked for; with the reason on stderr, exit 2, for
# an option it does not know.
for help in --help -h; do
    "$calc" $help >"$work/out" 2>"$work/err" || fail "$help: exit $?"
    grep -q -- '--extra-column' "$work/out" || fail "$help: no usage: $(cat "$work/out")"
    [ -s "$work/err" ] && fail "$help: stderr: $(cat "$work/err")"
done
"$calc" --csv --bogus "$fixtures/periods_utf8.csv" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "unknown option: exit $status, not 2"
[ -s "$work/out" ] && fail "unknown option: stdout: $(cat "$work/out")"
grep -q 'unknown option --bogus' "$work/err" && grep -q -- '--extra-column' "$work/err" ||
    fail "unknown option: $(cat "$work/err")"

# An output that would replace its input needs --replace-input.
cp "$fixtures/periods_utf8.csv" "$work/book.csv"
"$calc" --csv "$work/book.csv" -o "$work/book.csv" 2>/dev/null
[ $? -eq 2 ] || fail "same path without --replace-input not refused"
cmp -s "$work/book.csv" "$fixtures/periods_utf8.csv" || fail "input changed by a refused run"
"$calc" --csv "$work/book.csv" -o "$work/book.csv" --replace-input || fail "--replace-input: exit $?"
cmp -s "$work/book.csv" "$fixtures/periods_utf8.answered.csv" || fail "--replace-input: differs"

finish
