#include "TextCodec.h"

#include "CodePage.h"
#include "DecodeStream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace textcodec {
namespace {

using codepage::appendUtf8;
using codepage::kHigh1252;

inline bool isMark(char32_t cp)
{
    return cp == kLineSeparator || cp == kParagraphSeparator || cp == kCarriageReturnMark || cp == kNullMark;
}

inline void appendCodePoint(QString &out, char32_t cp)
{
    if (cp < 0x10000) {
        out.append(QChar(char16_t(cp)));
    } else {
        out.append(QChar(QChar::highSurrogate(cp)));
        out.append(QChar(QChar::lowSurrogate(cp)));
    }
}

// The Windows-1252 byte for `c`, or -1 when the code page has none.
inline int unicodeToWindows1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kHigh1252.size(); ++i) {
        if (kHigh1252[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

} // namespace

char16_t windows1252ToUnicode(unsigned char byte) { return codepage::windows1252ToUnicode(byte); }

namespace {

enum class MarkCharacters { Allowed, Refused };

// True when `bytes` is well-formed UTF-8 and, with MarkCharacters::Refused, holds none
// of the characters the text box uses as marks.
bool scanUtf8(QByteArrayView bytes, MarkCharacters marks)
{
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    while (p < end) {
        // Plain ASCII, eight bytes at a time.
        std::uint64_t word;
        while (end - p >= 8 && (std::memcpy(&word, p, 8), (word & 0x8080808080808080ULL) == 0))
            p += 8;
        if (p == end)
            break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int len = codepage::utf8SequenceLength(p, end);
        if (len == 0 || (marks == MarkCharacters::Refused && isMark(codepage::decodeUtf8Sequence(p, len))))
            return false;
        p += len;
    }
    return true;
}

} // namespace

bool isValidUtf8(QByteArrayView bytes) { return scanUtf8(bytes, MarkCharacters::Allowed); }

Encoding detect(QByteArrayView bytes)
{
    return scanUtf8(bytes, MarkCharacters::Refused) ? Encoding::Utf8 : Encoding::Windows1252;
}

QString toDisplay(QByteArrayView bytes, Encoding encoding)
{
    QString out;
    out.reserve(bytes.size());
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    while (p < end) {
        const unsigned char b = *p;
        if (b == '\r') {
            if (p + 1 < end && p[1] == '\n') {
                out.append(QLatin1Char('\n'));
                p += 2;
            } else {
                out.append(QChar(kCarriageReturnMark));
                ++p;
            }
        } else if (b == '\n') {
            out.append(QChar(kLineSeparator));
            ++p;
        } else if (b == 0) {
            out.append(QChar(kNullMark));
            ++p;
        } else if (b < 0x80) {
            out.append(QLatin1Char(char(b)));
            ++p;
        } else if (encoding == Encoding::Utf8) {
            const int len = codepage::utf8SequenceLength(p, end);
            if (len == 0) {
                // Not expected under Utf8, but never lose the byte.
                out.append(QChar(windows1252ToUnicode(b)));
                ++p;
            } else {
                appendCodePoint(out, codepage::decodeUtf8Sequence(p, len));
                p += len;
            }
        } else {
            out.append(QChar(windows1252ToUnicode(b)));
            ++p;
        }
    }
    return out;
}

void appendCodePoints(std::u32string &out, QByteArrayView bytes, Encoding encoding)
{
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    while (p < end) {
        const int len = encoding == Encoding::Utf8 ? codepage::utf8SequenceLength(p, end) : 0;
        if (len == 0) {
            // Windows-1252, or a byte that is no UTF-8 after all: never lost.
            out.push_back(windows1252ToUnicode(*p));
            ++p;
        } else {
            out.push_back(codepage::decodeUtf8Sequence(p, len));
            p += len;
        }
    }
}

namespace {

// The bytes of a mark or line break, or an empty view for any other
// character.
QByteArrayView markBytes(char16_t c, Marks marks)
{
    switch (c) {
    case '\n':
    case kParagraphSeparator:
        return "\r\n";
    case kLineSeparator:
        return "\n";
    case kCarriageReturnMark:
        return marks == Marks::Bytes ? QByteArrayView("\r") : QByteArrayView();
    case kNullMark:
        return marks == Marks::Bytes ? QByteArrayView("\0", 1) : QByteArrayView();
    default:
        return {};
    }
}

} // namespace

qsizetype firstOutside(QStringView shown, Encoding encoding, Marks marks)
{
    if (encoding == Encoding::Utf8)
        return -1;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t c = shown[i].unicode();
        if (unicodeToWindows1252(c) < 0 && markBytes(c, marks).isEmpty())
            return i;
    }
    return -1;
}

QString encodingName(Encoding encoding)
{
    return encoding == Encoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252");
}

ByteWriter::ByteWriter(Encoding encoding, qsizetype expectedSize)
    : m_encoding(encoding)
{
    m_out.reserve(expectedSize + expectedSize / 16);
}

void ByteWriter::appendCodePoint(char32_t cp)
{
    if (m_encoding == Encoding::Utf8) {
        appendUtf8(m_out, cp);
        return;
    }
    const int byte = cp < 0x10000 ? unicodeToWindows1252(char16_t(cp)) : -1;
    if (byte < 0)
        m_fits = false;
    else
        m_out.append(char(byte));
}

void ByteWriter::append(QStringView shown, Marks marks)
{
    const qsizetype n = shown.size();
    for (qsizetype i = 0; i < n && m_fits; ++i) {
        const char16_t c = shown[i].unicode();
        if (m_highSurrogate) {
            const char16_t high = std::exchange(m_highSurrogate, 0);
            if (QChar::isLowSurrogate(c)) {
                appendCodePoint(QChar::surrogateToUcs4(high, c));
                continue;
            }
            appendCodePoint(0xFFFD);
        }
        if (c < 0x80 && c != '\n') {
            m_out.append(char(c));
        } else if (const QByteArrayView mark = markBytes(c, marks); !mark.isEmpty()) {
            m_out.append(mark);
        } else if (QChar::isHighSurrogate(c)) {
            m_highSurrogate = c;
        } else {
            appendCodePoint(QChar::isLowSurrogate(c) ? 0xFFFD : c);
        }
    }
}

std::optional<QByteArray> ByteWriter::take()
{
    if (m_highSurrogate)
        appendCodePoint(0xFFFD);
    m_highSurrogate = 0;
    if (!m_fits)
        return std::nullopt;
    return std::move(m_out);
}

std::optional<QByteArray> fromDisplay(QStringView rawText, Encoding encoding, Marks marks)
{
    ByteWriter writer(encoding, rawText.size());
    writer.append(rawText, marks);
    return writer.take();
}

QByteArray normalizeLineBreaks(QByteArrayView bytes)
{
    // The same rule as formwren-decode's, which reads its input in pieces;
    // here too a piece at a time, so the result needs no room beyond what
    // it holds.
    constexpr qsizetype kPiece = 64 * 1024;
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 32);
    QByteArray piece(2 * kPiece, Qt::Uninitialized);
    bool afterCarriageReturn = false;
    for (qsizetype at = 0; at < bytes.size(); at += kPiece) {
        const QByteArrayView input = bytes.sliced(at, std::min(kPiece, bytes.size() - at));
        const std::size_t size = formdata::normalizeLineBreaksInto(
            std::string_view(input.data(), std::size_t(input.size())), piece.data(), afterCarriageReturn);
        out.append(piece.constData(), qsizetype(size));
    }
    return out;
}

QByteArray normalizedLineBreaks(QByteArray &&bytes)
{
    // Most files already end their lines with CR LF, or have one line: they
    // are kept as they are, without a copy.
    const qsizetype n = bytes.size();
    const char *data = bytes.constData();
    for (qsizetype i = 0; i < n; ++i) {
        if (data[i] == '\r') {
            if (i + 1 >= n || data[i + 1] != '\n')
                return normalizeLineBreaks(QByteArrayView(bytes));
            ++i;
        } else if (data[i] == '\n') {
            return normalizeLineBreaks(QByteArrayView(bytes));
        }
    }
    return std::move(bytes);
}

} // namespace textcodec
