#!/bin/sh
# Opening large plain files in the main window: NUL bytes (a sparse file,
# which takes no disk room) and ordinary form data of 100 MiB, 256 MiB (the
# largest file the window opens) and 1 GiB, and the densest texts under the
# line limit: 2,000,000 empty fields, and as many fields of that form data. Each file is opened in a process of
# its own by bench_load, which prints the time to the first screen and to
# the end of the load, the worst stall of the event loop and the peak
# memory, or how soon and with what message a file was refused.
#
#   bench/load/large.sh BUILD-DIR [SAMPLE-FOLDER]
set -eu
bench="$1/bench/bench_load"
samples="${2:-${TMPDIR:-/tmp}/formwren-large-samples}"
mkdir -p "$samples"
form() { # NAME MiB: "a=b%20c&" repeated
    [ -f "$samples/$1" ] || yes 'a=b%20c&' | tr -d '\n' | head -c "$(($2 << 20))" >"$samples/$1"
}
for mib in 100 256 1024; do
    [ -f "$samples/nul-${mib}MiB.att" ] || truncate -s "${mib}M" "$samples/nul-${mib}MiB.att"
    form "form-${mib}MiB.att" "$mib"
done
[ -f "$samples/amp-2M-lines.att" ] || yes '&' | tr -d '\n' | head -c 1999999 >"$samples/amp-2M-lines.att"
[ -f "$samples/form-2M-lines.att" ] || yes 'a=b%20c&' | tr -d '\n' | head -c 15999999 >"$samples/form-2M-lines.att"
for file in nul-100MiB nul-256MiB nul-1024MiB form-100MiB form-256MiB form-1024MiB amp-2M-lines form-2M-lines; do
    "$bench" "$samples/$file.att" 2>/dev/null
done
