/*
 * Checks how mails are recognised, split, decoded and refused, mostly with small mails built in
 * memory. In most tests the bytes go through read(), which lets the recogniser choose the content
 * type and then returns the messages; the mbox tests that need doubts or damage in sequence pass a
 * callback instead. Faults show up at three levels: a MailError when nothing can be read, damage
 * or a split doubt on one message, and a fault on one form. The test of lazy loading has to run
 * first, because a library once mapped would spoil its check. Most tests take their rows from the
 * _data() function before them.
 */
#include "MailFixtures.h"
#include "MailDate.h"
#include "MailLimits.h"
#include "MailModule.h"
#include "MailReader.h"
#include "TestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

using mailfixtures::attachment;
using mailfixtures::formMail;
using mailfixtures::formPartMail;
using mailfixtures::kFromAndDate;
using mailfixtures::mailWithHeaderLines;
using mailfixtures::mailWithParts;
using mailfixtures::multipartMail;

// Lets mail::Content be the type of a test data column. It has to stand outside any namespace and
// before the first addColumn<mail::Content>().
Q_DECLARE_METATYPE(mail::Content)

namespace {

std::string_view viewOf(const QByteArray &bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

// Recognition is part of what is tested here: a mail taken for something else would also fail the
// tests that use this helper.
std::vector<mail::Message> read(const QByteArray &bytes)
{
    return mail::readMessages(viewOf(bytes), mail::recognise(viewOf(bytes)));
}

QByteArray bytesOf(const std::string &text) { return QByteArray(text.data(), qsizetype(text.size())); }

// Whether a file whose name contains `name` is mapped into this process.
bool isLoaded(const char *name)
{
    // Linux lists the files mapped into the process there, with their paths. If the list cannot be
    // opened the answer is false, which the two positive checks at the end of the loading test
    // would reveal.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace

// Reads mails as mail programs save them and checks what the reader finds.
class TestMailReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First: it needs a process that has read no mail yet.
    void loadsGMimeOnlyWhenAMailIsRead();
    void refusesAModuleItCannotUseNamingItAndWhy_data();
    void refusesAModuleItCannotUseNamingItAndWhy();
    void recognisesMailsByTheirContent_data();
    void recognisesMailsByTheirContent();
    void findsFormAttachmentsAfterTheTransferDecoding_data();
    void findsFormAttachmentsAfterTheTransferDecoding();
    void findsAttachmentsInForwardedMailsInPartOrder();
    void readsTheDateInUtcTheFirstSenderAndTheSubject_data();
    void readsTheDateInUtcTheFirstSenderAndTheSubject();
    void readsDatesAsRfc5322ReadsThem_data();
    void readsDatesAsRfc5322ReadsThem();
    void takesTheEnvelopeDateOnlyWhenTheDateFieldHasNone();
    void readsEveryMessageOfAnMboxInFileOrder();
    void splitsAnMboxAsMailProgramsWriteIt_data();
    void splitsAnMboxAsMailProgramsWriteIt();
    void reportsDamageInsteadOfGuessing();
    void decodesDamagedTransferEncodingsAsFarAsTheyGoAndSaysSo_data();
    void decodesDamagedTransferEncodingsAsFarAsTheyGoAndSaysSo();
    void turnsAWideCharacterSetIntoUtf8OrSaysWhyNot_data();
    void turnsAWideCharacterSetIntoUtf8OrSaysWhyNot();
    void makesEveryLineBreakCrLfOnlyWhenNeeded_data();
    void makesEveryLineBreakCrLfOnlyWhenNeeded();
    void readsLineBreaksOfEveryKindAsTheWindowDoes_data();
    void readsLineBreaksOfEveryKindAsTheWindowDoes();
    void refusesAMailOverALimitNamingTheLimit_data();
    void refusesAMailOverALimitNamingTheLimit();
    void readsAMailOfTwentyThousandPartsWhole();
    void refusesAModuleOthersCouldHaveChanged_data();
    void refusesAModuleOthersCouldHaveChanged();
};

void TestMailReader::loadsGMimeOnlyWhenAMailIsRead()
{
    // The variable does not hide the namespace of the same name: before "::" the compiler looks up
    // just namespaces, types and templates.
    const QByteArray mail = formMail("a=1");
    QCOMPARE(mail::recognise(viewOf(mail)), mail::Content::Message);
    // Has to stand between recognise() and the first read(). It shows that choosing the content
    // type costs no library load, so a program that meets no mail does not pay for one.
    QVERIFY2(!isLoaded("libgmime") && !isLoaded("formwren-mail"), "recognising a mail loaded GMime");
    QCOMPARE(read(mail).at(0).attachments.at(0).data, std::string("a=1"));
    QVERIFY(isLoaded("formwren-mail"));
    QVERIFY(isLoaded("libgmime"));
}

// The module column is either relative, and then lies in the test's temporary folder, or a path
// given by the build. The first three reasons are the dynamic loader's own words, so they depend
// on the C library; the last is the program's.
void TestMailReader::refusesAModuleItCannotUseNamingItAndWhy_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a missing module") << QStringLiteral("missing/formwren-mail.so")
                                      << QStringLiteral("cannot open shared object file: No such file or directory");
    QTest::newRow("a file that is no library")
        << QStringLiteral("text/formwren-mail.so") << QStringLiteral("invalid ELF header");
    QTest::newRow("a library without the entry point")
        << QStringLiteral(FORMWREN_TEST_MODULE_NO_ENTRY) << QStringLiteral("undefined symbol: formwren_mail_module");
    QTest::newRow("a module of another version") << QStringLiteral(FORMWREN_TEST_MODULE_OTHER_VERSION)
                                                 << QStringLiteral("it was built for another version of this program");
}

void TestMailReader::refusesAModuleItCannotUseNamingItAndWhy()
{
    QFETCH(QString, module);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    // Just "text" is made; "missing" is left out on purpose so that the first row finds no file.
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("text"))));
    QFile text(folder.filePath(QStringLiteral("text/formwren-mail.so")));
    // The file is longer than an ELF header, so the loader gets as far as comparing the header and
    // does not stop at a file that is too short.
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write(QByteArray(4096, 'x')) == 4096);
    text.close();
    // filePath() leaves an absolute path as it is, so the same line serves the rows with files in
    // the folder and those with built modules.
    const std::string path = QDir(folder.path()).filePath(module).toStdString();

    const QByteArray mail = formMail("a=1");
    try {
        mail::Message read;
        mail::module::readWith(path, viewOf(mail), read);
        // Leaves the test when no exception came; otherwise the test would pass without having
        // compared a reason.
        QFAIL("the module was used");
    } catch (const mail::MailError &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("the mail reader module %1 cannot be loaded (%2)")
                     .arg(QString::fromStdString(path), reason));
    }
}

