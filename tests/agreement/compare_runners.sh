#!/usr/bin/env bash
# Feeds one generated set of requests to two batch runners and requires the
# same answers, character for character. A runner ending in .js runs under
# Node.js.
#   compare_runners.sh build/tools/kalmoren-calc build-web/tools/kalmoren-calc.js [COUNT] [SEED]
set -euo pipefail
first=$1 second=$2 count=${3:-50000} seed=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
    case $1 in
    *.js) node "$1" ;;
    *) "$1" ;;
    esac
}

python3 "$here/generate_requests.py" "$count" "$seed" >"$work/requests"
run "$first" <"$work/requests" >"$work/first"
run "$second" <"$work/requests" >"$work/second"

answers=$(wc -l <"$work/first")
if ! cmp -s "$work/first" "$work/second"; then
    echo "The runners disagree (requests: $count, seed $seed); answer line, then the two answers:" >&2
    # Answers skip blank requests: number the non-blank ones to find the request.
    grep -a -v -x '[[:space:]]*' "$work/requests" | paste -d '\n' - "$work/first" "$work/second" |
        awk 'NR % 3 == 1 { request = $0 } NR % 3 == 2 { a = $0 } NR % 3 == 0 && a != $0 {
                 print request; print "  " a; print "  " $0; if (++shown == 10) exit }' >&2
    exit 1
fi
[ "$answers" -gt 0 ] || { echo "no answers" >&2; exit 1; }
echo "Both runners gave the same $answers answers ($count generated requests, seed $seed)."
