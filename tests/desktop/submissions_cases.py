"""The desktop cases of the Submissions window: a mailbox of form mails opened
as a table, read, sorted, filtered and exported from outside, as a screen
reader (and, where the accessibility bus offers no way, a pointer) does.

desktop_session.py's Run takes these cases; each gets a fresh home (`case`)
and the run's screen, sessions and tools (`self`).
"""

import csv
import json
import os
import subprocess
import time
import urllib.parse

from waiting import wait_for

# The mails of the mailbox: sender, subject, date and the form's fields.
# Read in this order; their names, ages and dates sort in other orders, and
# as text the ages and the dates' days would sort in yet others.
# The ages come first, so that the columns clicked are in sight.
MAILS = [
    ("cy@example.org", "First", "Tue, 15 Dec 2026 10:11:12 +0100", [("age", "100"), ("name", "Cy"), ("city", "Porto")]),
    ("ana@example.org", "Second", "Mon, 14 Dec 2026 08:00:00 +0000",
     [("age", "9"), ("name", "Ana"), ("city", "Oslo"), ("note", "=1+2")]),
    ("bo@example.org", "Third", "Wed, 16 Dec 2026 12:00:00 +0000",
     [("age", "10"), ("name", "Bo"), ("city", "K\u00f6ln")]),
    ("di@example.net", "Fourth", "Sat, 02 Jan 2027 07:00:00 +0000", [("age", "42"), ("name", "Di"), ("city", "Oslo")]),
]
HEADERS = ["file", "message", "date", "from", "subject", "attachment", "encoding", "date_origin", "field:age",
           "field:name", "field:city", "field:note"]
# What the status line adds once the mailbox is read.
COUNTS = "; 4 mails, 0 without a form, 0 refused"
NAMES = [dict(fields)["name"] for _, _, _, fields in MAILS]

# A click on a header sorts by its column, a second click the other way:
# the header, and the names of the rows sorted up. (A header clicked first
# sorts in the direction of the sort before, as Qt's headers do.)
SORTS = [
    ("from", ["Ana", "Bo", "Cy", "Di"]),  # as text: ana@, bo@, cy@, di@
    ("field:age", ["Ana", "Bo", "Di", "Cy"]),  # as numbers: 9, 10, 42, 100
    ("date", ["Ana", "Cy", "Bo", "Di"]),  # in time order, 2 January 2027 last
]

# Text typed into the filter box, the rows it keeps (in the order read) and
# the status line then.
FILTERS = [
    ("oslo", ["Ana", "Di"], "2 of 4 submissions" + COUNTS),
    ("EXAMPLE.ORG", ["Cy", "Ana", "Bo"], "3 of 4 submissions" + COUNTS),
    ("K\u00d6LN", ["Bo"], "1 of 4 submissions" + COUNTS),
    ("nothing", [], "0 of 4 submissions" + COUNTS),
    ("", NAMES, "4 of 4 submissions" + COUNTS),
]


def mailbox():
    """The mailbox's bytes."""
    mails = []
    for sender, subject, date, fields in MAILS:
        form = "&".join(name + "=" + urllib.parse.quote(value, safe="") for name, value in fields)
        mails.append("From x Tue Dec 15 10:00:00 2026\nFrom: %s\nSubject: %s\nDate: %s\nMIME-Version: 1.0\n"
                     "Content-Type: application/x-www-form-urlencoded\n\n%s\n\n" % (sender, subject, date, form))
    return "".join(mails).encode()


def fields_of(name):
    """The fields of the mail whose form gives `name`, in column order."""
    return next(fields for _, _, _, fields in MAILS if dict(fields)["name"] == name)


def field_names(row):
    """A row keyed by the fields' own names, not their columns'."""
    return {key[len("field:"):] if key.startswith("field:") else key: value for key, value in row.items()}


def read_csv(path):
    with open(path, encoding="utf-8", newline="") as table:
        rows = list(csv.reader(table))
    return rows[0], [field_names(dict(zip(rows[0], row))) for row in rows[1:]]


def read_json_lines(path):
    with open(path, encoding="utf-8") as lines:
        objects = [json.loads(line) for line in lines]
    return None, [dict(subject=o["subject"], **dict(o["fields"])) for o in objects]


