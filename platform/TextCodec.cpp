/*
 * Converts between file bytes and the text shown in a text box, and brings line breaks to CR LF.
 * detect picks the encoding, toDisplay decodes with it, and fromDisplay must be given the same
 * encoding to get the bytes back. In the display text a plain line feed stands for CR LF, while a
 * lone LF, a lone CR and a zero byte become mark characters, so that the way back can tell them
 * apart. Both UTF-8 scanning and decoding rest on sequenceLength for what counts as well-formed.
 */
#include "TextCodec.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace textcodec {
namespace {

// Indexed by byte minus 0x80, so 0x80 gives U+20AC. Bytes without a character of their own, such
// as 0x81, map to the code point of the same value, which lets unicodeToWindows1252 find them
// again.
constexpr std::array<char16_t, 32> kHigh1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Length of the well-formed UTF-8 sequence at `p`, or 0 when there is none.
inline int sequenceLength(const unsigned char *p, const unsigned char *end)
{
    // Needs p < end, as the first byte is read unchecked. Lead bytes 0xC0, 0xC1 and those above
    // 0xF4, as well as a stray continuation byte, match no range below and give 0.
    const unsigned char b0 = p[0];
    if (b0 < 0x80)
        return 1;
    const auto avail = end - p;
    auto cont = [](unsigned char b) { return (b & 0xC0) == 0x80; };
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return avail >= 2 && cont(p[1]) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (avail < 3 || !cont(p[1]) || !cont(p[2]))
            return 0;
        if (b0 == 0xE0 && p[1] < 0xA0)
            return 0; // overlong
        if (b0 == 0xED && p[1] >= 0xA0)
            return 0; // surrogate
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (avail < 4 || !cont(p[1]) || !cont(p[2]) || !cont(p[3]))
            return 0;
        if (b0 == 0xF0 && p[1] < 0x90)
            return 0; // overlong
        if (b0 == 0xF4 && p[1] >= 0x90)
            return 0; // above U+10FFFF
        return 4;
    }
    return 0;
}

// These characters carry line breaks and zero bytes in display text. If a file held one as real
// text, fromDisplay would write a control byte in its place.
inline bool isMark(char32_t cp)
{
    return cp == kLineSeparator || cp == kParagraphSeparator || cp == kCarriageReturnMark || cp == kNullMark;
}

