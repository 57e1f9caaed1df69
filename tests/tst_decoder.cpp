#include "DecodeFormData.h"
#include "TestSupport.h"

#include <QRandomGenerator>

#include <string>

using namespace std::string_literals;

// A reference written for the test, one byte at a time, straight from the
// rules: every faster path of the decoder must give exactly these bytes.
static std::string referenceDecode(const std::string &in)
{
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '%' && i + 2 < in.size() && hex(in[i + 1]) >= 0 && hex(in[i + 2]) >= 0) {
            out += char(hex(in[i + 1]) * 16 + hex(in[i + 2]));
            i += 2;
        } else if (c == '&') {
            out += "\r\n";
        } else if (c == '+') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

class TestDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesTheWorkedExamples_data();
    void decodesTheWorkedExamples();
    void everyPathMatchesTheReference_data();
    void everyPathMatchesTheReference();
    void decodingTwiceChangesTextThatStillHoldsEscapes();
};

void TestDecoder::decodesTheWorkedExamples_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    const auto row = [](const char *name, const std::string &in, const std::string &out) {
        QTest::newRow(name) << QByteArray(in.data(), qsizetype(in.size())) << QByteArray(out.data(), qsizetype(out.size()));
    };
    row("fields become lines and plus signs blanks", "colour=dark+blue&size=10", "colour=dark blue\r\nsize=10");
    row("an escaped equals sign", "a%3Db", "a=b");
    row("two escapes in a row", "%41%42", "AB");
    row("an escaped percent sign", "100%25", "100%");
    row("escaped plus and ampersand stay plain", "%2B and %26", "+ and &");
    row("escaped CR LF", "%0D%0A", "\r\n");
    row("an upper-case escape of a high byte", "x=%E8", "x=\xE8");
    row("a lower-case escape is decoded too", "x=%e8", "x=\xE8");
    row("a lower-case slash escape", "%2f", "/");
    row("a percent sign before a non-digit stays", "%G1", "%G1");
    row("a percent sign before an escape stays and the escape decodes", "%%41", "%A");
    row("a percent sign before an ampersand stays and the ampersand breaks the line", "%&x", "%\r\nx");
    row("two ampersands leave an empty line", "a&&b", "a\r\n\r\nb");
    row("a percent sign at the end stays", "ab%", "ab%");
    row("a percent sign with one digit at the end stays", "ab%4", "ab%4");
    row("a percent sign with a zero at the end stays", "ab%0", "ab%0");
    row("empty input gives empty output", "", "");
    row("line breaks and high bytes pass through", "a\r\nb\xE9\xFF", "a\r\nb\xE9\xFF");
    row("an escaped zero byte is kept with what follows", "a%00b", "a\0b"s);
    row("an escaped ampersand does not start a new field", "a%26b=c", "a&b=c");
}

void TestDecoder::decodesTheWorkedExamples()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    const std::string result = DecodeFormData(std::string_view(input.constData(), input.size()));
    QCOMPARE(QByteArray(result.data(), qsizetype(result.size())), output);
}

void TestDecoder::everyPathMatchesTheReference_data()
{
    QTest::addColumn<QByteArray>("alphabet");
    QTest::addColumn<int>("maxLength");
    QTest::newRow("short strings of special characters") << QByteArray("%&+0aF=\r\n\xE8") << 40;
    QTest::newRow("long strings with sparse escapes") << QByteArray("abcdefghij%2B4f&+= ") << 3000;
    QTest::newRow("long strings dense with percent signs") << QByteArray("%%%1G&f+") << 3000;
    QByteArray all(256, 0);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    QTest::newRow("any byte at all") << all << 500;
}

void TestDecoder::everyPathMatchesTheReference()
{
    QFETCH(QByteArray, alphabet);
    QFETCH(int, maxLength);
    QRandomGenerator random(20261216);
    for (int round = 0; round < 400; ++round) {
        std::string input(random.bounded(maxLength + 1), '\0');
        for (char &c : input)
            c = alphabet[random.bounded(int(alphabet.size()))];
        const std::string expected = referenceDecode(input);
        QCOMPARE(DecodeFormData(input), expected);
        std::string scalar(formdata::maxDecodedSize(input.size()), '\0');
        scalar.resize(formdata::decodeIntoScalar(input, scalar.data()));
        QCOMPARE(scalar, expected);
        QVERIFY(expected.size() <= formdata::maxDecodedSize(input.size()));
    }
}

void TestDecoder::decodingTwiceChangesTextThatStillHoldsEscapes()
{
    const std::string once = DecodeFormData("a%2541%26b");
    QCOMPARE(once, "a%41&b"s);
    QCOMPARE(DecodeFormData(once), "aA\r\nb"s);
}

FORMWREN_TEST_MAIN(TestDecoder)
#include "tst_decoder.moc"
