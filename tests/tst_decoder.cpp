/*
 * Holds the decoding paths that formdata::availablePaths() offers to the results of a separate
 * reference decoder, byte for byte. Inputs come from worked examples, seeded random strings and
 * tokens slid across every offset; two helpers run a path into a buffer with guard bytes behind
 * the promised room and return what it wrote. Paths that also turn line breaks into CR LF must
 * match the two steps done separately, including the carry from one piece of input to the next.
 * Guard bytes notice stray writes only, so stray reads are tested with an input that ends at an
 * inaccessible page.
 */
#include "DecodeFormData.h"
#include "DecodeReference.h"
#include "DecodeStream.h"
#include "TestMain.h"

#include <QRandomGenerator>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>

using namespace std::string_literals;

using testsupport::referenceDecode;

namespace {

constexpr char kGuardByte = 0x5A;
// As wide as the largest block the tests aim at, 64 bytes, so a whole vector store that begins
// exactly at the end of the room still lands inside the buffer and is noticed.
constexpr std::size_t kGuardSize = 64;

// Decodes with one path into a buffer of exactly the promised room followed
// by guard bytes, and reports a write past that room as a test failure.
std::string decodeWithPath(const formdata::DecodePath &path, std::string_view input)
{
    // The room has to cover the worst case: an ampersand becomes CR LF, so 300 ampersands give 600
    // bytes.
    const std::size_t room = formdata::maxDecodedSize(input.size());
    std::string buffer(room + kGuardSize, kGuardByte);
    const std::size_t written = path.decode(input, buffer.data());
    // Both checks are needed, and before the resize cuts the guard off: a path can return a small
    // count after storing too far, or too large a count without storing there. The messages read
    // name.data() as a C string, so a path's name must end in a NUL.
    if (written > room)
        qFatal("%s wrote %zu bytes, more than the room of %zu", path.name.data(), written, room);
    if (buffer.find_first_not_of(kGuardByte, room) != std::string::npos)
        qFatal("%s wrote past the room of %zu bytes", path.name.data(), room);
    // Bytes between the count and the end of the room are dropped unchecked; a path may leave
    // anything there.
    buffer.resize(written);
    return buffer;
}

// The same for a path's decoding with line breaks made CR LF, which also
// hands back whether the input ended in a CR.
std::string decodeLinesWithPath(const formdata::DecodePath &path, std::string_view input, bool &afterCarriageReturn)
{
    // The room is the same as for plain decoding, because a bare LF doubles just as an ampersand
    // does.
    const std::size_t room = formdata::maxDecodedSize(input.size());
    std::string buffer(room + kGuardSize, kGuardByte);
    // The flag goes in as well as out: it says whether the text before this input ended in a CR,
    // in which case a leading LF belongs to that same line break.
    const std::size_t written = path.decodeLines(input, buffer.data(), afterCarriageReturn);
    if (written > room || buffer.find_first_not_of(kGuardByte, room) != std::string::npos)
        qFatal("%s wrote past the room of %zu bytes", path.name.data(), room);
    buffer.resize(written);
    return buffer;
}

// What decoding with line breaks must give: the line breaks made CR LF
// first, then the text decoded.
std::string normalizedThenDecoded(std::string_view input, bool &afterCarriageReturn)
{
    // Each bare CR or LF can become two bytes, so twice the input is enough; the resize then keeps
    // only what was written.
    std::string normalized(2 * input.size(), '\0');
    normalized.resize(formdata::normalizeLineBreaksInto(input, normalized.data(), afterCarriageReturn));
    // Decoding must come second: "%0A" is still three ordinary characters while line breaks are
    // normalized, so it ends up as a single LF.
    return referenceDecode(normalized);
}

// The length is passed along because decoded text may hold zero bytes, at which a C string would
// end.
QByteArray bytes(const std::string &s) { return QByteArray(s.data(), qsizetype(s.size())); }

// Names the path and the input (percent-encoded, long ones cut) of a failure.
QByteArray describe(const formdata::DecodePath &path, const std::string &input)
{
    // The size shown is that of the whole input, even when the text after it is cut to 240 encoded
    // characters.
    return QByteArray(path.name.data(), qsizetype(path.name.size())) + " on "
        + QByteArray::number(qsizetype(input.size())) + " bytes \"" + bytes(input).toPercentEncoding().left(240) + "\"";
}

} // namespace

