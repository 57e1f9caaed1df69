#!/usr/bin/python3
"""Opens the exports of hostile submissions in real spreadsheet readers and
checks that every cell reads back as the text that was submitted.

A mailbox of form mails whose values are what a public web form may be sent
(formulas, every leading character that a spreadsheet may take as one, long
text, quotes, line breaks, other scripts, text that looks like a number) is
exported the ways a user exports it: by the Submissions window's own export
(the helper program runs the window's loader, model and export) as CSV, JSON
Lines and a workbook, and by formwren-decode as --csv, --csv-raw, --json and
--xlsx. Then each is read back:

- JSON Lines and the raw CSV by Python's json and csv: every cell exact.
- The workbooks by openpyxl: every field a text cell (so 0012 stays 0012),
  no formula, date a date cell in UTC, message a number, the header bold and frozen,
  the columns sized.
- The CSV tables and the workbooks by LibreOffice Calc, headless, as a user
  opening them would: converted to CSV for the cells' text and to flat ODF
  for each cell's type. Every cell equals the submitted text less the "'"
  that the CSV put before a formula; no cell holds a formula; date is a
  date in the workbooks. The raw CSV, which is never for a spreadsheet, must
  come out with formulas: that shows the check would see one.

What a spreadsheet cannot hold is the reader's, not a fault, and is stated
where it is allowed: a cell's line breaks read as LF in Calc; a workbook's
cell is cut at Excel's limit of 32,767 characters (counted in UTF-16 units,
as Excel counts), while Calc itself reads a 40,000-character CSV cell whole;
CSV has no types, so Calc reads text that looks like a number (0012, 1e5) as
that number and date as text.

Without soffice the Calc part is skipped (exit status 77, which ctest shows
as skipped) once the rest has passed; scripts/setup.sh installs it.

    spreadsheet_readback.py --decode PATH/formwren-decode --export PATH/formwren_export_shown_rows
"""

import argparse
import concurrent.futures
import csv
import datetime
import functools
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
import xml.etree.ElementTree as ET

SKIPPED = 77
# A fixed zone without daylight saving and with a half hour, so that a date
# written in local time instead of UTC would show; POSIX syntax needs no zone
# database.
ZONE = "FWT-5:30"
# Excel's most characters in one cell, in UTF-16 units.
CELL_LIMIT = 32767
SOFFICE_TIMEOUT = 180

# What visitors typed into the form's one field "value", with the row's name.
CASES = [
    ("a leading equals sign", "=1+2"),
    ("a leading plus sign", "+49 30 1234567"),
    ("a leading minus sign", "-5"),
    ("a leading at sign", "@SUM(A1:A2)"),
    ("a leading tab", "\tindented"),
    ("a leading carriage return", "\rreturned"),
    ("a hyperlink formula", '=HYPERLINK("http://x","y")'),
    ("a DDE command", "=cmd|' /C calc'!A0"),
    ("quotes and a comma", 'He said "hi", \'ok\''),
    ("line breaks of both kinds", "first\r\nsecond\nthird"),
    ("Arabic", "مرحبا بالعالم"),
    ("Chinese and Japanese", "你好，世界；東京"),
    ("emoji with a joiner", "👩\u200d💻 🎉"),
    ("leading zeros", "0012"),
    ("an exponent", "1e5"),
    ("blanks around", "  two  "),
    ("text that a workbook reads as an escape", "_x0041_ and _x000D_"),
    ("a control character", "bell\x07here"),
    ("40,000 characters", "".join("%07d " % number for number in range(5000))),
    ("20,000 emoji, 40,000 UTF-16 units", "😀" * 20000),
]
# The first mail also has a field whose name is a formula, and the second a
# formula for a subject: headers and mail headers come from strangers too.
EXTRA_FIELD = ("=head", "x")
HOSTILE_SUBJECT = "=2+3"
# Calc reads these as the numbers they spell when they come in a CSV file.
NUMBER_LIKE = {"0012", "1e5"}


def looks_like_formula(text):
    return text[:1] in ("=", "+", "-", "@", "\t", "\r")


def fitted(text):
    """`text` cut to Excel's limit, never inside a character."""
    units = 0
    for at, character in enumerate(text):
        units += 2 if ord(character) > 0xFFFF else 1
        if units > CELL_LIMIT:
            return text[:at]
    return text


