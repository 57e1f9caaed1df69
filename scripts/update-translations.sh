#!/bin/sh
# Brings the interface's catalogues (translations/formwren_*.ts) up to date
# with the sources: new strings are added as unfinished, strings no longer
# in the sources are dropped. Translate the unfinished entries afterwards
# (Qt Linguist, or any editor: each is a <message> whose <translation> has
# type="unfinished"); the tests refuse a catalogue with one left.
#
#   scripts/update-translations.sh           update translations/ in place
#   scripts/update-translations.sh FOLDER    update the catalogues in FOLDER
#                                            (the test that the catalogues are
#                                            current runs it on a copy)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$here/translations}
lupdate=$(command -v lupdate || true)
[ -x /usr/lib/qt6/bin/lupdate ] && lupdate=/usr/lib/qt6/bin/lupdate
if [ -z "$lupdate" ]; then
    echo "lupdate not found: install qt6-l10n-tools" >&2
    exit 1
fi

cd "$here"
# The folders whose code shows text; file positions are left out, so that
# moving code does not change the catalogues.
sources="app base forms mail platform print submissions system tool"
# Each catalogue names its language; a new one (formwren_xx.ts) takes it
# from its name.
# shellcheck disable=SC2086
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h -source-language en \
    $sources -ts "$folder"/formwren_*.ts
