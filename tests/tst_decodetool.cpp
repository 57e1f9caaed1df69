/*
 * Starts the built formwren-decode as its users do and checks its exit code, standard output and
 * standard error. The tests write forms and mails into a temporary directory, pass their paths or
 * feed standard input through run(), and compare mostly whole outputs, so a change in wording,
 * column order or line ends shows up here. They cover plain decoding, conversion to UTF-8, the CSV
 * and JSON tables, limits on damaged or huge mails, and translated messages. Standard error comes
 * back in two parts, because run() takes the English count lines out of it.
 */
#include "DecodeReference.h"
#include "MailFixtures.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QRegularExpression>

#include <QDir>
#include <QProcess>

#include <string>

// Runs the built formwren-decode as a separate process.
class TestDecodeTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesFilesAndStandardInput();
    void convertsToUtf8ByTheViewersRules();
    void reportsAnUnreadableFileAndGoesOn();
    void reportsADirectoryAndGoesOn();
    void lineBreaksComeOutAsTheViewerLoadsThem();
    void decodesInputLargerThanItsBlocksFromFilesAndPipes();
    void answersHelpAndVersion();
    void tablesEverySubmissionInCommandLineOrder();
    void tablesWhatItCanAndReportsEachBadFile();
    void tablesHostileAndDamagedMailsWithinLimits_data();
    void tablesHostileAndDamagedMailsWithinLimits();
    void defusesFormulasInCsvUnlessAskedForRawCells();
    void speaksTheUsersLanguage_data();
    void speaksTheUsersLanguage();

private:
    // Filled by position in run(), so the order of the members matters there.
    struct Run
    {
        int exitCode;
        QByteArray out;
        QByteArray err;    // without the counts
        QByteArray counts; // the counts of each path a table was made of
    };
    // `locale` ("LANGUAGE=de", "LANG=de_DE.UTF-8"...) replaces the locale's
    // variables of the tests' environment when given.
    static Run run(const QStringList &arguments, const QByteArray &input = {}, const QStringList &locale = {})
    {
        QProcess process;
        // Without a locale the child inherits this process's environment, including what a test
        // sets with qputenv().
        if (!locale.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // All of these must go before the new settings are added: an LC_ALL left over from the
            // tester's own environment would outrank a LANG given here.
            for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
                environment.remove(QString::fromLatin1(name));
            for (const QString &setting : locale)
                environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
            process.setProcessEnvironment(environment);
        }
        process.start(QStringLiteral(FORMWREN_DECODE_EXE), arguments);
        process.write(input);
        // Without closing the channel the tool would never see the end of its standard input and
        // would go on waiting for more.
        process.closeWriteChannel();
        // write() above only fills a buffer. The wait, ten seconds at most, also passes the input
        // on and collects both outputs, so megabytes do not stall on a full pipe.
        process.waitForFinished(10000);
        Run result{process.exitCode(), process.readAllStandardOutput(), {}, {}};
        // Matches the English wording only, singular or plural. Translated count lines therefore
        // stay in err, in the place where the tool wrote them.
        static const QRegularExpression counts(QStringLiteral(": [0-9,]+ submissions? from [0-9,]+ mails?; "));
        for (const QByteArray &line : process.readAllStandardError().split('\n')) {
            // Empty pieces, such as the one after the last line break, are dropped, and every line
            // kept gets its break back.
            if (!line.isEmpty())
                (counts.match(QString::fromUtf8(line)).hasMatch() ? result.counts : result.err) += line + '\n';
        }
        return result;
    }
    // Writes `bytes` to the file `name` in `dir` and returns its path.
    static QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        // Comparing the count also catches a short write. The file is closed when the function
        // returns, so its bytes are written out before a test starts the tool.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the test file %s", qPrintable(file.fileName()));
        return file.fileName();
    }
};

void TestDecodeTool::decodesFilesAndStandardInput()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("Postdata.att"), QByteArray("name=J%C3%BCrg+M&x=%00y"));

    const Run fromFile = run({path});
    QCOMPARE(fromFile.exitCode, 0);
    // The length is given because of the zero byte: 18 bytes counts it and the "y" after it.
    QCOMPARE(fromFile.out, QByteArray("name=J\xC3\xBCrg M\r\nx=\0y", 18));

    // With no arguments at all the tool reads standard input.
    const Run fromStdin = run({}, "a=1&b=%2B");
    QCOMPARE(fromStdin.exitCode, 0);
    QCOMPARE(fromStdin.out, QByteArray("a=1\r\nb=+"));
}