// Qt Test runs each private slot as a test and takes the slot of the same name with _data as its
// table, so the two must be renamed together.
class TestDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesTheWorkedExamples_data();
    void decodesTheWorkedExamples();
    void theScalarPathComesFirstAndNamesAreDistinct();
    void everyPathMatchesTheReference_data();
    void everyPathMatchesTheReference();
    void everyPathHandlesSpecialsAroundBlockEdgesAndAtTheEnd_data();
    void everyPathHandlesSpecialsAroundBlockEdgesAndAtTheEnd();
    void decodingLinesMatchesNormalizingThenDecoding_data();
    void decodingLinesMatchesNormalizingThenDecoding();
    void noPathReadsPastTheEndOfItsInput();
    void decodingTwiceChangesTextThatStillHoldsEscapes();
};

void TestDecoder::decodesTheWorkedExamples_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    const auto row = [](const char *name, const std::string &in, const std::string &out) {
        QTest::newRow(name) << QByteArray(in.data(), qsizetype(in.size()))
                            << QByteArray(out.data(), qsizetype(out.size()));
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
    // The first percent sign is followed by another one, so it is copied alone and decoding
    // resumes at the very next byte, where "%41" gives "A".
    row("a percent sign before an escape stays and the escape decodes", "%%41", "%A");
    row("a percent sign before an ampersand stays and the ampersand breaks the line", "%&x", "%\r\nx");
    row("two ampersands leave an empty line", "a&&b", "a\r\n\r\nb");
    row("a percent sign at the end stays", "ab%", "ab%");
    row("a percent sign with one digit at the end stays", "ab%4", "ab%4");
    row("a percent sign with a zero at the end stays", "ab%0", "ab%0");
    row("empty input gives empty output", "", "");
    row("line breaks and high bytes pass through", "a\r\nb\xE9\xFF", "a\r\nb\xE9\xFF");
    // The s suffix keeps all three bytes; a plain literal would be converted to a string that ends
    // at the zero.
    row("an escaped zero byte is kept with what follows", "a%00b", "a\0b"s);
    row("an escaped ampersand does not start a new field", "a%26b=c", "a&b=c");
}

void TestDecoder::decodesTheWorkedExamples()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    const std::string_view text(input.constData(), std::size_t(input.size()));
    // The public function is checked as well as the single paths.
    QCOMPARE(bytes(DecodeFormData(text)), output);
    for (const formdata::DecodePath &path : formdata::availablePaths())
        QVERIFY2(bytes(decodeWithPath(path, text)) == output, path.name.data());
}

void TestDecoder::theScalarPathComesFirstAndNamesAreDistinct()
{
    const auto paths = formdata::availablePaths();
    // Must stay before front(), which is undefined on an empty list; QVERIFY leaves the test when
    // it fails.
    QVERIFY(!paths.empty());
    QCOMPARE(paths.front().name, std::string_view("scalar"));
    std::set<std::string_view> names;
    for (const formdata::DecodePath &path : paths) {
        qInfo("decoding path: %s", path.name.data());
        // insert() reports false for a name already in the set, and the set compares the text, not
        // the pointers.
        QVERIFY(names.insert(path.name).second);
    }
}

void TestDecoder::everyPathMatchesTheReference_data()
{
    QTest::addColumn<QByteArray>("alphabet");
    QTest::addColumn<int>("maxLength");
    QTest::newRow("short strings of special characters") << QByteArray("%&+0aF=\r\n\xE8") << 40;
    QTest::newRow("long strings with sparse escapes") << QByteArray("abcdefghij%2B4f&+= ") << 3000;
    // Characters are drawn with equal chance, so repeating one makes it more frequent: here three
    // of eight are percent signs.
    QTest::newRow("long strings dense with percent signs") << QByteArray("%%%1G&f+") << 3000;
    QTest::newRow("long strings dense with valid and broken escapes") << QByteArray("%%%09aAfFgG&+") << 3000;
    QTest::newRow("nothing but ampersands, the longest output") << QByteArray("&") << 300;
    QTest::newRow("plain text without anything to decode") << QByteArray("abc xyz\r\n") << 3000;
    QByteArray all(256, 0);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    QTest::newRow("any byte at all") << all << 500;
}

