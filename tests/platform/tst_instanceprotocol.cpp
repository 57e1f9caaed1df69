/*
 * Tests the framing, encoding and decoding of activation requests and their answers. Small helpers
 * build frames, fields and request heads byte by byte, so the malformed rows do not depend on the
 * encoder being tested. A stream goes through FrameReader, which cuts it into payloads; a payload
 * goes to decodeRequest, which gives either a request or the text of a problem. Round trips then
 * set the encoder against the decoder, and seeded random bytes check the same rules on input
 * nobody wrote by hand. Every reader is created inside the function that uses it, so no test
 * depends on another.
 */
#include "InstanceProtocol.h"
#include "NativePath.h"
#include "TestMain.h"

#include <QRandomGenerator>

using namespace instanceprotocol;

namespace {

// Writes a length as four bytes, highest first, whatever the byte order of the machine: 0x00010203
// becomes 00 01 02 03. Both frame headers and the lengths inside fields use it.
QByteArray header(quint32 length)
{
    QByteArray out;
    out.append(char(length >> 24)).append(char((length >> 16) & 0xFF)).append(char((length >> 8) & 0xFF));
    out.append(char(length & 0xFF));
    return out;
}

// A field is one tag byte, a four-byte length and the value. field(1, "/a") gives 01 00 00 00 02
// 2F 61.
QByteArray field(quint8 tag, const QByteArray &value)
{
    return QByteArray(1, char(tag)) + header(quint32(value.size())) + value;
}

// The decoder accepts this name as it stands: a fixed prefix and 32 hexadecimal digits. The
// expected requests below compare against the same constant.
const QByteArray kTicket = "handover-0123456789abcdef0123456789abcdef";
QByteArray ticket(const QByteArray &name = kTicket) { return field(3, name); }

// The six bytes every request starts with: four of magic, one of version, one of command. The
// defaults make a head the decoder accepts even with no field after it; the rows change one
// argument at a time.
QByteArray activateHead(quint8 version = kVersion, quint8 command = 1)
{
    return QByteArray("FWRN") + char(version) + char(command);
}

// What a reader makes of `stream` fed in pieces of `piece` bytes: the
// payloads taken out, and the status at the end.
struct Outcome
{
    QList<QByteArray> payloads;
    FrameReader::Status status;
};

// Plays the part of a connection that delivers `stream` in small reads. `piece` must be above
// zero, or the loop would never advance. After a refusal the rest is still appended, so the final
// status also shows that a refused reader stays refused. An empty stream leaves the status of a
// fresh reader.
Outcome feed(const QByteArray &stream, qsizetype piece)
{
    FrameReader reader;
    Outcome outcome;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        // The last slice is usually shorter than `piece`, and sliced() must not run past the end.
        // With 7 bytes and a piece of 3 the slices are 3, 3 and 1.
        reader.append(QByteArrayView(stream).sliced(at, std::min(piece, stream.size() - at)));
        // A loop, not a single test, because one piece can finish several frames, and the next
        // payload shows up only once the one before it is taken.
        while (reader.status() == FrameReader::Status::Complete)
            outcome.payloads.append(reader.takePayload());
    }
    outcome.status = reader.status();
    return outcome;
}

} // namespace

class TestInstanceProtocol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framesAreReadWholeOrRefused_data();
    void framesAreReadWholeOrRefused();
    void theReaderNeverAsksForMoreThanAFrameHolds();
    void requestsAreDecodedOrRefused_data();
    void requestsAreDecodedOrRefused();
    void tableRequestsAreDecodedOrRefused_data();
    void tableRequestsAreDecodedOrRefused();
    void requestsSurviveTheTrip_data();
    void requestsSurviveTheTrip();
    void answersAreReadStrictly();
    void randomBytesAreAcceptedOrRefused();
};

