#!/usr/bin/python3
"""Writes mailboxes as the common desktop mail programs write them, and what
each holds, for the mail reader's table test.

    make_mailboxes.py FOLDER

FOLDER gets one mbox file per shape and manifest.json:

    {"mailboxes": [{"file": NAME, "shape": WORDS, "mails": [
        {"number": N, "from": ADDRESS, "subject": TEXT, "date": UTC or "",
         "origin": "date field" | "envelope" | "none", "forms": [DATA, ...]}]}],
     "dates": [{"text": DATE FIELD, "moment": UTC or "", "python": UTC or ""}]}

The mails are made here, so what each holds is known; Python's standard
library checks that knowledge before anything is written: email reads every
mail back on its own, mailbox splits every file that it can split (it does not
honour Content-Length and splits at every line that starts with "From "), and
email.utils reads every date where it agrees with RFC 5322. Any disagreement
ends the script with an error, so the table never holds what only this script
believes.
"""
import base64
import datetime
import email
import email.policy
import email.utils
import json
import mailbox
import os
import re
import sys

UTC = datetime.timezone.utc
FIRST = ["Ana", "Bo", "J%C3%BCrgen", "Ma%C3%AFa", "Chen", "Olu"]
CITY = ["K%C3%B6ln", "Lyon", "Porto", "Gda%C5%84sk", "Accra"]

# Date fields and what RFC 5322 reads in them (UTC, or "" for no date), with
# the reason where Python's email.utils reads them otherwise.
DATES = [
    ("Tue, 15 Dec 2026 10:11:12 +0100", "2026-12-15T09:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 -0000", "2026-12-15T10:11:12Z", None),
    ("15 Dec 2026 10:11:12 +0100", "2026-12-15T09:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11 +0100", "2026-12-15T09:11:00Z", None),
    ("Tue 15 Dec 2026 10:11:12 +0100", "2026-12-15T09:11:12Z", None),
    ("Tue,15 Dec 2026 10:11:12 +0100", "2026-12-15T09:11:12Z", None),
    ("Tue, 15 dec 2026 9:11:12 +0100", "2026-12-15T08:11:12Z", None),
    ("Tue, 15 December 2026 10:11:12 +0100", "2026-12-15T09:11:12Z", None),
    ("Thu, 31 Dec 2026 22:30:00 -0500", "2027-01-01T03:30:00Z", None),
    ("Thu, 01 Jan 1970 00:00:00 +0000", "1970-01-01T00:00:00Z", None),
    ("Mon, 15 Dec 2026 10:11:12 +0100", "2026-12-15T09:11:12Z", None),  # a wrong day of the week is passed over
    ("Tue, 15 Dec 26 10:11:12 +0100", "2026-12-15T09:11:12Z", None),
    ("Sat, 1 Jan 00 12:00:00 GMT", "2000-01-01T12:00:00Z", None),
    ("Wed, 1 Jan 49 00:00:00 +0000", "2049-01-01T00:00:00Z", None),
    ("Sun, 1 Jan 50 00:00:00 +0000", "1950-01-01T00:00:00Z", "two-digit years 50 to 68 are 20xx"),
    ("Sat, 1 Jan 55 00:00:00 +0000", "1955-01-01T00:00:00Z", "two-digit years 50 to 68 are 20xx"),
    ("Mon, 1 Jan 69 00:00:00 +0000", "1969-01-01T00:00:00Z", None),
    ("Fri, 1 Jan 99 12:00:00 GMT", "1999-01-01T12:00:00Z", None),
    ("Fri, 11 Dec 126 08:00:00 EST", "2026-12-11T13:00:00Z", "a three-digit year is taken as it stands"),
    ("Tue, 15 Dec 2026 10:11:12 UT", "2026-12-15T10:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 GMT", "2026-12-15T10:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 EST", "2026-12-15T15:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 EDT", "2026-12-15T14:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 CST", "2026-12-15T16:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 CDT", "2026-12-15T15:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 MST", "2026-12-15T17:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 MDT", "2026-12-15T16:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 PST", "2026-12-15T18:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 PDT", "2026-12-15T17:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 Z", "2026-12-15T10:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 A", "2026-12-15T10:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 CET", "2026-12-15T10:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 AST", "2026-12-15T10:11:12Z", "AST is not one of the standard's names"),
    ("Tue, 15 Dec 2026 10:11:12", "2026-12-15T10:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 +0100 (CET)", "2026-12-15T09:11:12Z", None),
    ("Tue, 15 Dec 2026 10:11:12 +0100 (Central European Time)", "2026-12-15T09:11:12Z", None),
    ("Tue, 15 Dec (a comment) 2026 10:11:12 +0100", "2026-12-15T09:11:12Z", "comments inside the date"),
    ("(sent) Tue, 15 Dec 2026 10:11:12 +0100", "2026-12-15T09:11:12Z", "comments inside the date"),
    ("Tue, 15 Dec 2026\r\n 10:11:12 +0100", "2026-12-15T09:11:12Z", None),
    ("Tue Dec 15 10:11:12 2026", "2026-12-15T10:11:12Z", None),
    ("31 Dec 2016 23:59:60 +0000", "2017-01-01T00:00:00Z", "a leap second"),
    ("1 Jan 1899 00:00:00 +0000", "", "years before 1900"),
    ("30 Feb 2026 10:00:00 +0000", "", None),
    ("15 Dec 2026 24:00:00 +0000", "", None),
    ("Tue, 15 Dec 2026", "", None),
    ("nonsense", "", None),
    ("", "", None),
]