void TestMailReader::recognisesMailsByTheirContent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<mail::Content>("content");
    QTest::newRow("a saved mail with CR LF is a message") << formMail("a=1") << mail::Content::Message;
    // The line that starts with a tab continues Received and must not be judged as a field of its
    // own.
    QTest::newRow("a mail with bare LF and a folded field is a message")
        << QByteArray("Received: from x\n\tby y\nSubject: hi\n\nbody\n") << mail::Content::Message;
    // Neither a line end nor the empty line after the headers is required.
    QTest::newRow("a mail of headers only is a message") << QByteArray("From: a@b") << mail::Content::Message;
    // The space after "From" makes the difference: "From a@b" opens an mbox, while "From: a@b" is
    // a header field.
    QTest::newRow("an mbox starts with a From line")
        << QByteArray("From a@b Tue Dec 15 10:00:00 2026\nFrom: a@b\n\nhi\n") << mail::Content::Mbox;
    QTest::newRow("form data is form data") << QByteArray("name=Ana+Lima&x=1") << mail::Content::FormData;
    // The text before the first colon that stands as such is "Subject%3A=1&From", which is no mail
    // field's name.
    QTest::newRow("form data with a colon in a name is form data")
        << QByteArray("Subject%3A=1&From:x=2") << mail::Content::FormData;
    // Both lines have the shape of a header, so shape alone must not be enough.
    QTest::newRow("header-like lines without a mail field are not a mail")
        << QByteArray("Colour: red\nSize: 10\n\n") << mail::Content::FormData;
    // A known field on the first line does not settle it: the second line has no colon, and the
    // headers have not ended yet.
    QTest::newRow("a line that is no field ends the guess")
        << QByteArray("From: a@b\nthis is not a field\n\n") << mail::Content::FormData;
    QTest::newRow("a From line without headers after it is not an mbox")
        << QByteArray("From here to there\n") << mail::Content::FormData;
    // Form data is the answer when nothing speaks for a mail, and so also for no bytes at all.
    QTest::newRow("an empty file is form data") << QByteArray() << mail::Content::FormData;
}

void TestMailReader::recognisesMailsByTheirContent()
{
    QFETCH(QByteArray, bytes);
    QFETCH(mail::Content, content);
    QCOMPARE(mail::recognise(viewOf(bytes)), content);
}

void TestMailReader::findsFormAttachmentsAfterTheTransferDecoding_data()
{
    QTest::addColumn<QByteArray>("partHeaders");
    QTest::addColumn<QByteArray>("partBody");
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QByteArray>("data");
    // The encoded body is written out by hand, so the expected data does not rest on the fixture's
    // own encoder. The percent escapes survive: just the transfer encoding is undone, not the
    // form's.
    QTest::newRow("a base64 Postdata.att")
        << attachment("Postdata.att", "a=1&b=%C3%A9").headers << QByteArray("YT0xJmI9JUMzJUE5")
        << QByteArray("Postdata.att") << QByteArray("a=1&b=%C3%A9");
    // The content type alone selects this part. Each "=3D" becomes "=", and the "=" at the line's
    // end joins the lines, so "d=3D=" and "4" give "d=4".
    QTest::newRow("a quoted-printable part of the form type without a name")
        << QByteArray("Content-Type: application/x-www-form-urlencoded\r\n"
                      "Content-Transfer-Encoding: quoted-printable\r\n")
        << QByteArray("c=3D3&d=3D=\r\n4") << QByteArray() << QByteArray("c=3&d=4");
    // Here the name alone selects the part, as its type is plain text. The extension is matched
    // without regard to case, and the name keeps its capitals.
    QTest::newRow("an upper-case name in RFC 2231 form")
        << QByteArray("Content-Type: text/plain\r\nContent-Transfer-Encoding: 7bit\r\n"
                      "Content-Disposition: attachment; filename*=utf-8''Form%20%C3%A9.ATT\r\n")
        << QByteArray("x=1") << QByteArray("Form \xC3\xA9.ATT") << QByteArray("x=1");
    // The name comes from Content-Type because there is no disposition. Its ISO-8859-1 byte F6
    // becomes UTF-8 C3 B6, while the byte E9 in the data stays, since names are turned into text
    // and this body is not.
    QTest::newRow("a name in RFC 2047 form in the type's name")
        << QByteArray("Content-Type: application/octet-stream; name=\"=?iso-8859-1?q?P=F6st.att?=\"\r\n"
                      "Content-Transfer-Encoding: 8bit\r\n")
        << QByteArray("y=\xE9") << QByteArray("P\xC3\xB6st.att") << QByteArray("y=\xE9");
}