void TestDecodeTool::convertsToUtf8ByTheViewersRules()
{
    // "Иван" in Windows-1251, escaped as a browser sends it.
    const QByteArray form = "name=%C8%E2%E0%ED";
    // The same four letters in UTF-8, two bytes each: C8 becomes D0 98, E2 becomes D0 B2, E0
    // becomes D0 B0 and ED becomes D0 BD.
    const QByteArray ivan = "name=\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD";
    // Without the option the bytes come out as they are.
    QCOMPARE(run({}, form).out, QByteArray("name=\xC8\xE2\xE0\xED"));
    // The form's own _charset_ field decides, whatever the locale.
    QCOMPARE(run({QStringLiteral("--to-utf8")}, "_charset_=windows-1251&" + form).out,
             "_charset_=windows-1251\r\n" + ivan);
    // Naming an encoding is enough to get UTF-8, without --to-utf8, and an alias such as cp1251 is
    // accepted.
    QCOMPARE(run({QStringLiteral("--encoding"), QStringLiteral("cp1251")}, form).out, ivan);
    // A short field undeclared is read in the locale's code page.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QCOMPARE(run({QStringLiteral("--to-utf8")}, form).out, ivan);
    qputenv("LC_ALL", "de_DE.UTF-8");
    // The same bytes read as Western European text: C8 is now È, which is C3 88 in UTF-8.
    QCOMPARE(run({QStringLiteral("--to-utf8")}, form).out, QByteArray("name=\xC3\x88\xC3\xA2\xC3\xA0\xC3\xAD"));
    // Every later run() without a locale inherits this environment, so the setting must not
    // outlive the lines that need it.
    qunsetenv("LC_ALL");
    const Run unknown = run({QStringLiteral("--encoding"), QStringLiteral("klingon")}, form);
    // A wrong option value ends with 2, as an unknown option does, while a file that cannot be
    // read ends with 1.
    QCOMPARE(unknown.exitCode, 2);
    QVERIFY2(unknown.err.contains("--encoding: unknown encoding 'klingon'; known: utf-8, windows-1252,"),
             unknown.err.constData());
    // A mail's form attachment is read in the charset its part declares.
    QTemporaryDir dir;
    const QString mail = dir.filePath(QStringLiteral("form.eml"));
    testsupport::writeBytes(mail,
                            mailfixtures::multipartMail(
                                mailfixtures::kFromAndDate,
                                {{"Content-Type: application/x-www-form-urlencoded; charset=windows-1251\r\n", form}}));
    // Only the form's text comes out; the mail's header lines do not appear.
    QCOMPARE(run({QStringLiteral("--to-utf8"), mail}).out, ivan);
}

void TestDecodeTool::reportsAnUnreadableFileAndGoesOn()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("ok.att"), QByteArray("a+b"));
    const QString missing = dir.filePath(QStringLiteral("missing.att"));

    // The missing file goes first, so the decoded text of the second shows that the tool went on
    // after the error.
    const Run result = run({missing, path});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray("a b"));
    QVERIFY2(result.err.contains(missing.toUtf8()) && result.err.contains("No such file"), result.err.constData());
}

void TestDecodeTool::reportsADirectoryAndGoesOn()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("ok.att"), QByteArray("a+b"));
    const QString folder = dir.filePath(QStringLiteral("inbox"));
    QVERIFY(QDir().mkdir(folder));

    const Run result = run({folder, path});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray("a b"));
    // Compared whole, so the directory must give exactly one line, with the system's reason after
    // the path.
    QCOMPARE(result.err, "formwren-decode: " + folder.toUtf8() + ": Is a directory\n");
}

