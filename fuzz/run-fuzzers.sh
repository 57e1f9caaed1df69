#!/bin/sh
# Builds the fuzz targets with clang and runs each in turn for a given time.
#
#   fuzz/run-fuzzers.sh [SECONDS] [TARGET...]
#
# SECONDS defaults to 600; the targets default to every fuzz/fuzz_*.cpp. Each
# target starts from its committed corpus (fuzz/corpus/<name without
# "fuzz_">/) and a working corpus in build-fuzz/corpus/. Afterwards the inputs
# that reach new code are merged into the committed corpus, so that the
# replay test runs them from then on. A failing input is saved under
# build-fuzz/artifacts/ and makes the script exit non-zero.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
[ $# -gt 0 ] && shift
build="$here/build-fuzz"

targets="$*"
if [ -z "$targets" ]; then
    for source in "$here"/fuzz/fuzz_*.cpp; do
        targets="$targets $(basename "$source" .cpp)"
    done
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFORMWREN_BUILD_FUZZ=ON -DFORMWREN_BUILD_TESTS=OFF >/dev/null
# shellcheck disable=SC2086
ninja -C "$build" $targets

status=0
for target in $targets; do
    corpus="$here/fuzz/corpus/${target#fuzz_}"
    work="$build/corpus/$target"
    artifacts="$build/artifacts/$target/"
    mkdir -p "$corpus" "$work" "$artifacts"
    echo "== $target for $seconds seconds"
    # Mails of many parts and header lines need room beyond libFuzzer's
    # default of 4 KB.
    options=""
    [ "$target" = fuzz_mail ] && options="-max_len=65536"
    # shellcheck disable=SC2086
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts" \
        $options "$work" "$corpus" >"$build/$target.log" 2>&1; then
        echo "$target found a failing input; see $build/$target.log and $artifacts"
        status=1
    fi
    grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$build/$target.log" || true
    "$build/fuzz/$target" -merge=1 "$corpus" "$work" >"$build/$target.merge.log" 2>&1
    grep -E 'MERGE-OUTER: [0-9]+ new files' "$build/$target.merge.log" || true
done
exit $status
