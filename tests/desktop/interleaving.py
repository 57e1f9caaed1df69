"""A seeded random interleaving of what a user and the desktop do to one
running formwren: long loads handed over by later starts, short hand-overs,
pastes of text and of file lists, typing and undo, and the Open, Save and
Clear dialogs left open while files arrive, answered later.

After every step that leaves the window settled (no text loading), the text
the window shows must be exactly one whole document that was opened, or that
document plus what was typed and pasted into it; every file saved must be
exactly the text shown when its dialog opened. Every call on the
accessibility bus is timed: the window must answer each within the bound.

desktop_session.py runs a short fixed seed as one of its cases; the bench
runs the same driver for minutes (bench/interleave/run.sh).
"""

import os
import random
import re
import subprocess
import time
import urllib.parse

# A typed or pasted marker: a bracket, digits, a bracket. Undo may take back
# part of a typed one, so any prefix of it is stripped too. The documents
# hold no bracket.
MARK = re.compile(r"\[\d*\]?")
WHOLE_MARK = re.compile(r"\[\d*\]")


def shown_form(data):
    """The text the editor shows for decoded form data `data`, as the
    accessibility bus reads it (line breaks as LF)."""
    out = bytearray()
    index = 0
    while index < len(data):
        byte = data[index]
        if byte == ord("%"):
            out.append(int(data[index + 1:index + 3], 16))
            index += 3
            continue
        out.extend(b"\n" if byte == ord("&") else b" " if byte == ord("+") else bytes([byte]))
        index += 1
    return out.decode("utf-8")


class Violation(AssertionError):
    pass