void TestMailReader::findsFormAttachmentsAfterTheTransferDecoding()
{
    QFETCH(QByteArray, partHeaders);
    QFETCH(QByteArray, partBody);
    QFETCH(QByteArray, fileName);
    QFETCH(QByteArray, data);
    // The part under test stands between two that are no forms, so a count of one shows that both
    // were passed over.
    const QByteArray mail = multipartMail(kFromAndDate,
                                          {{"Content-Type: text/plain\r\n", "not a form"},
                                           {partHeaders, partBody},
                                           attachment("notes.txt", "not a form either")});
    const auto messages = read(mail);
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].damage.english(), std::string());
    // Checked before the indexing below, which has no bounds check; QCOMPARE leaves the test on a
    // mismatch.
    QCOMPARE(messages[0].attachments.size(), std::size_t(1));
    QCOMPARE(bytesOf(messages[0].attachments[0].fileName), fileName);
    QCOMPARE(bytesOf(messages[0].attachments[0].data), data);
}

void TestMailReader::findsAttachmentsInForwardedMailsInPartOrder()
{
    const QByteArray inner = formMail("inner=1");
    // The forwarded mail stands between two attachments, so the expected order shows that the
    // reader goes into it on the way and does not put it off until the end.
    const QByteArray mail = multipartMail(kFromAndDate,
                                          {attachment("first.att", "first=1"),
                                           {"Content-Type: message/rfc822\r\n", inner},
                                           attachment("last.att", "last=1")});
    const auto messages = read(mail);
    QCOMPARE(messages.size(), std::size_t(1));
    QStringList found;
    for (const mail::FormAttachment &form : messages[0].attachments)
        found << QString::fromStdString(form.fileName + " " + form.data);
    QCOMPARE(found, QStringList({"first.att first=1", "Postdata.att inner=1", "last.att last=1"}));
}

void TestMailReader::readsTheDateInUtcTheFirstSenderAndTheSubject_data()
{
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("subject");
    // Local time minus the offset is UTC, so an eastern zone gives an earlier hour.
    QTest::newRow("a zone east of UTC moves the time back")
        << kFromAndDate << QByteArray("2026-12-15T09:11:12Z") << QByteArray("ana@example.org")
        << QByteArray("Form posted");
    // 22:30 at -0500 is 03:30 UTC on the next day, which here also changes the month and the year.
    // Of the two senders the first is taken.
    QTest::newRow("a zone west of UTC can move the day on")
        << QByteArray("Date: Thu, 31 Dec 2026 22:30:00 -0500\r\nFrom: x@y.example, z@w.example\r\n")
        << QByteArray("2027-01-01T03:30:00Z") << QByteArray("x@y.example") << QByteArray();
    // The group's name "Team" is not an address and must not be returned as one. The unreadable
    // date gives an empty string and does not hinder the other fields.
    QTest::newRow("a group's first member is the sender")
        << QByteArray("Date: nonsense\r\nFrom: Team: lead@t.example, b@t.example;\r\n") << QByteArray()
        << QByteArray("lead@t.example") << QByteArray();
    // In this encoding "_" stands for a space and "=FC" for the ISO-8859-1 byte of "ü", which is
    // C3 BC in UTF-8.
    QTest::newRow("missing fields are empty, an encoded subject is decoded")
        << QByteArray("Subject: =?ISO-8859-1?Q?Anfrage_f=FCr_Kurs?=\r\n") << QByteArray() << QByteArray()
        << QByteArray("Anfrage f\xC3\xBCr Kurs");
}

void TestMailReader::readsTheDateInUtcTheFirstSenderAndTheSubject()
{
    QFETCH(QByteArray, headers);
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, subject);
    const auto messages = read(multipartMail(headers, {attachment("Postdata.att", "a=1")}));
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(bytesOf(messages[0].date), date);
    QCOMPARE(bytesOf(messages[0].from), from);
    QCOMPARE(bytesOf(messages[0].subject), subject);
}

