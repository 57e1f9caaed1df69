#!/bin/sh
# The Debian package's tests, one step per ctest test:
#
#   package-test.sh build    BUILD_DIR OUT_DIR      make the .deb with cpack
#   package-test.sh lintian  OUT_DIR                lintian finds no error
#   package-test.sh contents OUT_DIR                files, fields and the hive are as the desktop expects
#   package-test.sh install  OUT_DIR SOURCE_DIR HELPER
#                                                   install it on this machine, use it as the user
#                                                   "nobody", purge it and find nothing of it left
#
# The install step changes the machine, so it needs root, refuses to touch a
# formwren package it did not install, and puts the machine back as it was
# even when it fails half-way: an EXIT trap purges what it installed, and a
# marker file (naming the run's temporary folder) lets the next run clear up
# after a run that was killed outright.
# Every command that could hang runs under `timeout`, well inside the ctest
# time limit, so the trap always gets its turn.
set -eu

step=$1
shift
arch=$(dpkg --print-architecture)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The one package in OUT_DIR.
package_file() {
    set -- "$1"/formwren_*_"$arch".deb
    [ $# -eq 1 ] && [ -f "$1" ] || fail "expected exactly one formwren_<version>_$arch.deb in $(dirname "$1")"
    echo "$1"
}

# The regular files of the package, one path a line, without the leading ".".
package_files() {
    dpkg-deb --fsys-tarfile "$1" | tar -t | sed -n 's|^\./|/|p' | grep -v '/$' | sort
}

build() {
    build_dir=$1 out=$2
    rm -rf "$out"
    mkdir -p "$out"
    timeout 600 cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$out"
    deb=$(package_file "$out")
    version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build_dir/CPackConfig.cmake")
    [ "$(basename "$deb")" = "formwren_${version}_$arch.deb" ] || fail "unexpected package name $deb"
    echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, $(dpkg-deb -f "$deb" Installed-Size) KiB installed"
}

run_lintian() {
    deb=$(package_file "$1")
    report=$1/lintian.txt
    # Every tag is listed for the record; only errors fail the test.
    status=0
    timeout 600 lintian --fail-on error --info --pedantic --display-experimental "$deb" >"$report" 2>&1 || status=$?
    cat "$report"
    [ "$status" -eq 0 ] || fail "lintian reports errors or could not run (status $status)"
}

expected_files() {
    cat <<EOF
/usr/bin/formwren
/usr/bin/formwren-decode
/usr/lib/formwren/modules/formwren-mail.so
/usr/share/applications/org.formwren.Formwren.desktop
/usr/share/doc/formwren/changelog.gz
/usr/share/doc/formwren/copyright
/usr/share/formwren/registry/HKEY_LOCAL_MACHINE.reg
EOF
    for language in de es fr it ja pl pt ru uk zh_CN; do
        echo "/usr/share/formwren/translations/formwren_$language.qm"
    done
    for size in 16 24 32 48 64 128 256; do
        echo "/usr/share/icons/hicolor/${size}x$size/apps/org.formwren.Formwren.png"
    done
    cat <<EOF
/usr/share/icons/hicolor/scalable/apps/org.formwren.Formwren.svg
/usr/share/man/man1/formwren-decode.1.gz
/usr/share/man/man1/formwren.1.gz
/usr/share/metainfo/org.formwren.Formwren.metainfo.xml
EOF
}

contents() {
    deb=$(package_file "$1")
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT

    expected_files | sort >"$work/expected"
    package_files "$deb" >"$work/actual"
    diff -u "$work/expected" "$work/actual" || fail "the package's files differ from the list above (- expected, + found)"

    # Everything belongs to root and is readable by everybody; only the two
    # programs are executable.
    dpkg-deb -c "$deb" | while read -r mode owner _size _date _time path _rest; do
        [ "$owner" = root/root ] || fail "$path belongs to $owner"
        case "$mode:$path" in
        d*) [ "$mode" = drwxr-xr-x ] || fail "folder $path has mode $mode" ;;
        *:./usr/bin/*) [ "$mode" = -rwxr-xr-x ] || fail "$path has mode $mode" ;;
        *) [ "$mode" = -rw-r--r-- ] || fail "$path has mode $mode" ;;
        esac
    done

    field() { dpkg-deb -f "$deb" "$1"; }
    [ "$(field Package)" = formwren ] || fail "Package: $(field Package)"
    [ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
    [ "$(field Section)" = utils ] || fail "Section: $(field Section)"
    [ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
    [ -n "$(field Homepage)" ] || fail "no Homepage"
    [ "$(field Description | head -n 1)" = "viewer for mailed web-form attachments" ] || fail "Description: $(field Description | head -n 1)"
    [ "$(field Description | wc -l)" -gt 3 ] || fail "the Description has no long text"
    # The libraries come from the binaries themselves, GMime from the mail
    # reader's module.
    for library in libqt6widgets6 libqt6printsupport6 libqt6svg6 libqt6network6 libc6 libstdc++6 libgmime-3.0-0; do
        field Depends | tr ',' '\n' | grep -q "^ *$library " || fail "Depends does not name $library: $(field Depends)"
    done
    # libcups is opened when a job is sent, so the package names it itself.
    field Depends | tr ',' '\n' | grep -q "^ *libcups2\( \|$\)" || fail "Depends does not name libcups2: $(field Depends)"
    # Qt's own texts in the user's language come from Qt's catalogues.
    field Depends | tr ',' '\n' | grep -q "^ *qt6-translations-l10n\( \|$\)" \
        || fail "Depends does not name qt6-translations-l10n: $(field Depends)"

    # No maintainer scripts: the caches are refreshed by dpkg triggers that
    # desktop-file-utils, hicolor-icon-theme and man-db already have on the
    # folders the package installs into.
    scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v -x -e '' -e control -e md5sums || true)
    [ -z "$scripts" ] || fail "unexpected control files: $scripts"

    # HKEY_LOCAL_MACHINE names the package's data folder.
    dpkg-deb -x "$deb" "$work/root"
    # The hive ends its lines with CR LF, as REGEDIT4 files do.
    tr -d '\r' <"$work/root/usr/share/formwren/registry/HKEY_LOCAL_MACHINE.reg" >"$work/hive"
    hive=$work/hive
    grep -q -x -F '[HKEY_LOCAL_MACHINE\Software\Brenholt\Tovalen]' "$hive" || fail "no Tovalen key in the hive: $(cat "$hive")"
    grep -q -x -F '"path"="/usr/share/formwren"' "$hive" || fail "the hive does not name /usr/share/formwren: $(cat "$hive")"
    for page in formwren formwren-decode; do
        gzip -t "$work/root/usr/share/man/man1/$page.1.gz" || fail "$page.1.gz is not gzip"
    done

    # The launcher starts a program of the package and shows an icon of it,
    # and the metainfo names that launcher; the validators accept both.
    launcher=$work/root/usr/share/applications/org.formwren.Formwren.desktop
    exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$launcher")
    [ -x "$work/root/usr/bin/${exec_program##*/}" ] || fail "the launcher runs '$exec_program', which the package lacks"
    icon=$(sed -n 's/^Icon=//p' "$launcher")
    [ -f "$work/root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "the launcher's icon '$icon' is not in the package"
    grep -q -F '<launchable type="desktop-id">org.formwren.Formwren.desktop</launchable>' \
        "$work/root/usr/share/metainfo/org.formwren.Formwren.metainfo.xml" || fail "the metainfo does not name the launcher"
    desktop-file-validate "$launcher" || fail "desktop-file-validate refuses the launcher"
    appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.formwren.Formwren.metainfo.xml" >/dev/null \
        || fail "appstreamcli refuses the metainfo"
    echo "the package holds the expected $(wc -l <"$work/actual") files"
}