def utc_text(moment):
    return moment.astimezone(UTC).strftime("%Y-%m-%dT%H:%M:%SZ") if moment else ""


def python_date(text):
    try:
        moment = email.utils.parsedate_to_datetime(text)
    except (TypeError, ValueError, IndexError):
        return ""
    if moment.tzinfo is None:
        moment = moment.replace(tzinfo=UTC)
    return utc_text(moment)


def checked_dates():
    dates = []
    for text, moment, differs in DATES:
        python = python_date(text)
        if (python == moment) == bool(differs):
            sys.exit(f"make_mailboxes: Python reads {text!r} as {python!r}, the table says {moment!r}"
                     + (f" and that they differ ({differs})" if differs else ""))
        dates.append({"text": text, "moment": moment, "python": python})
    return dates


class Mail:
    """One form mail: what it holds, and its text with LF line breaks."""

    def __init__(self, i, date_field, moment, text_lines=(), forms_8bit=()):
        self.number = 0
        self.address = f"user{i}@example.org"
        self.subject = f"Form submission {i}"
        self.date_field = date_field
        self.moment = moment
        fields = [f"name={FIRST[i % len(FIRST)]}+{FIRST[(i + 3) % len(FIRST)]}", f"city={CITY[i % len(CITY)]}",
                  f"email=user{i}%40example.org", "topic=support", f"n={i}"]
        self.forms = ["&".join(fields)] + list(forms_8bit)
        self.text_lines = ["A form was submitted.", ""] + list(text_lines) + ["", "Regards"]

    def lines(self, extra_headers=()):
        boundary = f"=-b{self.number}-="
        out = list(extra_headers)
        out += [f'From: "Web Form {self.number}" <{self.address}>', "To: forms@example.org",
                f"Subject: {self.subject}"]
        if self.date_field is not None:
            out.append(f"Date: {self.date_field}")
        out += [f"Message-ID: <m{self.number}@example.org>", "MIME-Version: 1.0",
                f'Content-Type: multipart/mixed; boundary="{boundary}"', "",
                f"--{boundary}", "Content-Type: text/plain; charset=us-ascii", ""] + self.text_lines
        data = base64.encodebytes(self.forms[0].encode()).decode().rstrip("\n").split("\n")
        out += [f"--{boundary}", "Content-Type: application/octet-stream", "Content-Transfer-Encoding: base64",
                'Content-Disposition: attachment; filename="Postdata.att"', ""] + data
        for form in self.forms[1:]:
            out += [f"--{boundary}", "Content-Type: application/x-www-form-urlencoded",
                    "Content-Transfer-Encoding: 8bit", ""] + form.split("\r\n")
        out.append(f"--{boundary}--")
        return out

    def expected(self, envelope_moment):
        date = utc_text(self.moment) if self.moment else ""
        origin = "date field" if date else "none"
        if not date and envelope_moment:
            date, origin = utc_text(envelope_moment), "envelope"
        return {"number": self.number, "from": self.address, "subject": self.subject, "date": date,
                "origin": origin, "forms": self.forms}


