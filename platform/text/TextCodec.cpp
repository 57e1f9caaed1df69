/*
 * Turns encoded bytes into the text a text box shows and shown text back into bytes, leaving the
 * rules of each encoding to charset::Codec. toDisplay makes the line breaks and marks, and
 * ByteWriter undoes them with markBytes and isByteMark, the same two tests firstOutside uses when
 * it looks for a character that cannot be written. ByteWriter keeps a waiting high surrogate and a
 * failure flag from one append to the next, so its result is complete only through take.
 * Line-break normalization works on raw bytes and needs no encoding.
 */
#include "TextCodec.h"

#include "CodePage.h"
#include "DecodeStream.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace textcodec {
namespace {

using charset::Codec;
using codepage::appendUtf8;

// The characters the shown text uses for line breaks and bytes: a text
// character that is one of them is shown as the marks of its bytes.
inline bool isReserved(char32_t cp)
{
    // Shown as itself, U+2028 would be read back as a plain LF. Under UTF-8 its bytes E2 80 A8 are
    // shown as U+EFE2 U+EF80 U+EFA8 instead, which read back as the same three bytes.
    return cp == kLineSeparator || cp == kParagraphSeparator || cp == kCarriageReturnMark || cp == kNullMark
        || (cp >= kByteMarks && cp <= kByteMarks + 0xFF);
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

inline std::string_view view(QByteArrayView bytes) { return {bytes.data(), std::size_t(bytes.size())}; }

} // namespace

char16_t windows1252ToUnicode(unsigned char byte) { return codepage::windows1252ToUnicode(byte); }

bool isValidUtf8(QByteArrayView bytes) { return codepage::isValidUtf8(bytes.data(), std::size_t(bytes.size())); }

Encoding detect(QByteArrayView bytes) { return charset::decide(view(bytes)); }

QString toDisplay(QByteArrayView bytes, Encoding encoding)
{
    const Codec &codec = Codec::of(encoding);
    QString out;
    out.reserve(bytes.size());
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    while (p < end) {
        const unsigned char b = *p;
        if (b == '\r') {
            // The bound is tested before p[1] is read, so a CR that ends the input counts as a
            // lone one. A slice cut between CR and LF therefore shows U+240D and then U+2028
            // instead of one paragraph break.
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
        } else {
            const Codec::Unit unit = codec.next(p, end);
            if (unit.character == Codec::kNoCharacter || isReserved(unit.character)) {
                // Never lose a byte: each is shown as a mark of its own.
                for (int i = 0; i < unit.length; ++i)
                    out.append(QChar(char16_t(kByteMarks + p[i])));
            } else {
                appendCodePoint(out, unit.character);
            }
            p += unit.length;
        }
    }
    return out;
}

qsizetype incompleteTail(QByteArrayView bytes, Encoding encoding)
{
    const Codec &codec = Codec::of(encoding);
    if (codec.singleByte() || bytes.isEmpty())
        return 0;
    auto begin = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = begin + bytes.size();
    // Characters are read from the last byte below "0", which is a whole
    // character in every encoding, or else from the start.
    auto p = end;
    // Going back past the last few bytes is needed because a trail byte of a double-byte encoding
    // can look like a lead byte. Text with no byte below 0x30 is read from its start.
    while (p > begin && p[-1] >= 0x30)
        --p;
    auto tailStart = end;
    while (p < end) {
        // Characters take at most four bytes, so an unfinished one has at most three. For 41 E2 82
        // under UTF-8, 41 is stepped over and the two bytes left at E2 are the tail once
        // startsLonger accepts them, so the result is 2.
        if (end - p <= 3 && codec.startsLonger(p, end)) {
            tailStart = p;
            break;
        }
        p += codec.next(p, end).length;
    }
    return qsizetype(end - tailStart);
}

void appendCodePoints(std::u32string &out, QByteArrayView bytes, Encoding encoding)
{
    const Codec &codec = Codec::of(encoding);
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            out.push_back(*p);
            ++p;
            continue;
        }
        const Codec::Unit unit = codec.next(p, end);
        out.push_back(unit.character == Codec::kNoCharacter ? char32_t(0xFFFD) : unit.character);
        p += unit.length;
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
        // The length is given because a view made from the literal alone ends at its first null.
        // It would be empty, which the callers take to mean no mark.
        return marks == Marks::Bytes ? QByteArrayView("\0", 1) : QByteArrayView();
    default:
        return {};
    }
}

inline bool isByteMark(char32_t cp, Marks marks)
{
    return marks == Marks::Bytes && cp >= kByteMarks && cp <= kByteMarks + 0xFF;
}

} // namespace

qsizetype firstOutside(QStringView shown, Encoding encoding, Marks marks)
{
    if (encoding == Encoding::Utf8)
        return -1;
    const Codec &codec = Codec::of(encoding);
    char bytes[4];
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t c = shown[i].unicode();
        if (c < 0x80 || !markBytes(c, marks).isEmpty() || isByteMark(c, marks))
            continue;
        char32_t cp = c;
        if (QChar::isHighSurrogate(c) && i + 1 < shown.size() && QChar::isLowSurrogate(shown[i + 1].unicode())) {
            cp = QChar::surrogateToUcs4(c, shown[i + 1].unicode());
            if (codec.encode(cp, bytes) > 0) {
                // The low surrogate is passed over too; read alone on the next turn, it would be
                // reported as a lone surrogate.
                ++i;
                continue;
            }
            return i;
        }
        if (QChar::isSurrogate(c) || codec.encode(cp, bytes) == 0)
            return i;
    }
    return -1;
}

