#!/bin/sh
# Takes the README's screenshots: runs the built program under Xvfb on the
# sample attachment, saves the main window, opens the print preview with the
# program's own shortcut and saves that too.
#
#   scripts/screenshots.sh [BUILD_DIR] [OUTPUT_DIR]
#
# Needs xvfb, xdotool and imagemagick (installed here when missing). The run
# uses a private home folder, so nothing of the user's is touched.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out=${2:-$here/doc}
program="$build/app/formwren"

if [ ! -x "$program" ]; then
    echo "screenshots: build Formwren first ($program is missing)" >&2
    exit 1
fi

sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
for tool in xvfb-run:xvfb xdotool:xdotool import:imagemagick; do
    if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
        $sudo_cmd apt-get install -y -q "${tool#*:}"
    fi
done

mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"

cat > "$home/take.sh" <<'INNER'
#!/bin/sh
set -eu
"$PROGRAM" "$SAMPLE" &
pid=$!
window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --name '^Formwren 1\.0$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "screenshots: the main window did not appear" >&2; kill "$pid"; exit 1; }
# Without a window manager nothing activates the window, so give it the
# focus, as a desktop does when it shows a new window.
xdotool windowfocus --sync "$window"
sleep 1
import -window "$window" "$OUT/main-window.png"
xdotool key ctrl+p
preview=""
for _ in $(seq 1 100); do
    preview=$(xdotool search --name '^Print preview$' 2>/dev/null | head -n 1 || true)
    [ -n "$preview" ] && break
    sleep 0.1
done
[ -n "$preview" ] || { echo "screenshots: the print preview did not appear" >&2; kill "$pid"; exit 1; }
sleep 1
import -window "$preview" "$OUT/print-preview.png"
kill "$pid"
wait "$pid" 2>/dev/null || true
INNER
chmod +x "$home/take.sh"

env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
    FORMWREN_REGISTRY_DIR="$home/registry" QT_QPA_PLATFORM=xcb \
    PROGRAM="$program" SAMPLE="$here/examples/Postdata.att" OUT="$out" \
    xvfb-run -a -s "-screen 0 1024x768x24" "$home/take.sh"
echo "screenshots: wrote $out/main-window.png and $out/print-preview.png"