void TestDecoder::everyPathMatchesTheReference()
{
    QFETCH(QByteArray, alphabet);
    QFETCH(int, maxLength);
    // The fixed seed gives the same inputs on every run, so a failure can be repeated.
    QRandomGenerator random(20261216);
    for (int round = 0; round < 400; ++round) {
        // bounded() excludes its upper limit; the + 1 lets the full length occur, and 0 gives the
        // empty input.
        std::string input(random.bounded(maxLength + 1), '\0');
        for (char &c : input)
            c = alphabet[random.bounded(int(alphabet.size()))];
        const std::string expected = referenceDecode(input);
        // Checks the promise itself: if the right answer did not fit the room, no path could pass
        // below.
        QVERIFY(expected.size() <= formdata::maxDecodedSize(input.size()));
        QCOMPARE(DecodeFormData(input), expected);
        for (const formdata::DecodePath &path : formdata::availablePaths())
            QVERIFY2(decodeWithPath(path, input) == expected, describe(path, input).constData());
    }
}

void TestDecoder::everyPathHandlesSpecialsAroundBlockEdgesAndAtTheEnd_data()
{
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<QByteArray>("filler");
    QTest::newRow("a full escape in plain text") << QByteArray("%4a") << QByteArray("abcdefg");
    QTest::newRow("a full escape between plus signs") << QByteArray("%E8") << QByteArray("a+b+c");
    QTest::newRow("a percent sign with one digit") << QByteArray("%4") << QByteArray("xyz=");
    QTest::newRow("a lone percent sign") << QByteArray("%") << QByteArray("text");
    QTest::newRow("a percent sign before an escape") << QByteArray("%%41") << QByteArray("q=1&r=2");
    QTest::newRow("two escapes back to back") << QByteArray("%C3%BC") << QByteArray("name");
    QTest::newRow("an ampersand") << QByteArray("&") << QByteArray("a+b=c");
    QTest::newRow("a percent sign before an ampersand") << QByteArray("%&") << QByteArray("abcd");
    // The filler puts a percent sign right before the token at some offsets, as in "%41&%%2f",
    // where only the last three characters form the second escape.
    QTest::newRow("a full escape among escapes") << QByteArray("%2f") << QByteArray("%41&%");
}

void TestDecoder::everyPathHandlesSpecialsAroundBlockEdgesAndAtTheEnd()
{
    // The token is placed at every offset of inputs of every length up to a
    // few 64-byte blocks, so it sits across each block edge of 16, 32 and 64
    // bytes and, cut short, at the very end of the input.
    QFETCH(QByteArray, token);
    QFETCH(QByteArray, filler);
    for (std::size_t length = 0; length <= 200; ++length) {
        std::string base(length, ' ');
        for (std::size_t i = 0; i < length; ++i)
            base[i] = filler[qsizetype(i % std::size_t(filler.size()))];
        // The max gives length 0 one round too, so the empty input is also decoded.
        for (std::size_t at = 0; at < std::max<std::size_t>(length, 1); ++at) {
            std::string input = base;
            // replace() stops at the end of the string but inserts the whole token, and the resize
            // cuts the excess. With length 5, offset 4 and "%4a", "abcde" becomes "abcd%4a" and
            // then "abcd%".
            input.replace(std::min(at, length), std::size_t(token.size()), token.constData(),
                          std::size_t(token.size()));
            input.resize(length);
            const std::string expected = referenceDecode(input);
            for (const formdata::DecodePath &path : formdata::availablePaths()) {
                if (decodeWithPath(path, input) != expected)
                    QFAIL(describe(path, input).constData());
            }
        }
    }
}