void TestDecodeTool::lineBreaksComeOutAsTheViewerLoadsThem()
{
    // The viewer turns the file's line breaks into CR LF as it loads it and
    // decodes afterwards, so escaped line breaks stay as they were encoded.
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("unix.att"), QByteArray("a=1\nb=2\rc=%0A&d=%0D\r\n"));
    const Run result = run({path});
    QCOMPARE(result.exitCode, 0);
    // After "c=" comes the LF from "%0A" and then CR LF for the ampersand; after "d=" comes the CR
    // from "%0D" and then the file's own CR LF, hence two CRs in a row.
    QCOMPARE(result.out, QByteArray("a=1\r\nb=2\r\nc=\n\r\nd=\r\r\n"));
}

void TestDecodeTool::decodesInputLargerThanItsBlocksFromFilesAndPipes()
{
    // Three megabytes of fields whose escapes fall on every offset, so that
    // every block boundary of the tool cuts through some escape.
    std::string input;
    // A field is 12 bytes long, such as "f0=%40+x%e8&". Its two digits run through 7 and 10
    // values, so the text repeats only after 70 fields, or 840 bytes, and a block written in the
    // wrong place shows up unless it is off by a multiple of that.
    for (int i = 0; input.size() < 3 * 1024 * 1024; ++i)
        input += "f" + std::to_string(i % 7) + "=%4" + char('0' + i % 10) + "+x%e8&";
    const QByteArray bytes(input.data(), qsizetype(input.size()));
    // The input has no line breaks of its own, so the reference needs no step that turns them into
    // CR LF first.
    const std::string expected = testsupport::referenceDecode(input);
    const QByteArray decoded(expected.data(), qsizetype(expected.size()));

    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("large.att"), bytes);
    const Run fromFile = run({path});
    QCOMPARE(fromFile.exitCode, 0);
    QVERIFY(fromFile.out == decoded);
    // "-" names standard input explicitly; the pipe must give the same bytes as the file.
    const Run fromPipe = run({QStringLiteral("-")}, bytes);
    QCOMPARE(fromPipe.exitCode, 0);
    QVERIFY(fromPipe.out == decoded);
}