# ---- install --------------------------------------------------------------

marker=/var/tmp/formwren-package-test.installed

package_state() {
    dpkg-query -W -f='${db:Status-Abbrev}' formwren 2>/dev/null | cut -c 1-2 || true
}

purge() {
    env DEBIAN_FRONTEND=noninteractive timeout 300 apt-get -o DPkg::Lock::Timeout=120 -q -y purge formwren
}

restore() {
    status=$?
    trap - EXIT INT TERM
    if [ -f "$marker" ] && [ -n "$(package_state)" ] && [ "$(package_state)" != un ]; then
        echo "Putting the machine back: purging formwren"
        purge || status=1
    fi
    rm -f "$marker"
    [ -z "${work:-}" ] || rm -rf "$work"
    exit "$status"
}

# Runs a command as "nobody" in the test user's environment and nothing else.
as_user() {
    limit=$1
    shift
    timeout "$limit" setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i HOME="$home" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 \
        QT_QPA_PLATFORM=offscreen "$@"
}

install() {
    out=$1 source_dir=$2 helper=$3
    deb=$(package_file "$out")
    [ "$(id -u)" -eq 0 ] || {
        echo "SKIP: installing the package needs root"
        exit 77
    }
    if [ -f "$marker" ]; then
        echo "An earlier run was stopped before it could clear up; doing that now"
        if [ -n "$(package_state)" ] && [ "$(package_state)" != un ]; then purge; fi
        stale=$(cat "$marker")
        case "$stale" in
        /tmp/formwren-package-test.*) rm -rf "$stale" ;;
        esac
        rm -f "$marker"
    fi
    state=$(package_state)
    if [ -n "$state" ] && [ "$state" != un ] && [ "$state" != rc ]; then
        echo "SKIP: a formwren package that this test did not install is on this machine ($state); it is left alone"
        exit 77
    fi

    work=$(mktemp -d /tmp/formwren-package-test.XXXXXX)
    chmod 755 "$work"
    echo "$work" >"$marker"
    trap restore EXIT
    trap 'exit 130' INT TERM

    cp "$deb" "$work/"
    env DEBIAN_FRONTEND=noninteractive timeout 300 apt-get -o DPkg::Lock::Timeout=120 -q -y \
        --no-install-recommends install "$work/$(basename "$deb")"
    [ "$(package_state)" = ii ] || fail "formwren is not installed after apt-get install ($(package_state))"
    [ -r /usr/share/formwren/registry/HKEY_LOCAL_MACHINE.reg ] || fail "the machine hive is not installed"
    [ ! -e /usr/share/formwren/messages ] || fail "the package made a shared messages folder"
    if [ -f /usr/share/applications/mimeinfo.cache ]; then
        grep -q org.formwren.Formwren.desktop /usr/share/applications/mimeinfo.cache \
            || fail "the desktop database trigger did not list the launcher"
    fi

    # A user of the machine: their own home, their own runtime folder.
    home=$work/home
    mkdir -p "$home" "$work/run"
    chown nobody:nogroup "$home" "$work/run"
    chmod 700 "$work/run"
    cp "$source_dir/examples/Postdata.att" "$work/Postdata.att"
    chmod 644 "$work/Postdata.att"

    as_user 60 formwren autoexit || fail "formwren autoexit failed for the user"
    tr -d '\r' <"$home/.config/formwren.ini" | grep -q -x 'first run=0' \
        || fail "no first-run flag in the user's formwren.ini: $(cat "$home/.config/formwren.ini" 2>&1)"
    grep -q -F '/usr/bin/formwren' "$home/.local/share/applications/formwren-filetype-att.desktop" \
        || fail "the user's association does not run /usr/bin/formwren"
    filetype=$(as_user 30 xdg-mime query filetype "$work/Postdata.att") || true
    [ "$filetype" = application/x-formwren-att ] || fail "xdg-mime types Postdata.att as '$filetype'"
    default=$(as_user 30 xdg-mime query default application/x-formwren-att) || true
    [ "$default" = formwren-filetype-att.desktop ] || fail "xdg-mime names '$default' as the default application"

    # The installed tool reads a mail with the installed mail reader module.
    { printf 'From: Ana <ana@example.org>\nDate: Tue, 15 Dec 2026 10:11:12 +0100\nMIME-Version: 1.0\n'
      printf 'Content-Type: application/x-www-form-urlencoded\nContent-Transfer-Encoding: base64\n\n'
      printf 'bmFtZT1Bbm4=\n'; } >"$work/form.eml"
    chmod 644 "$work/form.eml"
    table=$(as_user 60 formwren-decode --csv "$work/form.eml") || fail "formwren-decode --csv cannot read a mail: $table"
    [ "$table" = "$(printf 'file,message,date,from,subject,attachment,encoding,date_origin,field:name\r\n%s,1,2026-12-15T09:11:12Z,Ana <ana@example.org>,,,windows-1252,header,Ann\r' "$work/form.eml")" ] \
        || fail "formwren-decode --csv tabled the mail as: $table"

    # The message dialogs and a mail opened in the main window, run as the
    # installed program runs them: the program beside a
    # share/formwren/registry and a lib/formwren that are the installed ones.
    mkdir -p "$work/probe/bin" "$work/probe/share/formwren" "$work/probe/lib"
    cp "$helper" "$work/probe/bin/"
    ln -s /usr/share/formwren/registry "$work/probe/share/formwren/registry"
    ln -s /usr/lib/formwren "$work/probe/lib/formwren"
    as_user 120 "$work/probe/bin/$(basename "$helper")" || fail "the user's message folder does not work"
    [ "$(stat -c %U "$home/.local/share/formwren/messages/from-the-package.txt")" = nobody ] \
        || fail "the saved message does not belong to the user"

    files=$(package_files "$deb")
    purge
    [ -z "$(package_state)" ] || [ "$(package_state)" = un ] || fail "formwren is still known to dpkg after purge ($(package_state))"
    for file in $files /usr/share/formwren /usr/share/doc/formwren; do
        [ ! -e "$file" ] && [ ! -L "$file" ] || fail "$file is left after purge"
    done
    if [ -f /usr/share/applications/mimeinfo.cache ]; then
        ! grep -q org.formwren.Formwren.desktop /usr/share/applications/mimeinfo.cache \
            || fail "the desktop database still lists the launcher after purge"
    fi
    # The package's scripts never touch a user's own state.
    [ -f "$home/.config/formwren.ini" ] && [ -f "$home/.local/share/formwren/messages/from-the-package.txt" ] \
        || fail "purging the package removed a user's own files"
    rm -f "$marker"
    echo "installed, used by nobody, purged: nothing of the package is left"
}

case "$step" in
build) build "$@" ;;
lintian) run_lintian "$@" ;;
contents) contents "$@" ;;
install) install "$@" ;;
*)
    echo "usage: $0 build|lintian|contents|install ..." >&2
    exit 2
    ;;
esac
