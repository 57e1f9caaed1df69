#!/usr/bin/python3
"""The companion tool's table conversion written on Python's standard library
alone (mailbox, email, urllib.parse, csv), as the yardstick of the table
benchmark. It reads the same kinds of files and writes the same CSV:

    table_reference.py PATH...

A folder stands for its files (not its subfolders), in the order of their names.
A file starting with "From " is an mbox, one starting with a header block a
mail message, anything else a bare attachment. Problems go to standard error.
"""
import csv
import email
import email.header
import email.headerregistry
import email.utils
import mailbox
import os
import re
import sys
import urllib.parse
from datetime import timezone

HEADER_LINE = re.compile(rb"[\x21-\x39\x3b-\x7e]+[ \t]*:")


def recognise(data):
    if data.startswith(b"From "):
        return "mbox"
    first = data.split(b"\n", 1)[0]
    return "message" if HEADER_LINE.match(first) else "form"


def windows_1252(raw):
    # Python's cp1252 leaves five bytes undefined; they stand for the C1
    # controls of the same value, as in the viewer.
    return "".join(chr(b) if 0x80 <= b < 0xA0 and b in (0x81, 0x8D, 0x8F, 0x90, 0x9D)
                   else bytes([b]).decode("cp1252") for b in raw)


def fields_of(form):
    """The fields, and the encoding they were read in: UTF-8 when they are
    and hold more than ASCII, else Windows-1252 (the tool's rule when nothing
    is declared and the locale's code page is Windows-1252)."""
    form = form.rstrip(b"\r\n")
    pairs = []
    for raw in form.split(b"&"):
        if not raw:
            continue
        name, _, value = raw.partition(b"=")
        pairs.append((urllib.parse.unquote_to_bytes(name.replace(b"+", b" ")),
                      urllib.parse.unquote_to_bytes(value.replace(b"+", b" "))))
    try:
        fields = [(n.decode("utf-8"), v.decode("utf-8")) for n, v in pairs]
        if any(max(map(ord, n + v), default=0) > 0x7F for n, v in fields):
            return fields, "utf-8"
    except UnicodeDecodeError:
        pass
    return [(windows_1252(n), windows_1252(v)) for n, v in pairs], "windows-1252"


def decoded(text):
    if text is None:
        return ""
    return str(email.header.make_header(email.header.decode_header(text)))


def decoded_name(part):
    return decoded(part.get_filename())


def forms_of(path, number, message):
    date = ""
    if message["Date"]:
        try:
            when = email.utils.parsedate_to_datetime(message["Date"])
            date = when.astimezone(timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
        except (TypeError, ValueError):
            pass
    addresses = email.utils.getaddresses([message["From"] or ""])
    sender = ""
    if addresses and addresses[0][1]:
        # As the From field reads decoded: "Name <address>".
        sender = str(email.headerregistry.Address(display_name=decoded(addresses[0][0]),
                                                  addr_spec=addresses[0][1]))
    found = False
    for part in message.walk():
        if part.is_multipart():
            continue
        name = decoded_name(part)
        if name.lower().endswith(".att") or part.get_content_type() == "application/x-www-form-urlencoded":
            found = True
            yield (path, str(number), date, sender, decoded(message["Subject"]), name,
                   "header" if date else "", part.get_payload(decode=True) or b"")
    if not found:
        print(f"{path}: message {number} has no form attachment", file=sys.stderr)


def submissions_of(path):
    with open(path, "rb") as f:
        data = f.read()
    kind = recognise(data)
    if kind == "form":
        yield (path, "", "", "", "", "", "", data)
    elif kind == "mbox":
        for number, message in enumerate(mailbox.mbox(path, create=False), 1):
            yield from forms_of(path, number, message)
    else:
        yield from forms_of(path, 1, email.message_from_bytes(data))


def expanded(paths):
    """The files that `paths` stand for: a folder gives its files in the
    order of their names."""
    for path in paths:
        if os.path.isdir(path):
            yield from (os.path.join(path, name) for name in sorted(os.listdir(path)))
        else:
            yield path


def main(paths):
    paths = list(expanded(paths))
    names, columns, rows, status = [], {}, [], 0
    for path in paths:
        try:
            for file, number, date, sender, subject, name, origin, form in submissions_of(path):
                cells, seen = {}, {}
                fields, encoding = fields_of(form)
                for field, value in fields:
                    # The Nth field of a name in one submission has a column
                    # of its own, field[N]:NAME.
                    seen[field] = seen.get(field, 0) + 1
                    key = (field, seen[field])
                    if key not in columns:
                        columns[key] = len(names)
                        names.append(("field:" if seen[field] == 1 else "field[%d]:" % seen[field]) + field)
                    cells[columns[key]] = value
                rows.append(([file, number, date, sender, subject, name, encoding, origin], cells))
        except OSError as error:
            print(f"{path}: {error.strerror}", file=sys.stderr)
            status = 1
    out = csv.writer(open(sys.stdout.fileno(), "w", encoding="utf-8", newline="", closefd=False),
                     lineterminator="\r\n")
    out.writerow(["file", "message", "date", "from", "subject", "attachment", "encoding", "date_origin"] + names)
    for fixed, cells in rows:
        out.writerow(fixed + [cells.get(i, "") for i in range(len(names))])
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