void TestInstanceProtocol::framesAreReadWholeOrRefused_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<int>("status");

    // The column holds plain ints, so the statuses are cast here and again where they are
    // compared.
    const auto need = int(FrameReader::Status::NeedMore);
    const auto refused = int(FrameReader::Status::Refused);
    const QByteArray largest(kMaxPayload, 'x');
    QTest::newRow("one frame") << header(3) + "abc" << QList<QByteArray>{"abc"} << need;
    QTest::newRow("two frames back to back")
        << header(1) + "a" + header(2) + "bc" << QList<QByteArray>{"a", "bc"} << need;
    QTest::newRow("a frame of the largest size")
        << header(quint32(kMaxPayload)) + largest << QList<QByteArray>{largest} << need;
    QTest::newRow("a header cut short waits for more") << header(3).left(2) << QList<QByteArray>{} << need;
    QTest::newRow("a payload cut short waits for more") << header(5) + "ab" << QList<QByteArray>{} << need;
    // Refused on the header alone: the three bytes that follow are far fewer than the announced
    // length, and the reader must not wait for the rest.
    QTest::newRow("a frame one byte too large is refused at once")
        << header(quint32(kMaxPayload) + 1) + "abc" << QList<QByteArray>{} << refused;
    QTest::newRow("a length of four gigabytes is refused at once")
        << header(0xFFFFFFFFu) << QList<QByteArray>{} << refused;
    // The valid frame after the empty one must not come out: a refusal ends the stream, and the
    // reader does not look for the next good header.
    QTest::newRow("an empty frame is refused") << header(0) + header(1) + "a" << QList<QByteArray>{} << refused;
    // The first four characters are taken as a length: "GET " is 0x47455420, or 1195725856 bytes.
    QTest::newRow("a web request is refused") << QByteArray("GET / HTTP/1.1\r\n\r\n") << QList<QByteArray>{} << refused;
    // Payloads completed before the garbage still count; only what follows is lost.
    QTest::newRow("a good frame, then garbage")
        << header(1) + "a" + "\xff\xff\xff\xff" << QList<QByteArray>{"a"} << refused;
}

void TestInstanceProtocol::framesAreReadWholeOrRefused()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<QByteArray>, payloads);
    QFETCH(int, status);
    // Whole, byte by byte, and in pieces that cut headers apart: the same.
    for (const qsizetype piece : {stream.size() + 1, qsizetype(1), qsizetype(3)}) {
        const Outcome outcome = feed(stream, std::max<qsizetype>(piece, 1));
        QCOMPARE(outcome.payloads, payloads);
        QCOMPARE(int(outcome.status), status);
    }
}

// wanted() is the number of bytes missing up to the next boundary, first the end of the header and
// then the end of the payload. A caller that reads no more than that never takes bytes of a
// following frame.
void TestInstanceProtocol::theReaderNeverAsksForMoreThanAFrameHolds()
{
    FrameReader reader;
    QCOMPARE(reader.wanted(), kHeaderSize);
    // Splitting the header after its first byte shows that the count shrinks inside the header
    // too, and that the payload length is used only once all of the header is there.
    reader.append(header(10).left(1));
    QCOMPARE(reader.wanted(), kHeaderSize - 1);
    reader.append(header(10).mid(1));
    QCOMPARE(reader.wanted(), qsizetype(10));
    reader.append("12345678");
    QCOMPARE(reader.wanted(), qsizetype(2));
    reader.append("90");
    QCOMPARE(reader.wanted(), qsizetype(0));
    QCOMPARE(reader.takePayload(), QByteArray("1234567890"));
    // A length of zero is refused, so the reader asks for nothing more and has no payload to give.
    // This also shows that taking the previous payload made it ready for a new header.
    reader.append(header(0));
    QCOMPARE(reader.wanted(), qsizetype(0));
    QCOMPARE(reader.takePayload(), QByteArray());
}

