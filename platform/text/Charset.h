#pragma once

// The encodings a form's text may come in, in plain C++ without Qt: which one
// a text is in, and how its bytes turn into characters and back.
//
// A text's encoding is decided once (decide()), in this order: the form's
// own `_charset_` field (browsers fill it with the page's encoding); the
// charset its mail part declares; UTF-8 when the bytes are valid UTF-8 and
// hold more than ASCII; otherwise uchardet's guess weighed with the legacy
// code page of the user's locale (the code page a Windows system of that
// language reads text in), Windows-1252 where nothing else speaks.
//
// Characters and bytes are converted through tables made from ICU's
// converters, keeping only the mappings that go both ways: a character read
// from bytes is written back as exactly those bytes, and a byte that starts
// no character is reported as such (Codec::kNoCharacter), so that a caller
// can show it as a mark and write it back as itself.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace charset {

enum class Encoding : std::uint8_t {
    Utf8,
    Windows1252,
    Windows1250,
    Windows1251,
    Windows1253,
    Windows1254,
    Windows1255,
    Windows1256,
    Windows1257,
    Windows1258,
    Windows874,
    Iso8859_2,
    Iso8859_3,
    Iso8859_4,
    Iso8859_5,
    Iso8859_6,
    Iso8859_7,
    Iso8859_8,
    Iso8859_10,
    Iso8859_13,
    Iso8859_14,
    Iso8859_15,
    Koi8R,
    Koi8U,
    Ibm866,
    ShiftJis,
    EucJp,
    Gbk,
    Gb18030,
    EucKr,
    Big5,
};

// The scripts the legacy encodings are grouped by, as an encoding menu
// lists them.
enum class Group : std::uint8_t {
    Unicode,
    Western,
    CentralEuropean,
    SouthEuropean,
    Nordic,
    Baltic,
    Cyrillic,
    Greek,
    Turkish,
    Hebrew,
    Arabic,
    Vietnamese,
    Thai,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    Korean,
};

struct Info
{
    Encoding encoding;
    // The name written into tables and files, as the web knows it
    // ("windows-1251", "shift_jis").
    std::string_view name;
    // The name as the user reads it ("Windows-1251", "Shift_JIS").
    std::string_view shownName;
    Group group;
};

// Every encoding, in the order a menu lists them: UTF-8, then by group.
std::span<const Info> encodings();
const Info &info(Encoding encoding);

// The encoding an encoding label names (a `_charset_` value, a MIME
// charset, a name uchardet gives, the tool's --encoding), case and
// punctuation aside, as browsers read labels: "latin1", "iso-8859-1" and
// "us-ascii" are Windows-1252, "gb2312" is GBK, "euc-kr" is Windows-949,
// "shift_jis" is Windows-31J. Nothing for a label of an encoding the
// program does not read.
std::optional<Encoding> fromName(std::string_view label);

// The legacy code page of a locale name such as "ru_RU.UTF-8" or
// "sr_RS@latin": the code page a Windows system of that language uses for
// text that does not say its encoding. Windows-1252 for any other.
Encoding legacyEncodingForLocale(std::string_view locale);
// The same for the user's locale (LC_ALL, LC_CTYPE, LANG: the first set).
Encoding userLegacyEncoding();

// The value of the field named `_charset_` in form data (fields split at
// "&" or at line breaks, so decoded text works as well), percent-decoded;
// empty when there is none.
std::string findCharsetField(std::string_view formData);

// The encoding that one of the two declarations names, the field first;
// nothing when neither names one the program reads. A declared "us-ascii"
// says nothing about the bytes behind the escapes of form data, and counts
// as no declaration.
std::optional<Encoding> declaredEncoding(std::string_view charsetField, std::string_view declaredCharset);

// Weighs a text's bytes as they come, a piece at a time, for the last two
// steps of the decision (UTF-8, then the guess weighed with `legacy`).
class Detector
{
public:
    explicit Detector(Encoding legacy);
    Detector(const Detector &) = delete;
    Detector &operator=(const Detector &) = delete;
    ~Detector();

    void feed(std::string_view bytes);
    Encoding result() const;

    // How the result came about, for measuring the guess.
    enum class Reason { Ascii, Utf8, ShortUtf8ReadAsLegacy, Guess, Legacy, Default };
    Reason reason() const;

private:
    struct State;
    State *m_state;
};

// The encoding of the text `bytes`, decided once, in the order above.
Encoding decide(std::string_view bytes, std::string_view charsetField = {}, std::string_view declaredCharset = {});
// The same with the legacy code page given rather than the user's.
Encoding decide(std::string_view bytes, std::string_view charsetField, std::string_view declaredCharset,
                Encoding legacy);

// Characters and bytes of one encoding, both ways.
class Codec
{
public:
    static constexpr char32_t kNoCharacter = 0xFFFFFFFF;

    struct Unit
    {
        // The character, or kNoCharacter for one byte that starts none.
        char32_t character;
        int length;
    };

    // The codec of `encoding`, made on first use (safe from any thread).
    static const Codec &of(Encoding encoding);

    Encoding encoding() const { return m_encoding; }
    // True when every character is one byte.
    bool singleByte() const { return m_singleByte; }

    // The character that the bytes at `p` start with, and how many bytes
    // it takes (at least one, never past `end`).
    Unit next(const unsigned char *p, const unsigned char *end) const;
    // The bytes of `character`, written to `out` (room for four); their
    // count, or 0 when the encoding has none for it.
    int encode(char32_t character, char *out) const;
    // True when the bytes from `p` to `end` (one to three) are the start of
    // a character that needs more bytes.
    bool startsLonger(const unsigned char *p, const unsigned char *end) const;

    struct Tables;
    ~Codec();

private:
    explicit Codec(Encoding encoding);
    Encoding m_encoding;
    bool m_singleByte = true;
    Tables *m_tables = nullptr;
};

// `bytes` read in `encoding` as UTF-8; a byte that starts no character
// becomes U+FFFD.
std::string toUtf8(std::string_view bytes, Encoding encoding);

} // namespace charset
