#pragma once

// Small mails for the tests of the mail reader, the companion tool's tables
// and the main window, built the way mail programs write them.

#include <QByteArray>
#include <QList>

namespace mailfixtures {

// One MIME part of a multipart/mixed mail: its header lines and its body as
// it stands in the mail (already transfer-encoded).
struct Part
{
    QByteArray headers;
    QByteArray body;
};

// A multipart/mixed mail with the given top-level header lines (each ending
// in "\r\n"), a short text part first, then `parts`, and the closing
// boundary.
inline QByteArray multipartMail(const QByteArray &topHeaders, const QList<Part> &parts)
{
    QByteArray mail = topHeaders;
    mail += "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"=-b0und-=\"\r\n\r\n";
    mail += "--=-b0und-=\r\nContent-Type: text/plain; charset=us-ascii\r\n\r\nA form was submitted.\r\n";
    for (const Part &part : parts)
        mail += "--=-b0und-=\r\n" + part.headers + "\r\n" + part.body + "\r\n";
    mail += "--=-b0und-=--\r\n";
    return mail;
}

// A base64 attachment named `fileName` holding `formData`.
inline Part attachment(const QByteArray &fileName, const QByteArray &formData)
{
    return {"Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n"
            "Content-Disposition: attachment; filename=\""
                + fileName + "\"\r\n",
            formData.toBase64()};
}

inline const QByteArray kFromAndDate = "From: Ana Lima <ana@example.org>\r\n"
                                       "Date: Tue, 15 Dec 2026 10:11:12 +0100\r\n"
                                       "Subject: Form posted\r\n";

// A mail with one Postdata.att holding `formData`.
inline QByteArray formMail(const QByteArray &formData)
{
    return multipartMail(kFromAndDate, {attachment("Postdata.att", formData)});
}

// A mail with one form part, not in base64, whose part headers are
// `headers` and whose encoded body is `body`.
inline QByteArray formPartMail(const QByteArray &headers, const QByteArray &body)
{
    return multipartMail(kFromAndDate, {{"Content-Type: application/x-www-form-urlencoded\r\n" + headers, body}});
}

// A mail whose header block has `extraLines` lines beyond the usual ones.
inline QByteArray mailWithHeaderLines(int extraLines)
{
    QByteArray mail = kFromAndDate;
    mail.reserve(mail.size() + extraLines * 14 + 4096);
    for (int i = 0; i < extraLines; ++i)
        mail += "X-Filler: 12\r\n";
    return multipartMail(mail, {attachment("Postdata.att", "a=1")});
}

// A mail of `count` form attachments, each with a field name of its own.
inline QByteArray mailWithParts(int count)
{
    QList<Part> parts;
    parts.reserve(count);
    for (int i = 0; i < count; ++i)
        parts.append({"Content-Type: application/x-www-form-urlencoded\r\n",
                      "field" + QByteArray::number(i) + "=" + QByteArray::number(i)});
    return multipartMail(kFromAndDate, parts);
}

} // namespace mailfixtures