void TestMailReader::readsDatesAsRfc5322ReadsThem_data()
{
    // The moment as UTC text, empty for none. The generated mailboxes check
    // many more against Python's email.utils.
    QTest::addColumn<QByteArray>("field");
    // Each row fills either this column or "field". The test chooses the parser by whether "field"
    // is empty, so an empty Date field cannot be tested here.
    QTest::addColumn<QByteArray>("envelopeLine");
    QTest::addColumn<QString>("moment");
    // Together with the next row this fixes the border: 50 gives 1950 and 49 gives 2049.
    QTest::newRow("two-digit years from 50 are 19xx")
        << QByteArray("Sun, 1 Jan 50 00:00:00 +0000") << QByteArray() << QStringLiteral("1950-01-01T00:00:00Z");
    QTest::newRow("two-digit years below 50 are 20xx")
        << QByteArray("1 Jan 49 00:00 GMT") << QByteArray() << QStringLiteral("2049-01-01T00:00:00Z");
    // 126 + 1900 = 2026. EST is five hours behind UTC, so 08:00 becomes 13:00.
    QTest::newRow("three-digit years count from 1900")
        << QByteArray("Fri, 11 Dec 126 08:00:00 EST") << QByteArray() << QStringLiteral("2026-12-11T13:00:00Z");
    // Comments, nested ones too, and the folded line count as space. The seconds may be missing
    // and are then zero, so 10:11 at +0100 is 09:11:00 UTC.
    QTest::newRow("comments and folding anywhere")
        << QByteArray("Tue,(day) 15\r\n Dec 2026 (x(nested)) 10:11 (no seconds) +0100 (CET)") << QByteArray()
        << QStringLiteral("2026-12-15T09:11:00Z");
    QTest::newRow("a military letter is -0000")
        << QByteArray("15 Dec 2026 10:11:12 Z") << QByteArray() << QStringLiteral("2026-12-15T10:11:12Z");
    // Second 60 is accepted and counted on: 23:59:60 on 31 December is 00:00:00 on 1 January.
    QTest::newRow("a leap second runs into the next minute")
        << QByteArray("31 Dec 2016 23:59:60 +0000") << QByteArray() << QStringLiteral("2017-01-01T00:00:00Z");
    // The day is refused and not carried over into March, unlike the leap second above.
    QTest::newRow("a day the month does not have is no date")
        << QByteArray("30 Feb 2026 10:00:00 +0000") << QByteArray() << QString();
    QTest::newRow("nonsense is no date") << QByteArray("nonsense") << QByteArray() << QString();
    // The "-" stands where a sender would. The line has no zone, and its time is taken as UTC.
    QTest::newRow("an envelope line of a local folder")
        << QByteArray() << QByteArray("From - Tue Dec 15 10:11:12 2026") << QStringLiteral("2026-12-15T10:11:12Z");
    // The sender has a space inside its quotes, the day is padded with two spaces, and the zone
    // stands before the year. 10:11:12 at -0500 is 15:11:12 UTC.
    QTest::newRow("an envelope line with a quoted sender and a zone")
        << QByteArray() << QByteArray("From \"Ana Lima\"@example.org Tue Dec  1 10:11:12 -0500 2026")
        << QStringLiteral("2026-12-01T15:11:12Z");
    // The zone name may be two words. It is passed over and not applied, so 10:11 stays 10:11,
    // whereas EST in a Date field above does move the time.
    QTest::newRow("an envelope line with a zone name and no seconds")
        << QByteArray() << QByteArray("From MAILER-DAEMON Tue Dec 15 10:11 MET DST 2026")
        << QStringLiteral("2026-12-15T10:11:00Z");
    // The rest would pass as an envelope date, but a space may stand before a header's colon, so
    // this is a From field.
    QTest::newRow("a From header line is no envelope line")
        << QByteArray() << QByteArray("From : Tue Dec 15 10:11:12 2026") << QString();
    // A time and a year are not enough without a weekday, month and day.
    QTest::newRow("a From line of text is no envelope line")
        << QByteArray() << QByteArray("From here on, 10:11 2026") << QString();
}

void TestMailReader::readsDatesAsRfc5322ReadsThem()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, envelopeLine);
    QFETCH(QString, moment);
    const std::optional<std::int64_t> read = field.isEmpty() ? mail::parseEnvelopeLine(viewOf(envelopeLine))
                                                             : mail::parseDateField(viewOf(field));
    QCOMPARE(read ? QString::fromStdString(mail::utcText(*read)) : QString(), moment);
}

void TestMailReader::takesTheEnvelopeDateOnlyWhenTheDateFieldHasNone()
{
    const QByteArray from = "From - Tue Dec 15 10:00:00 2026\n";
    // Four mails: one with a good Date field, one with an unreadable one, one with none, and one
    // whose From line has no date either.
    const QByteArray mbox = from + "From: a@b\nDate: Mon, 14 Dec 2026 09:00:00 +0000\n\n" + from
        + "From: a@b\nDate: soon\n\n" + from + "From: a@b\n\n" + "From someone without a date\nFrom: a@b\n";
    QStringList dates;
    for (const mail::Message &message : mail::readMessages(viewOf(mbox), mail::Content::Mbox)) {
        const char *origin = message.dateOrigin == mail::DateOrigin::DateField ? "date field"
            : message.dateOrigin == mail::DateOrigin::Envelope                 ? "envelope"
                                                                               : "none";
        // With no date the text before the space is empty, hence the expected " none".
        dates << QString::fromStdString(message.date) + " " + origin;
    }
    QCOMPARE(dates,
             QStringList({"2026-12-14T09:00:00Z date field", "2026-12-15T10:00:00Z envelope",
                          "2026-12-15T10:00:00Z envelope", " none"}));
    // A single mail has no envelope.
    const auto single = read("From: a@b\r\nSubject: x\r\n\r\n");
    // Nothing may be made up for a mail without a date, such as the time of reading.
    QCOMPARE(single.at(0).date, std::string());
    QVERIFY(single.at(0).dateOrigin == mail::DateOrigin::None);
}

void TestMailReader::readsEveryMessageOfAnMboxInFileOrder()
{
    QByteArray mbox;
    // The second body has a quoted From line in its text, so a count of three also shows that this
    // line starts no mail.
    for (const QByteArray &body :
         {formMail("n=1"), QByteArray("From: b@x\r\nSubject: none\r\n\r\n>From the text\r\n"), formMail("n=3")}) {
        mbox += "From sender@example.org Tue Dec 15 10:00:00 2026\n";
        // The copy is needed because replace() changes the array it is called on. The added line
        // end makes the empty line between mails.
        mbox += QByteArray(body).replace("\r\n", "\n") + "\n";
    }
    const auto messages = read(mbox);
    QCOMPARE(messages.size(), std::size_t(3));
    for (int i = 0; i < 3; ++i) {
        // Numbers count from 1 in file order and include mails without a form, so the third keeps
        // its 3 although the second has no attachment.
        QCOMPARE(messages[std::size_t(i)].number, i + 1);
        QCOMPARE(messages[std::size_t(i)].damage.english(), std::string());
    }
    QCOMPARE(messages[0].attachments.at(0).data, std::string("n=1"));
    QVERIFY(messages[1].attachments.empty());
    QCOMPARE(messages[1].from, std::string("b@x"));
    QCOMPARE(messages[2].attachments.at(0).data, std::string("n=3"));
}