QString encodingName(Encoding encoding) { return QString::fromLatin1(charset::info(encoding).shownName); }

QString groupName(charset::Group group)
{
    using charset::Group;
    switch (group) {
    case Group::Unicode:
        return QCoreApplication::translate("textcodec", "Unicode");
    case Group::Western:
        return QCoreApplication::translate("textcodec", "Western European");
    case Group::CentralEuropean:
        return QCoreApplication::translate("textcodec", "Central European");
    case Group::SouthEuropean:
        return QCoreApplication::translate("textcodec", "South European");
    case Group::Nordic:
        return QCoreApplication::translate("textcodec", "Nordic");
    case Group::Baltic:
        return QCoreApplication::translate("textcodec", "Baltic");
    case Group::Cyrillic:
        return QCoreApplication::translate("textcodec", "Cyrillic");
    case Group::Greek:
        return QCoreApplication::translate("textcodec", "Greek");
    case Group::Turkish:
        return QCoreApplication::translate("textcodec", "Turkish");
    case Group::Hebrew:
        return QCoreApplication::translate("textcodec", "Hebrew");
    case Group::Arabic:
        return QCoreApplication::translate("textcodec", "Arabic");
    case Group::Vietnamese:
        return QCoreApplication::translate("textcodec", "Vietnamese");
    case Group::Thai:
        return QCoreApplication::translate("textcodec", "Thai");
    case Group::Japanese:
        return QCoreApplication::translate("textcodec", "Japanese");
    case Group::ChineseSimplified:
        return QCoreApplication::translate("textcodec", "Chinese Simplified");
    case Group::ChineseTraditional:
        return QCoreApplication::translate("textcodec", "Chinese Traditional");
    case Group::Korean:
        return QCoreApplication::translate("textcodec", "Korean");
    }
    return {};
}

ByteWriter::ByteWriter(Encoding encoding, qsizetype expectedSize)
    : m_codec(Codec::of(encoding))
{
    // A sixteenth is added for the line breaks that grow from one unit to CR LF: 1600 gives room
    // for 1700 bytes. It is only a first guess, and m_out grows when the text needs more.
    m_out.reserve(expectedSize + expectedSize / 16);
}

void ByteWriter::appendCodePoint(char32_t cp, Marks marks)
{
    // This test comes before any encoding: under Marks::Bytes U+EFE9 must give the single byte E9,
    // while the UTF-8 branch would write the three bytes of the character.
    if (isByteMark(cp, marks)) {
        m_out.append(char(cp - kByteMarks));
        return;
    }
    if (m_codec.encoding() == Encoding::Utf8) {
        appendUtf8(m_out, cp);
        return;
    }
    char bytes[4];
    const int size = m_codec.encode(cp, bytes);
    if (size == 0)
        m_fits = false;
    else
        m_out.append(bytes, size);
}

void ByteWriter::append(QStringView shown, Marks marks)
{
    const qsizetype n = shown.size();
    for (qsizetype i = 0; i < n && m_fits; ++i) {
        const char16_t c = shown[i].unicode();
        if (m_highSurrogate) {
            // The waiting half is cleared before use, so it is written once. If D83D ended the
            // last piece and this one starts with DE00, they join to U+1F600; otherwise the half
            // becomes U+FFFD and c is still handled below as a character of its own.
            const char16_t high = std::exchange(m_highSurrogate, 0);
            if (QChar::isLowSurrogate(c)) {
                appendCodePoint(QChar::surrogateToUcs4(high, c), marks);
                continue;
            }
            appendCodePoint(0xFFFD, marks);
        }
        if (c < 0x80 && c != '\n') {
            m_out.append(char(c));
        } else if (const QByteArrayView mark = markBytes(c, marks); !mark.isEmpty()) {
            m_out.append(mark);
        } else if (QChar::isHighSurrogate(c)) {
            m_highSurrogate = c;
        } else {
            // markBytes does not know the byte marks, so they arrive here and appendCodePoint
            // turns them back into bytes.
            appendCodePoint(QChar::isLowSurrogate(c) ? 0xFFFD : c, marks);
        }
    }
}

std::optional<QByteArray> ByteWriter::take()
{
    // No low surrogate can follow any more. This comes before the m_fits test because U+FFFD may
    // itself have no bytes under the encoding.
    if (m_highSurrogate)
        appendCodePoint(0xFFFD, Marks::Characters);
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
    // Twice the input size, because a piece of nothing but LF doubles: 65536 bytes in, 131072 out.
    QByteArray piece(2 * kPiece, Qt::Uninitialized);
    // Declared outside the loop so that a CR at the end of one piece and an LF at the start of the
    // next count as one break.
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
            // Steps over the LF of the pair, which the next turn would otherwise take for a lone
            // one.
            ++i;
        } else if (data[i] == '\n') {
            return normalizeLineBreaks(QByteArrayView(bytes));
        }
    }
    return std::move(bytes);
}

} // namespace textcodec
