// File names that keep the system's bytes through the program's strings.

#include "NativePath.h"
#include "TestFolders.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Qt Test runs each slot once for every row made by the slot of the same name ending in _data.
class TestNativePath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyNameSurvivesTheTrip_data();
    void everyNameSurvivesTheTrip();
    void aDroppedFileKeepsItsBytes();
    void aNameFromQtsListingFindsItsFile_data();
    void aNameFromQtsListingFindsItsFile();
};

// `shown` is the form meant for people, in which a byte that is not part of valid UTF-8 appears as
// \x and two digits. An empty `shown` skips that comparison.
void TestNativePath::everyNameSurvivesTheTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain ASCII") << QByteArray("/tmp/Postdata.att") << QStringLiteral("/tmp/Postdata.att");
    QTest::newRow("UTF-8 letters are decoded")
        << QByteArray("/tmp/caf\xC3\xA9.att") << QStringLiteral("/tmp/caf\u00E9.att");
    QTest::newRow("a Latin-1 letter is kept as its byte")
        << QByteArray("/tmp/caf\xE9.att") << QStringLiteral("/tmp/caf\\xE9.att");
    // Four bytes of UTF-8 become two UTF-16 units in a QString, and both must turn back into the
    // same four bytes.
    QTest::newRow("a character beyond the first plane")
        << QByteArray("/\xF0\x9F\x93\x8E.att") << QStringLiteral("/\U0001F4CE.att");
    QTest::newRow("a sequence cut short") << QByteArray("/a\xC3") << QStringLiteral("/a\\xC3");
    // A lax decoder would read C0 AF as 0x2F, a slash, and so change the path. Both bytes have to
    // stay as they are.
    QTest::newRow("an overlong slash") << QByteArray("/\xC0\xAF") << QStringLiteral("/\\xC0\\xAF");
    // These bytes would decode to U+DCE9, a lone surrogate, which UTF-8 does not allow, so each is
    // kept singly.
    QTest::newRow("an encoded surrogate") << QByteArray("/\xED\xB3\xA9") << QStringLiteral("/\\xED\\xB3\\xA9");
    // In rising order no byte forms a valid sequence with the next, so all 128 have to be kept one
    // by one.
    QTest::newRow("every byte above ASCII alone") << [] {
        QByteArray all("/");
        for (int b = 0x80; b <= 0xFF; ++b)
            all += char(b);
        return all;
    }() << QString();
}

void TestNativePath::everyNameSurvivesTheTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString name = nativepath::fromNative(bytes);
    QCOMPARE(nativepath::toNative(name), bytes);
    if (!shown.isEmpty())
        QCOMPARE(nativepath::display(name), shown);
    // Valid names are the strings Qt makes of them, so the rest of Qt agrees.
    if (QString::fromUtf8(bytes).toUtf8() == bytes)
        QCOMPARE(name, QString::fromUtf8(bytes));
    // Every row starts with a slash, so making the name absolute must change nothing.
    QCOMPARE(nativepath::toNative(nativepath::absolute(name)), bytes);
}

void TestNativePath::aDroppedFileKeepsItsBytes()
{
    // A file manager's address, escaped as the file URI rules ask.
    const QUrl url = QUrl::fromEncoded("file:///srv/mail/caf%E9%20%C3%A9.att");
    // One name mixes both cases: %E9 alone is not UTF-8 and stays a byte, while %C3%A9 is a valid
    // letter.
    QCOMPARE(nativepath::toNative(nativepath::fromLocalFileUrl(url)), QByteArray("/srv/mail/caf\xE9 \xC3\xA9.att"));
    // An address that is not a local file gives an empty string, not its path part.
    QCOMPARE(nativepath::fromLocalFileUrl(QUrl(QStringLiteral("https://example.org/a.att"))), QString());
}

void TestNativePath::aNameFromQtsListingFindsItsFile_data()
{
    QTest::addColumn<QList<QByteArray>>("files");
    QTest::addColumn<QByteArray>("listed"); // the name as Qt lists it
    QTest::addColumn<QByteArray>("found");  // "" when the name stays as listed

    // Qt lists the byte E9 as U+FFFD, which is EF BF BD in UTF-8; the search has to lead back to
    // E9.
    QTest::newRow("one file whose name is not UTF-8")
        << QList<QByteArray>{"caf\xE9.att"} << QByteArray("caf\xEF\xBF\xBD.att") << QByteArray("caf\xE9.att");
    QTest::newRow("in a folder whose name is not UTF-8 either")
        << QList<QByteArray>{"d\xFC/caf\xE9.att"} << QByteArray("d\xEF\xBF\xBD/caf\xEF\xBF\xBD.att")
        << QByteArray("d\xFC/caf\xE9.att");
    // E8 and E9 both become U+FFFD, so nothing tells which file was meant and the name is left
    // alone.
    QTest::newRow("two files Qt lists alike are not guessed between")
        << QList<QByteArray>{"caf\xE9.att", "caf\xE8.att"} << QByteArray("caf\xEF\xBF\xBD.att") << QByteArray();
    // A file with exactly the listed name wins, although the second file would be listed the same
    // way.
    QTest::newRow("a file really named with U+FFFD is itself")
        << QList<QByteArray>{"caf\xEF\xBF\xBD.att", "caf\xE9.att"} << QByteArray("caf\xEF\xBF\xBD.att") << QByteArray();
}

void TestNativePath::aNameFromQtsListingFindsItsFile()
{
    QFETCH(QList<QByteArray>, files);
    QFETCH(QByteArray, listed);
    QFETCH(QByteArray, found);
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path()) + '/';
    for (const QByteArray &file : files) {
        // Makes one folder level only, and mkdir must succeed, so a row can't put two files in the
        // same folder.
        if (file.contains('/'))
            QCOMPARE(::mkdir((root + file.left(file.indexOf('/'))).constData(), 0700), 0);
        // Uses the system call because the names are raw bytes that must reach the disk unchanged.
        const int fd = ::open((root + file).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    // Builds the string a listing by Qt would give.
    const QString shown = QString::fromUtf8(root + listed);
    const QString recovered = nativepath::recoverListedName(shown);
    QCOMPARE(nativepath::toNative(recovered), found.isEmpty() ? root + listed : root + found);
}

FORMWREN_TEST_GUILESS_MAIN(TestNativePath)
#include "tst_nativepath.moc"
