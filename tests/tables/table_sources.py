#!/usr/bin/python3
"""Every submission, once, exactly: mailboxes and folders made the way mail
programs keep them, read by formwren-decode and checked against Python's own
readers (mailbox, email, urllib.parse, csv), submission by submission and
count by count.

Each case is a row of the table below: a shape generated in a temporary
folder, and what is expected beside the reference's submissions (the counts
on standard error, the exit status). The reference reads every mbox with
mailbox.mbox, every maildir (Maildir++ folders too) with mailbox.Maildir,
every mail with email's default policy, and every form with
urllib.parse.parse_qsl (in the encoding the form was made in, with Python's
codecs, for the forms of other code pages).

    table_sources.py --decode PATH/formwren-decode
"""

import argparse
import csv
import email
import email.policy
import email.utils
import io
import json
import mailbox
import os
import subprocess
import sys
import tempfile
import urllib.parse
from email.message import EmailMessage

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "charset"))
import make_samples  # noqa: E402  (the sample texts of the encoding tests)

DECODE = None
failures = []
# Forms from pages in other code pages: (label, Python codec, language).
CODED = [("windows-1251", "cp1251", "ru"), ("koi8-r", "koi8_r", "ru"), ("iso-8859-2", "iso8859_2", "pl"),
         ("shift_jis", "shift_jis", "ja"), ("gbk", "gbk", "zh_CN")]


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


# ---- generating mail as senders and mail programs write it ---------------

def form_mail(number, form, sender=None, filename="Postdata.att", date=True, body="A form was submitted.\n"):
    mail = EmailMessage()
    mail["From"] = sender or "Visitor %d <visitor%d@example.org>" % (number, number)
    mail["To"] = "forms@example.com"
    mail["Subject"] = "Form %d \u2013 contact" % number
    if date:
        mail["Date"] = email.utils.format_datetime(
            email.utils.localtime().replace(year=2026, month=1 + number % 12, day=1 + number % 28, microsecond=0))
    mail["Message-ID"] = "<%d@example.org>" % number
    mail.set_content(body)
    if form is not None:
        mail.add_attachment(form.encode("latin-1") if isinstance(form, str) else form,
                            maintype="application", subtype="octet-stream", filename=filename)
    return mail


def form_text(number):
    fields = [("name", "Visitor %d" % number), ("email", "v%d@example.org" % number),
              ("message", "Hello,\r\nline two & more = %d%%" % number), ("from", "form's own from"),
              ("subject", "form's own subject"), ("date", "2026-01-01"), ("file", "f.txt"),
              ("source", "web"), ("received", "yes"), ("field:name", "tricky"), ("pet", "cat"), ("pet", "dog")]
    return urllib.parse.urlencode(fields[: 4 + number % 9])


def write_mbox(path, mails, envelope="From sender@example.org Thu Jan  1 00:00:00 2026"):
    box = mailbox.mbox(path, create=True)
    box.lock()
    for mail in mails:
        message = mailbox.mboxMessage(mail)
        message.set_from(envelope.split(" ", 1)[1])
        box.add(message)
    box.flush()
    box.unlock()
    box.close()


def write_maildir(path, mails, subfolders=()):
    box = mailbox.Maildir(path, create=True)
    for mail in mails:
        box.add(mail)
    for name, sub_mails in subfolders:
        sub = box.add_folder(name)
        for mail in sub_mails:
            sub.add(mail)


def coded_mail(number, form, part_charset=None, sender="Visitor <visitor@example.org>", date=True):
    """A form mail as a browser's mailto form and a mail program make it, in
    bytes: the form attachment's type names `part_charset` when given."""
    kind = "application/x-www-form-urlencoded" if part_charset is not None else "application/octet-stream"
    if part_charset:
        kind += "; charset=" + part_charset
    head = "From: %s\nTo: forms@example.com\nSubject: Form %d\n" % (sender, number)
    if date:
        head += "Date: Tue, %d Dec 2026 10:11:12 +0100\n" % (1 + number)
    return (head + "Message-ID: <c%d@example.org>\nMIME-Version: 1.0\n"
            "Content-Type: multipart/mixed; boundary=\"b%d\"\n\n--b%d\nContent-Type: text/plain\n\n"
            "A form was submitted.\n--b%d\nContent-Type: %s\n"
            "Content-Disposition: attachment; filename=\"Postdata.att\"\n\n%s\n--b%d--\n"
            % (number, number, number, number, kind, form, number)).encode("ascii")