void TestDecoder::decodingLinesMatchesNormalizingThenDecoding_data()
{
    QTest::addColumn<QByteArray>("alphabet");
    QTest::addColumn<int>("maxLength");
    QTest::newRow("short strings of line breaks and specials") << QByteArray("\r\n%&+0aF=") << 300;
    QTest::newRow("lines with sparse escapes") << QByteArray("abcdefghij%2B4f&+= \r\n") << 3000;
    QTest::newRow("nothing but CRs and LFs, the longest output") << QByteArray("\r\n") << 300;
    QTest::newRow("bare LFs between escapes") << QByteArray("%%41C3a\n") << 3000;
}

void TestDecoder::decodingLinesMatchesNormalizingThenDecoding()
{
    // Every path that decodes lines is run on random inputs, after a CR and
    // after anything else, and must give the bytes and the state that the
    // two steps give.
    QFETCH(QByteArray, alphabet);
    QFETCH(int, maxLength);
    QRandomGenerator random(20261216);
    int pathsRun = 0;
    for (int round = 0; round < 400; ++round) {
        std::string input(random.bounded(maxLength + 1), '\0');
        for (char &c : input)
            c = alphabet[random.bounded(int(alphabet.size()))];
        for (const bool startAfterCarriageReturn : {false, true}) {
            // Holds the incoming state until the call below overwrites it with the state the two
            // steps end in.
            bool expectedState = startAfterCarriageReturn;
            const std::string expected = normalizedThenDecoded(input, expectedState);
            for (const formdata::DecodePath &path : formdata::availablePaths()) {
                // Decoding lines is optional for a path; the count of runs makes sure the test did
                // not skip them all.
                if (!path.decodeLines)
                    continue;
                ++pathsRun;
                // Set anew for each path, since the call changes it; the check of the state must
                // follow the call.
                bool state = startAfterCarriageReturn;
                QVERIFY2(decodeLinesWithPath(path, input, state) == expected, describe(path, input).constData());
                QVERIFY2(state == expectedState, describe(path, input).constData());
            }
        }
    }
    QVERIFY(pathsRun > 0); // the scalar path decodes lines on every processor
}

void TestDecoder::noPathReadsPastTheEndOfItsInput()
{
    // The input ends right where an inaccessible page begins, so reading one
    // byte too far stops the test with a fault.
    const auto pageSize = std::size_t(sysconf(_SC_PAGESIZE));
    void *mapping = mmap(nullptr, 2 * pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    QVERIFY(mapping != MAP_FAILED);
    char *const firstPage = static_cast<char *>(mapping);
    QCOMPARE(mprotect(firstPage + pageSize, pageSize, PROT_NONE), 0);
    // Many lengths end inside an escape: 4 ends in "%4" and 17 in "%", where a decoder is tempted
    // to look one or two bytes further.
    const std::string pattern = "a=%41&b=x+y%2&c=%";
    for (std::size_t length = 0; length <= 300; ++length) {
        // The start moves while the end stays at the page border. At length 0 it points at the
        // inaccessible page itself, so not a single byte may be read.
        char *const begin = firstPage + pageSize - length;
        for (std::size_t i = 0; i < length; ++i)
            begin[i] = pattern[i % pattern.size()];
        const std::string_view input(begin, length);
        const std::string expected = referenceDecode(input);
        for (const formdata::DecodePath &path : formdata::availablePaths()) {
            QVERIFY2(decodeWithPath(path, input) == expected, path.name.data());
            bool afterCarriageReturn = false;
            // The pattern holds no CR or LF, so decoding with line breaks must give the same bytes
            // as plain decoding.
            if (path.decodeLines)
                QVERIFY2(decodeLinesWithPath(path, input, afterCarriageReturn) == expected, path.name.data());
        }
    }
    munmap(mapping, 2 * pageSize);
}

void TestDecoder::decodingTwiceChangesTextThatStillHoldsEscapes()
{
    // One pass never looks at its own output again: "%25" becomes "%" and the "41" after it stays.
    // Only the second call sees "%41" and the bare ampersand as something to decode.
    const std::string once = DecodeFormData("a%2541%26b");
    QCOMPARE(once, "a%41&b"s);
    QCOMPARE(DecodeFormData(once), "aA\r\nb"s);
}

// The Q_OBJECT class is declared in a source file, so moc's output has to be included after it.
FORMWREN_TEST_GUILESS_MAIN(TestDecoder)
#include "tst_decoder.moc"
