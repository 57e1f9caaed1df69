#!/bin/sh
# The window under a long random interleaving of loads, hand-overs, dialogs,
# pastes, typing and undo (tests/desktop/interleaving.py), on X11 with
# openbox, as the desktop test runs a short one. Prints the actions done, the
# violations found, the worst time the window took to answer the
# accessibility bus, and its memory at the start, at the end and after a
# final Clear.
#
#   bench/interleave/run.sh FORMWREN [SECONDS] [SEED]
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
formwren=$1
seconds=${2:-600}
seed=${3:-$(date +%s)}
# The long run reports the worst answer instead of failing on a slow one,
# so it is given a bound no answer reaches.
FORMWREN_INTERLEAVING_BOUND=3600 exec dbus-run-session -- /usr/bin/python3 \
    "$here/tests/desktop/desktop_session.py" --session x11-openbox --formwren "$formwren" \
    --case interleaved --seed "$seed" --seconds "$seconds"