void TestMailReader::splitsAnMboxAsMailProgramsWriteIt_data()
{
    // Each mail read is given as "number: data", "number! damage" or
    // "number? doubt".
    QTest::addColumn<QByteArray>("mbox");
    QTest::addColumn<QStringList>("mails");
    const QByteArray from = "From sender@example.org Tue Dec 15 10:00:00 2026\n";
    // The two status lines are header fields of the mail that follows, so they also serve as the
    // header an envelope line needs after it.
    const QByteArray mozilla = "From - Tue Dec 15 10:00:00 2026\nX-Mozilla-Status: 0001\nX-Mozilla-Status2: 00000000\n";
    const auto lf = [](QByteArray mail) { return mail.replace("\r\n", "\n"); };
    // With this type the mail itself is the form, so its whole body comes back as data and shows
    // exactly where the splitter ended it. The empty line after the headers is left to each row.
    const QByteArray plainForm = "From: a@b\nContent-Type: application/x-www-form-urlencoded\n";
    // The length counts the body's bytes with their bare LF, before the reader turns line breaks
    // into CR LF, and leaves out the empty line after the mail.
    const auto sized = [&plainForm](const QByteArray &body) {
        return plainForm + "Content-Length: " + QByteArray::number(body.size()) + "\n\n" + body;
    };
    const QString kept = QStringLiteral(
        "1? its text has a line like an envelope \"From \" line with no header after it, kept as text");
    // "From here" has no date, no empty line before it and no header after it, so it is text
    // without even a doubt.
    QTest::newRow("a From line inside a mail's text is the mail's own") << from + plainForm
            + "\na=1\nFrom here\nb=2\n\n" << QStringList{"1: a=1\r\nFrom here\r\nb=2\r\n"};
    QTest::newRow("the empty line after each mail is not part of it") << from + plainForm + "\na=1\n\n" + from
            + plainForm + "\nb=2\n\n" << QStringList{"1: a=1\r\n", "2: b=2\r\n"};
    // A readable date with a header after the line is enough; the empty line before it may be
    // missing.
    QTest::newRow("an envelope line without an empty line before it starts a mail")
        << mozilla + plainForm + "\na=1\n" + mozilla + plainForm + "\nb=2\n" + mozilla + plainForm + "\nc=3\n"
        << QStringList{"1: a=1\r\n", "2: b=2\r\n", "3: c=3\r\n"};
    // The date may lack seconds, have a zone name or an offset before the year, or be followed by
    // "remote from". These mails too have no empty line between them.
    QTest::newRow("envelope dates without seconds, with zones, from UUCP")
        << "From a@b Tue Dec 15 10:00 2026\n" + plainForm + "\na=1\n" + "From a@b Tue Dec 15 10:00:00 PST 2026\n"
            + plainForm + "\nb=2\n" + "From 1234@xxx Tue Dec 15 10:00:00 +0000 2026\n" + plainForm + "\nc=3\n"
            + "From a!b Tue Dec 15 10:00:00 2026 remote from c\n" + plainForm + "\nd=4\n"
        << QStringList{"1: a=1\r\n", "2: b=2\r\n", "3: c=3\r\n", "4: d=4\r\n"};
    // The replacement covers envelope lines, headers and bodies alike, so the empty lines have to
    // be found with CR LF as well.
    QTest::newRow("an mbox of CR LF lines splits the same")
        << QByteArray(from + plainForm + "\na=1\n\n" + from + plainForm + "\nb=2\n").replace("\n", "\r\n")
        << QStringList{"1: a=1\r\n", "2: b=2\r\n"};
    QTest::newRow("an mbox of lone CR lines splits the same")
        << QByteArray(mozilla + plainForm + "\na=1\n" + mozilla + plainForm + "\nb=2\n").replace("\n", "\r")
        << QStringList{"1: a=1\r\n", "2: b=2\r\n"};
    // The inner From line has a date, an empty line before it and a header after it, so without
    // the length it would start a mail. The body is 5 + 49 + 11 + 4 = 69 bytes, and 69 bytes on
    // comes the empty line and the next envelope line, which confirms the length.
    QTest::newRow("Content-Length keeps an unquoted envelope line in its body")
        << from + sized("a=1\n\n" + from + "From: x@y\n\nb=2\n") + "\n" + from + sized("c=3\n")
        << QStringList{"1: a=1\r\n\r\n" + QString::fromLatin1(from).replace("\n", "\r\n") + "From: x@y\r\n\r\nb=2\r\n",
                       "2: c=3\r\n"};
    // Here the 69 bytes end exactly with the file, and no envelope line follows to confirm them.
    QTest::newRow("a Content-Length that ends the file is honoured too")
        << from + sized("a=1\n\n" + from + "From: x@y\n\nb=2\n")
        << QStringList{"1: a=1\r\n\r\n" + QString::fromLatin1(from).replace("\n", "\r\n") + "From: x@y\r\n\r\nb=2\r\n"};
    // Just 117 bytes follow the first mail's headers, so 400 reaches even past the end of the
    // file. The length is set aside, both mails are split at the From line, and the first carries
    // the doubt.
    QTest::newRow("a Content-Length that runs past the next mail is doubted")
        << from + plainForm + "Content-Length: 400\n\na=1\n\n" + from + plainForm + "\nb=2\n"
        << QStringList{"1? its Content-Length runs past the \"From \" line where the next mail is taken to start",
                       "1: a=1\r\n", "2: b=2\r\n"};
    // One ">" goes from the start of a line, so ">>From" becomes ">From". In "c=>From" the sign is
    // not at the start and stays.
    QTest::newRow("quoted From lines are unquoted once") << from + plainForm + "\n>From a=1\n>>From b=2\nc=>From\n"
                                                         << QStringList{"1: From a=1\r\n>From b=2\r\nc=>From\r\n"};
    // A bare "From " line inside the 26 bytes that the length covers shows that the writer did not
    // quote such lines. The ">" on the second line is therefore the text's own, and removing it
    // would change the data.
    QTest::newRow("a body that its Content-Length ends and that holds a bare From line is not unquoted") << from
            + sized("From here=1\n>From there=2\n") + "\n" << QStringList{"1: From here=1\r\n>From there=2\r\n"};
    // The empty line before it and the header after it stand in for the unreadable date. The doubt
    // goes to the mail that starts here, not to the one before.
    QTest::newRow("a From line whose date cannot be read starts a mail after an empty line, in doubt")
        << from + plainForm + "\na=1\n\nFrom nobody in particular\n" + plainForm + "\nb=2\n"
        << QStringList{"1: a=1\r\n", "2? it starts at a \"From \" line whose date cannot be read", "2: b=2\r\n"};
    // Date and empty line are in order, but "b=2" is no header. The line stays in the first mail's
    // data, and the doubt goes to that mail.
    QTest::newRow("an envelope line without a header after it is text, in doubt")
        << from + plainForm + "\na=1\n\n" + from + "b=2\n"
        << QStringList{kept, "1: a=1\r\n\r\n" + QString::fromLatin1(from).replace("\n", "\r\n") + "b=2\r\n"};
    // The counterpart of the row before last: without the empty line a header alone does not
    // outweigh an unreadable date.
    QTest::newRow("a From line whose date cannot be read, with a header but no empty line before it, is text")
        << from + plainForm + "\na=1\nFrom nobody in particular\nSubject: b\n"
        << QStringList{"1? its text has a \"From \" line whose date cannot be read with a header after it, kept as "
                       "text",
                       "1: a=1\r\nFrom nobody in particular\r\nSubject: b\r\n"};
    // In an mbox a limit damages just the mail that breaks it, and numbering goes on to 3. The
    // same mail on its own makes the reader throw, as refusesAMailOverALimitNamingTheLimit()
    // checks.
    QTest::newRow("a mail over a limit is passed over and the others are read")
        << from + lf(formMail("n=1")) + "\n" + from + lf(mailWithParts(int(mail::kMaxParts))) + "\n" + from
            + lf(formMail("n=3"))
        << QStringList{"1: n=1", "2! it has more parts than the limit of 25,000, and is not read", "3: n=3"};
    // The last envelope line still gets number 2 and is reported as damage, so a file cut off
    // there does not look complete.
    QTest::newRow("an envelope line with nothing after it is no mail")
        << from + lf(formMail("n=1")) + "\n" + from << QStringList{"1: n=1", "2! it cannot be read as a mail message"};
}

