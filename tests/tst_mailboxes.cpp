// Reads the mailboxes that tests/mail/make_mailboxes.py writes as the
// common desktop mail programs write them, and checks every mail, its
// number, its fields, its date and where that came from, and its form data,
// against what the script made (which Python's mailbox and email confirmed).
// The dates of the Date fields are checked on their own too.

#include "MailDate.h"
#include "MailReader.h"
#include "TestMain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The view borrows the array's bytes, so the array must outlive it. The explicit size lets zero
// bytes through.
std::string_view viewOf(const QByteArray &bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

// The words must equal the manifest's "origin" values, as describe() puts both into the compared
// lines. With no default label, compilers can warn about an enumerator that is not handled.
QString originOf(mail::DateOrigin origin)
{
    switch (origin) {
    case mail::DateOrigin::DateField:
        return QStringLiteral("date field");
    case mail::DateOrigin::Envelope:
        return QStringLiteral("envelope");
    case mail::DateOrigin::None:
        break;
    }
    return QStringLiteral("none");
}

// A mail as the manifest gives it and as it is compared: one line per fact.
QStringList describe(int number, const QString &from, const QString &subject, const QString &date,
                     const QString &origin, const QStringList &forms)
{
    // Text from a mail goes in last, so a "%1" in a subject stays as it is. Date and origin share
    // one arg() call for the same reason: both are put in at once, and neither is searched for
    // place markers.
    QStringList lines{QStringLiteral("mail %1 from %2").arg(number).arg(from),
                      QStringLiteral("mail %1 subject %2").arg(number).arg(subject),
                      QStringLiteral("mail %1 date %2 (%3)").arg(number).arg(date, origin)};
    // One line per form, in order: a lost, extra or swapped form changes the list, and a mail
    // without forms keeps its three lines.
    for (const QString &form : forms)
        lines << QStringLiteral("mail %1 form %2").arg(number).arg(form);
    return lines;
}

} // namespace

class TestMailboxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readsEveryMailOfEveryMailbox_data();
    void readsEveryMailOfEveryMailbox();
    void readsEveryDateAsTheStandardDoes_data();
    void readsEveryDateAsTheStandardDoes();

private:
    // Holds the generated mailboxes for the whole run and is deleted with this object.
    QTemporaryDir m_folder;
    // Filled by initTestCase(), which Qt Test runs before the _data() functions that read it.
    QJsonObject m_manifest;
};

void TestMailboxes::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QProcess script;
    script.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(FORMWREN_MAKE_MAILBOXES), m_folder.path()});
    // False after 60 seconds and also when the script could not be started. A failure here makes
    // Qt Test skip all the other tests.
    QVERIFY(script.waitForFinished(60000));
    // Having finished is not enough: a script that crashed or returned an error may have left a
    // partial folder.
    QVERIFY2(script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0,
             script.readAllStandardError().constData());
    QFile manifest(m_folder.filePath(QStringLiteral("manifest.json")));
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    m_manifest = QJsonDocument::fromJson(manifest.readAll()).object();
    // Malformed JSON gives an empty object and so fails here too. Without this check the mailbox
    // test would have no rows to compare.
    QVERIFY(!m_manifest.value(QStringLiteral("mailboxes")).toArray().isEmpty());
}

void TestMailboxes::readsEveryMailOfEveryMailbox_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("mails");
    for (const QJsonValue box : m_manifest.value(QStringLiteral("mailboxes")).toArray()) {
        const QJsonObject mailbox = box.toObject();
        QStringList mails;
        for (const QJsonValue value : mailbox.value(QStringLiteral("mails")).toArray()) {
            const QJsonObject mail = value.toObject();
            QStringList forms;
            for (const QJsonValue form : mail.value(QStringLiteral("forms")).toArray())
                forms << form.toString();
            mails << describe(
                mail.value(QStringLiteral("number")).toInt(), mail.value(QStringLiteral("from")).toString(),
                mail.value(QStringLiteral("subject")).toString(), mail.value(QStringLiteral("date")).toString(),
                mail.value(QStringLiteral("origin")).toString(), forms);
        }
        const QString file = mailbox.value(QStringLiteral("file")).toString();
        QTest::newRow(qPrintable(mailbox.value(QStringLiteral("shape")).toString())) << file << mails;
    }
}

void TestMailboxes::readsEveryMailOfEveryMailbox()
{
    QFETCH(QString, file);
    QFETCH(QStringList, mails);
    QFile mbox(m_folder.filePath(file));
    QVERIFY(mbox.open(QIODevice::ReadOnly));
    const QByteArray bytes = mbox.readAll();
    // Checked on its own, because the call below is told that the content is an mbox and would not
    // show a wrong guess.
    QCOMPARE(mail::recognise(viewOf(bytes)), mail::Content::Mbox);
    QStringList read;
    QStringList doubts;
    mail::readMessages(viewOf(bytes), mail::Content::Mbox, [&](mail::Message &&message) {
        QStringList forms;
        for (const mail::FormAttachment &form : message.attachments)
            forms << QString::fromStdString(form.data);
        read << describe(message.number, QString::fromStdString(message.from), QString::fromStdString(message.subject),
                         QString::fromStdString(message.date), originOf(message.dateOrigin), forms);
        // Doubts are collected with their mail's number instead of failing inside the callback,
        // where a QVERIFY would leave just the lambda and not the test.
        if (!message.damage.empty() || !message.splitDoubt.empty())
            doubts << QStringLiteral("mail %1: %2 %3")
                          .arg(message.number)
                          .arg(QString::fromStdString(message.damage.english()),
                               QString::fromStdString(message.splitDoubt.english()));
    });
    QCOMPARE(read, mails);
    QCOMPARE(doubts, QStringList());
}

void TestMailboxes::readsEveryDateAsTheStandardDoes_data()
{
    // The script has checked each against Python's email.utils, and says
    // where and why the standard reads otherwise.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("moment");
    for (const QJsonValue value : m_manifest.value(QStringLiteral("dates")).toArray()) {
        const QJsonObject date = value.toObject();
        const QString text = date.value(QStringLiteral("text")).toString();
        // An empty date text is a case of its own and gets a readable row name.
        QTest::newRow(qPrintable(text.isEmpty() ? QStringLiteral("(empty)") : text))
            << text.toUtf8() << date.value(QStringLiteral("moment")).toString();
    }
}

void TestMailboxes::readsEveryDateAsTheStandardDoes()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, moment);
    const std::optional<std::int64_t> read = mail::parseDateField(viewOf(field));
    // No date becomes an empty string, which equals a moment that the manifest leaves empty.
    QCOMPARE(read ? QString::fromStdString(mail::utcText(*read)) : QString(), moment);
}

FORMWREN_TEST_GUILESS_MAIN(TestMailboxes)
#include "tst_mailboxes.moc"
