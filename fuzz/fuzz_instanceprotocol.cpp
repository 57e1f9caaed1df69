// Fuzz target for the single-instance message reader. The first two bytes of
// the input choose how the rest, a byte stream as a client might send it, is
// cut into pieces; the stream is then read three ways: whole, in those
// pieces, and the way the channel reads a socket (never more than the frame
// being read can still take). All three must take out the same payloads and
// end in the same state, never hold more than one frame's worth of bytes
// when read like the channel, and every payload must be decoded into a
// request or refused with a reason. A decoded request that asks to open a
// file or a table carries a ticket, never names both, and encodes back into
// a payload that decodes to the same request.

#include "InstanceProtocol.h"

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace instanceprotocol;

namespace {

[[noreturn]] void fail(const char *what, std::size_t inputSize)
{
    std::fprintf(stderr, "frame reader %s on an input of %zu bytes\n", what, inputSize);
    std::abort();
}

struct Outcome
{
    std::vector<QByteArray> payloads;
    FrameReader::Status status = FrameReader::Status::NeedMore;
};

// Takes out every complete frame, checking what the reader says about itself.
void drain(FrameReader &reader, Outcome &outcome, std::size_t size)
{
    while (reader.status() == FrameReader::Status::Complete) {
        if (reader.wanted() != 0)
            fail("wants more bytes while a frame is waiting", size);
        const QByteArray payload = reader.takePayload();
        if (payload.isEmpty() || payload.size() > kMaxPayload)
            fail("gave a payload of a size no frame may have", size);
        outcome.payloads.push_back(payload);
    }
    const qsizetype wanted = reader.wanted();
    if (reader.status() == FrameReader::Status::NeedMore && (wanted <= 0 || wanted > kHeaderSize + kMaxPayload))
        fail("wants a number of bytes no frame can need", size);
    if (reader.status() == FrameReader::Status::Refused && wanted != 0)
        fail("wants bytes after refusing the stream", size);
}

Outcome readWhole(QByteArrayView stream, std::size_t size)
{
    FrameReader reader;
    Outcome outcome;
    reader.append(stream);
    drain(reader, outcome, size);
    outcome.status = reader.status();
    return outcome;
}

Outcome readInPieces(QByteArrayView stream, quint16 seed, std::size_t size)
{
    FrameReader reader;
    Outcome outcome;
    quint32 state = seed | 1u;
    qsizetype at = 0;
    while (at < stream.size()) {
        // A small generator gives piece lengths from 1 to 64 bytes, with an
        // occasional long one.
        state = state * 1103515245u + 12345u;
        const qsizetype piece = (state >> 16) % 16 == 0 ? qsizetype((state >> 8) % 4096) + 1
                                                        : qsizetype((state >> 16) % 64) + 1;
        const qsizetype length = std::min(piece, stream.size() - at);
        reader.append(stream.sliced(at, length));
        at += length;
        drain(reader, outcome, size);
    }
    outcome.status = reader.status();
    return outcome;
}

Outcome readLikeTheChannel(QByteArrayView stream, std::size_t size)
{
    FrameReader reader;
    Outcome outcome;
    qsizetype at = 0;
    while (at < stream.size() && reader.status() == FrameReader::Status::NeedMore) {
        const qsizetype length = std::min(reader.wanted(), stream.size() - at);
        reader.append(stream.sliced(at, length));
        at += length;
    }
    drain(reader, outcome, size);
    outcome.status = reader.status();
    return outcome;
}

void checkPayload(const QByteArray &payload, std::size_t size)
{
    const DecodedRequest decoded = decodeRequest(payload);
    if (decoded.request.has_value() == !decoded.problem.isEmpty())
        fail("decoded a payload into both or neither a request and a refusal", size);
    if (decoded.request) {
        if (!decoded.request->activationToken.isEmpty() && !isValidActivationToken(decoded.request->activationToken))
            fail("accepted an invalid activation token", size);
        if (decoded.request->asksToOpen() && !isValidTicketName(decoded.request->ticket))
            fail("accepted a file or a table without a ticket", size);
        if (!decoded.request->file.isEmpty() && !decoded.request->tablePaths.isEmpty())
            fail("accepted a file and a table in one request", size);
        const DecodedRequest again = decodeRequest(encodeRequest(*decoded.request));
        if (!again.request || *again.request != *decoded.request)
            fail("decoded a request that does not survive encoding", size);
    }
    const std::optional<AnswerStatus> answer = decodeAnswer(payload);
    if (answer && encodeAnswer(*answer) != payload)
        fail("decoded an answer that encodes differently", size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto seed = quint16((data[0] << 8) | data[1]);
    const QByteArrayView stream(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    const Outcome whole = readWhole(stream, size);
    const Outcome pieces = readInPieces(stream, seed, size);
    if (pieces.payloads != whole.payloads || pieces.status != whole.status)
        fail("read the stream differently in pieces than whole", size);

    // The channel stops at the first complete frame (one request per
    // connection) and never reads past it.
    const Outcome channel = readLikeTheChannel(stream, size);
    if (channel.payloads.size() > 1)
        fail("took more than one frame when read like the channel", size);
    if (!channel.payloads.empty() && (whole.payloads.empty() || channel.payloads.front() != whole.payloads.front()))
        fail("took another first frame when read like the channel", size);
    if (channel.payloads.empty() && channel.status != whole.status)
        fail("ended otherwise when read like the channel", size);

    for (const QByteArray &payload : whole.payloads)
        checkPayload(payload, size);
    return 0;
}
