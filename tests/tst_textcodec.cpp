/*
 * Checks that bytes turned into text for a text box come back as the same bytes. detect picks an
 * encoding, toDisplay makes the characters and puts marks where a byte or a lone line break could
 * not be told apart otherwise, and fromDisplay reads the box's text back in the same encoding or
 * gives nothing when a character does not fit. The remaining tests cover text handed over in
 * pieces, line breaks made uniform on loading, and code points for printing, where no marks are
 * used.
 */
#include "TestSupport.h"
#include "TextCodec.h"

#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextDocument>

using textcodec::Encoding;
using textcodec::Marks;

namespace {

// The bytes read back, or a word that no byte string can be here.
QByteArray readBack(QStringView shown, Encoding encoding, Marks marks = Marks::Bytes)
{
    return textcodec::fromDisplay(shown, encoding, marks).value_or("(does not fit)");
}

} // namespace

class TestTextCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before the first test. Without it, the encoding expected for plain ASCII
    // and for short texts that are not UTF-8 would depend on the machine's locale.
    void initTestCase() { qputenv("LC_ALL", "en_US.UTF-8"); }
    void showsBytesAndReadsThemBack_data();
    void showsBytesAndReadsThemBack();
    void randomBytesSurviveATextBox();
    void readingBackGivesOneEncodingOrNothing_data();
    void readingBackGivesOneEncodingOrNothing();
    void aSurrogatePairMayBeSplitBetweenPieces();
    void loadingNormalizesLineBreaks();
    void codePointsForPrintingKeepLineBreaks_data();
    void codePointsForPrintingKeepLineBreaks();
};

void TestTextCodec::showsBytesAndReadsThemBack_data()
{
    // Encodings and marks travel through the data tables as int and are cast back in the tests.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("shown");
    // Plain ASCII is in the locale's code page (Windows-1252 for the test).
    QTest::newRow("ASCII with CR LF") << QByteArray("a\r\nb") << int(Encoding::Windows1252) << QStringLiteral("a\nb");
    QTest::newRow("UTF-8 is shown as UTF-8")
        << QByteArray("caf\xC3\xA9") << int(Encoding::Utf8) << QStringLiteral("caf\u00E9");
    QTest::newRow("Latin bytes are shown as Windows-1252")
        << QByteArray("caf\xE9 \x80") << int(Encoding::Windows1252) << QStringLiteral("caf\u00E9 \u20AC");
    // These five bytes have no character in Windows-1252. Each is shown as the control character
    // with the same number, so it can be read back.
    QTest::newRow("undefined Windows-1252 bytes stand for C1 controls")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << int(Encoding::Windows1252)
        << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("a zero byte is a visible mark and the rest stays")
        << QByteArray("a\0b", 3) << int(Encoding::Windows1252) << QStringLiteral("a\u2400b");
    // A CR LF pair takes the plain line break, so a single CR and a single LF need characters of
    // their own, U+240D and U+2028.
    QTest::newRow("a lone CR and a lone LF keep their identity")
        << QByteArray("a\rb\nc") << int(Encoding::Windows1252) << QStringLiteral("a\u240Db\u2028c");
    // The text itself holds U+2400, the mark for a zero byte. Shown as it is, it would read back
    // as 00, so each of its bytes E2 90 80 is shown as U+EF00 plus the byte.
    QTest::newRow("a mark character of the text is shown as the marks of its bytes")
        << QByteArray("\xC3\xA9x\xE2\x90\x80") << int(Encoding::Utf8) << QStringLiteral("\u00E9x\uEFE2\uEF90\uEF80");
    // C3 A9 would be a UTF-8 "é", but FF occurs in no UTF-8 text, so all three bytes are read one
    // by one.
    QTest::newRow("a short text that is no UTF-8 is in the locale's code page")
        << QByteArray("\xC3\xA9\xFF") << int(Encoding::Windows1252) << QStringLiteral("\u00C3\u00A9\u00FF");
    // C0 AF would be "/" in two bytes where one is enough, a form UTF-8 forbids.
    QTest::newRow("an overlong UTF-8 form is not UTF-8")
        << QByteArray("\xC0\xAF") << int(Encoding::Windows1252) << QStringLiteral("\u00C0\u00AF");
    QTest::newRow("no-break spaces survive")
        << QByteArray("a\xA0z") << int(Encoding::Windows1252) << QStringLiteral("a\u00A0z");
}