void TestDecodeTool::answersHelpAndVersion()
{
    const Run help = run({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith("Usage: formwren-decode"));
    const Run version = run({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QVERIFY(version.out.startsWith("formwren-decode 1.0"));
    QCOMPARE(run({QStringLiteral("--bogus")}).exitCode, 2);
    // Each of the two options is valid alone; together they are a usage error, not a case of the
    // last one winning.
    const Run both = run({QStringLiteral("--csv"), QStringLiteral("--json")});
    QCOMPARE(both.exitCode, 2);
    QVERIFY(both.err.contains("cannot be combined"));
}

void TestDecodeTool::tablesEverySubmissionInCommandLineOrder()
{
    using namespace mailfixtures;
    QTemporaryDir dir;
    // A bare form is not a mail, so its message, date, sender, subject and attachment cells stay
    // empty and its counts speak of 0 mails.
    const QString bare = dir.filePath(QStringLiteral("Postdata.att"));
    testsupport::writeBytes(bare, "name=Ana+Lima&colour=%E9t%E9\r\n");
    const QString eml = dir.filePath(QStringLiteral("two forms.eml"));
    testsupport::writeBytes(
        eml,
        multipartMail(kFromAndDate,
                      {attachment("Postdata.att", "name=Bo&pet=cat&pet=dog"), attachment("extra.ATT", "size=10%2C5")}));
    // The mailbox has no extension and uses bare LF line ends. Its first message holds no form, so
    // its only row must carry message number 2.
    const QString mbox = dir.filePath(QStringLiteral("inbox"));
    testsupport::writeBytes(mbox,
                            "From x Tue Dec 15 10:00:00 2026\n"
                                + QByteArray("From: c@x\nDate: Wed, 16 Dec 2026 01:02:03 +0000\n\nhello\n\n")
                                + "From x Tue Dec 15 10:00:00 2026\n" + formMail("name=Cy").replace("\r\n", "\n"));

    // Neither alphabetical nor the order in which the files were written, so the rows can follow
    // only the command line.
    const Run csv = run({QStringLiteral("--csv"), mbox, bare, eml});
    QCOMPARE(csv.exitCode, 0);
    const QByteArray m = mbox.toUtf8(), b = bare.toUtf8(), e = eml.toUtf8();
    // Field columns stand in the order in which names first appear across all files: name from the
    // mailbox, colour from the bare form, then pet and size from the mail. The second pet of one
    // form gets a column of its own, field[2]:pet, and a row leaves the fields it lacks empty.
    // "10,5" is quoted because of its comma.
    QCOMPARE(csv.out,
             "file,message,date,from,subject,attachment,encoding,date_origin,field:name,field:colour,field:pet,"
             "field[2]:pet,field:size\r\n"
                 + m
                 + ",2,2026-12-15T09:11:12Z,Ana Lima <ana@example.org>,Form "
                   "posted,Postdata.att,windows-1252,header,Cy,,,,\r\n"
                 + b + ",,,,,,windows-1252,,Ana Lima,\xC3\xA9t\xC3\xA9,,,\r\n" + e
                 + ",1,2026-12-15T09:11:12Z,Ana Lima <ana@example.org>,Form "
                   "posted,Postdata.att,windows-1252,header,Bo,,cat,dog,\r\n"
                 + e
                 + ",1,2026-12-15T09:11:12Z,Ana Lima <ana@example.org>,Form "
                   "posted,extra.ATT,windows-1252,header,,,,,\"10,5\"\r\n");
    // A message without a form is mentioned but is no failure: the exit code above is still 0.
    QCOMPARE(csv.err, "formwren-decode: " + m + ": message 1 has no form attachment\n");
    QCOMPARE(csv.counts,
             "formwren-decode: " + m
                 + ": 1 submission from 2 mails; 1 without a form, 0 refused\n"
                   "formwren-decode: "
                 + b
                 + ": 1 submission from 0 mails; 0 without a form, 0 refused\n"
                   "formwren-decode: "
                 + e + ": 2 submissions from 1 mail; 0 without a form, 0 refused\n");

    const Run json = run({QStringLiteral("--json"), eml, bare});
    QCOMPARE(json.exitCode, 0);
    // One object per line and per submission. The fields are a list of pairs rather than an
    // object, so both pets keep their name and their order, and the bare form has null for its
    // message number.
    QCOMPARE(json.out,
             "{\"file\":\"" + e
                 + "\",\"message\":1,\"date\":\"2026-12-15T09:11:12Z\",\"from\":\"Ana Lima <ana@example.org>\","
                   "\"subject\":\"Form posted\",\"attachment\":\"Postdata.att\",\"encoding\":\"windows-1252\","
                   "\"date_origin\":\"header\",\"fields\":[[\"name\",\"Bo\"],[\"pet\",\"cat\"],[\"pet\","
                   "\"dog\"]]}\n"
                   "{\"file\":\""
                 + e
                 + "\",\"message\":1,\"date\":\"2026-12-15T09:11:12Z\",\"from\":\"Ana Lima <ana@example.org>\","
                   "\"subject\":\"Form posted\",\"attachment\":\"extra.ATT\",\"encoding\":\"windows-1252\","
                   "\"date_origin\":\"header\",\"fields\":[[\"size\",\"10,5\"]]}\n"
                   "{\"file\":\""
                 + b
                 + "\",\"message\":null,\"date\":\"\",\"from\":\"\",\"subject\":\"\",\"attachment\":\"\","
                   "\"encoding\":\"windows-1252\",\"date_origin\":\"\",\"fields\":[[\"name\",\"Ana "
                   "Lima\"],[\"colour\",\"\xC3\xA9t\xC3\xA9\"]]}\n");
}

void TestDecodeTool::tablesWhatItCanAndReportsEachBadFile()
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.att"));
    testsupport::writeBytes(good, "a=1");
    const QString damaged = dir.filePath(QStringLiteral("cut.eml"));
    const QByteArray whole = mailfixtures::formMail("a=" + QByteArray(300, 'x'));
    // Cuts the mail 60 bytes after the start of the attachment's name. The value of 300 letters is
    // longer than that, so the cut falls before the form's end.
    testsupport::writeBytes(damaged, whole.left(whole.indexOf("Postdata.att") + 60));
    const QString missing = dir.filePath(QStringLiteral("missing.att"));

    for (const QString &format : {QStringLiteral("--csv"), QStringLiteral("--json")}) {
        const Run result = run({format, missing, damaged, good});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.out.contains(good.toUtf8()), result.out.constData());
        // A damaged mail must not leave a partial row behind, so its path may not occur in the
        // table at all.
        QCOMPARE(result.out.count(damaged.toUtf8()), 0);
        const QByteArrayList errors = result.err.split('\n');
        QCOMPARE(errors.size(), 3); // two lines and the empty rest after the last
        QCOMPARE(errors[0], "formwren-decode: " + missing.toUtf8() + ": No such file or directory");
        QCOMPARE(errors[1],
                 "formwren-decode: " + damaged.toUtf8() + ": the mail is damaged: it ends before its last part does");
        // The damaged mail counts as a mail that was read and refused, not as one without a form.
        QVERIFY2(result.counts.contains(": 0 submissions from 1 mail; 0 without a form, 1 refused\n"),
                 result.counts.constData());
    }
}

void TestDecodeTool::tablesHostileAndDamagedMailsWithinLimits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("holeAfter"); // the file is made that long with a hole; 0 for none
    QTest::addColumn<QByteArray>("row");   // what the file's row holds after its name; empty for no row
    QTest::addColumn<QByteArray>("error"); // what is said after the file's name
    QTest::addColumn<int>("exitCode");
    // The cells between the file's name and the attachment's, shared by the rows whose mail is
    // read in spite of its flaws.
    const QByteArray mailRow = ",1,2026-12-15T09:11:12Z,Ana Lima <ana@example.org>,Form posted,";
    // One byte over the limit: 256 MiB is 268,435,456 bytes and the file is made 268,435,457 long.
    QTest::newRow("a mail over 256 MiB is refused unread")
        << mailfixtures::formMail("a=1") << (qint64(256) << 20) + 1 << QByteArray()
        << QByteArray("it is larger than 256 MiB, the limit for one mail or form") << 1;
    // Nothing is written at all; the whole file is a hole, which reads as zero bytes.
    QTest::newRow("a gigabyte of NUL bytes is refused unread")
        << QByteArray() << (qint64(1) << 30) << QByteArray()
        << QByteArray("it is larger than 256 MiB, the limit for one mail or form") << 1;
    QTest::newRow("a mail of more than 100,000 header lines is refused")
        << mailfixtures::mailWithHeaderLines(100000) << qint64(0) << QByteArray()
        << QByteArray("the mail has more header lines than the limit of 100,000") << 1;
    QTest::newRow("a mail of more than 25,000 parts is refused")
        << mailfixtures::mailWithParts(25000) << qint64(0) << QByteArray()
        << QByteArray("the mail has more parts than the limit of 25,000") << 1;
    // Fourteen characters are three groups of four and two left over, and the last "Yg" still
    // holds one byte. The text is "note=a%26b", so the cell reads "a&b". The part has no file
    // name, so the attachment cell is empty, and exit code 3 stands for a table made with a
    // warning.
    QTest::newRow("base64 without padding is tabled whole with a warning")
        << mailfixtures::formPartMail("Content-Transfer-Encoding: base64\r\n", "bm90ZT1hJTI2Yg") << qint64(0)
        << mailRow + ",windows-1252,header,a&b"
        << QByteArray("warning: the mail, form attachment 1: base64 without its padding at the end; decoded as far "
                      "as it goes")
        << 3;
    // Mails with CR alone as line end must still split into headers and parts, without a warning.
    QTest::newRow("a mail with bare CR line ends is read as the window reads it")
        << mailfixtures::formMail("note=hi").replace("\r\n", "\r") << qint64(0)
        << mailRow + "Postdata.att,windows-1252,header,hi" << QByteArray() << 0;
}

