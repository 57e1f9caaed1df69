#!/bin/sh
# Opening large attachments in Formwren beside Qt's own floor, each file in a
# process of its own so that every peak memory figure is that file's alone.
#
#   bench/load/compare.sh BUILD-DIR [SAMPLE-FOLDER]
set -eu
bench="$1/bench/bench_load"
samples="${2:-${TMPDIR:-/tmp}/formwren-load-samples}"
[ -f "$samples/percent-30MB.att" ] || "$bench" --make-samples "$samples"
for file in lines-1MB lines-10MB lines-100MB oneline-10MB percent-30MB letters-30MB; do
    "$bench" "$samples/$file.att"
    "$bench" --floor "$samples/$file.att"
done
