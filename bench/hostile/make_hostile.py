#!/usr/bin/env python3
"""Writes the hostile and damaged inputs that the memory and time figures of
formwren-decode --csv and of the window's mail opening are measured on, into
the folder given (default: the current one). Sparse files take no disk room.

    headers-2m.eml     29 MB, one message of 2,000,000 header lines
    headers-900k.eml   one message of 900,000 header lines, under the limit
    sparse-1g.eml      1 GiB: a mail whose text part is a hole of NUL bytes
    nul-1g.bin         1 GiB of NUL bytes, not a mail
    parts-20k.eml      one message of 20,000 parts, each a form attachment
                       with a field name of its own
    attachment-150m.eml  159 MB, one mail of LF lines whose one form
                       attachment is 157 MB of base64 (112 MiB of form data)

With --seeds, writes instead small inputs of the same kinds, and the damaged
ones, as fuzz seeds into FOLDER/mail and FOLDER/decode, each named by the
SHA-1 of its content as libFuzzer names them:

    make_hostile.py --seeds fuzz/corpus
"""

import base64
import hashlib
import os
import sys

FORM_PART = (b"--b\r\nContent-Type: application/x-www-form-urlencoded\r\n"
             b"Content-Disposition: attachment; filename=\"Postdata.att\"\r\n\r\n")


def head():
    lines = [b"From: Ana <ana@example.org>\r\n", b"Subject: form\r\n", b"MIME-Version: 1.0\r\n",
             b"Content-Type: multipart/mixed; boundary=b\r\n"]
    return b"".join(lines)


def header_mail(path, count):
    with open(path, "wb") as out:
        out.write(head())
        filler = b"X-Filler: 12\r\n" * 10000
        for _ in range(count // 10000):
            out.write(filler)
        out.write(b"\r\n" + FORM_PART + b"name=Ana&note=hi\r\n--b--\r\n")


def sparse_mail(path, size):
    with open(path, "wb") as out:
        out.write(head() + b"\r\n--b\r\nContent-Type: text/plain\r\n\r\n")
        tail = b"\r\n" + FORM_PART + b"name=Ana&note=hi\r\n--b--\r\n"
        out.seek(size - len(tail))
        out.write(tail)


def nul_file(path, size):
    with open(path, "wb") as out:
        out.truncate(size)


def parts_mail(path, count):
    with open(path, "wb") as out:
        out.write(head() + b"\r\n")
        for i in range(count):
            out.write(FORM_PART + b"field%05d=value%05d\r\n" % (i, i))
        out.write(b"--b--\r\n")


def attachment_mail(path, size):
    """A mail as an mbox keeps it (LF lines), with one large form attachment."""
    field = b"comment=" + b"Hello+there%2C+please+call+back+soon%21+" * 24 + b"&"
    with open(path, "wb") as out:
        out.write(head().replace(b"\r\n", b"\n") + b"\n--b\n")
        out.write(FORM_PART.replace(b"\r\n", b"\n")[len(b"--b\n"):].replace(
            b"\n\n", b"\nContent-Transfer-Encoding: base64\n\n"))
        chunk = field * (57 * 64 // len(field) + 1)
        chunk = chunk[:57 * (len(chunk) // 57)]
        written = 0
        while written < size:
            encoded = base64.b64encode(chunk)
            out.write(b"".join(encoded[i:i + 76] + b"\n" for i in range(0, len(encoded), 76)))
            written += len(chunk)
        out.write(b"--b--\n")


def form_mail(headers, body):
    return (head() + b"\r\n--b\r\n" + headers + b"\r\n" + body + b"\r\n--b--\r\n")


def seeds():
    """The small hostile and damaged inputs, for the fuzzers."""
    form = b"Content-Type: application/x-www-form-urlencoded\r\n"
    b64 = form + b"Content-Transfer-Encoding: base64\r\n"
    qp = form + b"Content-Transfer-Encoding: quoted-printable\r\n"
    mail = [
        form_mail(b64, b"bm90ZT1hJTI2Yg"),                      # padding missing
        form_mail(b64, b"YT0x====JmI9Mg=="),                    # padding in the middle
        form_mail(b64, b"YQ==YWJj*YT0xJmI9M"),                  # foreign character, one left over
        form_mail(qp, b"a=3D1&b=ZZ2=\r\n3&c=3d4&d="),          # stray "="
        form_mail(form, b"a=1&b=2").replace(b"\r\n", b"\r"),    # bare CR line ends
        form_mail(form.replace(b"\r\n", b"; charset=utf-16\r\n") + b"Content-Transfer-Encoding: base64\r\n",
                  base64.b64encode("name=Ana&x=%C3%A9".encode("utf-16"))),
        form_mail(form.replace(b"\r\n", b"; charset=utf-32be\r\n") + b"Content-Transfer-Encoding: base64\r\n",
                  base64.b64encode(b"\0\0\0a\0\0")),         # cut UTF-32
        head() + b"X-Filler: 12\r\n" * 3000 + b"\r\n--b\r\n" + form + b"\r\na=1\r\n--b--\r\n",
        head() + b"\r\n" + b"".join(FORM_PART + b"field%05d=value\r\n" % i for i in range(400)) + b"--b--\r\n",
        form_mail(b"Content-Type: text/plain\r\n", b"\0" * 30000)[:-9] + b"\r\n" + FORM_PART + b"a=1\r\n--b--\r\n",
        b"\0" * 4096,
    ]
    decode = [b"\0" * 4096, b"%" + b"\r" * 100 + b"%4", b"a=%C3%A9&\r\n%0"]
    return {"mail": mail, "decode": decode}


def write_seeds(folder):
    for corpus, inputs in seeds().items():
        os.makedirs(os.path.join(folder, corpus), exist_ok=True)
        for data in inputs:
            with open(os.path.join(folder, corpus, hashlib.sha1(data).hexdigest()), "wb") as out:
                out.write(data)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--seeds":
        write_seeds(sys.argv[2])
        return
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(folder, exist_ok=True)
    header_mail(os.path.join(folder, "headers-2m.eml"), 2_000_000)
    header_mail(os.path.join(folder, "headers-900k.eml"), 900_000)
    sparse_mail(os.path.join(folder, "sparse-1g.eml"), 1 << 30)
    nul_file(os.path.join(folder, "nul-1g.bin"), 1 << 30)
    parts_mail(os.path.join(folder, "parts-20k.eml"), 20_000)
    attachment_mail(os.path.join(folder, "attachment-150m.eml"), 112 << 20)


if __name__ == "__main__":
    main()