void TestTextCodec::showsBytesAndReadsThemBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, shown);
    QCOMPARE(int(textcodec::detect(bytes)), encoding);
    const QString display = textcodec::toDisplay(bytes, Encoding(encoding));
    QCOMPARE(display, shown);

    QPlainTextEdit box;
    box.setPlainText(display);
    // toRawText gives the box's characters unconverted, with U+2029 between blocks, which reads
    // back as CR LF. toPlainText would turn no-break spaces into blanks and U+2028 into an
    // ordinary line break, and the bytes would differ.
    QCOMPARE(readBack(box.document()->toRawText(), Encoding(encoding)), bytes);
}

void TestTextCodec::randomBytesSurviveATextBox()
{
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    QPlainTextEdit box;
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes(random.bounded(300), '\0');
        // Odd rounds take bytes from the full range. Even rounds mix letters with CR, LF, zero and
        // pieces of UTF-8, which makes CR LF pairs, lone breaks and broken sequences far more
        // frequent than chance would.
        for (char &c : bytes)
            c = char(round % 2               ? random.bounded(256)
                         : random.bounded(2) ? 'a' + random.bounded(26)
                                             : "\r\n\0\xC3\xA9\x80"[random.bounded(6)]);
        const Encoding encoding = textcodec::detect(bytes);
        box.setPlainText(textcodec::toDisplay(bytes, encoding));
        QCOMPARE(readBack(box.document()->toRawText(), encoding), bytes);
        // Shown in any encoding, with its undecodable bytes as marks, the
        // text box gives the same bytes back.
        for (const charset::Info &info : charset::encodings()) {
            // Trying all encodings is left to every eighth round, 25 of the 200. Those are even
            // rounds, so they use the mix of letters and special bytes.
            if (round % 8 != 0)
                break;
            box.setPlainText(textcodec::toDisplay(bytes, info.encoding));
            // Compared as hex, so that a failure prints readable bytes.
            QCOMPARE(readBack(box.document()->toRawText(), info.encoding).toHex(), bytes.toHex());
        }
    }
}

void TestTextCodec::readingBackGivesOneEncodingOrNothing_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("marks");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Windows-1252 letters have their bytes")
        << QStringLiteral(" \u00E4\u20AC\u0081") << int(Encoding::Windows1252) << int(Marks::Bytes)
        << QByteArray(" \xE4\x80\x81");
    // U+03A9 has no byte in Windows-1252. The whole text is then refused, not written partly in
    // another encoding or with a substitute.
    QTest::newRow("a letter Windows-1252 lacks is not written in another encoding")
        << QStringLiteral(" \u00E4\u03A9\u20AC") << int(Encoding::Windows1252) << int(Marks::Bytes)
        << QByteArray("(does not fit)");
    QTest::newRow("the same text as UTF-8 is UTF-8 throughout")
        << QStringLiteral(" \u00E4\u03A9\u20AC") << int(Encoding::Utf8) << int(Marks::Bytes)
        << QByteArray(" \xC3\xA4\xCE\xA9\xE2\x82\xAC");
    QTest::newRow("a character outside the BMP as UTF-8")
        << QStringLiteral("\U0001F600") << int(Encoding::Utf8) << int(Marks::Bytes) << QByteArray("\xF0\x9F\x98\x80");
    // Ten bytes: U+2400 is 00, U+240D is CR, U+2028 is LF, and U+2029, the end of a block, is CR
    // LF.
    QTest::newRow("the program's marks are bytes in either encoding")
        << QStringLiteral("a\u2400b\u240Dc\u2028d\u2029e") << int(Encoding::Windows1252) << int(Marks::Bytes)
        << QByteArray("a\0b\rc\nd\r\ne", 10);
    // With Marks::Characters the same signs are the user's own text and get their UTF-8 bytes. The
    // expected literal is split because a "b" right after \x80 would be taken as another hex
    // digit.
    QTest::newRow("typed marks are characters in UTF-8")
        << QStringLiteral("a\u2400b\u240D") << int(Encoding::Utf8) << int(Marks::Characters)
        << QByteArray("a\xE2\x90\x80"
                      "b\xE2\x90\x8D");
    QTest::newRow("typed marks are no Windows-1252") << QStringLiteral("a\u2400") << int(Encoding::Windows1252)
                                                     << int(Marks::Characters) << QByteArray("(does not fit)");
    // Line breaks are the exception to that rule: \n still becomes CR LF and U+2028 a single LF.
    QTest::newRow("line breaks stay line breaks when typed")
        << QStringLiteral("a\nb\u2028c") << int(Encoding::Utf8) << int(Marks::Characters) << QByteArray("a\r\nb\nc");
    QTest::newRow("a lone surrogate is a replacement character in UTF-8") << QString(QChar(0xD800))
            + QLatin1Char('x') << int(Encoding::Utf8) << int(Marks::Bytes) << QByteArray("\xEF\xBF\xBDx");
}

