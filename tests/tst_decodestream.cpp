// The streaming decoder of formwren-decode: however the input is cut into
// pieces, the bytes that come out are those of the whole input loaded as the
// viewer loads a file (line breaks made CR LF) and then decoded.

#include "DecodeReference.h"
#include "DecodeStream.h"
#include "TestMain.h"

#include <string>
#include <vector>

namespace {

// Line breaks made CR LF one byte at a time, straight from the rule.
std::string referenceLoad(std::string_view in)
{
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '\r' || in[i] == '\n') {
            out += "\r\n";
            if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n')
                ++i;
        } else {
            out += in[i];
        }
    }
    return out;
}

std::string expectedFor(std::string_view input) { return testsupport::referenceDecode(referenceLoad(input)); }

constexpr char kGuardByte = 0x5A;
constexpr std::size_t kGuardSize = 16;

// Feeds `pieces` one after the other to a decoder on `path`, each into
// exactly the room the decoder promises followed by guard bytes, and returns
// everything written.
std::string decodePieces(const std::vector<std::string_view> &pieces, const formdata::DecodePath &path)
{
    formdata::StreamDecoder decoder(path);
    std::string result;
    std::size_t largest = 0;
    const auto emit = [&result](std::string &buffer, std::size_t room, std::size_t written) {
        if (written > room || buffer.find_first_not_of(kGuardByte, room) != std::string::npos)
            qFatal("the stream decoder wrote past its promised room of %zu bytes", room);
        result.append(buffer, 0, written);
    };
    for (const std::string_view piece : pieces) {
        const std::size_t room = formdata::StreamDecoder::maxOutputSize(piece.size());
        std::string buffer(room + kGuardSize, kGuardByte);
        emit(buffer, room, decoder.decodeInto(piece, buffer.data()));
        largest = std::max(largest, piece.size());
    }
    const std::size_t room = formdata::StreamDecoder::maxOutputSize(largest);
    std::string buffer(room + kGuardSize, kGuardByte);
    emit(buffer, room, decoder.finishInto(buffer.data()));
    return result;
}

QByteArray shown(const std::string &s) { return QByteArray(s.data(), qsizetype(s.size())).toPercentEncoding(); }

} // namespace

class TestDecodeStream : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theWholeInputInOnePieceDecodesAsTheViewerShowsIt_data();
    void theWholeInputInOnePieceDecodesAsTheViewerShowsIt();
    void everySplitPositionGivesTheSameBytes_data();
    void everySplitPositionGivesTheSameBytes();
    void oneByteAtATimeAndEmptyPiecesGiveTheSameBytes();
    void aFinishedDecoderStartsAFreshInput();
};

void TestDecodeStream::theWholeInputInOnePieceDecodesAsTheViewerShowsIt_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("fields become lines") << QByteArray("a=1&b=x+y") << QByteArray("a=1\r\nb=x y");
    QTest::newRow("bare LF and CR line breaks become CR LF")
        << QByteArray("a\nb\rc\r\nd") << QByteArray("a\r\nb\r\nc\r\nd");
    QTest::newRow("LF CR is two line breaks") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
    QTest::newRow("an escaped LF is a byte, not a line break of the file")
        << QByteArray("a%0Ab%0D") << QByteArray("a\nb\r");
    QTest::newRow("a percent sign or one digit at the very end stays")
        << QByteArray("x%4&y%") << QByteArray("x%4\r\ny%");
}

void TestDecodeStream::theWholeInputInOnePieceDecodesAsTheViewerShowsIt()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    for (const formdata::DecodePath &path : formdata::availablePaths()) {
        const std::string result = decodePieces({std::string_view(input.constData(), std::size_t(input.size()))}, path);
        QVERIFY2(QByteArray(result.data(), qsizetype(result.size())) == output, path.name.data());
    }
}

void TestDecodeStream::everySplitPositionGivesTheSameBytes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("escapes, pluses and ampersands") << QByteArray("name=J%C3%BCrgen+M%c3%bcller&x=%41%2");
    QTest::newRow("a percent sign that starts no escape") << QByteArray("%%41%G1%4%&%+%");
    QTest::newRow("line breaks of every kind next to escapes") << QByteArray("a%\r\n41\r\r\n\n\rb%4\nC%0\r\n%0D%0A\r");
    QTest::newRow("a zero byte and bytes above 127") << QByteArray("x%00y\xE8\xFF%FF");
    // Long enough for the vector loops to take whole blocks of each piece.
    QTest::newRow("long text with line breaks and escapes across block edges")
        << QByteArray("a%\r\n41\r\r\n\n\rb%4\nC%0\r\n%0D%0A\r&x=J%C3%BCrgen+M").repeated(7);
}

void TestDecodeStream::everySplitPositionGivesTheSameBytes()
{
    QFETCH(QByteArray, input);
    const std::string_view whole(input.constData(), std::size_t(input.size()));
    const std::string expected = expectedFor(whole);
    // Two cuts at every pair of positions also covers one cut (i == j) and
    // empty pieces at either end.
    for (const formdata::DecodePath &path : formdata::availablePaths()) {
        for (std::size_t i = 0; i <= whole.size(); ++i) {
            for (std::size_t j = i; j <= whole.size(); ++j) {
                const std::string result = decodePieces({whole.substr(0, i), whole.substr(i, j - i), whole.substr(j)},
                                                        path);
                if (result != expected)
                    QFAIL(
                        qPrintable(QStringLiteral("%1, cut at %2 and %3: %4 instead of %5")
                                       .arg(QLatin1String(path.name.data()))
                                       .arg(i)
                                       .arg(j)
                                       .arg(QString::fromLatin1(shown(result)), QString::fromLatin1(shown(expected)))));
            }
        }
    }
}

void TestDecodeStream::oneByteAtATimeAndEmptyPiecesGiveTheSameBytes()
{
    const std::string_view input = "a%41\r\n%4\rb%%2B%&\n+%";
    std::vector<std::string_view> pieces;
    for (std::size_t i = 0; i < input.size(); ++i) {
        pieces.push_back(input.substr(i, 1));
        pieces.push_back(std::string_view());
    }
    for (const formdata::DecodePath &path : formdata::availablePaths())
        QVERIFY2(decodePieces(pieces, path) == expectedFor(input), path.name.data());
}

void TestDecodeStream::aFinishedDecoderStartsAFreshInput()
{
    // Nothing held back at the end of one input leaks into the next: neither
    // a carried escape nor a CR waiting for its LF.
    formdata::StreamDecoder decoder;
    std::string out(formdata::StreamDecoder::maxOutputSize(8), '\0');
    std::string all;
    all.append(out.data(), decoder.decodeInto("a%4", out.data()));
    all.append(out.data(), decoder.finishInto(out.data()));
    all.append(out.data(), decoder.decodeInto("x\r", out.data()));
    all.append(out.data(), decoder.finishInto(out.data()));
    all.append(out.data(), decoder.decodeInto("\n1", out.data()));
    all.append(out.data(), decoder.finishInto(out.data()));
    QCOMPARE(shown(all), shown("a%4x\r\n\r\n1"));
}

FORMWREN_TEST_GUILESS_MAIN(TestDecodeStream)
#include "tst_decodestream.moc"