void TestMailReader::splitsAnMboxAsMailProgramsWriteIt()
{
    QFETCH(QByteArray, mbox);
    QFETCH(QStringList, mails);
    QCOMPARE(mail::recognise(viewOf(mbox)), mail::Content::Mbox);
    QStringList read;
    mail::readMessages(viewOf(mbox), mail::Content::Mbox, [&read](mail::Message &&message) {
        // Doubt, damage and data are added in this order, and the rows are written in it: "1? ..."
        // comes before "1: ...". A mail with none of the three leaves no line.
        if (!message.splitDoubt.empty())
            read +=
                QStringLiteral("%1? %2").arg(message.number).arg(QString::fromStdString(message.splitDoubt.english()));
        if (!message.damage.empty())
            read += QStringLiteral("%1! %2").arg(message.number).arg(QString::fromStdString(message.damage.english()));
        for (const mail::FormAttachment &form : message.attachments)
            read += QStringLiteral("%1: %2").arg(message.number).arg(QString::fromStdString(form.data));
    });
    QCOMPARE(read, mails);
}

void TestMailReader::reportsDamageInsteadOfGuessing()
{
    // Cut inside the attachment: the part would be incomplete.
    const QByteArray whole = formMail("name=Ana&comment=" + QByteArray(300, 'x'));
    // The long run of x leaves plenty of the form missing after the cut. The damaged mail is still
    // returned, and the reader does not throw.
    const auto cut = read(whole.left(whole.indexOf("Postdata.att") + 80));
    QCOMPARE(cut.size(), std::size_t(1));
    QVERIFY(!cut[0].damage.empty());

    // The body would suggest "x" as the boundary, but the reader reports the missing parameter and
    // does not guess it.
    const QByteArray noBoundary = "From: a@b\r\nContent-Type: multipart/mixed\r\n\r\n--x\r\n\r\na=1\r\n--x--\r\n";
    QCOMPARE(read(noBoundary).at(0).damage.english(), std::string("a multipart has no boundary"));

    // A first line that makes an mbox, followed by no mail at all.
    const QByteArray notAnMbox = "From x\nFrom: a@b\n";
    // mid(7) cuts off "From x" and its line end, which leaves a lone header line. Read as an mbox
    // it has no envelope line and so no mail to carry the damage, hence the exception.
    QVERIFY_THROWS_EXCEPTION(mail::MailError, mail::readMessages(viewOf(notAnMbox.mid(7)), mail::Content::Mbox));
}

