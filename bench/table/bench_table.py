#!/usr/bin/python3
"""Table benchmark: formwren-decode --csv against table_reference.py (Python's
standard library) on the same inputs, side by side in one run.

    bench_table.py --tool PATH/formwren-decode [--counts 10000,30000,100000] [--runs 3]
    bench_table.py --tool PATH/formwren-decode --gigabytes 2 [--folder DIR]

For each COUNT it makes, in a temporary folder, an mbox of COUNT form mails
(each with a short text part and a base64 Postdata.att) and a folder of
COUNT bare attachments, converts each input with both programs RUNS times in
turn, checks that both wrote the same table byte for byte, and prints the
best time of each, how many times faster the tool is, the tool's processor
time per mail (which should not grow with the mailbox) and its peak memory
against the input's size.

With --gigabytes it makes one mbox of that size instead (about 2,600 bytes
a mail: 2 GB is some 800,000 mails; with --short-mails about 800 bytes, 2.6
million) and times --csv, --json and --xlsx on
it, with each one's peak memory; the Python script is not run, as it would
take the better part of an hour. Not for CI: it takes minutes and as many
gigabytes of disk.
"""
import argparse
import base64
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
FIRST = ["Ana", "Bo", "J%C3%BCrgen", "Ma%C3%AFa", "Chen", "Olu", "Sigr%C3%BAn", "Pat"]
CITY = ["K%C3%B6ln", "Lyon", "Porto", "Gda%C5%84sk", "Accra", "Oslo"]


def form(i, rnd):
    fields = [
        "name=" + rnd.choice(FIRST) + "+" + rnd.choice(FIRST),
        "email=user" + str(i) + "%40example.org",
        "city=" + rnd.choice(CITY),
        "age=" + str(rnd.randint(18, 90)),
        "newsletter=" + rnd.choice(["yes", "no"]),
        "topic=support",
        "topic=" + rnd.choice(["billing", "sales", "press"]),
        "comment=" + "+".join(rnd.choice(["Hello", "please", "call", "me", "back", "soon", "%2C", "thanks%21"])
                              for _ in range(rnd.randint(5, 40))),
        "submit=Send",
    ]
    return "&".join(fields)


# The text part of a mail of the large mailbox: as mail programs write a
# form mail's explanation, it makes the whole about 2,600 bytes.
LONG_TEXT = "A form was submitted on the web site. Please see the attachment for the fields.\n" * 22


def mail(i, rnd, text="A form was submitted.\n"):
    data = base64.encodebytes(form(i, rnd).encode()).decode()
    return ("From: \"Web Form\" <form@example.org>\n"
            f"Date: Tue, 15 Dec 2026 {i // 3600 % 24:02d}:{i // 60 % 60:02d}:{i % 60:02d} +0100\n"
            f"Subject: Form submission {i}\n"
            "MIME-Version: 1.0\n"
            "Content-Type: multipart/mixed; boundary=\"=-b-=\"\n\n"
            f"--=-b-=\nContent-Type: text/plain\n\n{text}"
            "--=-b-=\nContent-Type: application/octet-stream\nContent-Transfer-Encoding: base64\n"
            "Content-Disposition: attachment; filename=\"Postdata.att\"\n\n"
            f"{data}--=-b-=--\n")


def write_mbox(mbox, count=None, size=None, text="A form was submitted.\n"):
    """An mbox of `count` mails, or of mails up to `size` bytes, each with
    `text` as its text part; returns the number of mails."""
    rnd = random.Random(17)
    written, i = 0, 0
    with open(mbox, "w", encoding="ascii", newline="\n") as f:
        while (count is not None and i < count) or (size is not None and written < size):
            entry = f"From form@example.org Tue Dec 15 10:00:00 2026\n{mail(i, rnd, text)}\n"
            f.write(entry)
            written += len(entry)
            i += 1
    return i


def make_inputs(root, count):
    rnd = random.Random(18)
    mbox = os.path.join(root, "forms.mbox")
    write_mbox(mbox, count=count)
    folder = os.path.join(root, "attachments")
    os.mkdir(folder)
    files = []
    for i in range(count):
        path = os.path.join(folder, f"Postdata-{i:05d}.att")
        with open(path, "w", encoding="ascii") as f:
            f.write(form(i, rnd))
        files.append(path)
    return {"an mbox of %d form mails" % count: ([mbox], [mbox]),
            "a folder of %d attachments" % count: ([folder], [folder])}


