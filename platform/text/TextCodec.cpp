#include "TextCodec.h"

#include "CodePage.h"
#include "DecodeStream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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
        while (end - p >= 8 && (std::memcpy(&word, p, 8), (word & 0x8080808080808080ULL) == 0))
            p += 8;
        if (p == end)
            break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int len = codepage::utf8SequenceLength(p, end);
        if (len == 0 || (marks == Marks::Refused && isMark(codepage::decodeUtf8Sequence(p, len))))
            return false;
        p += len;
    }
    return true;
}

} // namespace

bool isValidUtf8(QByteArrayView bytes) { return scanUtf8(bytes, Marks::Allowed); }

Encoding detect(QByteArrayView bytes)
{
    return scanUtf8(bytes, Marks::Refused) ? Encoding::Utf8 : Encoding::Windows1252;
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

QByteArray fromDisplay(QStringView rawText, Encoding encoding)
{
    QByteArray out;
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
