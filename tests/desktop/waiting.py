"""Waiting for what a program on the screen does, for the desktop cases."""

import time

TIMEOUT = 20.0


def wait_for(predicate, what, timeout=TIMEOUT, seen=None):
    """Polls `predicate` until it returns something true, which is returned.
    On a timeout, `seen` (when given) tells what there was instead."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = predicate()
            if value:
                return value
        except Exception as error:  # the window may be half made or gone
            last_error = error
        time.sleep(0.05)
    detail = " (%s)" % last_error if last_error else ""
    if seen is not None:
        detail += "; seen instead: %r" % (seen(),)
    raise AssertionError("timed out waiting for %s%s" % (what, detail))
