#!/usr/bin/python3
"""Runs the real formwren on a real display server and drives it from outside,
through the accessibility bus, as a screen reader does.

One run is one desktop session: X11 without a window manager (x11), X11 with
openbox, which focuses new windows (x11-openbox), or weston's headless
compositor, which never focuses them (wayland). The script starts the
accessibility bus and the display server itself, gives every case a fresh
home and runtime folder, and ends every process it started by its id.

Run it inside a D-Bus session of its own:
    dbus-run-session -- /usr/bin/python3 desktop_session.py --session x11 --formwren PATH
It prints "N passed, N failed" and exits non-zero when a case failed.
"""

import argparse
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import traceback
import urllib.parse

from submissions_cases import SubmissionsCases
from waiting import TIMEOUT, wait_for


def stop(process, grace=3.0):
    """Ends `process` by its id: politely first, then for sure."""
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class DisplaySession:
    """The display server (and window manager) of one run."""

    def __init__(self, kind, scratch):
        self.kind = kind
        self.scratch = scratch
        self.processes = []
        self.env = {}

    def start(self):
        runtime = os.path.join(self.scratch, "server-runtime")
        os.makedirs(runtime, mode=0o700)
        if self.kind.startswith("x11"):
            read_end, write_end = os.pipe()
            xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.processes.append(xvfb)
            os.close(write_end)
            with os.fdopen(read_end) as reader:
                number = reader.readline().strip()
            if not number:
                raise RuntimeError("Xvfb did not start")
            self.env = {"DISPLAY": ":" + number, "QT_QPA_PLATFORM": "xcb"}
            if self.kind == "x11-openbox":
                env = dict(os.environ, **self.env)
                self.processes.append(subprocess.Popen(
                    ["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
                # openbox is ready once it owns the window manager selection.
                wait_for(lambda: subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                                capture_output=True, text=True).stdout.count("window id"),
                         "openbox to manage the screen")
        else:
            socket = "formwren-test-%d" % os.getpid()
            env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
            env.pop("DISPLAY", None)
            self.processes.append(subprocess.Popen(
                ["weston", "--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0"],
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            wait_for(lambda: os.path.exists(os.path.join(runtime, socket)), "weston's socket")
            # Clients find the compositor's socket by its absolute path, so
            # every case may have a runtime folder of its own.
            self.env = {"WAYLAND_DISPLAY": os.path.join(runtime, socket), "QT_QPA_PLATFORM": "wayland"}

    def stop(self):
        for process in reversed(self.processes):
            stop(process)


class Case:
    """A fresh home for one case, and the programs the case starts."""

    def __init__(self, run, name):
        self.run = run
        self.name = name
        self.home = tempfile.mkdtemp(prefix="home-", dir=run.scratch)
        self.processes = []
        self.env = dict(os.environ)
        for variable in ("XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"):
            self.env.pop(variable, None)
        folders = {"HOME": "", "XDG_CONFIG_HOME": "config", "XDG_DATA_HOME": "data", "XDG_CACHE_HOME": "cache",
                   "XDG_STATE_HOME": "state", "XDG_RUNTIME_DIR": "runtime", "FORMWREN_REGISTRY_DIR": "registry"}
        for variable, folder in folders.items():
            path = os.path.join(self.home, folder)
            os.makedirs(path, mode=0o700, exist_ok=True)
            self.env[variable] = path
        self.env.update(run.display.env)
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env["QT_ACCESSIBILITY"] = "1"
        # The cases read the English interface unless they ask for a language.
        self.env["LANGUAGE"] = "en"
        # A later run: the first-run association is not what these cases are about.
        with open(os.path.join(self.env["XDG_CONFIG_HOME"], "formwren.ini"), "w") as settings:
            settings.write("[PROGRAM]\r\nfirst run=0\r\n")

    def file(self, name, content):
        path = os.path.join(self.home, name)
        with open(path, "wb") as out:
            out.write(content)
        return path

    def instance_socket(self):
        """The socket through which the first instance is reached, once it serves."""
        for folder, _, names in os.walk(self.env["XDG_RUNTIME_DIR"]):
            for name in names:
                if stat.S_ISSOCK(os.lstat(os.path.join(folder, name)).st_mode):
                    return os.path.join(folder, name)
        return None

    def start(self, *arguments):
        process = subprocess.Popen([self.run.formwren, *arguments], env=self.env, cwd=self.home,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.processes.append(process)
        return process

    def finish(self, process, timeout=TIMEOUT):
        """Waits for `process` to end by itself and returns its exit code."""
        try:
            process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("formwren %s was still running after %d s" % (process.args[1:], timeout))
        return process.returncode

    def close(self):
        for process in self.processes:
            stop(process)
            if process.stderr and not process.stderr.closed:
                process.stderr_text = process.stderr.read().decode(errors="replace")
                process.stderr.close()
        shutil.rmtree(self.home, ignore_errors=True)


class Screen:
    """The accessibility tree, as a screen reader sees it."""

    def __init__(self):
        import pyatspi
        from gi.repository import Atspi
        self.pyatspi = pyatspi
        self.Atspi = Atspi

    def application(self, process):
        def find():
            desktop = self.pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                if app is not None and app.get_process_id() == process.pid:
                    # Ask the program every time instead of trusting a cache
                    # that only events keep up to date.
                    app.set_cache_mask(self.Atspi.Cache.NONE)
                    return app
            return None
        return wait_for(find, "formwren on the accessibility bus")

    @staticmethod
    def walk(node, depth=0):
        yield node, depth
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                yield from Screen.walk(child, depth + 1)

    def window(self, app, name):
        def find():
            for index in range(app.childCount):
                child = app.getChildAtIndex(index)
                if child is not None and child.name == name:
                    return child
            return None
        return wait_for(find, "the window %r" % name)

    def windows(self, app):
        """The program's windows that are on the screen (hidden ones stay listed)."""
        shown = []
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is not None and window.getState().contains(self.pyatspi.STATE_VISIBLE):
                shown.append(window)
        return shown

    def find(self, root, role=None, name=None):
        for node, _ in self.walk(root):
            if (role is None or node.getRoleName() == role) and (name is None or node.name == name):
                return node
        return None

    def editor(self, app):
        main = self.window(app, "Formwren 1.0")
        return wait_for(lambda: self.find(main, role="text"), "the editor")

    @staticmethod
    def text_of(node):
        text = node.queryText()
        return text.getText(0, text.characterCount)

    def wait_for_text(self, editor, expected, what):
        wait_for(lambda: self.text_of(editor) == expected, what, seen=lambda: self.text_of(editor)[:200])

    def press(self, root, role, name):
        button = wait_for(lambda: self.find(root, role=role, name=name), "%s %r" % (role, name))
        button.queryAction().doAction(0)


class Run(SubmissionsCases):
    def __init__(self, session, formwren, only=None, seed=1, steps=60, seconds=None):
        self.only = only
        self.seed = seed
        self.steps = steps
        self.seconds = seconds
        self.session = session
        self.formwren = formwren
        self.scratch = tempfile.mkdtemp(prefix="formwren-desktop-")
        self.display = DisplaySession(session, self.scratch)
        self.screen = None
        self.passed = 0
        self.failed = 0
        self.skipped = 0

    @property
    def x11(self):
        return self.session.startswith("x11")

    def xdotool(self, case, *arguments):
        subprocess.run(["xdotool", *arguments], env=case.env, check=True, timeout=TIMEOUT,
                       stdout=subprocess.DEVNULL)

    def own_selection(self, case, selection, uri_list):
        """Offers `uri_list` as the X selection, as a file manager's copy does.
        xclip stays in the foreground as the selection's owner, so that the
        case ends it by its process id."""
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", selection, "-t", "text/uri-list"],
                                 env=case.env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        case.processes.append(owner)
        owner.stdin.write(uri_list.encode())
        owner.stdin.close()
        wait_for(lambda: subprocess.run(["xclip", "-o", "-selection", selection, "-t", "TARGETS"],
                                        env=case.env, capture_output=True, text=True).stdout.count("uri-list"),
                 "the file list as the %s selection" % selection)

    def focus_window(self, case, process, title):
        # Give the window the keyboard focus as a click on it would.
        window = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--all", "--pid", str(process.pid), "--name", "^%s$" % title],
            env=case.env, capture_output=True, text=True).stdout.split(), "the X window %r" % title)[0]
        if self.session == "x11-openbox":
            self.xdotool(case, "windowactivate", "--sync", window)
        else:
            self.xdotool(case, "windowfocus", "--sync", window)
        return window

    # The cases. Each gets a fresh home; what it starts ends with it.

    def case_autoexit_ends_on_a_first_and_a_later_run(self, case):
        os.remove(os.path.join(case.env["XDG_CONFIG_HOME"], "formwren.ini"))
        for run in ("first", "later"):
            code = case.finish(case.start("autoexit"))
            assert code == 0, "the %s autoexit run ended with %d" % (run, code)
        with open(os.path.join(case.env["XDG_CONFIG_HOME"], "formwren.ini"), "rb") as settings:
            assert b"first run=0" in settings.read(), "the first run did not write its flag"

    def case_a_file_is_shown_decoded_without_focus(self, case):
        path = case.file("Postdata.att", b"name=J%C3%BCrgen+M&city=K%C3%B6ln")
        app = self.screen.application(case.start(path))
        self.screen.wait_for_text(self.screen.editor(app), "name=J\u00fcrgen M\ncity=K\u00f6ln",
                                  "the decoded file in the editor")

    def case_a_later_start_hands_its_file_over_after_the_start_up_file(self, case):
        # A large start-up file keeps the first instance busy while B arrives.
        a = case.file("a.att", b"from=a" + b"&x=%41" * 20000)
        b = case.file("b.att", b"from=b&second=yes")
        first = case.start(a)
        # B starts once A serves the single-instance channel, so A is the first.
        wait_for(lambda: case.instance_socket(), "the first instance's channel")
        later = case.start(b)
        assert case.finish(later) == 0, "the later start did not end by itself"
        editor = self.screen.editor(self.screen.application(first))
        self.screen.wait_for_text(editor, "from=b\nsecond=yes", "B's file in the first window")
        time.sleep(1.0)
        assert self.screen.text_of(editor) == "from=b\nsecond=yes", "A's start-up file was put over B's"

    def case_a_hand_over_asks_before_replacing_edits_and_no_keeps_them(self, case):
        a = case.file("a.att", b"from=a")
        first = case.start(a)
        app = self.screen.application(first)
        editor = self.screen.editor(app)
        self.screen.wait_for_text(editor, "from=a", "A's file")
        editor.queryEditableText().insertText(6, " edited", 7)
        self.screen.wait_for_text(editor, "from=a edited", "the typed text")
        later = case.start(case.file("b.att", b"from=b"))
        question = wait_for(lambda: [w for w in self.screen.windows(app) if w.getRoleName() == "alert"],
                            "the question before replacing edits")[0]
        assert question.name == "Formwren", "the question is captioned %r" % question.name
        self.screen.press(question, "push button", "No")
        assert case.finish(later) == 0, "the later start did not end by itself"
        time.sleep(0.5)
        assert first.poll() is None, "the first instance ended (%s)" % first.poll()
        assert self.screen.text_of(editor) == "from=a edited", "No did not keep the edited text"

    def case_names_that_are_not_utf8_open_from_the_command_line_and_by_hand_over(self, case):
        # Latin-1 names, as archives and older mail programs still write them.
        home = os.fsencode(case.home)
        first_file = os.path.join(home, b"caf\xe9.att")
        later_file = os.path.join(home, b"d\xfcrer.att")
        for path, content in ((first_file, b"from=caf%C3%A9"), (later_file, b"from=later")):
            with open(path, "wb") as out:
                out.write(content)
        first = case.start(first_file)
        editor = self.screen.editor(self.screen.application(first))
        self.screen.wait_for_text(editor, "from=caf\u00e9", "the file named in Latin-1")
        later = case.start(later_file)
        assert case.finish(later) == 0, "the later start did not end by itself"
        self.screen.wait_for_text(editor, "from=later", "the handed-over file named in Latin-1")

    def case_a_hand_over_given_up_on_is_never_taken_later(self, case):
        first = case.start(case.file("a.att", b"from=a"))
        editor = self.screen.editor(self.screen.application(first))
        self.screen.wait_for_text(editor, "from=a", "A's file")

        def tickets():
            return [name for _, _, names in os.walk(case.env["XDG_RUNTIME_DIR"]) for name in names
                    if name.startswith("handover-")]

        # The first instance is held up past the later start's patience. The
        # accessibility bus is not asked anything meanwhile: a call to a
        # stopped program only ends in a time-out.
        os.kill(first.pid, signal.SIGSTOP)
        try:
            later = case.start(case.file("b.att", b"from=b"))
            wait_for(tickets, "the later start's request")
            wait_for(lambda: not tickets(), "the later start to stop waiting", timeout=TIMEOUT + 10)
        finally:
            os.kill(first.pid, signal.SIGCONT)
        later_editor = self.screen.editor(self.screen.application(later))
        self.screen.wait_for_text(later_editor, "from=b", "B's file in the later start's own window")
        # Running again, the first instance finds the request given up.
        time.sleep(1.0)
        assert self.screen.text_of(editor) == "from=a", "the first instance took the abandoned file"
        assert not [w for w in self.screen.windows(self.screen.application(first)) if w.getRoleName() == "alert"], \
            "the first instance asks about the abandoned file"
        assert later.poll() is None, "the later start ended although it showed the file"

    def case_paste_with_files_on_the_clipboard_inserts_text(self, case):
        if not self.x11:
            return "weston's headless backend has no keyboard to paste with"
        a = case.file("a.att", b"k=v")
        listed = case.file("listed.att", b"opened=yes")
        first = case.start(a)
        app = self.screen.application(first)
        editor = self.screen.editor(app)
        self.screen.wait_for_text(editor, "k=v", "A's file")
        uri = "file://" + urllib.parse.quote(listed) + "\r\n"
        self.own_selection(case, "clipboard", uri)
        self.focus_window(case, first, "Formwren 1.0")
        editor.queryComponent().grabFocus()
        wait_for(lambda: editor.getState().contains(self.screen.pyatspi.STATE_FOCUSED), "the focus in the editor")
        expected = "k=v"
        for keys in ("ctrl+v", "shift+Insert"):
            editor.queryText().setCaretOffset(2)
            self.xdotool(case, "key", "--clearmodifiers", keys)
            expected = expected[:2] + listed + expected[2:]
            self.screen.wait_for_text(editor, expected, "the path pasted by %s" % keys)
        # The context menu's Paste, and a middle click with the file list as
        # the primary selection.
        x, y, width, height = editor.queryComponent().getExtents(self.screen.pyatspi.DESKTOP_COORDS)
        editor.queryText().setCaretOffset(2)
        shown = lambda: len(subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(first.pid), "."],
                                           env=case.env, capture_output=True, text=True).stdout.split())
        windows = shown()
        self.xdotool(case, "mousemove", str(x + width // 2), str(y + height // 2), "click", "3")
        # Qt keeps pop-up menus off the accessibility bus; the keys choose
        # Paste once the menu is on the screen: Cancel, Copy, Paste.
        wait_for(lambda: shown() > windows, "the editor's context menu")
        self.xdotool(case, "key", "Down", "Down", "Down", "Return")
        expected = expected[:2] + listed + expected[2:]
        self.screen.wait_for_text(editor, expected, "the path pasted by the context menu")
        self.own_selection(case, "primary", uri)
        before = self.screen.text_of(editor)
        self.xdotool(case, "mousemove", str(x + 5), str(y + 5), "click", "2")
        wait_for(lambda: self.screen.text_of(editor) != before, "the middle click to paste",
                 seen=lambda: self.screen.text_of(editor))
        after = self.screen.text_of(editor)
        assert after.replace(listed, "", 1) == before, "the middle click did more than insert the path: %r" % after
        time.sleep(0.3)
        assert self.screen.text_of(editor) == after, "paste replaced the document"

    def case_a_long_field_reads_and_copies_without_extra_line_breaks(self, case):
        # A field far longer than the editor's blocks of 4,096 characters.
        field = "".join("%05d" % i for i in range(3380))[:16896]
        path = case.file("Postdata.att", ("a=1&long=" + field + "&b=2").encode())
        expected = "a=1\nlong=" + field + "\nb=2"
        first = case.start(path)
        app = self.screen.application(first)
        editor = self.screen.editor(app)
        self.screen.wait_for_text(editor, expected, "the long field, read through the accessible text")
        text = editor.queryText()
        offset = len("a=1\nlong=") + 3 * 4096 + 7
        text.setCaretOffset(offset)
        assert text.caretOffset == offset, "the caret went to %d, not %d" % (text.caretOffset, offset)
        assert text.getText(offset, offset + 10) == expected[offset:offset + 10], "the text at the caret differs"
        if not self.x11:
            return None
        # Select all and copy with the keys; the clipboard and the primary
        # selection hold the text itself.
        self.focus_window(case, first, "Formwren 1.0")
        editor.queryComponent().grabFocus()
        wait_for(lambda: editor.getState().contains(self.screen.pyatspi.STATE_FOCUSED), "the focus in the editor")
        self.xdotool(case, "key", "--clearmodifiers", "ctrl+a")
        self.xdotool(case, "key", "--clearmodifiers", "ctrl+c")
        for selection in ("clipboard", "primary"):
            copied = lambda: subprocess.run(["xclip", "-o", "-selection", selection], env=case.env,
                                            capture_output=True, timeout=TIMEOUT).stdout.decode()
            wait_for(lambda: copied() == expected, "the copied text as the %s selection" % selection,
                     seen=lambda: "%d characters, %d line breaks" % (len(copied()), copied().count("\n")))
        # Pasted over itself, the text stays the same.
        self.xdotool(case, "key", "--clearmodifiers", "ctrl+v")
        time.sleep(0.5)
        self.screen.wait_for_text(editor, expected, "the text pasted over itself")
        return None

    def case_alt_s_presses_the_save_button(self, case):
        if not self.x11:
            return "weston's headless backend has no keyboard"
        first = case.start()
        app = self.screen.application(first)
        self.screen.editor(app)
        self.focus_window(case, first, "Formwren 1.0")
        self.xdotool(case, "key", "--clearmodifiers", "alt+s")
        dialog = wait_for(lambda: [w for w in self.screen.windows(app)
                                   if w.getRoleName() in ("dialog", "file chooser") and w.name != "Formwren Setup"],
                          "the save dialog after Alt+S")[0]
        assert "Save" in dialog.name, "Alt+S opened %r" % dialog.name
        self.screen.press(dialog, "push button", "Cancel")
        wait_for(lambda: len([w for w in self.screen.windows(app)
                              if w is not None and w.getRoleName() in ("dialog", "file chooser")]) == 0,
                 "the save dialog to close")
        # The Setup menu is still reached from the keyboard: Alt released,
        # then S, which picks the item, and Enter; and F10, then Right to the
        # Setup item and Enter.
        for keys, how in ((["alt", "s", "Return"], "Alt, then S"), (["F10", "Escape", "Right", "Right", "Return"], "F10")):
            self.focus_window(case, first, "Formwren 1.0")
            for key in keys:
                self.xdotool(case, "key", key)
            wait_for(lambda: [w for w in self.screen.windows(app) if w.name == "Formwren Setup"],
                     "the Setup dialog from the keyboard by %s" % how)
            self.focus_window(case, first, "Formwren Setup")
            self.xdotool(case, "key", "Escape")
            wait_for(lambda: not [w for w in self.screen.windows(app) if w.name == "Formwren Setup"],
                     "the Setup dialog to close")

    def case_every_control_has_an_accessible_name(self, case):
        first = case.start()
        app = self.screen.application(first)
        main = self.screen.window(app, "Formwren 1.0")
        self.screen.editor(app)
        unnamed = []
        for node, depth in self.screen.walk(main):
            role = node.getRoleName()
            if role in ("filler", "separator"):
                # Separators and the window's unnamed layout boxes are
                # structure, not controls.
                continue
            if not node.name:
                unnamed.append("%s (depth %d)" % (role, depth))
        assert not unnamed, "controls without a name: " + ", ".join(unnamed)
        editor = self.screen.editor(app)
        assert editor.name == "Form data", "the editor is called %r" % editor.name
        assert editor.description, "the editor has no description"

    def case_a_hand_over_waits_for_the_dialog_that_is_open(self, case):
        from interleaving import shown_form
        shown = b"from=shown&x=%41"
        large = b"from=large" + b"&field=J%C3%BCrgen+M%C3%BCller" * 150000
        first = case.start(case.file("shown.att", shown))
        app = self.screen.application(first)
        main = self.screen.window(app, "Formwren 1.0")
        editor = self.screen.editor(app)
        self.screen.wait_for_text(editor, shown_form(shown), "the first file")
        modal = lambda: [w for w in self.screen.windows(app)
                         if w.getRoleName() in ("alert", "file chooser")
                         or (w.getRoleName() == "dialog" and w.name != "Formwren")]
        # Each command's dialog is left open while a later start hands over
        # a long file, then answered: the command acts on the text that was
        # shown, and the long file goes in whole afterwards.
        rows = (("save as .txt", "Save", shown_form(shown)),
                ("clear", "Yes", ""),
                ("open Postdata.att", "Cancel", shown_form(shown)))
        if not self.x11:
            # Qt 6.4 crashes drawing a focused line edit's cursor on a
            # compositor that has no keyboard, as weston's headless backend
            # has none: the file dialogs' name boxes stay on X11.
            rows = rows[1:2]
        for number, (command, answer, expected) in enumerate(rows):
            self.screen.press(main, "push button", command)
            dialog = wait_for(modal, "the dialog of %r" % command, seen=lambda: first.poll())[0]
            later = case.start(case.file("large-%d.att" % number, large))
            label = wait_for(lambda: self.screen.find(main, "label", "Waiting to open: large-%d.att" % number),
                             "the window to say that the file waits")
            assert label.getState().contains(self.screen.pyatspi.STATE_SHOWING), "the waiting file is not shown"
            time.sleep(1.0)
            assert self.screen.text_of(editor) == shown_form(shown), \
                "the text changed under the dialog of %r" % command
            saved = os.path.join(case.home, "saved-%d.txt" % number)
            if answer == "Save":
                name_box = self.screen.find(dialog, "text")
                name_box.queryEditableText().setTextContents(saved)
            self.screen.press(dialog, "push button", answer)
            if answer == "Save":
                wait_for(lambda: os.path.exists(saved), "the saved file")
                with open(saved, "rb") as written:
                    assert written.read() == shown_form(shown).replace("\n", "\r\n").encode(), \
                        "Save wrote another text than the one shown"
            self.screen.wait_for_text(editor, shown_form(large), "the long file after %r" % command)
            assert case.finish(later) == 0, "the later start did not end by itself"
            # The next row starts from the first file again.
            case.finish(case.start(case.file("again-%d.att" % number, shown)))
            self.screen.wait_for_text(editor, shown_form(shown), "the first file again")

    def case_interleaved_loads_hand_overs_dialogs_and_pastes_keep_one_document(self, case):
        if self.session != "x11-openbox":
            return "the interleaving runs under openbox, where dialogs take the focus as on a desktop"
        from interleaving import Interleaving
        # CI's bound is generous, so that a busy machine does not fail it.
        bound = float(os.environ.get("FORMWREN_INTERLEAVING_BOUND", "5"))
        driver = Interleaving(self, case, self.seed, steps=self.steps, seconds=self.seconds, answer_bound=bound)
        try:
            driver.drive()
        finally:
            if driver.actions:
                print("interleaving, seed %d: %s" % (self.seed, driver.report()), flush=True)
        assert not driver.violations, driver.violations
    def x11_window(self, case, process, title):
        return wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(process.pid), "--name", "^%s$" % title],
            env=case.env, capture_output=True, text=True).stdout.split(), "the X window %r" % title)[0]

    def x11_position(self, case, window):
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=case.env,
                             capture_output=True, text=True, check=True).stdout
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"])

    def x11_viewable(self, case, window):
        out = subprocess.run(["xwininfo", "-id", window], env=case.env, capture_output=True, text=True).stdout
        return "IsViewable" in out

    def case_enter_presses_the_focused_button(self, case):
        if not self.x11:
            return "weston's headless backend has no keyboard"
        first = case.start()
        app = self.screen.application(first)
        main = self.screen.window(app, "Formwren 1.0")
        self.screen.editor(app)
        self.focus_window(case, first, "Formwren 1.0")
        button = wait_for(lambda: self.screen.find(main, role="push button", name="open .txt"), "the open .txt button")
        button.queryComponent().grabFocus()
        wait_for(lambda: button.getState().contains(self.screen.pyatspi.STATE_FOCUSED), "the focus on open .txt")
        self.xdotool(case, "key", "Return")
        dialog = wait_for(lambda: [w for w in self.screen.windows(app)
                                   if w.getRoleName() in ("dialog", "file chooser")], "the open dialog after Return")[0]
        self.screen.press(dialog, "push button", "Cancel")
        wait_for(lambda: not [w for w in self.screen.windows(app) if w.getRoleName() in ("dialog", "file chooser")],
                 "the open dialog to close")

    def case_the_scroll_bar_is_greyed_while_the_text_fits(self, case):
        first = case.start(case.file("short.att", b"a=1"))
        app = self.screen.application(first)
        editor = self.screen.editor(app)
        self.screen.wait_for_text(editor, "a=1", "the short text")
        main = self.screen.window(app, "Formwren 1.0")
        bar = wait_for(lambda: self.screen.find(main, role="scroll bar", name="Vertical scroll bar"), "the scroll bar")
        enabled = lambda: bar.getState().contains(self.screen.pyatspi.STATE_ENABLED)
        assert bar.getState().contains(self.screen.pyatspi.STATE_VISIBLE), "the scroll bar is hidden"
        assert not enabled(), "the scroll bar is usable while the text fits"
        editor.queryEditableText().insertText(3, "\nline" * 80, 5 * 80)
        wait_for(enabled, "the scroll bar to become usable for a long text")

    def case_menu_bar_entries_answer_a_screen_reader_at_once(self, case):
        first = case.start()
        app = self.screen.application(first)
        main = self.screen.window(app, "Formwren 1.0")
        self.screen.editor(app)
        for entry, title, close in (("Info", "About", "OK"), ("Setup", "Formwren Setup", None)):
            item = wait_for(lambda: self.screen.find(main, role="menu item", name=entry), "the %s entry" % entry)
            started = time.monotonic()
            item.queryAction().doAction(0)
            took = time.monotonic() - started
            assert took < 5, "choosing %s was answered after %.1f s" % (entry, took)
            dialog = wait_for(lambda: [w for w in self.screen.windows(app) if w.name == title],
                              "the %s dialog" % title)[0]
            if close:
                self.screen.press(dialog, "push button", close)
                wait_for(lambda: not [w for w in self.screen.windows(app) if w.name == title],
                         "the %s dialog to close" % title)

    def case_a_moved_window_comes_back_where_it_was(self, case):
        if self.session != "x11-openbox":
            return "only a window manager minimises and restores windows"
        first = case.start()
        self.screen.editor(self.screen.application(first))
        window = self.focus_window(case, first, "Formwren 1.0")
        self.xdotool(case, "windowmove", "--sync", window, "40", "60")
        placed = self.x11_position(case, window)
        # Restored by the user, then brought forward by a later start.
        for restore in ("activation", "a later start"):
            self.xdotool(case, "windowminimize", "--sync", window)
            wait_for(lambda: not self.x11_viewable(case, window), "the window to be minimised")
            if restore == "activation":
                self.xdotool(case, "windowactivate", "--sync", window)
            else:
                assert case.finish(case.start()) == 0, "the later start did not end by itself"
            wait_for(lambda: self.x11_viewable(case, window), "the window to be restored by %s" % restore)
            time.sleep(0.3)
            assert self.x11_position(case, window) == placed, \
                "restored by %s at %s, not at %s" % (restore, self.x11_position(case, window), placed)

    def case_a_minimised_modal_dialog_comes_back_with_its_owner(self, case):
        if self.session != "x11-openbox":
            return "only a window manager minimises windows"
        first = case.start()
        app = self.screen.application(first)
        main = self.screen.window(app, "Formwren 1.0")
        self.screen.editor(app)
        main_window = self.x11_window(case, first, "Formwren 1.0")
        self.screen.find(main, role="menu item", name="Info").queryAction().doAction(0)
        about = self.x11_window(case, first, "About")
        # openbox offers minimise on every dialog, whatever its hints say,
        # and takes the owner with it.
        self.xdotool(case, "windowminimize", about)
        # It comes back at once, too fast to be seen gone for sure.
        time.sleep(1.0)
        iconic = lambda window: "Iconic" in subprocess.run(["xprop", "-id", window, "WM_STATE"], env=case.env,
                                                            capture_output=True, text=True).stdout
        wait_for(lambda: self.x11_viewable(case, about) and self.x11_viewable(case, main_window)
                 and not iconic(about) and not iconic(main_window),
                 "the About box and the main window to come back")
        about_box = self.screen.window(app, "About")
        self.screen.press(about_box, "push button", "OK")

    def case_the_preview_tells_a_screen_reader_its_state(self, case):
        path = case.file("long.att", b"&".join(b"line%d=x" % number for number in range(150)))
        first = case.start(path)
        app = self.screen.application(first)
        editor = self.screen.editor(app)
        wait_for(lambda: self.screen.text_of(editor).startswith("line0=x"), "the long text")
        main = self.screen.window(app, "Formwren 1.0")
        self.screen.press(main, "push button", "print")
        preview = self.screen.window(app, "Print preview")
        status = wait_for(lambda: self.screen.find(preview, name="Page status"), "the page status")
        wait_for(lambda: self.screen.text_of(status).startswith("1 of "), "the page status read as text",
                 seen=lambda: self.screen.text_of(status))
        selector = wait_for(lambda: self.screen.find(preview, role="combo box"), "the page selector")
        assert selector.name == "Page", "the page selector is called %r" % selector.name
        unnamed = ["%s (depth %d)" % (node.getRoleName(), depth) for node, depth in self.screen.walk(preview)
                   if not node.name and node.getRoleName() not in ("filler", "list item")]
        assert not unnamed, "controls of the preview without a name: " + ", ".join(unnamed)
        self.screen.press(preview, "push button", "Cancel")

    def case_ctrl_f_finds_text_in_the_editor(self, case):
        if not self.x11:
            return "weston's headless backend has no keyboard"
        first = case.start(case.file("find.att", b"a=1&name=Bo&c=3"))
        app = self.screen.application(first)
        editor = self.screen.editor(app)
        self.screen.wait_for_text(editor, "a=1\nname=Bo\nc=3", "the decoded text")
        self.focus_window(case, first, "Formwren 1.0")
        editor.queryComponent().grabFocus()
        wait_for(lambda: editor.getState().contains(self.screen.pyatspi.STATE_FOCUSED), "the focus in the editor")
        self.xdotool(case, "key", "--clearmodifiers", "ctrl+f")
        self.screen.window(app, "Find")
        self.focus_window(case, first, "Find")
        self.xdotool(case, "type", "bo")
        self.xdotool(case, "key", "Return")
        selected = lambda: editor.queryText().getNSelections() and editor.queryText().getSelection(0)
        wait_for(lambda: selected() == (9, 11), "Bo to be selected", seen=selected)

    def speaks(self, case, menus, clear_button, clear_title, question, no):
        """The window's menus and the Clear question read in the case's language."""
        first = case.start()
        app = self.screen.application(first)
        main = self.screen.window(app, "Formwren 1.0")
        self.screen.editor(app)
        bar = wait_for(lambda: self.screen.find(main, role="menu bar"), "the menu bar")
        names = lambda: [bar.getChildAtIndex(index).name for index in range(bar.childCount)]
        wait_for(lambda: names() == menus, "the menus %s" % menus, seen=names)
        self.screen.press(main, "push button", clear_button)
        box = wait_for(lambda: [w for w in self.screen.windows(app) if w.name == clear_title],
                       "the question %r" % clear_title, seen=lambda: [w.name for w in self.screen.windows(app)])[0]
        wait_for(lambda: self.screen.find(box, role="label", name=question), "the question %r" % question)
        # Qt's own buttons speak the language too.
        self.screen.press(box, "push button", no)
        wait_for(lambda: not [w for w in self.screen.windows(app) if w.name == clear_title],
                 "the question to be answered")

    def case_the_interface_speaks_german_by_language(self, case):
        # LANGUAGE decides, in its order, whatever LANG says.
        case.env.update(LANGUAGE="de:fr", LANG="C.UTF-8")
        case.env.pop("LC_ALL", None)
        case.env.pop("LC_MESSAGES", None)
        self.speaks(case, ["Datei", "Leeren", "Einrichtung", "Info", "Kodierung"], "leeren", "Alles leeren",
                    "Sind Sie sicher?", "Nein")

    def case_the_interface_speaks_russian_by_the_locale(self, case):
        # No LANGUAGE: the locale of the messages decides.
        case.env.pop("LANGUAGE", None)
        case.env.pop("LC_ALL", None)
        case.env.update(LANG="de_DE.UTF-8", LC_MESSAGES="ru_RU.UTF-8")
        self.speaks(case, ["Файл", "Очистить", "Настройка", "Сведения", "Кодировка"], "очистить", "Очистить всё",
                    "вы уверены?", "Нет")

    def run(self):
        self.display.start()
        self.screen = Screen()
        cases = [name for name in dir(self) if name.startswith("case_") and (not self.only or self.only in name)]
        try:
            # In the order written: this file's cases, then those of the
            # classes it takes cases from.
            order = lambda n: (getattr(Run, n).__module__ != Run.__module__, getattr(Run, n).__code__.co_firstlineno)
            for name in sorted(cases, key=order):
                case = Case(self, name)
                started = time.monotonic()
                try:
                    outcome = getattr(self, name)(case)
                    if outcome:
                        self.skipped += 1
                        print("SKIP %s %s: %s" % (self.session, name[5:], outcome), flush=True)
                    else:
                        self.passed += 1
                        print("PASS %s %s (%.1f s)" % (self.session, name[5:], time.monotonic() - started),
                              flush=True)
                except Exception:
                    self.failed += 1
                    print("FAIL %s %s" % (self.session, name[5:]), flush=True)
                    traceback.print_exc()
                    case.close()
                    for process in case.processes:
                        if process.args[0] == self.formwren:
                            print("formwren %s said:\n%s" % (process.args[1:], getattr(process, "stderr_text", "")),
                                  flush=True)
                finally:
                    case.close()
        finally:
            self.display.stop()
            shutil.rmtree(self.scratch, ignore_errors=True)
        print("%d passed, %d failed, %d skipped" % (self.passed, self.failed, self.skipped), flush=True)
        return 0 if self.failed == 0 else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--session", choices=("x11", "x11-openbox", "wayland"), required=True)
    parser.add_argument("--formwren", required=True)
    parser.add_argument("--case", help="run only the cases whose names contain this text")
    parser.add_argument("--seed", type=int, default=1, help="the interleaving's random seed")
    parser.add_argument("--steps", type=int, default=60, help="the interleaving's number of actions")
    parser.add_argument("--seconds", type=float, help="run the interleaving this long instead")
    arguments = parser.parse_args()
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        sys.exit("run this inside dbus-run-session")
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # Programs started before the accessibility bus answers would never
        # appear on it.
        wait_for(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True, timeout=TIMEOUT).returncode == 0,
            "the accessibility bus")
        sys.exit(Run(arguments.session, os.path.abspath(arguments.formwren), arguments.case, arguments.seed,
                     None if arguments.seconds else arguments.steps, arguments.seconds).run())
    finally:
        stop(bus)


if __name__ == "__main__":
    main()