// Each file goes before a sound one, which must still be in the table.
void TestDecodeTool::tablesHostileAndDamagedMailsWithinLimits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, holeAfter);
    QFETCH(QByteArray, row);
    QFETCH(QByteArray, error);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    const QString hostile = writeFile(dir, QStringLiteral("hostile.eml"), bytes);
    // Resizing lengthens the file without writing the new bytes. Rows with 0 must skip it, or the
    // file would be emptied.
    if (holeAfter > 0)
        QVERIFY(QFile::resize(hostile, holeAfter));
    const QString good = writeFile(dir, QStringLiteral("good.att"), "note=ok");
    const Run result = run({QStringLiteral("--csv"), hostile, good});
    QCOMPARE(result.exitCode, exitCode);
    // The count lines are kept apart by run(), so one message, or none, is all that may be left
    // here.
    QCOMPARE(result.err, error.isEmpty() ? QByteArray() : "formwren-decode: " + hostile.toUtf8() + ": " + error + "\n");
    const QByteArrayList lines = result.out.split('\n');
    // The header, the sound file's row and the empty rest after the last line break make three; a
    // row for the first file makes four. Checked before the lines are indexed below.
    QVERIFY2(lines.size() == (row.isEmpty() ? 3 : 4), result.out.constData());
    QVERIFY(lines.last().isEmpty());
    // Rows end in CR LF and the split is at LF, so the CR is still there.
    QCOMPARE(lines[lines.size() - 2], good.toUtf8() + ",,,,,,windows-1252,,ok\r");
    if (!row.isEmpty())
        QCOMPARE(lines[1], hostile.toUtf8() + row + "\r");
}