void TestMailReader::decodesDamagedTransferEncodingsAsFarAsTheyGoAndSaysSo_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("fault");
    QTest::newRow("sound base64 has no fault")
        << QByteArray("base64") << QByteArray("bm90ZT1hJTI2Yg==") << QByteArray("note=a%26b") << QString();
    // The line break in the middle is no fault. The last group "Yg" has two characters, enough for
    // one byte, so "b" is kept.
    QTest::newRow("base64 without its padding is decoded whole")
        << QByteArray("base64") << QByteArray("bm90ZT1h\r\nJTI2Yg") << QByteArray("note=a%26b")
        << QStringLiteral("base64 without its padding at the end");
    // "YT0x" gives "a=1", the four "=" add nothing, "JmI9" gives "&b=" and "Mg==" gives "2".
    // Stopping at the first padding would lose half the form.
    QTest::newRow("base64 with padding in the middle goes on after it")
        << QByteArray("base64") << QByteArray("YT0x====JmI9Mg==") << QByteArray("a=1&b=2")
        << QStringLiteral("base64 padding before the end");
    // "YQ==" gives one "a" and "YWJj" gives "abc". The groups have to start afresh after the
    // padding, or the later bytes would be shifted.
    QTest::newRow("padding that ends a short group keeps its bytes and what follows")
        << QByteArray("base64") << QByteArray("YQ==YWJj") << QByteArray("aabc")
        << QStringLiteral("base64 padding before the end");
    // "YT0x" gives "a=1", "*" is passed over and "JmI9" gives "&b=". The last "M" holds six bits,
    // too few for a byte. All three faults are named, in this fixed order.
    QTest::newRow("foreign characters are skipped, a lone last character dropped")
        << QByteArray("base64") << QByteArray("YT0x*JmI9M") << QByteArray("a=1&b=")
        << QStringLiteral("base64 without its padding at the end, characters that are not base64, "
                          "a single base64 character left over");
    // The "=" at the line's end is a soft break, and "=3d" in small letters counts as an escape
    // too, so neither is a fault.
    QTest::newRow("sound quoted-printable has no fault")
        << QByteArray("quoted-printable") << QByteArray("a=3D1&b=\r\n=3d2") << QByteArray("a=1&b=2") << QString();
    // "=ZZ" is kept as sent, since ZZ is no hexadecimal number. The "=" at the very end is dropped
    // like one at the end of a line, so the data ends in "&d".
    QTest::newRow("a quoted-printable = that starts no escape is kept")
        << QByteArray("quoted-printable") << QByteArray("a=3D1&b=ZZ2=\r\n3&c=3d4&d=") << QByteArray("a=1&b=ZZ23&c=4&d")
        << QStringLiteral("quoted-printable \"=\" that starts no escape");
}

void TestMailReader::decodesDamagedTransferEncodingsAsFarAsTheyGoAndSaysSo()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, data);
    QFETCH(QString, fault);
    const auto messages = read(formPartMail("Content-Transfer-Encoding: " + encoding + "\r\n", body));
    // A faulty transfer encoding belongs to the form and must not mark the whole mail as damaged.
    QCOMPARE(messages.at(0).damage.english(), std::string());
    const mail::FormAttachment &form = messages.at(0).attachments.at(0);
    QCOMPARE(bytesOf(form.data), data);
    QCOMPARE(QString::fromStdString(form.fault.english()), fault);
}

void TestMailReader::turnsAWideCharacterSetIntoUtf8OrSaysWhyNot_data()
{
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("fault");
    const QByteArray form = "name=Ana&x=%C3%A9";
    QByteArray utf16le;
    QByteArray utf32be;
    for (const char c : form) {
        // Each character of the form is ASCII, so widening it takes just zero bytes: "n" is 6E 00
        // in UTF-16LE and 00 00 00 6E in UTF-32BE.
        utf16le += QByteArray(1, c) + QByteArray(1, '\0');
        utf32be += QByteArray(3, '\0') + QByteArray(1, c);
    }
    // The mark tells the byte order, which the name "utf-16" leaves open, and is not part of the
    // resulting data.
    QTest::newRow("UTF-16 with a byte-order mark")
        << QByteArray("utf-16") << QByteArray("\xFF\xFE" + utf16le) << form << QString();
    QTest::newRow("UTF-32BE") << QByteArray("UTF-32BE") << utf32be << form << QString();
    // Six bytes are one whole character and half of the next. The data is then left entirely as
    // sent, not converted up to the cut.
    QTest::newRow("cut UTF-32 is shown as sent and said")
        << QByteArray("utf-32be") << utf32be.left(6) << utf32be.left(6)
        << QStringLiteral("its text is not utf-32be as declared, and is shown as sent");
    // Byte E9 is not turned into UTF-8. Names, "=" and "&" can be found in such a set without
    // conversion, and there is no fault to report.
    QTest::newRow("an ASCII-compatible character set is left alone")
        << QByteArray("iso-8859-1") << QByteArray("y=\xE9") << QByteArray("y=\xE9") << QString();
}

void TestMailReader::turnsAWideCharacterSetIntoUtf8OrSaysWhyNot()
{
    QFETCH(QByteArray, charset);
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, data);
    QFETCH(QString, fault);
    // Base64 carries the zero bytes of the wide sets through the mail, where they could otherwise
    // be taken for something else or lost.
    const QByteArray mail = multipartMail(kFromAndDate,
                                          {{"Content-Type: application/x-www-form-urlencoded; charset=" + charset
                                                + "\r\nContent-Transfer-Encoding: base64\r\n",
                                            encoded.toBase64()}});
    const auto messages = read(mail);
    const mail::FormAttachment &form = messages.at(0).attachments.at(0);
    QCOMPARE(bytesOf(form.data), data);
    QCOMPARE(QString::fromStdString(form.fault.english()), fault);
}

