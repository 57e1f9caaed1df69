/*
 * Turns activation requests and answers into bytes and back, and cuts a byte stream into frames.
 * On the sending side encodeRequest builds a payload and frame puts its length in front; on the
 * receiving side FrameReader collects bytes until takePayload can hand a payload to decodeRequest.
 * Decoding checks each length before it slices and stops at the first problem, so a caller gets
 * either a complete request or a reason, never a partly filled one. Only FrameReader keeps state
 * between calls.
 */
#include "InstanceProtocol.h"

#include "NativePath.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>

namespace instanceprotocol {
namespace {

constexpr QByteArrayView kMagic("FWRN");
constexpr quint8 kActivate = 1;

enum class Tag : quint8 { File = 1, ActivationToken = 2, Ticket = 3, TablePath = 4 };

constexpr QByteArrayView kTicketPrefix("handover-");
constexpr qsizetype kTicketDigits = 32;

// Needs at least four bytes. Each goes through quint8 first, since a signed char such as 0xFF
// would otherwise widen to 0xFFFFFFFF and spoil the higher bytes.
quint32 readBigEndian32(QByteArrayView bytes)
{
    return (quint32(quint8(bytes[0])) << 24) | (quint32(quint8(bytes[1])) << 16) | (quint32(quint8(bytes[2])) << 8)
        | quint32(quint8(bytes[3]));
}

void appendBigEndian32(QByteArray &out, quint32 value)
{
    out.append(char(value >> 24));
    out.append(char((value >> 16) & 0xFF));
    out.append(char((value >> 8) & 0xFF));
    out.append(char(value & 0xFF));
}

// A field costs five bytes beyond its value: a ticket name of 9 + 32 = 41 bytes takes 46.
void appendField(QByteArray &out, Tag tag, QByteArrayView value)
{
    out.append(char(tag));
    appendBigEndian32(out, quint32(value.size()));
    out.append(value);
}

DecodedRequest refuse(const char *problem) { return DecodedRequest{std::nullopt, QString::fromLatin1(problem)}; }

// A path of a file or a table as the request carries it: the system's bytes,
// absolute, without a zero byte.
std::optional<QString> decodePath(QByteArrayView value)
{
    if (value.isEmpty() || value.contains('\0'))
        return std::nullopt;
    QString path = nativepath::fromNative(value);
    // A relative path would be resolved against the receiver's working folder, not the sender's,
    // so it is refused.
    if (!QDir::isAbsolutePath(path))
        return std::nullopt;
    return path;
}

} // namespace

FrameReader::Status FrameReader::append(QByteArrayView bytes)
{
    // Refusal is final: once a length was bad, there is no telling where the next frame would
    // start.
    if (m_status == Status::Refused)
        return m_status;
    m_buffer.append(bytes);
    update();
    return m_status;
}

void FrameReader::update()
{
    if (m_buffer.size() < kHeaderSize) {
        m_status = Status::NeedMore;
        return;
    }
    const quint32 length = readBigEndian32(m_buffer);
    // Checking the length as soon as the header is in stops a peer from announcing a huge frame
    // and having it buffered. It also keeps the sum below small.
    if (length == 0 || length > quint32(kMaxPayload)) {
        m_status = Status::Refused;
        m_buffer.clear();
        m_buffer.squeeze();
        return;
    }
    m_status = m_buffer.size() >= kHeaderSize + qsizetype(length) ? Status::Complete : Status::NeedMore;
}

QByteArray FrameReader::takePayload()
{
    if (m_status != Status::Complete)
        return {};
    // Status Complete guarantees that the header is valid and the whole payload is in the buffer.
    const auto length = qsizetype(readBigEndian32(m_buffer));
    QByteArray payload = m_buffer.mid(kHeaderSize, length);
    m_buffer.remove(0, kHeaderSize + length);
    // The leftover bytes may already hold another whole frame or a bad length, so the status is
    // worked out again. A caller can keep taking payloads while it stays Complete.
    update();
    return payload;
}

qsizetype FrameReader::wanted() const
{
    switch (m_status) {
    case Status::Refused:
    case Status::Complete:
        return 0;
    case Status::NeedMore:
        break;
    }
    // Asks for the header first, then for the rest of the frame. With one byte buffered it returns
    // 3; with a header announcing 6 and three payload bytes in, it returns 4 + 6 - 7 = 3.
    if (m_buffer.size() < kHeaderSize)
        return kHeaderSize - m_buffer.size();
    return kHeaderSize + qsizetype(readBigEndian32(m_buffer)) - m_buffer.size();
}

bool isValidActivationToken(QByteArrayView token)
{
    if (token.isEmpty() || token.size() > kMaxTokenSize)
        return false;
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above
    // 0x7E.
    return std::all_of(token.begin(), token.end(), [](char c) { return c >= 0x21 && c <= 0x7E; });
}

bool isValidTicketName(QByteArrayView name)
{
    // The exact size is settled first, so the digits checked below number exactly 32.
    if (name.size() != kTicketPrefix.size() + kTicketDigits || !name.startsWith(kTicketPrefix))
        return false;
    const QByteArrayView digits = name.sliced(kTicketPrefix.size());
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

QByteArray newTicketName()
{
    // Each byte gives two hexadecimal digits, so 16 random bytes fill the 32 places. toHex writes
    // lowercase, as isValidTicketName demands.
    QByteArray random(kTicketDigits / 2, Qt::Uninitialized);
    QRandomGenerator::system()->generate(random.begin(), random.end());
    return kTicketPrefix.toByteArray() + random.toHex();
}

QByteArray frame(QByteArrayView payload)
{
    // Q_ASSERT does nothing in release builds, so the caller has to check the size itself, above
    // all for a request with many table paths.
    Q_ASSERT(!payload.isEmpty() && payload.size() <= kMaxPayload);
    QByteArray out;
    out.reserve(kHeaderSize + payload.size());
    appendBigEndian32(out, quint32(payload.size()));
    out.append(payload);
    return out;
}

QByteArray encodeRequest(const ActivationRequest &request)
{
    QByteArray out = kMagic.toByteArray();
    out.append(char(kVersion));
    out.append(char(kActivate));
    // Empty values are left out rather than sent with length zero, because decodeRequest refuses
    // an empty file, token or ticket. A request that only asks to come forward is thus six bytes:
    // magic, version, command.
    if (!request.file.isEmpty())
        appendField(out, Tag::File, nativepath::toNative(request.file));
    if (!request.activationToken.isEmpty())
        appendField(out, Tag::ActivationToken, request.activationToken);
    if (!request.ticket.isEmpty())
        appendField(out, Tag::Ticket, request.ticket);
    for (const QString &path : request.tablePaths)
        appendField(out, Tag::TablePath, nativepath::toNative(path));
    return out;
}

DecodedRequest decodeRequest(QByteArrayView payload)
{
    if (!payload.startsWith(kMagic))
        return refuse("not a request of this program");
    // Both bytes after the magic must exist before they are read, which makes six bytes the
    // shortest request.
    if (payload.size() < kMagic.size() + 2)
        return refuse("truncated request");
    if (quint8(payload[kMagic.size()]) != kVersion)
        return refuse("unknown protocol version");
    if (quint8(payload[kMagic.size() + 1]) != kActivate)
        return refuse("unknown command");

    ActivationRequest request;
    bool seenFile = false;
    bool seenToken = false;
    bool seenTicket = false;
    QByteArrayView rest = payload.sliced(kMagic.size() + 2);
    while (!rest.isEmpty()) {
        if (rest.size() < 5)
            return refuse("truncated field");
        const quint8 tag = quint8(rest[0]);
        const quint32 length = readBigEndian32(rest.sliced(1, 4));
        rest = rest.sliced(5);
        // The length comes from the sender, so it is compared with what is left before slicing;
        // sliced must not be given a range beyond the view.
        if (length > quint32(rest.size()))
            return refuse("truncated field");
        const QByteArrayView value = rest.sliced(0, qsizetype(length));
        rest = rest.sliced(qsizetype(length));
        // Tag has a fixed underlying type, so converting an unknown byte is well defined and ends
        // up in the default branch.
        switch (Tag(tag)) {
        case Tag::File: {
            if (seenFile)
                return refuse("file given twice");
            seenFile = true;
            const std::optional<QString> file = decodePath(value);
            if (!file)
                return refuse("invalid file name");
            request.file = *file;
            break;
        }
        // The one field that may repeat; appending keeps the sender's order.
        case Tag::TablePath: {
            const std::optional<QString> path = decodePath(value);
            if (!path)
                return refuse("invalid table path");
            request.tablePaths.append(*path);
            break;
        }
        case Tag::ActivationToken:
            if (seenToken)
                return refuse("activation token given twice");
            seenToken = true;
            if (!isValidActivationToken(value))
                return refuse("invalid activation token");
            request.activationToken = value.toByteArray();
            break;
        case Tag::Ticket:
            if (seenTicket)
                return refuse("ticket given twice");
            seenTicket = true;
            if (!isValidTicketName(value))
                return refuse("invalid ticket");
            request.ticket = value.toByteArray();
            break;
        default:
            return refuse("unknown field");
        }
    }
    // These rules span several fields, so they wait until all are read; the fields themselves may
    // come in any order.
    if (seenFile && !request.tablePaths.isEmpty())
        return refuse("a file and a table together");
    // A ticket without a file or table is accepted, but not the reverse: without a ticket, both
    // sides could end up opening the same file.
    if (request.asksToOpen() && !seenTicket)
        return refuse("file or table without a ticket");
    return DecodedRequest{request, QString()};
}

QByteArray encodeAnswer(AnswerStatus status)
{
    QByteArray out = kMagic.toByteArray();
    out.append(char(kVersion));
    out.append(char(status));
    return out;
}

std::optional<AnswerStatus> decodeAnswer(QByteArrayView payload)
{
    // An answer has a fixed size of six bytes, so extra bytes are refused as well as missing ones.
    if (payload.size() != kMagic.size() + 2 || !payload.startsWith(kMagic)
        || quint8(payload[kMagic.size()]) != kVersion)
        return std::nullopt;
    // The raw byte is compared with the known values before it becomes an AnswerStatus, so 2 or
    // above yields nothing instead of an enum value without a name.
    const quint8 status = quint8(payload[kMagic.size() + 1]);
    if (status == quint8(AnswerStatus::Accepted))
        return AnswerStatus::Accepted;
    if (status == quint8(AnswerStatus::Refused))
        return AnswerStatus::Refused;
    return std::nullopt;
}

} // namespace instanceprotocol
