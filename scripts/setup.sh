#!/bin/sh
# Sets up a fresh Debian 12 machine for Formwren and then either starts the
# program on the sample attachment (run) or builds and runs every test (test).
#
#   scripts/setup.sh run    install packages, build, install into ~/.local, start Formwren
#   scripts/setup.sh test   install packages, check the sources' format with clang-format,
#                           build, run every test through ctest, then
#                           build the tests again with AddressSanitizer and
#                           UndefinedBehaviorSanitizer (build-asan) and run them there too,
#                           and last make the Debian package in a Release build (build-deb),
#                           check it and, as root, install, use and purge it on this machine
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-test}

packages="build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins qt6-l10n-tools qt6-translations-l10n
  libgmime-3.0-dev libxlsxwriter-dev python3-openpyxl libreoffice-calc-nogui
  libicu-dev libuchardet-dev
  fonts-liberation fonts-freefont-ttf poppler-utils
  xdg-utils libglib2.0-bin libfile-mimeinfo-perl desktop-file-utils shared-mime-info
  appstream libxml2-utils lintian file
  cups cups-client cups-daemon cups-bsd libcups2-dev
  libbenchmark-dev libcurl4-openssl-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth
  qt6-wayland openbox weston dbus-daemon dbus-bin at-spi2-core python3-pyatspi xclip wl-clipboard xdotool x11-utils"

sudo_cmd=""
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd="sudo"
fi

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $sudo_cmd apt-get -o DPkg::Lock::Timeout=600 update -q
    # shellcheck disable=SC2086
    $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends $missing
fi

jobs=$(nproc 2>/dev/null || echo 2)

case "$mode" in
run)
    build="$here/build-release"
    prefix="${FORMWREN_PREFIX:-$HOME/.local}"
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFORMWREN_BUILD_TESTS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix"
    cmake --build "$build" -j "$jobs"
    cmake --install "$build"
    exec "$prefix/bin/formwren" "$here/examples/Postdata.att"
    ;;
test)
    # The sources are formatted as .clang-format says; scripts/format.sh
    # without --check formats them.
    sh "$here/scripts/format.sh" --check
    build="$here/build-ci"
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFORMWREN_WERROR=ON
    cmake --build "$build" -j "$jobs"
    (cd "$build" && ctest --output-on-failure -j "$jobs")
    # The same suite under the sanitizers; the tests' environment (set by
    # CMake) makes the first error or leak fail the test.
    asan="$here/build-asan"
    cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFORMWREN_SANITIZE=address,undefined
    cmake --build "$asan" -j "$jobs"
    (cd "$asan" && ctest --output-on-failure -j "$jobs")
    # The Debian package: made with cpack, checked with lintian and, as root,
    # installed with apt-get, used by an unprivileged user and purged again.
    deb="$here/build-deb"
    cmake -S "$here" -B "$deb" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFORMWREN_BUILD_TESTS=OFF -DFORMWREN_PACKAGE_TESTS=ON
    cmake --build "$deb" -j "$jobs"
    (cd "$deb" && ctest -L package --output-on-failure)
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