void TestDecodeTool::defusesFormulasInCsvUnlessAskedForRawCells()
{
    QTemporaryDir dir;
    const QString form = dir.filePath(QStringLiteral("Postdata.att"));
    // The values begin with "=", "+", "-", "@", a tab and a CR, each of which gets an apostrophe
    // in front; "plain" shows that other text stays as it is.
    testsupport::writeBytes(form, "a=%3DHYPERLINK(1)&b=%2B1&c=-2&d=%40x&e=%09t&f=%0Dr&g=plain");
    const QByteArray f = form.toUtf8();
    const Run csv = run({QStringLiteral("--csv"), form});
    QCOMPARE(csv.exitCode, 0);
    // The apostrophe goes inside the quotes. The cell of f is quoted because it holds a CR,
    // whereas the tab in e needs no quotes.
    QCOMPARE(csv.out,
             "file,message,date,from,subject,attachment,encoding,date_origin,field:a,field:b,field:c,field:d,field:e,"
             "field:f,field:g\r\n"
                 + f + ",,,,,,windows-1252,,'=HYPERLINK(1),'+1,'-2,'@x,'\tt,\"'\rr\",plain\r\n");
    // --csv-raw selects the table by itself and leaves out only the apostrophes; the quotes around
    // the CR remain, since CSV needs them.
    const Run raw = run({QStringLiteral("--csv-raw"), form});
    QCOMPARE(raw.exitCode, 0);
    QCOMPARE(raw.out,
             "file,message,date,from,subject,attachment,encoding,date_origin,field:a,field:b,field:c,field:d,field:e,"
             "field:f,field:g\r\n"
                 + f + ",,,,,,windows-1252,,=HYPERLINK(1),+1,-2,@x,\tt,\"\rr\",plain\r\n");
}
void TestDecodeTool::speaksTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("messages"); // all of standard error; %1 is the form's path

    const QStringList bogus{QStringLiteral("--bogus")};
    // %1 stands for the form's path, which is not known until the test has made its directory.
    const QStringList table{QStringLiteral("--csv"), QStringLiteral("%1")};
    // English is the program's own language, byte for byte as it always was.
    const QString englishUsage = QStringLiteral("formwren-decode: unknown option '--bogus'\n"
                                                "Try 'formwren-decode --help'.\n");
    const QString englishCounts = QStringLiteral("formwren-decode: %1: 1 submission from 0 mails; 0 without a form, "
                                                 "0 refused\n");
    QTest::newRow("English usage") << QStringList{QStringLiteral("LANGUAGE=en")} << bogus << 2 << englishUsage;
    QTest::newRow("English counts") << QStringList{QStringLiteral("LANGUAGE=en")} << table << 0 << englishCounts;
    QTest::newRow("no locale at all") << QStringList{QStringLiteral("LANG=C")} << table << 0 << englishCounts;
    // LANGUAGE is a list in order of preference, so English in first place must win over the
    // German that follows it and over LANG.
    QTest::newRow("English before German")
        << QStringList{QStringLiteral("LANGUAGE=en:de"), QStringLiteral("LANG=de_DE.UTF-8")} << bogus << 2
        << englishUsage;

    const QString germanUsage = QStringLiteral("formwren-decode: unbekannte Option »--bogus«\n"
                                               "»formwren-decode --help« gibt weitere Informationen.\n");
    QTest::newRow("German usage") << QStringList{QStringLiteral("LANGUAGE=de")} << bogus << 2 << germanUsage;
    QTest::newRow("German counts") << QStringList{QStringLiteral("LANGUAGE=de:fr")} << table << 0
                                   << QStringLiteral("formwren-decode: %1: 1 Einsendung aus 0 Mails; 0 ohne Formular, "
                                                     "0 abgelehnt\n");
    // There are no Swedish messages, so the next language in the list is taken rather than
    // English.
    QTest::newRow("a language without a catalogue, then German")
        << QStringList{QStringLiteral("LANGUAGE=sv:de")} << bogus << 2 << germanUsage;
    // LC_MESSAGES speaks for the messages before LANG, as in the window.
    QTest::newRow("Russian counts")
        << QStringList{QStringLiteral("LC_MESSAGES=ru_RU.UTF-8"), QStringLiteral("LANG=de_DE.UTF-8")} << table << 0
        << QStringLiteral("formwren-decode: %1: 1 отправка из 0 писем; без формы: 0, отклонено: 0\n");
    // The reader's reasons too, and the standard input's name.
    const QStringList empty{QStringLiteral("--csv"), QStringLiteral("-")};
    // The count line stands last here because run() moves English counts behind all other
    // messages, wherever the tool wrote them.
    QTest::newRow("English reason") << QStringList{QStringLiteral("LANGUAGE=en")} << empty << 1
                                    << QStringLiteral("formwren-decode: standard input: it is empty: no form data\n"
                                                      "formwren-decode: no form submission was found\n"
                                                      "formwren-decode: standard input: 0 submissions from 0 mails; "
                                                      "1 without a form, 0 refused\n");
    // German counts are not recognized by run(), so this text shows the tool's real order, with
    // the counts before the closing message.
    QTest::newRow("German reason") << QStringList{QStringLiteral("LANGUAGE=de")} << empty << 1
                                   << QStringLiteral("formwren-decode: Standardeingabe: leer: keine Formulardaten\n"
                                                     "formwren-decode: Standardeingabe: 0 Einsendungen aus 0 Mails; "
                                                     "1 ohne Formular, 0 abgelehnt\n"
                                                     "formwren-decode: es wurde keine Formulareinsendung gefunden\n");
    QTest::newRow("Russian usage") << QStringList{QStringLiteral("LANGUAGE=ru")} << bogus << 2
                                   << QStringLiteral("formwren-decode: неизвестный параметр «--bogus»\n"
                                                     "Попробуйте «formwren-decode --help».\n");
}

void TestDecodeTool::speaksTheUsersLanguage()
{
    QFETCH(QStringList, locale);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, messages);
    QTemporaryDir dir;
    const QString form = writeFile(dir, QStringLiteral("form.att"), "name=Anna");
    // Fills in the path for the rows that table the form; the arguments of the others hold no %1
    // and stay as they are.
    arguments.replaceInStrings(QStringLiteral("%1"), form);
    // The empty input is what the rows with "-" read, which leads to the reason "it is empty".
    const Run result = run(arguments, {}, locale);
    QCOMPARE(result.exitCode, exitCode);
    // Both parts are joined again, so a row lists all messages, with English counts at the end.
    QCOMPARE(QString::fromUtf8(result.err + result.counts), messages.replace(QStringLiteral("%1"), form));
    // Only the rows that table the form end with 0. Their table must be the same in every
    // language: column names are not translated.
    if (exitCode == 0)
        QCOMPARE(result.out,
                 "file,message,date,from,subject,attachment,encoding,date_origin,field:name\r\n" + form.toUtf8()
                     + ",,,,,,windows-1252,,Anna\r\n");
}

FORMWREN_TEST_GUILESS_MAIN(TestDecodeTool)
#include "tst_decodetool.moc"