def timed(command, output):
    """The wall-clock time, the processor time (user and system), the user
    time and the peak memory in bytes of one run."""
    start = time.perf_counter()
    with open(output, "wb") as out, tempfile.TemporaryFile() as err:
        # The tool reads text that says no encoding in the locale's code page:
        # the reference's, Windows-1252.
        process = subprocess.Popen(command, stdout=out, stderr=err, env=dict(os.environ, LC_ALL="C.UTF-8"))
        _, status, usage = os.wait4(process.pid, 0)
        elapsed = time.perf_counter() - start
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            err.seek(0)
            sys.exit(f"{command[0]} failed ({code}): {err.read().decode(errors='replace')[:500]}")
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_utime, usage.ru_maxrss * 1024


def compare(args, reference, count):
    worst = None
    with tempfile.TemporaryDirectory(prefix="formwren-bench-table-") as root:
        inputs = make_inputs(root, count)
        for label, (given, files) in inputs.items():
            ours_out, theirs_out = os.path.join(root, "ours.csv"), os.path.join(root, "theirs.csv")
            ours, theirs = [], []
            for _ in range(args.runs):
                ours.append(timed([args.tool, "--csv"] + given, ours_out))
                theirs.append(timed(reference + files, theirs_out))
            with open(ours_out, "rb") as a, open(theirs_out, "rb") as b:
                if a.read() != b.read():
                    sys.exit(f"{label}: the two tables differ ({ours_out}, {theirs_out})")
            size = os.path.getsize(ours_out)
            input_size = sum(os.path.getsize(os.path.join(f, n)) if os.path.isdir(f) else os.path.getsize(f)
                             for f in files for n in (os.listdir(f) if os.path.isdir(f) else [None]))
            print(f"{label} (best of {args.runs}; both wrote the same {size} bytes of CSV):")
            for what, index in (("wall clock", 0), ("processor time", 1)):
                mine, yardstick = min(t[index] for t in ours), min(t[index] for t in theirs)
                ratio = yardstick / mine
                worst = ratio if worst is None else min(worst, ratio)
                print(f"  {what}: formwren-decode --csv {mine * 1000:.1f} ms, "
                      f"Python standard library {yardstick * 1000:.1f} ms, {ratio:.1f}x faster")
            user = min(t[2] for t in ours)
            peak = min(t[3] for t in ours)
            print(f"  per item: {user / count * 1e6:.1f} us of user time; peak memory {peak / 2**20:.1f} MiB, "
                  f"{peak / input_size:.2f}x the input's {input_size / 2**20:.1f} MiB")
    return worst


def big(args):
    folder = args.folder or tempfile.mkdtemp(prefix="formwren-bench-big-")
    mbox = os.path.join(folder, "Inbox")
    start = time.perf_counter()
    text = LONG_TEXT if args.long_mails else "A form was submitted.\n"
    mails = write_mbox(mbox, size=int(args.gigabytes * 1e9), text=text)
    size = os.path.getsize(mbox)
    print(f"an mbox of {mails} form mails, {size / 1e9:.2f} GB (made in {time.perf_counter() - start:.0f} s)")
    try:
        for mode in (["--csv"], ["--json"], ["--xlsx", os.path.join(folder, "out.xlsx")]):
            out = os.path.join(folder, "out.table")
            elapsed, cpu, user, peak = timed([args.tool] + mode + [mbox], out)
            print(f"  formwren-decode {mode[0]}: {elapsed:.1f} s, {cpu:.1f} s of processor time, "
                  f"{user / mails * 1e6:.1f} us of user time a mail, peak memory {peak / 2**20:.0f} MiB "
                  f"({peak / size:.3f}x the mbox)")
    finally:
        if not args.folder:
            shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--counts", default="10000,30000,100000")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--gigabytes", type=float)
    parser.add_argument("--folder")
    parser.add_argument("--short-mails", dest="long_mails", action="store_false",
                        help="with --gigabytes, mails of about 800 bytes (some 2.6 million in 2 GB)")
    args = parser.parse_args()
    if args.gigabytes:
        big(args)
        return
    reference = [sys.executable, os.path.join(HERE, "table_reference.py")]
    worst = min(compare(args, reference, int(count)) for count in args.counts.split(","))
    print(f"goal: at least 6x faster; {'met' if worst >= 6 else 'NOT met'} (least {worst:.1f}x)")


if __name__ == "__main__":
    main()
