#pragma once

// A set of submissions on disk as a user collects them: an mbox of three
// mails (one without a form), a maildir of two mails, and a folder of saved
// attachments and mails with a text file among them. Used by the tests of
// the set reader, the table model, the window and the companion tool.

#include "MailFixtures.h"
#include "TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace submissionfixtures {

inline QByteArray mailFrom(const QByteArray &from, const QByteArray &date, const QByteArray &subject,
                           const QByteArray &formData)
{
    return mailfixtures::multipartMail("From: " + from + "\r\nDate: " + date + "\r\nSubject: " + subject + "\r\n",
                                       {mailfixtures::attachment("Postdata.att", formData)});
}

inline QByteArray mboxEntry(const QByteArray &mail)
{
    return "From x Tue Dec 15 10:00:00 2026\n" + QByteArray(mail).replace("\r\n", "\n") + "\n";
}

// The set's folder; mbox() and the others name its parts.
class SubmissionSet
{
public:
    SubmissionSet()
    {
        QDir root(m_folder.path());
        root.mkpath(QStringLiteral("maildir/cur"));
        root.mkpath(QStringLiteral("maildir/new"));
        root.mkpath(QStringLiteral("maildir/tmp"));
        root.mkpath(QStringLiteral("saved/deeper"));
        testsupport::writeBytes(mbox(),
                                mboxEntry(mailFrom("ana@example.org", "Tue, 15 Dec 2026 10:11:12 +0100", "First",
                                                   "name=Ana&colour=red&pet=cat&pet=dog"))
                                    + mboxEntry("From: nobody@example.org\r\nSubject: chat\r\n\r\nhello\r\n")
                                    + mboxEntry(mailFrom("bo@example.org", "Mon, 14 Dec 2026 08:00:00 +0000", "Second",
                                                         "name=Bo&age=10&note=%3DHYPERLINK(%22x%22)")));
        testsupport::writeBytes(
            root.filePath(QStringLiteral("maildir/cur/1.host:2,S")),
            mailFrom("cy@example.org", "Wed, 16 Dec 2026 12:00:00 +0000", "Third", "name=Cy&age=9"));
        testsupport::writeBytes(
            root.filePath(QStringLiteral("maildir/new/2.host")),
            mailFrom("di@example.org", "Wed, 16 Dec 2026 13:00:00 +0000", "Fourth", "name=D%C3%AE&age=100"));
        testsupport::writeBytes(root.filePath(QStringLiteral("maildir/tmp/3.host")), "name=Half");
        testsupport::writeBytes(savedAttachment(), "name=Eve&colour=%2B1\r\n");
        testsupport::writeBytes(root.filePath(QStringLiteral("saved/deeper/f.EML")),
                                mailFrom("fa@example.org", "Thu, 17 Dec 2026 09:00:00 +0000", "Fifth", "name=Fa"));
        testsupport::writeBytes(root.filePath(QStringLiteral("saved/notes.txt")), "name=NotAForm");
        // The saved attachment has no mail, so its time is the file's.
        QFile file(savedAttachment());
        file.open(QIODevice::ReadWrite);
        file.setFileTime(savedTime(), QFileDevice::FileModificationTime);
    }

    QString path() const { return m_folder.path(); }
    QString mbox() const { return m_folder.filePath(QStringLiteral("inbox.mbox")); }
    QString maildir() const { return m_folder.filePath(QStringLiteral("maildir")); }
    QString saved() const { return m_folder.filePath(QStringLiteral("saved")); }
    QString savedAttachment() const { return m_folder.filePath(QStringLiteral("saved/Postdata.att")); }
    static QDateTime savedTime() { return QDateTime(QDate(2026, 12, 1), QTime(7, 30), Qt::UTC); }

private:
    QTemporaryDir m_folder;
};

} // namespace submissionfixtures