def quoted_mboxo(lines):
    return [">" + line if line.startswith("From ") else line for line in lines]


def quoted_mboxrd(lines):
    return [">" + line if re.match(r">*From ", line) else line for line in lines]


def unquoted_lines(lines):
    return lines


def asctime(moment, seconds=True):
    return moment.strftime("%a %b ") + f"{moment.day:2d}" + moment.strftime(" %H:%M:%S %Y" if seconds else " %H:%M %Y")


def envelope_moment(i):
    return datetime.datetime(2026, 12, 1 + i % 28, i % 24, i * 7 % 60, i * 13 % 60, tzinfo=UTC)


# Body lines that an mbox writer must quote, or that look like envelope lines.
FROM_TEXT = ["From the desk of the web team:", "the form below came in."]
FORWARDED = ["---- earlier mail ----", "", "From bob@example.org Mon Dec 14 09:00:00 2026",
             "From: Bob <bob@example.org>", "Subject: earlier", "", "the earlier text"]
# A form part whose lines start with "From " and ">From " (which mboxo cannot
# tell from a quoted "From ", and so holds only the first).
QUOTED_FORM = "note=hello\r\nFrom the form=1\r\n>From quoted=2"
MBOXO_FORM = "note=hello\r\nFrom the form=1"


def make_mails(count, first, from_text=False, forwarded=False, quoted_form=None):
    mails = []
    for k in range(count):
        i = first + k
        moment = datetime.datetime(2026, 12, 15, i % 24, i % 60, i * 7 % 60,
                                   tzinfo=datetime.timezone(datetime.timedelta(hours=i % 5 - 2)))
        text_lines = []
        if from_text and i % 2 == 0:
            text_lines = FROM_TEXT
        if forwarded and i % 3 == 1:
            text_lines = FORWARDED
        forms = [quoted_form] if quoted_form and i % 2 == 1 else []
        mails.append(Mail(i, email.utils.format_datetime(moment), moment, text_lines, forms))
    return mails


def with_length(lines, line_break):
    """A mail's lines with Content-Length and Lines after its headers, as
    the bytes of its body count with this line break."""
    blank = lines.index("")
    body = line_break.join(lines[blank + 1:]) + line_break
    return (lines[:blank] + [f"Content-Length: {len(body.encode())}", f"Lines: {len(lines) - blank - 1}"]
            + lines[blank:])


class Mbox:
    """An mbox file being written: its text, what each mail holds, and each
    mail as its sender wrote it."""

    def __init__(self, quoting, line_break="\n", empty_line_after=True, length=False, extra=()):
        self.quote = {"mboxo": quoted_mboxo, "mboxrd": quoted_mboxrd, None: unquoted_lines}[quoting]
        self.quoting = quoting
        self.line_break = line_break
        self.empty_line_after = empty_line_after
        self.length = length
        self.extra = extra
        self.lines, self.expected, self.originals = [], [], []

    def add(self, mail, envelope_line, envelope_moment):
        mail.number = len(self.expected) + 1
        own = mail.lines(self.extra)
        self.originals.append(self.line_break.join(own).encode())
        written = self.quote(own)
        if self.length:
            written = with_length(written, self.line_break)
        self.lines += [envelope_line] + written + ([""] if self.empty_line_after else [])
        self.expected.append(mail.expected(envelope_moment))

    def text(self):
        return (self.line_break.join(self.lines) + self.line_break).encode()


