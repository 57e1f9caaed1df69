#pragma once

// How the program's byte text is shown in a text box and read back from it.
//
// The program's text is bytes (lines end with CR LF), shown through one
// encoding per text (Charset.h decides which and converts). A byte that
// starts no character of that encoding is shown as a visible mark of its
// own, U+EF00 plus the byte, and read back as that byte, so that any bytes
// in any encoding come back exactly as they went in.
//
// The shown text uses the text box's own conventions: a CR LF pair is a new
// paragraph ("\n" when setting, U+2029 in the document's raw text), a lone LF
// is a line separator (U+2028), and a lone CR and a zero byte are shown as the
// visible marks U+240D and U+2400. A character of the text that is itself
// one of these (or one of the byte marks) is shown as the marks of its
// bytes, so reading the text back always gives exactly the bytes that were
// put in.
//
// Text read back has one encoding: a character the chosen encoding cannot
// hold is reported, never written in another encoding. The marks are the
// program's only where it put them; the same characters typed by the user
// are read back as themselves (Marks::Characters). This class knows nothing
// about widgets; the editor uses it on both sides.

#include "Charset.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <string>

namespace textcodec {

using Encoding = charset::Encoding;

constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kParagraphSeparator = 0x2029;
constexpr char16_t kCarriageReturnMark = 0x240D;
constexpr char16_t kNullMark = 0x2400;
// The mark of byte b that starts no character: kByteMarks + b.
constexpr char16_t kByteMarks = 0xEF00;

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool isValidUtf8(QByteArrayView bytes);

// The encoding under which `bytes` is shown when nothing declares one
// (charset::decide).
Encoding detect(QByteArrayView bytes);

// The text to give the text box for `bytes` in `encoding`.
QString toDisplay(QByteArrayView bytes, Encoding encoding);

// How many bytes at the end of `bytes` may be the start of a character that
// the bytes after them complete: a slice of a longer text ends before them.
qsizetype incompleteTail(QByteArrayView bytes, Encoding encoding);

// How the marks U+240D and U+2400 of a shown text are read back: as the lone
// CR and the zero byte the program shows with them, or as the characters
// themselves, which is what the user typed.
enum class Marks { Bytes, Characters };

// The index of the first character of `shown` that has no bytes under
// `encoding`, or -1 when every one has.
qsizetype firstOutside(QStringView shown, Encoding encoding, Marks marks = Marks::Bytes);

// The encoding's name as the user reads it: "UTF-8", "Windows-1252".
QString encodingName(Encoding encoding);
// The name of a group of encodings as a menu shows it ("Cyrillic").
QString groupName(charset::Group group);

// Writes shown text as the bytes of one encoding, a piece at a time: "\n" and
// U+2029 as CR LF, U+2028 as LF, and the marks as `marks` says. A surrogate
// pair may be split between two pieces; a lone surrogate is written as
// U+FFFD under UTF-8 (and has no bytes in any other encoding).
class ByteWriter
{
public:
    explicit ByteWriter(Encoding encoding, qsizetype expectedSize = 0);
    void append(QStringView shown, Marks marks = Marks::Bytes);
    // False once a character had no bytes under the encoding; what comes
    // after it is not written.
    bool fits() const { return m_fits; }
    // The bytes, or nothing when a character did not fit.
    std::optional<QByteArray> take();

private:
    void appendCodePoint(char32_t cp, Marks marks);

    const charset::Codec &m_codec;
    QByteArray m_out;
    char16_t m_highSurrogate = 0;
    bool m_fits = true;
};

// The bytes for the text box's raw text (QTextDocument::toRawText()), or
// nothing when a character has no bytes under `encoding`.
std::optional<QByteArray> fromDisplay(QStringView rawText, Encoding encoding, Marks marks = Marks::Bytes);

// One code point of Windows-1252, as shown; for printing byte by byte.
char16_t windows1252ToUnicode(unsigned char byte);

// Appends the code points of `bytes` under `encoding` to `out`, one for each
// character the text box shows, but without its marks: a CR, an LF and a
// zero byte stay what they are, and a byte that starts no character is
// U+FFFD. For printing, in one pass and without an intermediate copy of a
// long text.
void appendCodePoints(std::u32string &out, QByteArrayView bytes, Encoding encoding);

// Turns every line break (CR, LF or CR LF) into CR LF, as loading a text file
// does.
QByteArray normalizeLineBreaks(QByteArrayView bytes);
// The same, keeping `bytes` itself when no line break needs to change.
QByteArray normalizedLineBreaks(QByteArray &&bytes);

} // namespace textcodec