class Interleaving:
    def __init__(self, run, case, seed, steps=None, seconds=None, answer_bound=5.0, large_bytes=4 << 20):
        self.run = run
        self.screen = run.screen
        self.case = case
        self.random = random.Random(seed)
        self.steps = steps
        self.seconds = seconds
        self.answer_bound = answer_bound
        self.worst_answer = 0.0
        self.actions = 0
        self.counts = {}
        self.violations = []
        self.mark_number = 0
        self.pasted_paths = []
        self.saves = 0
        self.later_starts = []
        # What the editor showed when the last command's dialog opened.
        self.shown_at_dialog = None
        # The documents: their files and the texts they show. None contains
        # "%", "&" or "+" once decoded, so decoding a shown text again (a
        # cancelled Open) gives the same text.
        fields = b"&".join(b"f%d=J%%C3%%BCrgen+M%%C3%%BCller%d" % (i, i) for i in range(200))
        large = b"from=large&" + (fields + b"&") * (large_bytes // len(fields) + 1) + b"last=1"
        self.files = {
            "small-one.att": b"from=one&x=%41%42&note=hello+world",
            "small-two.att": b"from=two&city=K%C3%B6ln&empty=",
            "large.att": large,
        }
        self.paths = {name: case.file(name, data) for name, data in self.files.items()}
        self.known = {shown_form(data) for data in self.files.values()} | {""}

    # Calls on the accessibility bus, each timed.

    def ask(self, call, *arguments):
        # A window that closes while it is read (a dialog answered, a
        # progress dialog at the end of a load) leaves objects that are gone:
        # asked again, the question has an answer about the windows now.
        for attempt in range(5):
            started = time.monotonic()
            try:
                return call(*arguments)
            except Violation:
                raise
            except Exception:
                if attempt == 4:
                    raise
                time.sleep(0.1)
            finally:
                spent = time.monotonic() - started
                self.worst_answer = max(self.worst_answer, spent)
                if spent > self.answer_bound:
                    self.violate("the window took %.1f s to answer the accessibility bus" % spent)

    def find(self, root, role, name=None):
        """The first control of `role` (and `name`) in `root`, without going
        into lists and tables, whose rows are many and come and go."""
        def walk(node):
            if node.getRoleName() == role and (name is None or node.name == name):
                return node
            if node.getRoleName() in ("table", "tree table", "list", "tree", "tree item", "list item"):
                return None
            for index in range(node.childCount):
                child = node.getChildAtIndex(index)
                found = walk(child) if child is not None else None
                if found is not None:
                    return found
            return None
        return self.ask(walk, root)

    def log(self, what):
        if os.environ.get("FORMWREN_INTERLEAVING_LOG"):
            print("  [%d] %s" % (self.actions, what), flush=True)

    def violate(self, what):
        self.violations.append("step %d: %s" % (self.actions, what))
        raise Violation(self.violations[-1])

    def text(self):
        return self.ask(self.screen.text_of, self.editor)

    def modal(self):
        """The dialog or question a command left open, or None."""
        def find():
            for window in self.screen.windows(self.app):
                role = window.getRoleName()
                if role in ("alert", "file chooser") or (role == "dialog" and window.name != "Formwren"):
                    return window
            return None
        return self.ask(find)

    def loading(self):
        """True while a text goes into the editor (the save button is off)."""
        button = self.find(self.main, "push button", "save as .txt")
        return not self.ask(lambda: button.getState().contains(self.screen.pyatspi.STATE_SENSITIVE))

    def progress(self):
        def find():
            for window in self.screen.windows(self.app):
                if window.getRoleName() == "dialog" and window.name == "Formwren":
                    return window
            return None
        return self.ask(find)

    # The check after each step.

    def strip(self, text):
        # What was typed or pasted may have gone into another mark or pasted
        # path, or into one pasted later: the innermost whole ones go first,
        # over and over, the latest paths before earlier ones; then what is
        # left of marks that undo took back in part, and once more the paths
        # such a part had split.
        def whole(text):
            while True:
                stripped = WHOLE_MARK.sub("", text)
                for path in reversed(self.pasted_paths):
                    stripped = stripped.replace(path, "")
                if stripped == text:
                    return text
                text = stripped
        return whole(MARK.sub("", whole(text)))

    def settle(self, timeout=120.0):
        deadline = time.monotonic() + timeout
        while self.loading() and not self.modal():
            if time.monotonic() > deadline:
                self.violate("the text was still loading after %d s" % timeout)
            time.sleep(0.1)

    def check(self):
        # The next file may begin to load between two questions; a text read
        # with no load before or after it is a settled one.
        if self.loading():
            return
        text = self.text()
        if self.loading():
            return
        if self.strip(text) not in self.known:
            self.violate("the window shows a text that is no whole document: %r...%r (%d characters)"
                         % (text[:60], text[-60:], len(text)))

    # The actions.

    def hand_over(self, name=None):
        name = name or self.random.choice(sorted(self.files))
        environment = dict(self.case.env)
        later = subprocess.Popen([self.run.formwren, self.paths[name]], env=environment, cwd=self.case.home,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.case.processes.append(later)
        self.later_starts.append(later)

    def press(self, root, caption):
        """Presses the button `caption` of `root` at once; there must be one.
        The button is looked up again on each try, since a window being
        rebuilt hands out new objects."""
        def press_now():
            button = self.find(root, "push button", caption)
            if button is None:
                names = [node.name for node, _ in self.screen.walk(root) if node.getRoleName() == "push button"]
                self.violate("%r has no button %r, only %r" % (root.name, caption, names))
            button.queryAction().doAction(0)
        self.ask(press_now)

    def press_command(self, caption):
        # A push button's action returns before the dialog it opens runs.
        self.press(self.main, caption)

    def focus_editor(self):
        self.run.focus_window(self.case, self.process, "Formwren 1.0")
        self.ask(lambda: self.editor.queryComponent().grabFocus())

    def new_mark(self):
        self.mark_number += 1
        return "[%d]" % self.mark_number

    def type_mark(self):
        self.focus_editor()
        self.ask(lambda: self.editor.queryText().setCaretOffset(
            self.random.randint(0, min(self.editor.queryText().characterCount, 2000))))
        self.run.xdotool(self.case, "type", "--delay", "20", self.new_mark())

    def undo(self):
        self.focus_editor()
        self.run.xdotool(self.case, "key", "--clearmodifiers", "ctrl+z")

    def paste(self, files):
        if files:
            path = self.paths[self.random.choice(sorted(self.files))]
            self.pasted_paths.append(path)
            owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-t", "text/uri-list"],
                                     env=self.case.env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
            owner.stdin.write(("file://" + urllib.parse.quote(path) + "\r\n").encode())
        else:
            owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard"], env=self.case.env,
                                     stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            owner.stdin.write(self.new_mark().encode())
        owner.stdin.close()
        self.case.processes.append(owner)
        time.sleep(0.2)
        self.focus_editor()
        self.run.xdotool(self.case, "key", "--clearmodifiers", "ctrl+v")
        time.sleep(0.2)
        owner.terminate()
        owner.wait()

    def cancel_load(self):
        dialog = self.progress()
        if dialog is not None:
            cancel = self.find(dialog, "push button", "Cancel")
            if cancel is not None:
                self.ask(lambda: cancel.queryAction().doAction(0))

    def open_dialog(self):
        caption = self.random.choice(["open Postdata.att", "save as .txt", "clear"])
        self.press_command(caption)
        dialog = self.wait_for_modal()
        if dialog is not None:
            self.shown_at_dialog = self.text()
        return dialog

    def wait_for_modal(self, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            dialog = self.modal()
            if dialog is not None:
                return dialog
            time.sleep(0.05)
        return None

    def answer_safely(self, dialog):
        try:
            return self.answer(dialog)
        except Violation:
            raise
        except Exception:
            # The question just answered can still be listed for a moment
            # after it closed; the next step sees the windows as they are.
            return "a dialog closed before it was answered"

    def answer(self, dialog):
        try:
            name = dialog.name or ""
            role = dialog.getRoleName()
        except Exception:
            return "a dialog closed before it was answered"
        self.log("answering %s %r" % (role, name))
        if role == "alert":
            choice = self.random.choice(["Yes", "No"])
            if not self.find(dialog, "push button", "Yes"):
                choice = "OK"  # an error box
            self.press(dialog, choice)
            return "answered %r with %s" % (name, choice)
        if "Save" in name:
            self.saves += 1
            target = os.path.join(self.case.home, "saved-%d.txt" % self.saves)
            expected = self.shown_at_dialog if self.shown_at_dialog is not None else self.text()
            name_box = self.find(dialog, "text")
            self.ask(lambda: name_box.queryEditableText().setTextContents(target))
            self.press(dialog, "Save")
            deadline = time.monotonic() + 30
            while not os.path.exists(target) and time.monotonic() < deadline:
                time.sleep(0.05)
            if not os.path.exists(target):
                self.violate("Save wrote no file")
            with open(target, "rb") as saved:
                content = saved.read().decode("utf-8").replace("\r\n", "\n")
            if content != expected:
                self.violate("the saved file (%d characters) is not the text shown when its dialog opened (%d)"
                             % (len(content), len(expected)))
            return "saved"
        if self.random.random() < 0.5:
            self.press(dialog, "Cancel")
            return "cancelled the open dialog"
        name_box = self.find(dialog, "text")
        self.ask(lambda: name_box.queryEditableText().setTextContents(self.paths["small-two.att"]))
        self.press(dialog, "Open")
        return "opened a file"

    def step(self):
        dialog = self.modal()
        roll = self.random.random()
        if dialog is not None:
            # A dialog waits for the user: files arrive meanwhile, or it is
            # answered.
            if roll < 0.35:
                self.hand_over()
                return "hand-over under a dialog"
            if roll < 0.45:
                time.sleep(self.random.uniform(0.2, 1.5))
                return "waited under a dialog"
            return self.answer_safely(dialog)
        if roll < 0.25:
            self.hand_over("large.att" if self.random.random() < 0.5 else None)
            return "hand-over"
        if roll < 0.45:
            return "left a dialog open" if self.open_dialog() is not None else "a command was refused"
        if roll < 0.58:
            self.type_mark()
            return "typed"
        if roll < 0.65:
            self.undo()
            return "undo"
        if roll < 0.80:
            files = self.random.random() < 0.5
            self.paste(files)
            return "pasted a file list" if files else "pasted text"
        if roll < 0.88:
            self.cancel_load()
            return "cancel"
        time.sleep(self.random.uniform(0.1, 1.0))
        return "waited"

    def reap(self):
        for later in list(self.later_starts):
            if later.poll() is not None:
                self.later_starts.remove(later)

    def memory_kb(self):
        with open("/proc/%d/status" % self.process.pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def drive(self):
        self.process = self.case.start(self.paths["small-one.att"])
        self.app = self.screen.application(self.process)
        self.main = self.screen.window(self.app, "Formwren 1.0")
        self.editor = self.screen.editor(self.app)
        self.screen.wait_for_text(self.editor, shown_form(self.files["small-one.att"]), "the first file")
        self.memory_at_start = self.memory_kb()
        self.started = time.monotonic()
        started = self.started
        while True:
            if self.steps is not None and self.actions >= self.steps:
                break
            if self.seconds is not None and time.monotonic() - started >= self.seconds:
                break
            what = self.step()
            self.log(what)
            self.actions += 1
            self.counts[what] = self.counts.get(what, 0) + 1
            if self.process.poll() is not None:
                self.violate("formwren ended (%s) after %r" % (self.process.returncode, what))
            self.check()
            self.reap()
        # Answer what is left open, let the files that wait go in, and check
        # the end state too.
        for _ in range(50):
            dialog = self.modal()
            if dialog is None and not self.loading():
                break
            if dialog is not None:
                self.answer_safely(dialog)
            else:
                self.settle()
        self.check()
        self.memory_at_end = self.memory_kb()
        self.elapsed = time.monotonic() - started
        # What a final Clear leaves: the window gives back what the texts took.
        self.press_command("clear")
        question = self.wait_for_modal()
        if question is not None:
            self.press(question, "Yes")
            # A pressed button clicks a moment later.
            deadline = time.monotonic() + 10
            while self.modal() is not None and time.monotonic() < deadline:
                time.sleep(0.1)
            time.sleep(1)
            self.memory_after_clear = self.memory_kb()

    def report(self):
        # A run that ended early reports how far it came.
        if not hasattr(self, "elapsed"):
            self.elapsed = time.monotonic() - getattr(self, "started", time.monotonic())
            self.memory_at_end = self.memory_kb() if self.process.poll() is None else 0
        lines = ["%d actions in %.0f s, %d violations, worst answer %.2f s, memory %d MB at start, %d MB at end, "
                 "%d MB after a final Clear"
                 % (self.actions, self.elapsed, len(self.violations), self.worst_answer,
                    self.memory_at_start // 1024, self.memory_at_end // 1024,
                    getattr(self, "memory_after_clear", 0) // 1024)]
        lines += ["  %5d  %s" % (count, what) for what, count in sorted(self.counts.items(), key=lambda i: -i[1])]
        return "\n".join(lines)