def coded_forms():
    """For each code page: a form that says its encoding in _charset_, one
    whose mail part says it, one that says nothing but holds a paragraph;
    as (form, part charset, codec, label, sender)."""
    forms = []
    for label, codec, language in CODED:
        paragraph, field = make_samples.TEXTS[language]
        forms.append((urllib.parse.urlencode([("_charset_", label), ("name", field), ("greeting", paragraph[:12])],
                                             encoding=codec), "us-ascii", codec, label))
        forms.append((urllib.parse.urlencode([("name", field)], encoding=codec), label, codec, label))
        forms.append((urllib.parse.urlencode([("name", field), ("message", paragraph)], encoding=codec), None,
                      codec, label))
    return forms


def coded_fields(form, codec):
    return [list(pair) for pair in urllib.parse.parse_qsl(form, keep_blank_values=True, encoding=codec)]


# ---- the reference ---------------------------------------------------------

def decode_form(data):
    """The fields of form data as (name, value) strings: UTF-8 when every
    piece is, else Windows-1252."""
    text = data.rstrip(b"\r\n").decode("latin-1")
    pairs = urllib.parse.parse_qsl(text, keep_blank_values=True, encoding="latin-1")
    raw = [(n.encode("latin-1"), v.encode("latin-1")) for n, v in pairs]
    try:
        return [(n.decode("utf-8"), v.decode("utf-8")) for n, v in raw]
    except UnicodeDecodeError:
        return [(n.decode("cp1252", "replace"), v.decode("cp1252", "replace")) for n, v in raw]


def is_form(data):
    body = data.rstrip(b"\r\n")
    return bool(body) and not any((b < 0x20 and b not in (9, 10, 13)) or b == 0x7F for b in body)