void TestTextCodec::readingBackGivesOneEncodingOrNothing()
{
    QFETCH(QString, shown);
    QFETCH(int, encoding);
    QFETCH(int, marks);
    QFETCH(QByteArray, bytes);
    QCOMPARE(readBack(shown, Encoding(encoding), Marks(marks)), bytes);
    const qsizetype outside = textcodec::firstOutside(shown, Encoding(encoding), Marks(marks));
    // firstOutside must agree with reading back: a negative result exactly when the text fits,
    // otherwise the position of a character that does not.
    QCOMPARE(outside < 0, bytes != "(does not fit)");
}

void TestTextCodec::aSurrogatePairMayBeSplitBetweenPieces()
{
    const QString face = QStringLiteral("\U0001F600");
    textcodec::ByteWriter writer(Encoding::Utf8);
    // The face is two UTF-16 units. The writer has to hold the first until the second arrives;
    // encoding them one at a time would give two replacement characters.
    writer.append(QStringView(face).first(1));
    writer.append(QStringView(face).sliced(1));
    QCOMPARE(writer.take().value_or("(does not fit)"), QByteArray("\xF0\x9F\x98\x80"));
}

void TestTextCodec::loadingNormalizesLineBreaks()
{
    // LF followed by CR is two breaks, not a pair, so the text ends in two CR LF.
    QCOMPARE(textcodec::normalizeLineBreaks("a\rb\nc\r\nd\n\r"), QByteArray("a\r\nb\r\nc\r\nd\r\n\r\n"));
    // A text whose breaks are all CR LF already is kept, not copied; any
    // other break anywhere makes the whole text normalized.
    for (const QByteArray &text : {QByteArray("one\r\ntwo\r\n"), QByteArray("no break"), QByteArray("a\r\nb\n"),
                                   QByteArray("a\r\nb\r"), QByteArray("\n\r\r\n")}) {
        // Copying a QByteArray shares its buffer. detach gives `owned` one of its own, so that the
        // address compared below belongs to it alone.
        QByteArray owned = text;
        owned.detach();
        const char *before = owned.constData();
        const QByteArray normalized = textcodec::normalizedLineBreaks(std::move(owned));
        QCOMPARE(normalized, textcodec::normalizeLineBreaks(text));
        // The same address means the buffer was handed through, which must happen exactly when the
        // text needed no change: here for the first two texts and not for the other three.
        QCOMPARE(normalized.constData() == before, normalized == text);
    }
}

void TestTextCodec::codePointsForPrintingKeepLineBreaks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("characters");
    QTest::newRow("UTF-8 of every length gives one code point each")
        << QByteArray("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80") << int(Encoding::Utf8)
        << QStringLiteral("a\u00E9\u20AC\U0001F600");
    // Unlike the text box, printing gets CR, LF and zero as they are. Both lengths are given
    // because the zero would end the text early.
    QTest::newRow("line breaks and zero bytes stay as they are")
        << QByteArray("a\r\nb\rc\nd\0e", 10) << int(Encoding::Utf8) << QString::fromUtf16(u"a\r\nb\rc\nd\0e", 10);
    QTest::newRow("Windows-1252 maps byte for byte")
        << QByteArray("\x80\x81\xE9\r\n") << int(Encoding::Windows1252) << QStringLiteral("\u20AC\u0081\u00E9\r\n");
    // C3 announces a second byte that is not there, so it becomes U+FFFD and not a byte mark.
    QTest::newRow("a byte that starts no character is a replacement character")
        << QByteArray("x\xC3") << int(Encoding::Utf8) << QStringLiteral("x\uFFFD");
    QTest::newRow("Shift_JIS: two bytes, one character")
        << QByteArray("\x8E\x52\x93\x63\r\n") << int(Encoding::ShiftJis) << QStringLiteral("\u5C71\u7530\r\n");
}

void TestTextCodec::codePointsForPrintingKeepLineBreaks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, characters);
    // Text already in the string shows that the call appends and does not overwrite.
    std::u32string out = U"before:";
    textcodec::appendCodePoints(out, bytes, Encoding(encoding));
    // The conversion back makes a surrogate pair of a code point beyond U+FFFF, so the result
    // compares with the UTF-16 expectation.
    QCOMPARE(QString::fromStdU32String(out), QStringLiteral("before:") + characters);
}

// The text boxes are widgets, which Qt lets a program create only once a QApplication exists.
FORMWREN_TEST_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
