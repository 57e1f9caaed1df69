#include "DecodeStream.h"

#include <cstring>

namespace formdata {
namespace {

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// How many bytes at the end of `text` start an escape whose digits are still
// missing: "%" (1) or "%" and one digit (2). A "%" is never the digit of an
// earlier escape, so the tail alone decides.
std::size_t unfinishedEscape(std::string_view text)
{
    const std::size_t n = text.size();
    if (n >= 1 && text[n - 1] == '%')
        return 1;
    if (n >= 2 && text[n - 2] == '%' && isHexDigit(text[n - 1]))
        return 2;
    return 0;
}

// Where `byte` next occurs at or after `from`, given where it was found last
// (`found`, null once there is none before `end`). Each search starts where
// the last one ended, so a piece is scanned once for each byte, however many
// lines it holds.
const char *nextAt(const char *found, const char *from, const char *end, char byte)
{
    if (!found || found >= from)
        return found;
    return static_cast<const char *>(std::memchr(from, byte, std::size_t(end - from)));
}

} // namespace

std::size_t normalizeLineBreaksInto(std::string_view piece, char *out, bool &afterCarriageReturn)
{
    const char *p = piece.data();
    const char *end = p + piece.size();
    char *o = out;
    if (p == end)
        return 0;
    const auto *cr = static_cast<const char *>(std::memchr(p, '\r', piece.size()));
    const auto *lf = static_cast<const char *>(std::memchr(p, '\n', piece.size()));
    while (p < end) {
        if (afterCarriageReturn && *p == '\n')
            ++p;
        afterCarriageReturn = false;
        cr = nextAt(cr, p, end, '\r');
        lf = nextAt(lf, p, end, '\n');
        const char *stop = !cr ? (lf ? lf : end) : (lf && lf < cr ? lf : cr);
        std::memcpy(o, p, std::size_t(stop - p));
        o += stop - p;
        if (stop == end)
            break;
        afterCarriageReturn = *stop == '\r';
        *o++ = '\r';
        *o++ = '\n';
        p = stop + 1;
    }
    return std::size_t(o - out);
}

StreamDecoder::StreamDecoder(const DecodePath &path)
    : m_path(path)
    , m_work(kMaxCarried)
{}

template <class Decode>
std::size_t StreamDecoder::decodeHoldingBack(std::string_view text, char *out, Decode decode)
{
    const std::size_t held = unfinishedEscape(text);
    const std::size_t written = decode(text.substr(0, text.size() - held), out);
    if (held != 0)
        std::memmove(m_work.data(), text.data() + text.size() - held, held);
    m_carried = held;
    return written;
}

std::size_t StreamDecoder::decodeInto(std::string_view piece, char *out)
{
    // Where the path can make line breaks CR LF as it decodes, a piece is
    // read once, where it lies; only the bytes held back from the last piece
    // need it copied behind them.
    if (m_path.decodeLines) {
        std::string_view text = piece;
        if (m_carried != 0) {
            if (m_work.size() < m_carried + piece.size())
                m_work.resize(m_carried + piece.size());
            if (!piece.empty()) // an empty piece may have no bytes to point at
                std::memcpy(m_work.data() + m_carried, piece.data(), piece.size());
            text = std::string_view(m_work.data(), m_carried + piece.size());
        }
        return decodeHoldingBack(text, out, [this](std::string_view lines, char *to) {
            return m_path.decodeLines(lines, to, m_afterCarriageReturn);
        });
    }
    // A piece without line breaks that follows no held-back escape is
    // already the text to decode, so it is decoded where it lies rather than
    // copied first. (A CR at the end of the last piece only matters to an LF.)
    if (m_carried == 0 && !piece.empty() && !std::memchr(piece.data(), '\n', piece.size())
        && !std::memchr(piece.data(), '\r', piece.size())) {
        m_afterCarriageReturn = false;
        return decodeHoldingBack(piece, out, m_path.decode);
    }
    // The bytes held back from the last piece come first, then this piece
    // with its line breaks made CR LF.
    if (m_work.size() < m_carried + 2 * piece.size())
        m_work.resize(m_carried + 2 * piece.size());
    const std::size_t text = m_carried
        + normalizeLineBreaksInto(piece, m_work.data() + m_carried, m_afterCarriageReturn);
    return decodeHoldingBack(std::string_view(m_work.data(), text), out, m_path.decode);
}

std::size_t StreamDecoder::finishInto(char *out)
{
    const std::size_t written = m_path.decode(std::string_view(m_work.data(), m_carried), out);
    m_carried = 0;
    m_afterCarriageReturn = false;
    return written;
}

} // namespace formdata