def encoding_of(fields):
    """The encoding a form is read in: UTF-8 when it is more than ASCII, the
    locale's code page (Windows-1252 for the tests' C locale) when not."""
    ascii = all(ord(c) < 0x80 for pair in fields.items() for text in pair for c in text)
    return "windows-1252" if ascii else "utf-8"


def line_breaks_as_lf(text):
    return text.replace("\r\n", "\n").replace("\r", "\n")


class Fixture:
    """The mailbox and the table every export must hold, row by row."""

    def __init__(self, folder):
        self.mbox = os.path.join(folder, "forms.mbox")
        self.rows = []
        mails = []
        for number, (name, value) in enumerate(CASES):
            utc = datetime.datetime(2026, 12, 15, 9, number, 7)
            fields = [("case", name), ("value", value)] + ([EXTRA_FIELD] if number == 0 else [])
            subject = HOSTILE_SUBJECT if number == 1 else "Form %d" % number
            form = "&".join(urllib.parse.quote(n, safe="") + "=" + urllib.parse.quote(v, safe="") for n, v in fields)
            mails.append("From web Tue Dec 15 10:00:00 2026\nFrom: web@example.org\nSubject: %s\n"
                         "Date: %s +0100\nMIME-Version: 1.0\nContent-Type: application/x-www-form-urlencoded\n\n"
                         "%s\n\n" % (subject, (utc + datetime.timedelta(hours=1)).strftime("%a, %d %b %Y %H:%M:%S"),
                                     form))
            self.rows.append({"number": number + 1, "utc": utc, "subject": subject, "fields": dict(fields)})
        with open(self.mbox, "w", encoding="utf-8", newline="\n") as out:
            out.write("".join(mails))

    def columns(self, kind):
        """The header of an export, the same for the window's and the tool's."""
        return ["file", "message", "date", "from", "subject", "attachment", "encoding", "date_origin"] + \
            ["field:" + name for name in ("case", "value", EXTRA_FIELD[0])]

    def cells(self, kind, row):
        """The text each column of `row` must read back as; date as UTC
        text (the workbook's date cells are checked apart)."""
        text = {"from": "web@example.org", "subject": row["subject"], "file": self.mbox,
                "message": str(row["number"]), "date": row["utc"].strftime("%Y-%m-%dT%H:%M:%SZ"),
                "attachment": "", "encoding": encoding_of(row["fields"]), "date_origin": "header"}
        cells = {column: text.get(column, row["fields"].get(column[len("field:"):], ""))
                 for column in self.columns(kind)}
        return cells


class Findings:
    def __init__(self):
        self.problems = []
        self.checked = 0

    def expect(self, condition, where, message):
        self.checked += 1
        if not condition:
            self.problems.append("%s: %s" % (where, message))

    def compare(self, where, expected, read):
        self.expect(read == expected, where, "expected %s, read %s" % (shown(expected), shown(read)))


def shown(text):
    if isinstance(text, str) and len(text) > 60:
        return "%r... (%d characters)" % (text[:40], len(text))
    return repr(text)


def compare_table(findings, where, fixture, kind, header, rows, cell_of):
    """Compares a table read back, as a header and a list of rows, with the
    fixture; `cell_of(expected_text, row_number, column_index)` gives the
    pair to compare for one cell, what it should be and what was read, or
    None for a cell checked apart."""
    findings.compare("%s, the header" % where, fixture.columns(kind), list(header))
    findings.expect(len(rows) == len(fixture.rows), where, "%d rows, not %d" % (len(rows), len(fixture.rows)))
    for number, expected in enumerate(fixture.rows[:len(rows)]):
        for column, text in fixture.cells(kind, expected).items():
            place = "%s, row %r, column %r" % (where, expected["fields"]["case"], column)
            pair = cell_of(text, number, header.index(column) if column in header else None)
            if pair is not None:
                findings.compare(place, *pair)


def cell(rows, number, at, empty=""):
    """The cell `at` of row `number`, or `empty` where the row has none."""
    row = rows[number]
    return row[at] if at is not None and at < len(row) else empty


# Python's own readers: the exact text.