// Refused rows leave `file` and `token` empty, since the test compares them only for accepted
// ones.
void TestInstanceProtocol::requestsAreDecodedOrRefused_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("token");

    QTest::newRow("activate alone") << activateHead() << true << QString() << QByteArray();
    QTest::newRow("activate with a file") << activateHead() + field(1, "/home/u/Post data.att") + ticket() << true
                                          << QStringLiteral("/home/u/Post data.att") << QByteArray();
    // Token, ticket and file come in another order than in the row above: the decoder goes by the
    // tags, not by position.
    QTest::newRow("activate with a file and a token")
        << activateHead() + field(2, "tok_123") + ticket() + field(1, "/a.att") << true << QStringLiteral("/a.att")
        << QByteArray("tok_123");
    QTest::newRow("a file name may hold a line break")
        << activateHead() + field(1, "/a\nb.att") + ticket() << true << QStringLiteral("/a\nb.att") << QByteArray();
    // A file must come with a ticket, while a request without a file needs none, as the first row
    // shows.
    QTest::newRow("a file without a ticket")
        << activateHead() + field(1, "/a.att") << false << QString() << QByteArray();
    // The prefix is right but the rest is a path, so a check of the prefix alone would let it
    // through.
    QTest::newRow("a ticket that names another file")
        << activateHead() + field(1, "/a.att") + ticket("handover-../../x") << false << QString() << QByteArray();
    QTest::newRow("a ticket given twice")
        << activateHead() + field(1, "/a.att") + ticket() + ticket() << false << QString() << QByteArray();
    QTest::newRow("another program's bytes") << QByteArray("HELLO\1\1") << false << QString() << QByteArray();
    QTest::newRow("the magic alone") << QByteArray("FWRN") << false << QString() << QByteArray();
    QTest::newRow("the first version, which had no tickets")
        << activateHead(1) + field(1, "/a.att") << false << QString() << QByteArray();
    QTest::newRow("a later version") << activateHead(kVersion + 1) << false << QString() << QByteArray();
    QTest::newRow("an unknown command") << activateHead(kVersion, 7) << false << QString() << QByteArray();
    // The ticket comes first and is whole, so the missing last byte is the only thing wrong: the
    // length says 6 and 5 bytes follow.
    QTest::newRow("a field cut short") << activateHead() + ticket() + field(1, "/a.att").chopped(1) << false
                                       << QString() << QByteArray();
    // The length reads as 4294967295 with two bytes behind it. Adding it to an offset in 32 bits
    // would wrap round to a small number and pass a bounds check.
    QTest::newRow("a field longer than the payload")
        << activateHead() + "\1\xff\xff\xff\xff/a" << false << QString() << QByteArray();
    QTest::newRow("a field tag without its length") << activateHead() + "\1\0\0" << false << QString() << QByteArray();
    QTest::newRow("a relative file name")
        << activateHead() + field(1, "a.att") + ticket() << false << QString() << QByteArray();
    // The size is passed because the constructor would otherwise stop at the zero byte and the
    // name would be just "/a".
    QTest::newRow("a file name with a zero byte")
        << activateHead() + field(1, QByteArray("/a\0b", 4)) << false << QString() << QByteArray();
    QTest::newRow("an empty file name") << activateHead() + field(1, "") << false << QString() << QByteArray();
    QTest::newRow("a file named twice") << activateHead() + field(1, "/a") + field(1, "/b") << false << QString()
                                        << QByteArray();
    QTest::newRow("a token with a blank") << activateHead() + field(2, "a b") << false << QString() << QByteArray();
    // One byte over the limit, made of a character tokens may hold, so that only the length can be
    // the reason.
    QTest::newRow("a token too long") << activateHead() + field(2, QByteArray(kMaxTokenSize + 1, 'a')) << false
                                      << QString() << QByteArray();
    QTest::newRow("an unknown field") << activateHead() + field(9, "x") << false << QString() << QByteArray();
}

// A decoded request and a problem text exclude each other, so both are checked against the same
// flag.
void TestInstanceProtocol::requestsAreDecodedOrRefused()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, accepted);
    QFETCH(QString, file);
    QFETCH(QByteArray, token);
    const DecodedRequest decoded = decodeRequest(payload);
    QCOMPARE(decoded.request.has_value(), accepted);
    QCOMPARE(decoded.problem.isEmpty(), accepted);
    // A refused result holds no request to dereference. The outer parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    if (accepted)
        QCOMPARE(*decoded.request, (ActivationRequest{file, token, file.isEmpty() ? QByteArray() : kTicket, {}}));
}

// Tag 4 carries one path of a table and may be repeated, unlike the file and the ticket. An
// accepted request here always has at least one path, so an empty `table` can stand for refusal.
void TestInstanceProtocol::tableRequestsAreDecodedOrRefused_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("table"); // empty when refused

    const QByteArray inbox = field(4, "/home/u/inbox.mbox");
    const QByteArray saved = field(4, "/home/u/saved forms");
    const QStringList both{QStringLiteral("/home/u/inbox.mbox"), QStringLiteral("/home/u/saved forms")};
    // The ticket sits between the two paths, so the order has to survive an unrelated field in the
    // middle.
    QTest::newRow("a table keeps its paths in their order") << activateHead() + inbox + ticket() + saved << both;
    // The expected string comes from fromNative because QString::fromUtf8 would turn the lone byte
    // E9 into U+FFFD and lose it.
    QTest::newRow("a table path that is not UTF-8 keeps its bytes") << activateHead() + field(4, "/home/u/caf\xE9")
            + ticket() << QStringList{nativepath::fromNative(QByteArray("/home/u/caf\xE9"))};
    QTest::newRow("a table without a ticket") << activateHead() + inbox + saved << QStringList();
    QTest::newRow("a table and a file together")
        << activateHead() + inbox + field(1, "/a.att") + ticket() << QStringList();
    // One bad path refuses the whole request; the good inbox is not passed on alone.
    QTest::newRow("a relative table path") << activateHead() + inbox + field(4, "saved") + ticket() << QStringList();
    QTest::newRow("an empty table path") << activateHead() + field(4, "") + ticket() << QStringList();
    QTest::newRow("a table path with a zero byte")
        << activateHead() + field(4, QByteArray("/a\0b", 4)) + ticket() << QStringList();
}