// Expects a nonzero length from sequenceLength and checks nothing itself. E2 82 AC with length 3
// gives 0x2000 | 0x80 | 0x2C, which is U+20AC.
inline char32_t decodeSequence(const unsigned char *p, int len)
{
    switch (len) {
    case 1:
        return p[0];
    case 2:
        return (char32_t(p[0] & 0x1F) << 6) | (p[1] & 0x3F);
    case 3:
        return (char32_t(p[0] & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    default:
        return (char32_t(p[0] & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) | (char32_t(p[2] & 0x3F) << 6)
            | (p[3] & 0x3F);
    }
}

inline void appendCodePoint(QString &out, char32_t cp)
{
    // QString holds UTF-16, so a code point above U+FFFF takes two units: U+1F600 becomes D83D
    // DE00.
    if (cp < 0x10000) {
        out.append(QChar(char16_t(cp)));
    } else {
        out.append(QChar(QChar::highSurrogate(cp)));
        out.append(QChar(QChar::lowSurrogate(cp)));
    }
}

// The reverse of decodeSequence: U+00E9 becomes C3 A9. The caller must replace lone surrogates
// first, because the three-byte form of one is refused by sequenceLength.
inline void appendUtf8(QByteArray &out, char32_t cp)
{
    if (cp < 0x80) {
        out.append(char(cp));
    } else if (cp < 0x800) {
        out.append(char(0xC0 | (cp >> 6)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.append(char(0xE0 | (cp >> 12)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else {
        out.append(char(0xF0 | (cp >> 18)));
        out.append(char(0x80 | ((cp >> 12) & 0x3F)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    }
}

// The Windows-1252 byte for `c`, or -1 when the code page has none.
inline int unicodeToWindows1252(char16_t c)
{
    // U+0080 to U+009F are left to the table: U+0081 is found there, U+0080 is not and gives -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kHigh1252.size(); ++i) {
        if (kHigh1252[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

} // namespace

char16_t windows1252ToUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHigh1252[byte - 0x80] : char16_t(byte);
}

namespace {

enum class Marks { Allowed, Refused };

// True when `bytes` is well-formed UTF-8 and, with Marks::Refused, holds none
// of the characters the text box uses as marks.
bool scanUtf8(QByteArrayView bytes, Marks marks)
{
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    while (p < end) {
        // Plain ASCII, eight bytes at a time.
        std::uint64_t word;
        // The length is tested before memcpy reads eight bytes, and memcpy avoids an unaligned
        // access. A set top bit in one of the bytes ends the fast path.
        while (end - p >= 8 && (std::memcpy(&word, p, 8), (word & 0x8080808080808080ULL) == 0))
            p += 8;
        // The fast path may stop exactly at the end, where *p must not be read.
        if (p == end)
            break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int len = sequenceLength(p, end);
        if (len == 0 || (marks == Marks::Refused && isMark(decodeSequence(p, len))))
            return false;
        p += len;
    }
    return true;
}

} // namespace

bool isValidUtf8(QByteArrayView bytes) { return scanUtf8(bytes, Marks::Allowed); }

Encoding detect(QByteArrayView bytes)
{
    // Empty and pure ASCII input counts as UTF-8. Well-formed UTF-8 that contains a mark character
    // is treated as Windows-1252, so that its bytes survive the round trip one by one.
    return scanUtf8(bytes, Marks::Refused) ? Encoding::Utf8 : Encoding::Windows1252;
}

QString toDisplay(QByteArrayView bytes, Encoding encoding)
{
    QString out;
    // Enough for the whole result, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(bytes.size());
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    while (p < end) {
        const unsigned char b = *p;
        if (b == '\r') {
            // A CR as the very last byte has no partner and becomes a mark.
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
            const int len = sequenceLength(p, end);
            if (len == 0) {
                // Not expected under Utf8, but never lose the byte.
                out.append(QChar(windows1252ToUnicode(b)));
                ++p;
            } else {
                appendCodePoint(out, decodeSequence(p, len));
                p += len;
            }
        } else {
            out.append(QChar(windows1252ToUnicode(b)));
            ++p;
        }
    }
    return out;
}

QByteArray fromDisplay(QStringView rawText, Encoding encoding)
{
    QByteArray out;
    // The extra sixteenth is a guess at the room for added CRs and multi-byte characters; append
    // still grows the buffer when needed.
    out.reserve(rawText.size() + rawText.size() / 16);
    const qsizetype n = rawText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = rawText[i].unicode();
        if (c < 0x80) {
            if (c == '\n') {
                out.append("\r\n", 2);
            } else {
                out.append(char(c));
            }
            continue;
        }
        // The marks are handled before the encoding is looked at, because they mean the same bytes
        // in both. Here continue moves on to the next character of the for loop.
        switch (c) {
        case kParagraphSeparator:
            out.append("\r\n", 2);
            continue;
        case kLineSeparator:
            out.append('\n');
            continue;
        case kCarriageReturnMark:
            out.append('\r');
            continue;
        case kNullMark:
            out.append('\0');
            continue;
        default:
            break;
        }
        if (encoding == Encoding::Windows1252) {
            const int byte = unicodeToWindows1252(c);
            if (byte >= 0) {
                out.append(char(byte));
                continue;
            }
        }
        // A surrogate pair is joined and its second half skipped. A surrogate without its partner
        // has no UTF-8 form and is written as U+FFFD, the bytes EF BF BD.
        char32_t cp = c;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(rawText[i + 1].unicode())) {
            cp = QChar::surrogateToUcs4(c, rawText[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c)) {
            cp = 0xFFFD;
        }
        appendUtf8(out, cp);
    }
    return out;
}

QByteArray normalizeLineBreaks(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 32);
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    // Copies the runs between line breaks whole; a long file has many.
    while (p < end) {
        const char *q = p;
        while (q < end && *q != '\r' && *q != '\n')
            ++q;
        out.append(p, q - p);
        if (q == end)
            break;
        out.append("\r\n", 2);
        // CR LF is skipped as one break, a lone CR or LF as one byte: "a\nb\rc" becomes three
        // lines, and CR CR LF counts as two breaks.
        q += (*q == '\r' && q + 1 < end && q[1] == '\n') ? 2 : 1;
        p = q;
    }
    return out;
}

QByteArray normalizedLineBreaks(QByteArray &&bytes)
{
    // Most files already end their lines with CR LF, or have one line: they
    // are kept as they are, without a copy.
    const qsizetype n = bytes.size();
    const char *data = bytes.constData();
    // Stops at the first break that is not CR LF and then converts from the start of the data, so
    // nothing found so far has to be kept.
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