def read_workbook(path):
    import openpyxl
    rows = [[cell.value for cell in row] for row in openpyxl.load_workbook(path).active.iter_rows()]
    return rows[0], [field_names({h: v for h, v in zip(rows[0], row) if v is not None}) for row in rows[1:]]


# Each export typed into the Export dialog's name box, the file written, how
# it is read back, and what a cell that starts with "=" holds there: the CSV
# puts a "'" before it, JSON Lines and the workbook's text cells keep it.
EXPORTS = [
    ("shown.csv", "shown.csv", read_csv, "'=1+2"),
    ("shown.jsonl", "shown.jsonl", read_json_lines, "=1+2"),
    ("shown.xlsx", "shown.xlsx", read_workbook, "=1+2"),
    ("bare", "bare.csv", read_csv, "'=1+2"),  # no suffix: a CSV table
]


class SubmissionsCases:
    def open_submissions(self, case):
        """Starts formwren on the mailbox; returns the program's accessible
        application, the Submissions window and its table once every row is
        in."""
        app = self.screen.application(case.start(case.file("inbox.mbox", mailbox())))
        window = self.screen.window(app, "Submissions \u2013 inbox.mbox")
        table = wait_for(lambda: self.screen.find(window, role="table", name="Submissions"), "the table")
        self.wait_for_status(window, "4 of 4 submissions" + COUNTS)
        return app, window, table

    def wait_for_status(self, window, expected):
        """Waits until the status line, read as a screen reader reads it,
        says `expected`."""
        status = wait_for(lambda: self.screen.find(window, role="label", name="Table status"), "the status line")
        wait_for(lambda: self.screen.text_of(status) == expected, "the status %r" % expected,
                 seen=lambda: self.screen.text_of(status))

    def shown_names(self, table):
        cells = table.queryTable()
        return [cells.getAccessibleAt(row, HEADERS.index("field:name")).name for row in range(cells.nRows)]

    def click_header(self, case, table, header):
        # Qt's header cells offer a screen reader no action; the header is
        # clicked where the accessibility bus says it is, as a screen
        # reader's own "click" command does: in the part of it that the
        # table shows, as the table is narrower than its columns. Clicks on
        # one place closer than Qt's double-click interval would make a
        # double click.
        time.sleep(0.5)
        coordinates = self.screen.pyatspi.DESKTOP_COORDS

        def place():
            # Qt tells a header cell's place as if the table were not
            # scrolled; its column's first cell tells where it is.
            column = HEADERS.index(header)
            _, y, _, height = table.queryTable().getColumnHeader(column).queryComponent().getExtents(coordinates)
            x, _, width, _ = table.queryTable().getAccessibleAt(0, column).queryComponent().getExtents(coordinates)
            left, _, shown, _ = table.queryComponent().getExtents(coordinates)
            return x, y, width, height, left, shown, max(x, left), min(x + width, left + shown)

        x, y, width, height, left, shown, start, end = place()
        if not (x >= left + 50 and x + width <= left + shown):
            # The table is narrower than its columns: the mouse's
            # horizontal wheel (buttons 6 and 7) over it brings the header
            # into sight, as a user would scroll.
            first = table.queryTable().getAccessibleAt(0, 0).queryComponent().getExtents(coordinates)
            self.xdotool(case, "mousemove", str(left + shown // 2), str(first[1] + first[3] // 2))
            for _ in range(40):
                self.xdotool(case, "click", "7" if x > left else "6")
                time.sleep(0.2)
                x, y, width, height, left, shown, start, end = place()
                # Whole, and clear of the row numbers at the table's left.
                if x >= left + 50 and x + width <= left + shown:
                    break
            time.sleep(0.5)
            assert end - start > 10, "the header %r is out of sight: %d..%d of %d..%d" % (header, x, x + width,
                                                                                           left, left + shown)
        self.xdotool(case, "mousemove", str((start + end) // 2), str(y + height // 2), "click", "1")

    def case_an_mbox_of_forms_opens_as_a_table_whose_rows_show_in_the_editor(self, case):
        app, window, table = self.open_submissions(case)
        cells = table.queryTable()
        headers = [cells.getColumnHeader(column).name for column in range(cells.nColumns)]
        assert headers == HEADERS, "headers %r" % headers
        subject = cells.getAccessibleAt(1, HEADERS.index("subject")).name
        assert subject == "Second", "row 2's subject is %r" % subject
        cells.addRowSelection(2)
        editor = self.screen.editor(app)
        # The part's own line breaks at its end stay, as when it is opened alone.
        wait_for(lambda: self.screen.text_of(editor).startswith("age=10\nname=Bo\ncity=K\u00f6ln"),
                 "the chosen row in the editor", seen=lambda: self.screen.text_of(editor)[:200])

    def case_a_click_on_a_table_header_sorts_the_rows_and_a_second_click_reverses_them(self, case):
        if not self.x11:
            return "weston's headless backend has no pointer to click with"
        _, _, table = self.open_submissions(case)
        for header, ascending in SORTS:
            orders = (ascending, ascending[::-1])
            self.click_header(case, table, header)
            first = wait_for(lambda: self.shown_names(table) in orders and self.shown_names(table),
                             "the rows sorted by %s" % header, seen=lambda: self.shown_names(table))
            self.click_header(case, table, header)
            other = orders[1] if first == orders[0] else orders[0]
            wait_for(lambda: self.shown_names(table) == other, "the rows sorted by %s the other way" % header,
                     seen=lambda: self.shown_names(table))

    def case_the_table_filter_keeps_the_rows_holding_its_text_and_counts_them(self, case):
        _, window, table = self.open_submissions(case)
        box = wait_for(lambda: self.screen.find(window, role="text", name="Filter"), "the filter box")
        for typed, names, status in FILTERS:
            box.queryEditableText().setTextContents(typed)
            self.wait_for_status(window, status)
            rows = self.shown_names(table)
            assert rows == names, "filtered by %r, the rows are %r" % (typed, rows)

    def case_export_writes_the_table_rows_shown_in_the_shown_order_in_each_format(self, case):
        if not self.x11:
            # Qt 6.4 crashes drawing a focused line edit's cursor on a
            # compositor that has no keyboard, as weston's headless backend
            # has none: the file dialogs' name boxes stay on X11.
            return "the file dialog's name box is not safe on weston's headless backend"
        app, window, table = self.open_submissions(case)
        # The rows shown: those of example.org, by age.
        self.screen.find(window, role="text", name="Filter").queryEditableText().setTextContents("example.org")
        self.click_header(case, table, "field:age")
        shown = ["Ana", "Bo", "Cy"]
        wait_for(lambda: self.shown_names(table) == shown, "the rows filtered and sorted",
                 seen=lambda: self.shown_names(table))
        dialogs = lambda: [w for w in self.screen.windows(app) if w.getRoleName() in ("dialog", "file chooser")]
        for typed, written, read, formula in EXPORTS:
            self.screen.press(window, "push button", "Export\u2026")
            dialog = wait_for(dialogs, "the Export dialog")[0]
            name_box = wait_for(lambda: self.screen.find(dialog, "text", "File name:"), "the dialog's name box")
            name_box.queryEditableText().setTextContents(os.path.join(case.home, typed))
            self.screen.press(dialog, "push button", "Save")
            path = os.path.join(case.home, written)
            wait_for(lambda: os.path.exists(path) and not dialogs(), "%s written and the dialog closed" % written)
            header, rows = read(path)
            if header is not None:
                assert header == HEADERS, "%s has the header %r" % (written, header)
            assert [row["name"] for row in rows] == shown, "%s holds %r" % (written, [row.get("name") for row in rows])
            for row in rows:
                fields = dict(fields_of(row["name"]))
                if "note" in fields:
                    fields["note"] = formula
                assert {key: row.get(key) for key in fields} == fields, "%s: the row %r" % (written, row)
            assert rows[0]["subject"] == "Second", "%s: the first row's subject is %r" % (written, rows[0]["subject"])

    def x11_frame(self, case, window):
        """The frame of X window `window` on the screen: its place and size
        with what the window manager draws around it."""
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=case.env,
                             capture_output=True, text=True, check=True).stdout
        values = dict(line.split("=", 1) for line in out.split())
        extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], env=case.env,
                                 capture_output=True, text=True).stdout
        left, right, top, bottom = ([int(n) for n in extents.split("=", 1)[1].split(",")]
                                    if "=" in extents else (0, 0, 0, 0))
        return (int(values["X"]) - left, int(values["Y"]) - top, int(values["WIDTH"]) + left + right,
                int(values["HEIGHT"]) + top + bottom)

    def case_the_table_opens_beside_the_main_window_and_comes_back_where_it_was(self, case):
        if self.session != "x11-openbox":
            return "only a window manager places windows and draws their frames"
        inbox = case.file("inbox.mbox", mailbox())
        first = case.start()
        app = self.screen.application(first)
        self.screen.editor(app)
        main = self.focus_window(case, first, "Formwren 1.0")
        # Room for the table on the main window's right.
        self.xdotool(case, "windowmove", "--sync", main, "0", "40")
        time.sleep(0.3)
        assert case.finish(case.start("--table", inbox)) == 0, "the later start did not end by itself"
        table = self.x11_window(case, first, "Submissions.*")
        time.sleep(0.5)
        screen = (0, 0, 1280, 1024)
        main_frame, table_frame = self.x11_frame(case, main), self.x11_frame(case, table)

        def overlap(a, b):
            return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]

        def inside(a, b, slack=2):
            # The frame of a window not yet on the screen is taken to be the
            # main window's; openbox's may differ by a pixel.
            return (b[0] - slack <= a[0] and b[1] - slack <= a[1] and a[0] + a[2] <= b[0] + b[2] + slack
                    and a[1] + a[3] <= b[1] + b[3] + slack)
        assert not overlap(main_frame, table_frame), "the table %s covers the main window %s" % (table_frame,
                                                                                                 main_frame)
        assert inside(table_frame, screen), "the table %s is not whole on the screen" % (table_frame,)
        # The user moves and sizes it; the next start puts it there again.
        self.xdotool(case, "windowsize", "--sync", table, "610", "330")
        self.xdotool(case, "windowmove", "--sync", table, "300", "520")
        time.sleep(0.5)
        placed = self.x11_frame(case, table)
        self.screen.press(self.screen.window(app, "Formwren 1.0"), "push button", "Exit")
        assert case.finish(first) == 0, "formwren did not end by Exit"
        with open(os.path.join(case.env["XDG_CONFIG_HOME"], "formwren.ini"), encoding="utf-8") as settings:
            kept = settings.read()
        assert "[Submissions window]" in kept and "first run=0" in kept, "the settings hold %r" % kept
        again = case.start("--table", inbox)
        self.screen.application(again)
        table = self.x11_window(case, again, "Submissions.*")
        time.sleep(0.5)
        assert self.x11_frame(case, table) == placed, \
            "the table came back at %s, not at %s" % (self.x11_frame(case, table), placed)

    def case_a_screen_reader_reads_the_table_window_as_a_window(self, case):
        app, window, table = self.open_submissions(case)
        assert window.getRoleName() == "frame", "the Submissions window is a %r" % window.getRoleName()
        box = self.screen.find(window, role="text", name="Filter")
        box.queryEditableText().setTextContents("oslo")
        self.wait_for_status(window, "2 of 4 submissions" + COUNTS)
        wait_for(lambda: self.screen.find(window, role="push button", name="Clear filter"), "the named clear button",
                 seen=lambda: [(n.getRoleName(), n.name) for n, _ in self.screen.walk(window)])
        # What is shown: the table's cells and Qt's corner box above its row
        # headers are the table's own.
        unnamed = ["%s (depth %d)" % (node.getRoleName(), depth) for node, depth in self.screen.walk(window)
                   if not node.name and node.getState().contains(self.screen.pyatspi.STATE_SHOWING)
                   and node.getRoleName() not in ("table cell", "separator")
                   and not (node.getRoleName() == "panel" and node.parent.getRoleName() == "table")]
        assert not unnamed, "controls of the Submissions window without a name: " + ", ".join(unnamed)
        main = self.screen.window(app, "Formwren 1.0")
        inner = [(node.getRoleName(), node.name) for node, depth in self.screen.walk(main) if depth > 0]
        assert not [r for r in inner if r[0] == "frame"], "frames inside the main window: %r" % inner
        assert ("separator", "") in inner, "the main window's top line is not a separator: %r" % inner

    def case_ctrl_tab_leaves_the_editor_and_tab_leaves_the_table(self, case):
        if not self.x11:
            return "weston's headless backend has no keyboard"
        app, window, table = self.open_submissions(case)
        focused = lambda node: node.getState().contains(self.screen.pyatspi.STATE_FOCUSED)
        process = case.processes[-1]
        self.focus_window(case, process, "Submissions.*")
        box = self.screen.find(window, role="text", name="Filter")
        box.queryComponent().grabFocus()
        wait_for(lambda: focused(box), "the focus in the filter box")
        # Into the table past the Encoding and Export buttons, and on out of it.
        self.xdotool(case, "key", "Tab", "Tab", "Tab")
        wait_for(lambda: focused(table), "the focus in the table")
        self.xdotool(case, "key", "Tab")
        wait_for(lambda: not focused(table), "Tab to leave the table")
        editor = self.screen.editor(app)
        self.focus_window(case, process, "Formwren 1.0")
        editor.queryComponent().grabFocus()
        wait_for(lambda: focused(editor), "the focus in the editor")
        before = self.screen.text_of(editor)
        self.xdotool(case, "key", "--clearmodifiers", "ctrl+Tab")
        wait_for(lambda: not focused(editor), "Ctrl+Tab to leave the editor")
        assert self.screen.text_of(editor) == before, "Ctrl+Tab typed into the editor"
        editor.queryComponent().grabFocus()
        wait_for(lambda: focused(editor), "the focus in the editor again")
        self.xdotool(case, "key", "Tab")
        wait_for(lambda: self.screen.text_of(editor) == before + "\t", "Tab to type a tab",
                 seen=lambda: self.screen.text_of(editor))

    def case_the_encoding_of_rows_is_chosen_from_the_keyboard(self, case):
        if not self.x11:
            return "weston's headless backend has no keyboard"
        app, window, table = self.open_submissions(case)
        cells = table.queryTable()
        encoding, city = HEADERS.index("encoding"), HEADERS.index("field:city")
        row = NAMES.index("Bo")
        read = lambda: (cells.getAccessibleAt(row, encoding).name, cells.getAccessibleAt(row, city).name)
        assert read() == ("utf-8", "K\u00f6ln"), "Bo's row reads %r" % (read(),)
        cells.addRowSelection(row)
        editor = self.screen.editor(app)
        wait_for(lambda: "K\u00f6ln" in self.screen.text_of(editor), "the chosen row in the editor")
        self.focus_window(case, case.processes[-1], "Submissions.*")
        # The Encoding button's menu, its "Selected rows", then UTF-8 and the
        # Western group's first: Windows-1252.
        self.xdotool(case, "key", "--delay", "300", "alt+n", "s", "Down", "Down", "Right", "Return")
        wait_for(lambda: read() == ("windows-1252", "K\u00c3\u00b6ln"), "the row read as Windows-1252",
                 seen=read)
        wait_for(lambda: "K\u00c3\u00b6ln" in self.screen.text_of(editor), "the editor in Windows-1252",
                 seen=lambda: self.screen.text_of(editor)[:100])
        # The table's context menu from the Menu key: the row's own again.
        # The table is reached as a user reaches it, from the filter box past
        # the Encoding and Export buttons.
        self.focus_window(case, case.processes[-1], "Submissions.*")
        focused = lambda node: node.getState().contains(self.screen.pyatspi.STATE_FOCUSED)
        box = self.screen.find(window, role="text", name="Filter")
        box.queryComponent().grabFocus()
        wait_for(lambda: focused(box), "the focus in the filter box")
        self.xdotool(case, "key", "Tab", "Tab", "Tab")
        wait_for(lambda: focused(table), "the focus in the table")
        self.xdotool(case, "key", "--delay", "300", "Menu", "s", "a")
        wait_for(lambda: read() == ("utf-8", "K\u00f6ln"), "the row in its own encoding again", seen=read)
        wait_for(lambda: "K\u00f6ln" in self.screen.text_of(editor), "the editor in UTF-8 again",
                 seen=lambda: self.screen.text_of(editor)[:100])