void TestInstanceProtocol::tableRequestsAreDecodedOrRefused()
{
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, table);
    const DecodedRequest decoded = decodeRequest(payload);
    QCOMPARE(decoded.request.has_value(), !table.isEmpty());
    QCOMPARE(decoded.problem.isEmpty(), !table.isEmpty());
    if (decoded.request)
        QCOMPARE(*decoded.request, (ActivationRequest{QString(), QByteArray(), kTicket, table}));
}

void TestInstanceProtocol::requestsSurviveTheTrip_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<QStringList>("table");
    QTest::newRow("nothing") << QString() << QByteArray() << QStringList();
    QTest::newRow("a file with non-ASCII letters")
        << QStringLiteral("/tmp/d\u00E9j\u00E0/Postdata.att") << QByteArray() << QStringList();
    QTest::newRow("a file and a startup id")
        << QStringLiteral("/x.att") << QByteArray("app-1234_TIME5678") << QStringList();
    QTest::newRow("a table of an mbox, a maildir and a folder, and a token")
        << QString() << QByteArray("tok")
        << QStringList{QStringLiteral("/m/inbox.mbox"), QStringLiteral("/m/Maildir"),
                       QStringLiteral("/m/saved \u00E9")};
}

// Takes a request the whole way: encode, frame, read, decode, compare. A field added to
// ActivationRequest belongs in these rows as well.
void TestInstanceProtocol::requestsSurviveTheTrip()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, token);
    QFETCH(QStringList, table);
    // The decoder refuses a file or a table without a ticket, so those rows get a new name, which
    // also checks that generated names pass the decoder.
    const bool ticketed = !file.isEmpty() || !table.isEmpty();
    const ActivationRequest request{file, token, ticketed ? newTicketName() : QByteArray(), table};
    FrameReader reader;
    QCOMPARE(reader.append(frame(encodeRequest(request))), FrameReader::Status::Complete);
    const DecodedRequest decoded = decodeRequest(reader.takePayload());
    // Prints the decoder's own reason on failure, and returns before the empty result is
    // dereferenced below.
    QVERIFY2(decoded.request.has_value(), qPrintable(decoded.problem));
    QCOMPARE(*decoded.request, request);
}

// An answer has to match in full: known version, known status and nothing after it.
void TestInstanceProtocol::answersAreReadStrictly()
{
    QCOMPARE(decodeAnswer(encodeAnswer(AnswerStatus::Accepted)), std::optional(AnswerStatus::Accepted));
    QCOMPARE(decodeAnswer(encodeAnswer(AnswerStatus::Refused)), std::optional(AnswerStatus::Refused));
    QVERIFY(!decodeAnswer(QByteArray("FWRN") + char(kVersion) + char(7)));
    // The explicit size keeps the final zero byte, so the answer has its full six bytes and
    // carries version 1.
    QVERIFY(!decodeAnswer(QByteArray("FWRN\1\0", 6)));
    QVERIFY(!decodeAnswer(encodeAnswer(AnswerStatus::Accepted) + "x"));
}

void TestInstanceProtocol::randomBytesAreAcceptedOrRefused()
{
    // A fixed seed gives the same bytes on every run, so a failing round can be repeated.
    QRandomGenerator random(7);
    for (int round = 0; round < 5000; ++round) {
        // Mostly well-formed starts, so that the decoder's later checks are
        // reached too.
        QByteArray bytes = round % 2 ? activateHead() : QByteArray();
        const int extra = random.bounded(0, 64);
        // About one byte in eight can have any value; the rest are 0 to 3. Small values often make
        // a known tag or a short length, which random bytes would rarely do.
        for (int i = 0; i < extra; ++i)
            bytes.append(char(random.bounded(0, 8) == 0 ? random.bounded(0, 256) : random.bounded(0, 4)));
        const DecodedRequest decoded = decodeRequest(bytes);
        // True only when exactly one of the two is present: a request without a problem, or a
        // problem without a request.
        QVERIFY(decoded.request.has_value() != !decoded.problem.isEmpty());
        if (decoded.request) {
            // The requests are compared, not the bytes, because fields are accepted in any order
            // and the encoder need not repeat the order it was given.
            const DecodedRequest again = decodeRequest(encodeRequest(*decoded.request));
            QCOMPARE(again.request, decoded.request);
        }
        const Outcome outcome = feed(bytes, random.bounded(1, 8));
        // feed() takes out every complete payload, so the reader may end only waiting or refused.
        QVERIFY(outcome.status != FrameReader::Status::Complete);
    }
}

FORMWREN_TEST_GUILESS_MAIN(TestInstanceProtocol)
#include "tst_instanceprotocol.moc"