def read_json_lines(findings, fixture, kind, path, where):
    with open(path, encoding="utf-8") as lines:
        objects = [json.loads(line) for line in lines]
    findings.expect(len(objects) == len(fixture.rows), where, "%d objects" % len(objects))
    for expected, read in zip(fixture.rows, objects):
        place = "%s, row %r" % (where, expected["fields"]["case"])
        findings.compare(place + ", fields", [[n, v] for n, v in expected["fields"].items()], read["fields"])
        cells = fixture.cells(kind, expected)
        for key in ("file", "date", "from", "subject", "attachment", "encoding", "date_origin"):
            findings.compare(place + ", " + key, cells[key], read[key])
        findings.compare(place + ", message", expected["number"], read["message"])


def read_csv_exactly(findings, fixture, kind, path, where, protected):
    with open(path, encoding="utf-8", newline="") as table:
        rows = list(csv.reader(table))
    mark = lambda text: "'" + text if protected and looks_like_formula(text) else text
    compare_table(findings, where, fixture, kind, [h[1:] if protected and h[:1] == "'" else h for h in rows[0]],
                  rows[1:], lambda text, number, at: (mark(text), cell(rows[1:], number, at)))


def unescaped(text):
    """A workbook string as the format defines it: "_xHHHH_" is the
    character with that code. openpyxl leaves the escapes of inline strings,
    which is what libxlsxwriter writes, as they are."""
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda match: chr(int(match.group(1), 16)), text)


def read_workbook(findings, fixture, kind, path, where):
    import openpyxl
    sheet = openpyxl.load_workbook(path).active
    rows = list(sheet.iter_rows())
    header = [unescaped(cell.value) for cell in rows[0]]
    findings.expect(all(cell.font.b for cell in rows[0]), where, "the header row is not bold")
    findings.compare(where + ", the frozen panes", "A2", sheet.freeze_panes)
    widths = [sheet.column_dimensions[cell.column_letter].width for cell in rows[0]]
    findings.expect(widths[2] >= len("yyyy-mm-dd hh:mm:ss") and all(4 < width <= 61 for width in widths), where,
                    "column widths %r: date too narrow, or a column unsized or wider than 60" % widths)
    for expected, row in zip(fixture.rows, rows[1:]):
        place = "%s, row %r" % (where, expected["fields"]["case"])
        date = row[2]
        findings.expect(date.is_date and "yy" in date.number_format and "hh" in date.number_format,
                        place, "date is %r, formatted %r" % (date.value, date.number_format))
        findings.compare(place + ", date in UTC", expected["utc"], date.value)
        findings.compare(place + ", message as a number", expected["number"], row[1].value)
        for field in row[:1] + row[3:]:
            # A text cell, also where it looks like a number or a formula;
            # formatted as text, so that an edit keeps it so.
            if field.value is not None:
                findings.compare(place + ", the type of " + field.coordinate, "s", field.data_type)
                findings.compare(place + ", the number format of " + field.coordinate, "@", field.number_format)

    def cell_of(text, number, at):
        if at in (1, 2):
            return None  # the message's number and the date cell, checked above
        value = cell(rows[1:], number, at, None)
        return fitted(text), "" if value is None or value.value is None else unescaped(value.value)
    compare_table(findings, where, fixture, kind, header, rows[1:], cell_of)


# LibreOffice Calc.

ODF = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
       "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
       "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}


def odf(prefix, name):
    return "{%s}%s" % (ODF[prefix], name)


def flat_odf_cells(path):
    """Each row of the first sheet of a flat ODF spreadsheet as a list of
    (type, formula, value) per cell: what Calc made of each cell."""
    sheet = next(ET.parse(path).getroot().iter(odf("table", "table")))
    rows = []
    for row in sheet.iter(odf("table", "table-row")):
        cells = []
        for cell in row:
            if cell.tag not in (odf("table", "table-cell"), odf("table", "covered-table-cell")):
                continue
            repeated = int(cell.get(odf("table", "number-columns-repeated"), "1"))
            value = cell.get(odf("office", "value")) or cell.get(odf("office", "date-value"))
            cells.extend([(cell.get(odf("office", "value-type")), cell.get(odf("table", "formula")), value)]
                         * min(repeated, 64))
        rows.append(cells)
    return rows