MOZILLA = ["X-Mozilla-Status: 0001", "X-Mozilla-Status2: 00000000",
           "X-Mozilla-Keys:                                                                                 "]


def shape_thunderbird(line_break):
    """A desktop program's local folder: "From - DATE", no empty line between
    mails, X-Mozilla headers, "From " lines of the text quoted as in mboxo."""
    box = Mbox("mboxo", line_break, empty_line_after=False, extra=MOZILLA)
    for n, mail in enumerate(make_mails(6, 0, from_text=True, quoted_form=MBOXO_FORM)):
        box.add(mail, "From - " + asctime(envelope_moment(n)), envelope_moment(n))
    return box


def shape_mboxo():
    """mboxo: "From SENDER DATE", an empty line after each mail, "From " lines
    of the text quoted."""
    box = Mbox("mboxo")
    for n, mail in enumerate(make_mails(5, 10, from_text=True, forwarded=True)):
        box.add(mail, f"From {mail.address} " + asctime(envelope_moment(n + 3)), envelope_moment(n + 3))
    return box


def shape_mboxrd(line_break="\n"):
    """mboxrd as a web mail's export writes it: a zone before the year, every
    ">*From " line quoted once more."""
    box = Mbox("mboxrd", line_break, extra=["X-GM-THRID: 1700000000000000001", "X-Gmail-Labels: Forms"])
    for n, mail in enumerate(make_mails(5, 20, from_text=True, forwarded=True, quoted_form=QUOTED_FORM)):
        when = envelope_moment(n + 5)
        box.add(mail, f"From 17{n:017d}@xxx " + when.strftime("%a %b %d %H:%M:%S +0000 %Y"), when)
    return box


def shape_mboxcl2():
    """mboxcl2: Content-Length, nothing quoted: a body holds a whole earlier
    mail, envelope line and header included, after an empty line."""
    box = Mbox(None, length=True)
    for n, mail in enumerate(make_mails(5, 30, forwarded=True, quoted_form=QUOTED_FORM)):
        box.add(mail, f"From {mail.address} " + asctime(envelope_moment(n + 8)), envelope_moment(n + 8))
    return box


def shape_mboxcl():
    """mboxcl: Content-Length and Lines as a console mail program writes
    them, "From " lines quoted."""
    box = Mbox("mboxo", length=True)
    for n, mail in enumerate(make_mails(4, 40, from_text=True, forwarded=True)):
        box.add(mail, f"From {mail.address} " + asctime(envelope_moment(n + 11)), envelope_moment(n + 11))
    return box


