#!/usr/bin/python3
"""Table benchmark: formwren-decode --csv against table_reference.py (Python's
standard library) on the same inputs, side by side in one run.

    bench_table.py --tool PATH/formwren-decode [--count 10000] [--runs 3]

It makes, in a temporary folder, an mbox of COUNT form mails (each with a
short text part and a base64 Postdata.att) and a folder of COUNT bare
attachments, converts each input with both programs RUNS times in turn,
checks that both wrote the same table byte for byte, and prints the best
time of each and how many times faster the tool is.
"""
import argparse
import base64
import os
import random
import resource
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


def mail(i, rnd):
    data = base64.encodebytes(form(i, rnd).encode()).decode()
    return ("From: \"Web Form\" <form@example.org>\n"
            f"Date: Tue, 15 Dec 2026 {i // 3600 % 24:02d}:{i // 60 % 60:02d}:{i % 60:02d} +0100\n"
            f"Subject: Form submission {i}\n"
            "MIME-Version: 1.0\n"
            "Content-Type: multipart/mixed; boundary=\"=-b-=\"\n\n"
            "--=-b-=\nContent-Type: text/plain\n\nA form was submitted.\n"
            "--=-b-=\nContent-Type: application/octet-stream\nContent-Transfer-Encoding: base64\n"
            "Content-Disposition: attachment; filename=\"Postdata.att\"\n\n"
            f"{data}--=-b-=--\n")


def make_inputs(root, count):
    rnd = random.Random(17)
    mbox = os.path.join(root, "forms.mbox")
    with open(mbox, "w", encoding="ascii", newline="\n") as f:
        for i in range(count):
            f.write(f"From form@example.org Tue Dec 15 10:00:00 2026\n{mail(i, rnd)}\n")
    folder = os.path.join(root, "attachments")
    os.mkdir(folder)
    files = []
    for i in range(count):
        path = os.path.join(folder, f"Postdata-{i:05d}.att")
        with open(path, "w", encoding="ascii") as f:
            f.write(form(i, rnd))
        files.append(path)
    return {"an mbox of %d form mails" % count: [mbox], "a folder of %d attachments" % count: files}


def cpu_of_children():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def timed(command, output):
    """The wall-clock and the processor time (user and system) of one run."""
    cpu = cpu_of_children()
    start = time.perf_counter()
    with open(output, "wb") as out:
        result = subprocess.run(command, stdout=out, stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit(f"{command[0]} failed ({result.returncode}): {result.stderr.decode(errors='replace')[:500]}")
    return elapsed, cpu_of_children() - cpu


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--count", type=int, default=10000)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    reference = [sys.executable, os.path.join(HERE, "table_reference.py")]
    worst = None
    with tempfile.TemporaryDirectory(prefix="formwren-bench-table-") as root:
        inputs = make_inputs(root, args.count)
        for label, files in inputs.items():
            ours_out, theirs_out = os.path.join(root, "ours.csv"), os.path.join(root, "theirs.csv")
            ours, theirs = [], []
            for _ in range(args.runs):
                ours.append(timed([args.tool, "--csv"] + files, ours_out))
                theirs.append(timed(reference + files, theirs_out))
            with open(ours_out, "rb") as a, open(theirs_out, "rb") as b:
                if a.read() != b.read():
                    sys.exit(f"{label}: the two tables differ ({ours_out}, {theirs_out})")
            size = os.path.getsize(ours_out)
            print(f"{label} (best of {args.runs}; both wrote the same {size} bytes of CSV):")
            for what, index in (("wall clock", 0), ("processor time", 1)):
                mine, yardstick = min(t[index] for t in ours), min(t[index] for t in theirs)
                ratio = yardstick / mine
                worst = ratio if worst is None else min(worst, ratio)
                print(f"  {what}: formwren-decode --csv {mine * 1000:.1f} ms, "
                      f"Python standard library {yardstick * 1000:.1f} ms, {ratio:.1f}x faster")
    print(f"goal: at least 20x faster; {'met' if worst >= 20 else 'NOT met'} (least {worst:.1f}x)")


if __name__ == "__main__":
    main()