class Calc:
    """soffice, headless, with a profile and a home of its own."""

    def __init__(self, soffice, folder, env):
        self.soffice = soffice
        self.folder = folder
        self.env = env

    def convert(self, name, files, target, input_filter=None):
        """Converts `files` to `target` into a folder of their own, in one
        start of soffice with a profile of its own, and returns the folder."""
        out = os.path.join(self.folder, name)
        profile = "file://" + os.path.join(self.folder, "profile-" + name)
        command = [self.soffice, "-env:UserInstallation=" + profile, "--headless", "--norestore", "--nolockcheck"]
        if input_filter:
            command.append("--infilter=" + input_filter)
        command += ["--convert-to", target, "--outdir", out] + files
        finished = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=SOFFICE_TIMEOUT)
        missing = [f for f in files if not os.path.exists(os.path.join(out, os.path.splitext(os.path.basename(f))[0]
                                                                       + "." + target.split(":")[0]))]
        if finished.returncode != 0 or missing:
            raise RuntimeError("soffice %s did not convert %s (exit status %d): %s"
                               % (target, missing, finished.returncode, finished.stderr.strip()))
        return out


# Calc's CSV import: comma, double quotes, UTF-8, from the first line; the
# rest as a user's default (columns "Standard", formulas evaluated).
CSV_IMPORT = "CSV:44,34,76,1"
# Calc's CSV export: the same, cells as shown.
CSV_EXPORT = "csv:Text - txt - csv (StarCalc):44,34,76,1"


def calc_reads(calc, files):
    """What Calc makes of `files`, CSV tables and workbooks: for each, the
    rows of its first sheet as text (through Calc's CSV export) and as cells
    with their types (through flat ODF). The import filter is taken for the
    CSV files; a workbook is still read as one. The two conversions run side
    by side, each in a soffice of its own."""
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        as_text = pool.submit(calc.convert, "text", files, CSV_EXPORT, CSV_IMPORT)
        as_types = pool.submit(calc.convert, "types", files, "fods", CSV_IMPORT)
        text_folder, types_folder = as_text.result(), as_types.result()
    reads = {}
    for path in files:
        stem = os.path.splitext(os.path.basename(path))[0]
        with open(os.path.join(text_folder, stem + ".csv"), encoding="utf-8", newline="") as table:
            text = list(csv.reader(table))
        reads[path] = (text, flat_odf_cells(os.path.join(types_folder, stem + ".fods")))
    return reads


def check_calc_read(findings, fixture, kind, read, where, protected, workbook):
    """Compares what Calc read from one export with the fixture. `text` and
    `types` are its rows as CSV text and as flat ODF cells."""
    text, types = read
    formulas = ["row %d, column %d: %s" % (r + 1, c + 1, cell[1]) for r, row in enumerate(types)
                for c, cell in enumerate(row) if cell[1]]
    findings.expect(not formulas, where, "cells that are formulas: %s" % "; ".join(formulas[:5]))
    header = [h[1:] if protected and h[:1] == "'" else h for h in text[0]]

    def cell_of(expected, number, at):
        read = cell(text[1:], number, at)
        kind_of, _, value = cell(types[1:], number, at, (None, None, None))
        if workbook and at == 2:
            # date: a date cell in UTC, shown as one.
            utc = fixture.rows[number]["utc"]
            return ("date", utc.strftime("%Y-%m-%dT%H:%M:%S"), utc.strftime("%Y-%m-%d %H:%M:%S")), \
                (kind_of, value, read)
        if workbook:
            return line_breaks_as_lf(fitted(expected)), line_breaks_as_lf(read)
        if expected in NUMBER_LIKE and kind_of == "float":
            # CSV has no types: Calc reads the number this text spells.
            return float(expected), float(value)
        if protected and looks_like_formula(expected):
            findings.expect(read.startswith("'"), where, "%s lost the ' before it" % shown(expected))
            read = read[1:]
        return line_breaks_as_lf(expected), line_breaks_as_lf(read)

    compare_table(findings, where, fixture, kind, header, text[1:], cell_of)


# Every export: its file, the program that writes it (the window's export or
# formwren-decode) with the arguments before the mailbox, and the columns it
# has: the window's, or the tool's CSV and JSON. A workbook from the tool is
# the window's. Each name's stem is its own, as soffice names what it
# converts by the stem alone.
EXPORTS = [
    ("window.csv", "export", ["csv", "{out}"], "window"),
    ("window-lines.jsonl", "export", ["jsonl", "{out}"], "window"),
    ("window-workbook.xlsx", "export", ["xlsx", "{out}"], "window"),
    ("tool.csv", "decode", ["--csv"], "tool"),
    ("tool-raw.csv", "decode", ["--csv-raw"], "tool"),
    ("tool-lines.jsonl", "decode", ["--json"], "tool"),
    ("tool-workbook.xlsx", "decode", ["--xlsx", "{out}"], "window"),
]

