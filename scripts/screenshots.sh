#!/bin/sh
# Takes the README's screenshots: runs the built program under Xvfb on the
# sample attachment and saves every form (the main window, the print
# preview, the About box and the Setup dialog), opened with the program's
# own keys, once at scale 1 and once at QT_SCALE_FACTOR=2 (NAME@2x.png), so
# that the forms' fixed layout can be checked at both.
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
# Waits for a window whose title is exactly $1 and prints its id.
find_window() {
    for _ in $(seq 1 100); do
        found=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    echo "screenshots: the window \"$1\" did not appear" >&2
    return 1
}
# Gives window $1 the focus once the dialog before it has gone.
focus() {
    sleep 0.5
    xdotool windowfocus --sync "$1" 2>/dev/null || { sleep 1; xdotool windowfocus --sync "$1"; }
}
# Saves window $1 as $2 (with the scale's suffix) once it has settled.
shoot() {
    sleep 1
    import -window "$1" "$OUT/$2$SUFFIX.png"
}
"$PROGRAM" "$SAMPLE" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
main=$(find_window 'Formwren 1\.0')
# Without a window manager nothing activates the window, so give it the
# focus, as a desktop does when it shows a new window.
focus "$main"
shoot "$main" main-window
xdotool key ctrl+p
preview=$(find_window 'Print preview')
shoot "$preview" print-preview
xdotool key Escape
focus "$main"
xdotool key alt+i
about=$(find_window 'About')
shoot "$about" about
xdotool key Return
# Setup is the third entry of the menu bar: open File, whose first item opens
# a submenu on the first Right, then move right past Clear to Setup.
focus "$main"
xdotool key alt+f
sleep 0.5
xdotool key --delay 300 Right Right Right Return
setup=$(find_window 'Formwren Setup')
shoot "$setup" setup
xdotool key Escape
kill "$pid"
wait "$pid" 2>/dev/null || true
INNER
chmod +x "$home/take.sh"

for scale in 1 2; do
    suffix=""
    [ "$scale" = 1 ] || suffix="@${scale}x"
    rm -rf "$home/config" "$home/data" "$home/registry"
    env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
        FORMWREN_REGISTRY_DIR="$home/registry" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
        PROGRAM="$program" SAMPLE="$here/examples/Postdata.att" OUT="$out" SUFFIX="$suffix" \
        xvfb-run -a -s "-screen 0 2560x1600x24" "$home/take.sh"
done
echo "screenshots: wrote the forms at scale 1 and 2 into $out"