void TestMailReader::makesEveryLineBreakCrLfOnlyWhenNeeded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("onlyCrLf");
    QTest::addColumn<QByteArray>("withCrLf");
    QTest::newRow("CR LF throughout is kept") << QByteArray("a\r\nb\r\n") << true << QByteArray("a\r\nb\r\n");
    // Without a line break there is none that could be wrong, so the answer is true.
    QTest::newRow("no line break at all is kept") << QByteArray("ab") << true << QByteArray("ab");
    QTest::newRow("a lone LF") << QByteArray("a\r\nb\nc") << false << QByteArray("a\r\nb\r\nc");
    QTest::newRow("a lone CR inside a CR LF line") << QByteArray("a\rb\r\n") << false << QByteArray("a\r\nb\r\n");
    // The first CR is a break of its own and the second belongs to the LF, so two breaks come out
    // and not one or three.
    QTest::newRow("two CRs before an LF") << QByteArray("a\r\r\n") << false << QByteArray("a\r\n\r\n");
    // A CR as the last byte has no next byte to look at, and an LF as the first, in the next row,
    // has none before it.
    QTest::newRow("a CR at the very end") << QByteArray("a\r\nb\r") << false << QByteArray("a\r\nb\r\n");
    QTest::newRow("an LF at the very start") << QByteArray("\na") << false << QByteArray("\r\na");
}

void TestMailReader::makesEveryLineBreakCrLfOnlyWhenNeeded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, onlyCrLf);
    QFETCH(QByteArray, withCrLf);
    QCOMPARE(mail::hasOnlyCrLf(viewOf(bytes)), onlyCrLf);
    // Called for the rows that need no change as well: text with CR LF throughout must come back
    // as it was, without doubled CRs.
    QCOMPARE(bytesOf(mail::withCrLf(viewOf(bytes))), withCrLf);
}

void TestMailReader::readsLineBreaksOfEveryKindAsTheWindowDoes_data()
{
    QTest::addColumn<QByteArray>("lineBreak");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("a lone LF") << QByteArray("\n");
    QTest::newRow("a lone CR") << QByteArray("\r");
}

void TestMailReader::readsLineBreaksOfEveryKindAsTheWindowDoes()
{
    QFETCH(QByteArray, lineBreak);
    // The replacement changes the whole mail, headers and boundaries included, so sender and
    // attachment are found just when the structure is read with that line break too. The data
    // comes back with CR LF in each row.
    const QByteArray mail =
        formPartMail("Content-Transfer-Encoding: 8bit\r\n", "a=1\r\nb=2").replace("\r\n", lineBreak);
    const auto messages = read(mail);
    QCOMPARE(messages.at(0).damage.english(), std::string());
    QCOMPARE(messages.at(0).from, std::string("ana@example.org"));
    QCOMPARE(bytesOf(messages.at(0).attachments.at(0).data), QByteArray("a=1\r\nb=2"));
}

void TestMailReader::refusesAMailOverALimitNamingTheLimit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // The fixtures get the limit itself as their count, and the mails they build are expected to
    // be over it. Changing a limit means changing the number in the reason here as well.
    QTest::newRow("a mail of more than 100,000 header lines")
        << mailWithHeaderLines(int(mail::kMaxHeaderLines))
        << QStringLiteral("the mail has more header lines than the limit of 100,000");
    QTest::newRow("a mail of more than 25,000 parts")
        << mailWithParts(int(mail::kMaxParts)) << QStringLiteral("the mail has more parts than the limit of 25,000");
}

void TestMailReader::refusesAMailOverALimitNamingTheLimit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    try {
        // A single mail over a limit leaves nothing else to return, so the reader throws and does
        // not hand back a partial mail.
        read(bytes);
        QFAIL("the mail was read");
    } catch (const mail::MailError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), reason);
    }
}

void TestMailReader::readsAMailOfTwentyThousandPartsWhole()
{
    // Below the limit of 25,000, so no part may be missing. The fields count from 0, and the last
    // being 19999 shows that the end was reached and the order kept.
    const auto messages = read(mailWithParts(20000));
    QCOMPARE(messages.at(0).attachments.size(), std::size_t(20000));
    QCOMPARE(messages.at(0).attachments.back().data, std::string("field19999=19999"));
}

void TestMailReader::refusesAModuleOthersCouldHaveChanged_data()
{
    QTest::addColumn<QFile::Permissions>("permissions");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<QString>("reason");
    // The permissions that are accepted: all may read, and the owner alone may write. Each of the
    // first two rows adds one write permission, and the third changes just the owner, so each
    // refusal has a single cause.
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QTest::newRow("its group may write to it")
        << (owner | QFile::WriteGroup) << false << QStringLiteral("users other than its owner may change it");
    QTest::newRow("everyone may write to it")
        << (owner | QFile::WriteOther) << false << QStringLiteral("users other than its owner may change it");
    QTest::newRow("it belongs to another user") << owner << true << QStringLiteral("it belongs to another user");
}

void TestMailReader::refusesAModuleOthersCouldHaveChanged()
{
    QFETCH(QFile::Permissions, permissions);
    QFETCH(bool, otherOwner);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("formwren-mail.so"));
    // A copy of the real module, so that nothing but its permissions or owner can be the reason
    // for the refusal, and the built module stays untouched.
    QVERIFY(QFile::copy(QString::fromStdString(mail::module::defaultPath()), copy));
    // Has to follow the copy, because QFile::copy() gives the new file the permissions of the old
    // one.
    QVERIFY(QFile::setPermissions(copy, permissions));
    if (otherOwner) {
        // Only root can give a file away.
        if (::geteuid() != 0)
            QSKIP("giving the module to another user needs root");
        // Changing the owner comes last, after the permissions are set. The result is checked,
        // because with the owner unchanged the module would be accepted and the test would fail
        // for a misleading reason.
        QCOMPARE(::chown(QFile::encodeName(copy).constData(), 65534, 65534), 0);
    }
    const QByteArray mail = formMail("a=1");
    try {
        mail::Message read;
        mail::module::readWith(copy.toStdString(), viewOf(mail), read);
        QFAIL("the module was used");
    } catch (const mail::MailError &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("the mail reader module %1 cannot be loaded (%2)").arg(copy, reason));
    }
}

FORMWREN_TEST_GUILESS_MAIN(TestMailReader)
#include "tst_mailreader.moc"
