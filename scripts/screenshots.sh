#!/bin/sh
# Takes the README's screenshots: runs the built program under Xvfb with
# openbox on the sample attachment and saves every window (the main window,
# the Submissions window, the print preview, Find, the About box and the
# Setup dialog), opened with keys that mean the same in every language, in
# English and in each language asked for, and in English once more at
# QT_SCALE_FACTOR=2 (NAME@2x.png), so that the forms' fixed layout can be
# checked at both.
#
#   scripts/screenshots.sh [BUILD_DIR] [OUTPUT_DIR] [LANGUAGE...]
#
# Pictures in English are NAME.png, in another language NAME-LANGUAGE.png
# (LANGUAGE as in "de" or "ru"; German, the default, is the longest of the
# translations in FreeSans). Windows are found by the program's process and
# the order they appear in, never by their titles, which are translated.
#
# Needs Xvfb, openbox, xdotool, xwininfo and imagemagick (installed here when
# missing). The run uses a private home folder, so nothing of the user's is
# touched.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out=${2:-$here/doc}
[ $# -gt 2 ] && shift 2 || set --
languages=${*:-de}
program="$build/app/formwren"

if [ ! -x "$program" ]; then
    echo "screenshots: build Formwren first ($program is missing)" >&2
    exit 1
fi

sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
for tool in Xvfb:xvfb openbox:openbox xdotool:xdotool xwininfo:x11-utils import:imagemagick; do
    if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
        $sudo_cmd apt-get install -y -q "${tool#*:}"
    fi
done

mkdir -p "$out"
home=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
mkdir -m 700 "$home/run"

cat > "$home/take.sh" <<'INNER'
#!/bin/sh
set -eu
# The program's top-level windows that a window manager manages (menus and
# tooltips are override-redirect and left out), as shown now.
windows() {
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
        if xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: no'; then
            echo "$id"
        fi
    done | sort -n
}
# Waits for a window of the program that was not shown before ($1 lists
# those that were) and prints its id.
new_window() {
    for _ in $(seq 1 150); do
        for id in $(windows); do
            case " $1 " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
        done
        sleep 0.1
    done
    echo "screenshots: no new window appeared" >&2
    return 1
}
# Waits until window $1 is no longer shown.
gone() {
    for _ in $(seq 1 50); do
        windows | grep -qx "$1" || return 0
        sleep 0.1
    done
}
# Gives window $1 the focus, as openbox does when it shows a new window.
focus() {
    sleep 0.3
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
}
# Saves window $1 as $2 (with the language's and scale's suffix) once it
# has settled.
shoot() {
    sleep 1
    import -window "$1" "$OUT/$2$SUFFIX.png"
}
"$PROGRAM" "$SAMPLE" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
main=$(new_window "")
focus "$main"
shoot "$main" main-window

# Opens a window from the main window with the keys given (after F10 the
# menu bar's), saves it as $1 and closes it with Escape.
window_from_main() {
    name=$1
    shift
    focus "$main"
    shown=$(windows | tr '\n' ' ')
    if [ "$1" = F10 ]; then
        xdotool key F10
        sleep 0.5
        shift
    fi
    xdotool key --delay 300 "$@"
    opened=$(new_window "$shown")
    shoot "$opened" "$name"
    xdotool key Escape
    gone "$opened"
}
window_from_main find ctrl+f
window_from_main print-preview ctrl+p
# The menu bar holds File, Clear, Setup, Info: F10 opens File, Escape
# closes its menu and leaves the menu bar to the arrow keys.
window_from_main about F10 Escape Right Right Right Return
window_from_main setup F10 Escape Right Right Return

# A later start hands its table to this one, which opens the Submissions
# window beside the main window.
shown=$(windows | tr '\n' ' ')
"$PROGRAM" --table "$TABLE" &
table=$(new_window "$shown")
focus "$table"
shoot "$table" submissions
kill "$pid"
wait "$pid" 2>/dev/null || true
INNER
chmod +x "$home/take.sh"

# The table: a mailbox of forms mailed as a mail program keeps them.
mkdir -p "$home/table"
mail() { # DAY SENDER ADDRESS SUBJECT FORM
    printf 'From %s %s Dec %s 10:%s:00 2026\n' "$3" "$(date -d "2026-12-$1" +%a)" "$1" "$1"
    printf 'From: %s <%s>\nTo: forms@example.org\nSubject: %s\n' "$2" "$3" "$4"
    printf 'Date: %s Dec 2026 10:%s:00 +0100\nMIME-Version: 1.0\n' "$1" "$1"
    printf 'Content-Type: multipart/mixed; boundary="b"\n\n--b\nContent-Type: text/plain\n\n'
    printf 'Form data attached.\n--b\nContent-Type: application/octet-stream; name="Postdata.att"\n'
    printf 'Content-Disposition: attachment; filename="Postdata.att"\n\n%s\n--b--\n\n' "$5"
}
{
    mail 14 "Anna Berg" anna@example.org "Contact form" 'name=Anna+Berg&city=Berlin&message=Please+call+me'
    mail 15 "=?UTF-8?Q?J=C3=BCrgen_M=C3=BCller?=" j.mueller@example.de "Contact form" \
        'name=J%C3%BCrgen+M%C3%BCller&city=K%C3%B6ln&message=Offer+for+C%2B%2B+training'
    mail 16 "=?UTF-8?Q?Chlo=C3=A9_Martin?=" chloe@example.fr "Order" 'name=Chlo%C3%A9+Martin&city=Lyon&message=2+copies'
} > "$home/table/forms.mbox"

# A display of our own, with openbox; both are ended by their process ids.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 2560x1600x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
done
DISPLAY=":$display" openbox >/dev/null 2>&1 &
wm=$!
sleep 1

take() { # LANGUAGE SCALE SUFFIX
    rm -rf "$home/config" "$home/data" "$home/cache" "$home/registry"
    # A program that has run before: no first run's association.
    mkdir -p "$home/config"
    printf '[PROGRAM]\r\nfirst run=0\r\n' > "$home/config/formwren.ini"
    env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
        XDG_RUNTIME_DIR="$home/run" FORMWREN_REGISTRY_DIR="$home/registry" DISPLAY=":$display" \
        QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$2" LANGUAGE="$1" LC_ALL=C.UTF-8 \
        PROGRAM="$program" SAMPLE="$here/examples/Postdata.att" TABLE="$home/table" OUT="$out" SUFFIX="$3" \
        "$home/take.sh"
}

take en 1 ""
take en 2 "@2x"
for language in $languages; do
    take "$language" 1 "-$language"
done
echo "screenshots: wrote the windows in English (scale 1 and 2) and in $languages into $out"
