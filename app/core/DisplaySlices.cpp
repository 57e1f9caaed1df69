#include "DisplaySlices.h"

#include "DecodeFormData.h"

#include <algorithm>
#include <cstring>

namespace {

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// How many bytes at the end of `bytes` must wait for the next slice: a CR,
// which may be the first half of a line break, or a character that is not
// complete yet.
qsizetype heldBackTail(const QByteArray &bytes, textcodec::Encoding encoding)
{
    if (!bytes.isEmpty() && bytes.back() == '\r')
        return 1;
    return textcodec::incompleteTail(bytes, encoding);
}

// The line breaks (CR LF) in `bytes`.
qsizetype lineBreaks(QByteArrayView bytes)
{
    qsizetype count = 0;
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    for (const char *at = begin; at < end; ++at) {
        at = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
        if (!at)
            break;
        if (at > begin && at[-1] == '\r')
            ++count;
    }
    return count;
}

} // namespace

DisplaySlices::DisplaySlices(QByteArray source, Source kind, qsizetype lineLimit, Declared declared)
    : m_source(std::move(source))
    , m_kind(kind)
    , m_declared(std::move(declared))
{
    const std::string_view whole(m_source.constData(), std::size_t(m_source.size()));
    std::optional<textcodec::Encoding> settled = m_declared.chosen;
    if (!settled)
        settled = charset::declaredEncoding(charset::findCharsetField(whole), m_declared.mailCharset);
    if (m_kind == Source::Message) {
        m_lines = std::min(1 + lineBreaks(m_source), lineLimit + 1);
        m_encoding = settled ? *settled : charset::decide(whole);
        m_settled = true;
        return;
    }
    // The encoding belongs to the whole decoded text. Weighing it slice by
    // slice keeps no decoded copy of a long text in memory. A slice never
    // ends between the CR and the LF of a line break, so its line breaks are
    // counted whole; once there are too many, the rest need not be decoded.
    constexpr qsizetype kCheckSlice = qsizetype(4) << 20;
    charset::Detector detector(charset::userLegacyEncoding());
    while (!atEnd() && m_lines <= lineLimit) {
        const QByteArray bytes = nextBytes(kCheckSlice);
        m_lines += lineBreaks(bytes);
        if (!settled)
            detector.feed(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
    m_encoding = settled ? *settled : detector.result();
    m_settled = true;
    m_lines = std::min(m_lines, lineLimit + 1);
    m_position = 0;
    m_carry.clear();
}

qsizetype DisplaySlices::cutAfter(qsizetype from, qsizetype wanted) const
{
    const qsizetype size = m_source.size();
    qsizetype cut = std::min(size, from + std::max<qsizetype>(wanted, 1));
    // An escape is a "%" and two hexadecimal digits. A digit is never a "%",
    // so every "%" is looked at by the decoder, and whether a cut falls inside
    // an escape shows from the bytes around it alone: a run of "%" or of
    // escapes can be cut between any two of them. Neither kind is cut between
    // CR and LF.
    auto hexAt = [&](qsizetype at) { return at < size && isHexDigit(m_source[at]); };
    auto cuttable = [&](qsizetype at) {
        if (at >= size)
            return true;
        if (m_source[at - 1] == '\r')
            return false;
        if (m_kind == Source::FormData) {
            if (m_source[at - 1] == '%' && hexAt(at) && hexAt(at + 1))
                return false;
            if (at >= 2 && m_source[at - 2] == '%' && hexAt(at - 1) && hexAt(at))
                return false;
        }
        return true;
    };
    while (!cuttable(cut))
        ++cut;
    return cut;
}

QByteArray DisplaySlices::nextBytes(qsizetype wanted)
{
    QByteArray bytes = std::move(m_carry);
    m_carry.clear();
    if (m_position < m_source.size()) {
        const qsizetype cut = cutAfter(m_position, wanted);
        const QByteArrayView piece = QByteArrayView(m_source).sliced(m_position, cut - m_position);
        if (m_kind == Source::FormData) {
            // Decoded straight into the slice, without a copy on the way.
            const qsizetype held = bytes.size();
            bytes.resize(held + qsizetype(formdata::maxDecodedSize(size_t(piece.size()))));
            const size_t decoded = formdata::decodeInto(std::string_view(piece.data(), size_t(piece.size())),
                                                        bytes.data() + held);
            bytes.resize(held + qsizetype(decoded));
            // The room kept for the longest possible decoding is given back
            // at once (in place, without a copy): held until the slice is
            // freed, it left holes in the heap worth a few percent of a
            // long text.
            bytes.squeeze();
        } else {
            bytes.append(piece);
        }
        m_position = cut;
    }
    if (m_position < m_source.size()) {
        const qsizetype held = heldBackTail(bytes, m_settled ? m_encoding : textcodec::Encoding::Utf8);
        m_carry = bytes.last(held);
        bytes.chop(held);
    }
    return bytes;
}

QString DisplaySlices::next(qsizetype wanted) { return textcodec::toDisplay(nextBytes(wanted), m_encoding); }
