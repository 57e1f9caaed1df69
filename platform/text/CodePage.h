#pragma once

// The two code pages the program reads bytes in, as plain C++ with no Qt, so
// that the viewer's text box and the companion tool's tables make the same
// choice: UTF-8 where the bytes are well-formed UTF-8, Windows-1252 byte for
// byte otherwise (the five bytes that code page leaves undefined stand for
// U+0081, U+008D, U+008F, U+0090 and U+009D).
//
// It only reads and writes single code points and checks validity; how text
// is shown (line breaks, visible marks) is left to textcodec.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace codepage {

inline constexpr std::array<char16_t, 32> kHigh1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The code point that the Windows-1252 byte `byte` stands for.
inline constexpr char16_t windows1252ToUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHigh1252[byte - 0x80] : char16_t(byte);
}

// Length of the well-formed UTF-8 sequence at `p`, or 0 when there is none
// (a stray continuation byte, an overlong form, a surrogate, a code point
// above U+10FFFF, or a sequence cut by `end`).
inline int utf8SequenceLength(const unsigned char *p, const unsigned char *end)
{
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

// The code point of the well-formed sequence of `len` bytes at `p`.
inline char32_t decodeUtf8Sequence(const unsigned char *p, int len)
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

// True when the bytes from `p` to `end` (fewer than a sequence needs) can
// still begin a well-formed UTF-8 sequence.
inline bool startsUtf8Sequence(const unsigned char *p, const unsigned char *end)
{
    unsigned char padded[4] = {p[0], 0x80, 0x80, 0x80};
    // The second byte is the one whose range depends on the first.
    if (p[0] == 0xE0)
        padded[1] = 0xA0;
    else if (p[0] == 0xF0)
        padded[1] = 0x90;
    for (auto q = p; q < end; ++q)
        padded[q - p] = *q;
    const auto length = codepage::utf8SequenceLength(padded, padded + 4);
    return length > end - p;
}

// Appends `cp` as UTF-8 to any byte container with push_back (std::string,
// QByteArray).
template <class Bytes>
void appendUtf8(Bytes &out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

// The first byte at or after `p` that is not ASCII, or `end`; eight bytes
// at a time.
inline const unsigned char *skipAscii(const unsigned char *p, const unsigned char *end)
{
    std::uint64_t word;
    while (end - p >= 8 && (std::memcpy(&word, p, 8), (word & 0x8080808080808080ULL) == 0))
        p += 8;
    while (p < end && *p < 0x80)
        ++p;
    return p;
}

// True when the `size` bytes at `data` are well-formed UTF-8.
inline bool isValidUtf8(const char *data, std::size_t size)
{
    auto p = reinterpret_cast<const unsigned char *>(data);
    const auto end = p + size;
    while ((p = skipAscii(p, end)) < end) {
        const int len = utf8SequenceLength(p, end);
        if (len == 0)
            return false;
        p += len;
    }
    return true;
}

inline bool isValidUtf8(std::string_view bytes) { return isValidUtf8(bytes.data(), bytes.size()); }

// `bytes` read as Windows-1252, in UTF-8.
inline std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (const char c : bytes)
        appendUtf8(out, windows1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

// `bytes` as UTF-8: unchanged when they are valid UTF-8, otherwise each byte
// read as Windows-1252.
inline std::string toUtf8(std::string_view bytes)
{
    return isValidUtf8(bytes) ? std::string(bytes) : windows1252ToUtf8(bytes);
}

} // namespace codepage