def shape_dates():
    """A mail for every date of DATES, or none: the envelope date stands in
    where the Date field gives none, written in the forms mail programs use
    (a zone name that the standard does not know counts as UTC)."""
    hour = datetime.timedelta(hours=1)
    envelopes = [
        (lambda a, w: f"From {a} {asctime(w)}", lambda w: w),
        (lambda a, w: f"From {a}  {asctime(w, seconds=False)}", lambda w: w.replace(second=0)),
        (lambda a, w: f"From {a} {w.strftime('%a %b %d %H:%M:%S PST %Y')}", lambda w: w + 8 * hour),
        (lambda a, w: f"From {a} {w.strftime('%a %b %d %H:%M:%S MET DST %Y')}", lambda w: w),
        (lambda a, w: f"From {a} {asctime(w)} remote from relay", lambda w: w),
        (lambda a, w: f"From MAILER-DAEMON {asctime(w)}", lambda w: w),
        (lambda a, w: f'From "Ana Lima"@example.org {asctime(w)}', lambda w: w),
    ]
    box = Mbox("mboxo")
    for n, (text, moment, _) in enumerate(DATES):
        when = datetime.datetime.strptime(moment, "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=UTC) if moment else None
        mail = Mail(50 + n, text if text else None, when)
        line, read = envelopes[n % len(envelopes)]
        box.add(mail, line(mail.address, envelope_moment(n)), read(envelope_moment(n)))
    return box


def write(folder, name, data):
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    return path


def unquoted(data, quoting):
    if quoting is None:
        return data
    return re.sub(rb"(?m)^>(>*From )", rb"\1", data)


def read_back(message_bytes):
    """What Python's email finds in one mail: the fields the table shows and
    the form attachments' data with line breaks made CR LF."""
    message = email.message_from_bytes(message_bytes, policy=email.policy.compat32)
    forms = []
    for part in message.walk():
        name = part.get_filename() or ""
        if part.is_multipart():
            continue
        if name.lower().endswith(".att") or part.get_content_type() == "application/x-www-form-urlencoded":
            data = part.get_payload(decode=True)
            forms.append(re.sub(rb"\r\n|\r|\n", b"\r\n", data).decode())
    date = message.get("Date")
    return {"from": email.utils.parseaddr(message.get("From", ""))[1], "subject": message.get("Subject", ""),
            "date": python_date(date) if date is not None else None, "date field": date, "forms": forms}


def check_mail(name, number, found, want):
    for key in ("from", "subject", "forms"):
        if found[key] != want[key]:
            sys.exit(f"make_mailboxes: {name} mail {number}: Python finds {key} {found[key]!r}, "
                     f"the manifest says {want[key]!r}")
    # Where Python reads the Date field otherwise, DATES says so and why.
    python_agrees = {text: not differs for text, _, differs in DATES}.get(found["date field"], True)
    if want["origin"] == "date field" and python_agrees and found["date"] != want["date"]:
        sys.exit(f"make_mailboxes: {name} mail {number}: Python reads the date as {found['date']!r}, "
                 f"the manifest says {want['date']!r}")
    if want["origin"] != "date field" and found["date"] and python_agrees:
        sys.exit(f"make_mailboxes: {name} mail {number}: Python reads a date {found['date']!r} where the "
                 "manifest has none")


def check_with_python(path, name, box):
    """Every mail read back by email as its sender wrote it; the whole file
    split by mailbox where it splits as the file's writer meant (it honours no
    Content-Length, and knows no lone CR)."""
    for number, (original, want) in enumerate(zip(box.originals, box.expected), 1):
        check_mail(name, number, read_back(original), want)
    if box.quoting is None or box.line_break == "\r":
        return
    found = mailbox.mbox(path, create=False)
    try:
        messages = [unquoted(message.as_bytes(), box.quoting) for message in found]
    finally:
        found.close()
    if len(messages) != len(box.expected):
        sys.exit(f"make_mailboxes: Python's mailbox finds {len(messages)} mails in {name}, "
                 f"the manifest says {len(box.expected)}")
    for number, (message, want) in enumerate(zip(messages, box.expected), 1):
        check_mail(name, number, read_back(message), want)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    shapes = [
        ("Local Folders/Inbox", "a desktop program's local folder, no empty lines", shape_thunderbird("\n")),
        ("Local Folders/Windows", "the same with CR LF line breaks", shape_thunderbird("\r\n")),
        ("mboxo.mbox", "mboxo, From lines of the text quoted", shape_mboxo()),
        ("takeout.mbox", "mboxrd as a web mail exports it", shape_mboxrd()),
        ("mboxcl2.mbox", "mboxcl2, Content-Length and an unquoted envelope line in a body", shape_mboxcl2()),
        ("mboxcl.mbox", "mboxcl, Content-Length and Lines, From lines quoted", shape_mboxcl()),
        ("classic-mac.mbox", "mboxrd with lone CR line breaks", shape_mboxrd("\r")),
        ("dates.mbox", "Date fields of every form, or none", shape_dates()),
    ]
    manifest = {"mailboxes": [], "dates": checked_dates()}
    for name, words, box in shapes:
        path = write(folder, name, box.text())
        check_with_python(path, name, box)
        manifest["mailboxes"].append({"file": name, "shape": words, "mails": box.expected})
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1)


if __name__ == "__main__":
    main()