# How Python's readers read each export.
PYTHON_READINGS = [
    ("window-lines.jsonl", "json", read_json_lines),
    ("tool-lines.jsonl", "json", read_json_lines),
    ("window.csv", "csv", functools.partial(read_csv_exactly, protected=True)),
    ("tool.csv", "csv", functools.partial(read_csv_exactly, protected=True)),
    ("tool-raw.csv", "csv", functools.partial(read_csv_exactly, protected=False)),
    ("window-workbook.xlsx", "openpyxl", read_workbook),
    ("tool-workbook.xlsx", "openpyxl", read_workbook),
]

# What Calc reads: every export meant for a spreadsheet, and the raw CSV,
# whose formulas it must find.
CALC_READINGS = ["window.csv", "tool.csv", "window-workbook.xlsx", "tool-workbook.xlsx"]
RAW_TABLE = "tool-raw.csv"


def make_exports(fixture, folder, programs, env):
    paths = {}
    for name, program, arguments, _ in EXPORTS:
        paths[name] = os.path.join(folder, name)
        command = [programs[program]] + [a.format(out=paths[name]) for a in arguments] + [fixture.mbox]
        # The CSV and JSON tables come on standard output.
        with open(os.devnull if "{out}" in arguments else paths[name], "wb") as out:
            subprocess.run(command, env=env, stdout=out, check=True, timeout=60)
    return paths


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--decode", required=True, help="formwren-decode")
    parser.add_argument("--export", required=True, help="the window's export, formwren_export_shown_rows")
    parser.add_argument("--keep", action="store_true", help="keep the folder with the exports and readings")
    arguments = parser.parse_args()
    started = time.monotonic()

    folder = tempfile.mkdtemp(prefix="formwren-readback-")
    env = dict(os.environ, TZ=ZONE, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    for variable, name in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                           ("XDG_CACHE_HOME", "cache"), ("XDG_STATE_HOME", "state"), ("XDG_RUNTIME_DIR", "runtime"),
                           ("TMPDIR", "tmp")):
        env[variable] = os.path.join(folder, name)
        os.makedirs(env[variable], mode=0o700)
    try:
        fixture = Fixture(folder)
        exports = make_exports(fixture, folder, {"export": arguments.export, "decode": arguments.decode}, env)
        kinds = {name: kind for name, _, _, kind in EXPORTS}

        findings = Findings()
        for name, reader, read in PYTHON_READINGS:
            read(findings, fixture, kinds[name], exports[name], "%s reading %s" % (reader, name))
        print("Python's readers: %d checks (%.1f s)" % (findings.checked, time.monotonic() - started), flush=True)

        soffice = shutil.which("soffice")
        if soffice:
            calc_started = time.monotonic()
            reads = calc_reads(Calc(soffice, folder, env), [exports[name] for name in CALC_READINGS + [RAW_TABLE]])
            for name in CALC_READINGS:
                workbook = name.endswith(".xlsx")
                check_calc_read(findings, fixture, kinds[name], reads[exports[name]], "Calc reading " + name,
                                protected=not workbook, workbook=workbook)
            # The raw table is not for spreadsheets: Calc finds its formulas,
            # which shows that the checks above would see one.
            raw_formulas = [cell for row in reads[exports[RAW_TABLE]][1] for cell in row if cell[1]]
            findings.expect(len(raw_formulas) >= 3, "Calc reading " + RAW_TABLE,
                            "only %d formulas found in the raw table" % len(raw_formulas))
            print("LibreOffice Calc: read back (%.1f s)" % (time.monotonic() - calc_started), flush=True)

        for problem in findings.problems:
            print("FAIL " + problem)
        print("%d checks, %d failed (%.1f s)" % (findings.checked, len(findings.problems), time.monotonic() - started))
        if findings.problems:
            return 1
        if not soffice:
            print("SKIP LibreOffice Calc's read-back: soffice is not installed (Debian: libreoffice-calc-nogui, "
                  "which scripts/setup.sh installs)")
            return SKIPPED
        return 0
    finally:
        if arguments.keep:
            print("kept in " + folder)
        else:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