def reference_mail(path, number, message):
    parsed = email.message_from_bytes(message.as_bytes() if hasattr(message, "as_bytes") else message,
                                      policy=email.policy.default)
    rows = []
    date = ""
    if parsed["Date"]:
        try:
            date = email.utils.parsedate_to_datetime(str(parsed["Date"])).astimezone(
                __import__("datetime").timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
        except (TypeError, ValueError):
            date = ""
    # The sender as From reads decoded: "Name <address>", or the address.
    addresses = parsed["From"].addresses if parsed["From"] else ()
    sender = str(addresses[0]) if addresses else ""
    for part in parsed.walk():
        name = part.get_filename() or ""
        if not (name.lower().endswith(".att") or part.get_content_type() == "application/x-www-form-urlencoded"):
            continue
        data = part.get_payload(decode=True) or b""
        if not is_form(data):
            continue
        rows.append({"file": path, "message": number, "date": date, "date_origin": "header" if date else "",
                     "from": sender,
                     "subject": str(parsed["Subject"] or ""), "attachment": name,
                     "fields": [list(p) for p in decode_form(data)]})
    return rows


def reference_mbox(path):
    rows, mails = [], 0
    for number, message in enumerate(mailbox.mbox(path, create=False), 1):
        mails += 1
        rows += reference_mail(path, number, message)
    return rows, mails


def reference_maildir(path):
    """Mails of a maildir and its Maildir++ folders, each in name order."""
    rows, mails = [], 0
    for sub in ("cur", "new"):
        folder = os.path.join(path, sub)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            file = os.path.join(folder, name)
            with open(file, "rb") as handle:
                mails += 1
                rows += reference_mail(file, 1, handle.read())
    return rows, mails


def sort_key(row):
    return (row["file"].encode("utf-8", "surrogateescape"), row["message"] or 0)


# ---- running the tool -------------------------------------------------------

def run(args, timeout=60, locale="C.UTF-8"):
    # The locale's code page is Windows-1252 (as for an English user) unless
    # a case says otherwise, so that what the detector weighs it with is known.
    env = dict(os.environ, LC_ALL=locale, LANGUAGE="en")
    return subprocess.run([DECODE] + args, capture_output=True, timeout=timeout, env=env)


def tool_rows(paths, locale="C.UTF-8"):
    done = run(["--json"] + paths, locale=locale)
    rows = [json.loads(line) for line in done.stdout.decode("utf-8").splitlines()]
    return rows, done


def counts_line(stderr, source):
    for line in stderr.decode("utf-8", "replace").splitlines():
        if line.startswith("formwren-decode: %s: " % source) and " submission" in line and " from " in line:
            return line.split(": ", 2)[2]
    return None


def counts_text(submissions, mails, without, refused, passed=0):
    def n(count, one, many):
        return "%d %s" % (count, one if count == 1 else many)
    text = "%s from %s; %d without a form, %d refused" % (
        n(submissions, "submission", "submissions"), n(mails, "mail", "mails"), without, refused)
    if passed:
        text += ", %s passed over" % n(passed, "other file", "other files")
    return text


def compare(case, paths, expected, counts, status):
    rows, done = tool_rows(paths)
    check(done.returncode == status, "%s: exit status %d, expected %d (%s)" % (
        case, done.returncode, status, done.stderr.decode("utf-8", "replace")))
    check(len(rows) == len(expected), "%s: %d rows, expected %d" % (case, len(rows), len(expected)))
    for got, want in zip(rows, expected):
        for key in [key for key in ("file", "message", "date", "date_origin", "from", "subject", "attachment",
                                    "encoding", "fields") if key in want]:
            check(got[key] == want[key], "%s: %s of %s #%s is %r, expected %r" % (
                case, key, want["file"], want["message"], got[key], want[key]))
    if counts is not None:
        source, text = counts
        check(counts_line(done.stderr, source) == text, "%s: counts %r, expected %r" % (
            case, counts_line(done.stderr, source), text))
    return rows, done


def check_csv(case, paths, expected):
    """The CSV table has the same rows, every field in a column of its own."""
    done = run(["--csv-raw"] + paths)
    table = list(csv.reader(io.StringIO(done.stdout.decode("utf-8"), newline="")))
    header, body = table[0], table[1:]
    check(len(set(header)) == len(header), "%s: CSV columns repeat: %r" % (case, header))
    check(header[:8] == ["file", "message", "date", "from", "subject", "attachment", "encoding", "date_origin"],
          "%s: CSV source columns %r" % (case, header[:8]))
    check(len(body) == len(expected), "%s: CSV has %d rows, expected %d" % (case, len(body), len(expected)))
    for cells, want in zip(body, expected):
        row = dict(zip(header, cells))
        check(all(row[key] == want[key] for key in ("from", "subject", "encoding", "date_origin") if key in want),
              "%s: CSV source cells %r" % (case, cells[:8]))
        seen = {}
        for name, value in want["fields"]:
            seen[name] = seen.get(name, 0) + 1
            column = ("field:" if seen[name] == 1 else "field[%d]:" % seen[name]) + name
            check(row.get(column) == value, "%s: CSV %s is %r, expected %r" % (case, column, row.get(column), value))


def check_workbook(case, paths, expected):
    """The workbook has the same rows, read back by openpyxl."""
    import openpyxl
    done = run(["--xlsx", "out.xlsx"] + paths)
    check(done.returncode == 0, "%s: --xlsx exit status %d %r" % (case, done.returncode, done.stderr))
    sheet = openpyxl.load_workbook("out.xlsx").active
    table = [["" if cell is None else cell for cell in row] for row in sheet.iter_rows(values_only=True)]
    os.remove("out.xlsx")
    header, body = table[0], table[1:]
    check(len(body) == len(expected), "%s: the workbook has %d rows, expected %d" % (case, len(body), len(expected)))
    for cells, want in zip(body, expected):
        row = dict(zip(header, cells))
        check(all(row[key] == want[key] for key in ("from", "subject", "encoding", "date_origin")),
              "%s: workbook source cells %r" % (case, cells[:8]))
        seen = {}
        for name, value in want["fields"]:
            seen[name] = seen.get(name, 0) + 1
            column = ("field:" if seen[name] == 1 else "field[%d]:" % seen[name]) + name
            check(row.get(column) == value, "%s: workbook %s is %r, expected %r" % (
                case, column, row.get(column), value))


# ---- the cases ---------------------------------------------------------------

def main():
    global DECODE
    parser = argparse.ArgumentParser()
    parser.add_argument("--decode", required=True)
    DECODE = parser.parse_args().decode
    with tempfile.TemporaryDirectory() as root:
        os.chdir(root)
        mails = [form_mail(n, form_text(n)) for n in range(1, 13)]
        mails[4] = form_mail(5, None)  # a mail without a form

        # An mbox as mailbox.mbox writes it (mboxo quoting of "From " lines).
        mails[6] = form_mail(7, form_text(7), body="From the form page:\n\nFrom here on, text.\n")
        write_mbox("forms.mbox", mails)
        expected, count = reference_mbox("forms.mbox")
        compare("an mbox", ["forms.mbox"], expected,
                ("forms.mbox", counts_text(len(expected), count, 1, 0)), 0)
        check_csv("an mbox", ["forms.mbox"], expected)

        # A mail program's local folder: an mbox without a suffix, an index
        # file beside it, a subfolder of more.
        local = os.path.join("Mail", "Local Folders")
        os.makedirs(os.path.join(local, "Inbox.sbd"))
        write_mbox(os.path.join(local, "Inbox"), mails[:3], "From - Thu Jan  1 00:00:00 2026")
        write_mbox(os.path.join(local, "Inbox.sbd", "Forms"), mails[3:6], "From - Thu Jan  1 00:00:00 2026")
        with open(os.path.join(local, "Inbox.msf"), "w") as index:
            index.write("// <!-- <mdb:mork:z v=\"1.4\"/> -->\n")
        inbox, n1 = reference_mbox(os.path.join(local, "Inbox"))
        forms, n2 = reference_mbox(os.path.join(local, "Inbox.sbd", "Forms"))
        compare("a local folder without suffixes", ["Mail"], inbox + forms,
                ("Mail", counts_text(len(inbox) + len(forms), n1 + n2, 1, 0, 1)), 0)

        # Maildir++: cur, new and .Forms; a nested maildir below.
        write_maildir("maildir", mails[:4], [("Forms", mails[4:7])])
        write_maildir(os.path.join("maildir", "Archive"), mails[7:9])
        top, m1 = reference_maildir("maildir")
        nested, m2 = reference_maildir(os.path.join("maildir", ".Forms"))
        archive, m3 = reference_maildir(os.path.join("maildir", "Archive"))
        # Subfolders in name order: ".Forms" before "Archive"; the file
        # "maildirfolder" that marks .Forms is passed over.
        compare("a Maildir++ with a nested maildir", ["maildir"], top + nested + archive,
                ("maildir", counts_text(len(top) + len(nested) + len(archive), m1 + m2 + m3, 1, 0, 1)), 0)

        # A folder of saved files: forms, a binary .att, an empty file, a
        # FIFO nobody writes to, a text file that is no form.
        os.makedirs(os.path.join("saved", "deeper"))
        with open(os.path.join("saved", "Postdata.att"), "wb") as f:
            f.write(b"name=Eve&colour=%2B1&from=me\r\n")
        with open(os.path.join("saved", "deeper", "f.EML"), "wb") as f:
            f.write(bytes(mails[0]))
        with open(os.path.join("saved", "binary.att"), "wb") as f:
            f.write(bytes(range(256)) * 4)
        open(os.path.join("saved", "empty.att"), "wb").close()
        os.mkfifo(os.path.join("saved", "pipe.att"))
        with open(os.path.join("saved", "notes.txt"), "wb") as f:
            f.write(b"name=NotAForm")
        deeper = reference_mail(os.path.join("saved", "deeper", "f.EML"), 1, bytes(mails[0]))
        bare = [{"file": os.path.join("saved", "Postdata.att"), "message": None, "date": "", "from": "",
                 "subject": "", "attachment": "", "fields": [["name", "Eve"], ["colour", "+1"], ["from", "me"]]}]
        compare("a folder with files that are no form", ["saved"], bare + deeper,
                ("saved", counts_text(2, 1, 2, 0, 2)), 0)

        # Forms from pages in other code pages, each read in its own
        # encoding, whichever way it says it (or not), in every table. The
        # senders' names are encoded words in their own charsets.
        os.makedirs("coded")
        coded = coded_forms()
        mails, expected = [], []
        for number, (form, part, codec, label) in enumerate(coded, 1):
            name = make_samples.TEXTS[dict((c[0], c[2]) for c in CODED)[label]][1]
            try:
                word = "=?%s?B?%s?=" % (label, __import__("base64").b64encode(name.encode(codec)).decode())
            except UnicodeEncodeError:
                word = "Visitor"
            mails.append(coded_mail(number, form, part, "%s <v%d@example.org>" % (word, number)))
        # A name with a comma is quoted, as the From field writes it.
        mails.append(coded_mail(len(coded) + 1, "name=Ana", None, '"Lima, Ana" <ana@example.org>'))
        # A mail without a Date has its envelope line's date, marked as such.
        mails.append(coded_mail(len(coded) + 2, "name=Nobody", None, "nobody@example.org", date=False))
        write_mbox(os.path.join("coded", "forms.mbox"), mails)
        expected, count = reference_mbox(os.path.join("coded", "forms.mbox"))
        for row, (form, part, codec, label) in zip(expected, coded):
            row["fields"] = coded_fields(form, codec)
            row["encoding"] = label
            # Undeclared GBK is taken as GB18030, which holds it and reads
            # its bytes alike.
            if label == "gbk" and part is None:
                row["encoding"] = "gb18030"
        expected[-2]["encoding"] = "windows-1252"
        check(expected[-2]["from"] == '"Lima, Ana" <ana@example.org>', "the reference's quoted name: %r" % (
            expected[-2]["from"],))
        expected[-1].update(date="2026-01-01T00:00:00Z", date_origin="envelope", encoding="windows-1252")
        check(expected[0]["from"].startswith(make_samples.TEXTS["ru"][1] + " <"),
              "the reference decodes encoded words: %r" % expected[0]["from"])
        bare_form = urllib.parse.urlencode([("_charset_", "koi8-r"), ("name", "Иван Петров")], encoding="koi8_r")
        with open(os.path.join("coded", "z.att"), "w") as f:
            f.write(bare_form + "\r\n")
        expected.append({"file": os.path.join("coded", "z.att"), "message": None, "date": "", "date_origin": "",
                         "from": "", "subject": "", "attachment": "", "encoding": "koi8-r",
                         "fields": coded_fields(bare_form, "koi8_r")})
        compare("forms in their own code pages", ["coded"], expected,
                ("coded", counts_text(len(expected), count, 0, 0)), 0)
        check_csv("forms in their own code pages", ["coded"], expected)
        check_workbook("forms in their own code pages", ["coded"], expected)

        # A short field that says nothing is read in the locale's code page.
        for locale, label, codec, language in (("ru_RU.UTF-8", "windows-1251", "cp1251", "ru"),
                                               ("ja_JP.UTF-8", "shift_jis", "shift_jis", "ja"),
                                               ("pl_PL.UTF-8", "windows-1250", "cp1250", "pl")):
            short = urllib.parse.urlencode([("name", make_samples.TEXTS[language][1])], encoding=codec)
            with open("short.att", "w") as f:
                f.write(short)
            rows, done = tool_rows(["short.att"], locale=locale)
            check(done.returncode == 0 and [(r["encoding"], r["fields"]) for r in rows]
                  == [(label, coded_fields(short, codec))], "a short field for %s: %r" % (locale, rows))

        # --encoding reads every submission in the encoding it names.
        rows, done = tool_rows(["--encoding", "koi8-r", os.path.join("coded", "z.att"),
                                os.path.join("coded", "forms.mbox")])
        check(done.returncode == 0 and len(rows) == len(expected), "--encoding koi8-r: %d %r" % (
            done.returncode, done.stderr))
        for got, (form, part, codec, label) in zip(rows[1:], coded):
            check(got["encoding"] == "koi8-r" and got["fields"] == coded_fields(form, "koi8_r"),
                  "--encoding koi8-r read %r as %r" % (form, got["fields"]))
        done = run(["--csv", "--encoding", "klingon", "coded"])
        check(done.returncode == 2 and b"unknown encoding 'klingon'" in done.stderr and not done.stdout,
              "an unknown encoding: %d %r" % (done.returncode, done.stderr))

        # A FIFO named on the command line is refused at once, in every mode.
        for mode in (["--csv"], ["--json"], []):
            done = run(mode + [os.path.join("saved", "pipe.att")], timeout=20)
            check(done.returncode == 1 or (not mode and done.returncode == 0),
                  "a FIFO with %r: exit status %d" % (mode, done.returncode))

        # A split in doubt is said, and the exit status says the table may
        # be wrong: a "From " line whose date cannot be read.
        with open("doubt.mbox", "wb") as f:
            f.write(b"From a@b Tue Dec 15 10:00:00 2026\n" + bytes(mails[0]) + b"\n"
                    b"From someone at some point\n" + bytes(mails[1]) + b"\n")
        done = run(["--csv", "doubt.mbox"])
        check(done.returncode == 3 and b"doubt.mbox: warning: message 2: where it starts or ends is in doubt"
              in done.stderr, "a doubtful split: %d %r" % (done.returncode, done.stderr))

        # An empty folder is no silent success.
        os.makedirs("nothing")
        for mode in (["--csv"], ["--xlsx", "out.xlsx"]):
            done = run(mode + ["nothing"])
            check(done.returncode == 1 and b"no form submission was found" in done.stderr,
                  "an empty folder with %r: %d %r" % (mode, done.returncode, done.stderr))
        check(not os.path.exists("out.xlsx"), "an empty folder wrote a workbook")

        # A mail given alone decodes its form attachment, not its headers.
        done = run([os.path.join("saved", "deeper", "f.EML")])
        fields = decode_form(form_text(1).encode())
        check(done.returncode == 0 and done.stdout.decode("utf-8") == "\r\n".join("%s=%s" % f for f in fields),
              "a mail decoded alone: %r" % done.stdout[:200])

        # A file name that is not UTF-8 keeps its bytes.
        raw = b"caf\xe9.att"
        with open(raw, "wb") as f:
            f.write(b"a=1")
        rows, done = tool_rows([raw.decode("utf-8", "surrogateescape")])
        check(done.returncode == 0 and rows and rows[0]["file"] == "caf\\xE9.att",
              "a Latin-1 file name: %r" % (rows[:1],))

        # An unreadable subfolder is reported (not for root, whom nothing stops).
        if os.geteuid() != 0:
            os.makedirs(os.path.join("locked", "inner"))
            os.chmod(os.path.join("locked", "inner"), 0)
            done = run(["--csv", "locked"])
            os.chmod(os.path.join("locked", "inner"), 0o755)
            check(done.returncode == 1 and b"Permission denied" in done.stderr,
                  "an unreadable subfolder: %d %r" % (done.returncode, done.stderr))
    if failures:
        print("%d failures" % len(failures), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
