/*
 * Converts between bytes and characters, one character at a time. UTF-8 and Windows-1252 are
 * computed; for the others the constructor tries byte sequences on ICU and fills both directions
 * from the same results, so next() and encode() agree. Codec::of() builds a codec at its first use
 * and gives the same one to every thread, which works because the tables are only read afterwards.
 * GB18030's four-byte characters stay out of the tables and go to a converter owned by the calling
 * thread.
 */
#include "Charset.h"

#include "CharsetTable.h"
#include "CodePage.h"

#include <unicode/ucnv.h>

#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace charset {

using table::Converter;
using table::decodeExactly;
using table::Entry;
using table::entryOf;
using table::openStrict;

namespace {

// Checks only the shape; whether the sequence stands for a character is left to ICU. Four bytes
// must be readable at `p`.
bool isGb18030FourByte(const unsigned char *p)
{
    return p[0] >= 0x81 && p[0] <= 0xFE && p[1] >= 0x30 && p[1] <= 0x39 && p[2] >= 0x81 && p[2] <= 0xFE && p[3] >= 0x30
        && p[3] <= 0x39;
}

// The length goes in the top byte and the character's first byte in the lowest: A4 A2 becomes
// 0x0200A2A4. A fourth byte would run into the length, so four-byte characters cannot go in the
// reverse map.
std::uint32_t packed(const unsigned char *bytes, int length)
{
    std::uint32_t value = std::uint32_t(length) << 24;
    for (int i = 0; i < length; ++i)
        value |= std::uint32_t(bytes[i]) << (8 * i);
    return value;
}

} // namespace

struct Codec::Tables
{
    std::array<char32_t, 256> single{};
    std::array<bool, 256> lead{};
    // [lead * 256 + trail]; empty for a single-byte encoding.
    std::vector<char32_t> pairs;
    // EUC-JP's three-byte characters after 0x8F: [second * 256 + third].
    std::vector<char32_t> triples;
    // GB18030's four-byte characters are read through ICU as they come.
    const char *fourByteConverter = nullptr;
    // Character -> bytes (packed()), from the tables above.
    std::unordered_map<char32_t, std::uint32_t> reverse;
};

namespace {

// A converter of this thread's own, for the characters that are not in the
// tables (GB18030's four-byte ones).
UConverter *threadConverter(const char *name)
{
    // An ICU converter keeps state between calls, so threads must not use one at the same time.
    // The key is the pointer, not the text of the name. A failed opening leaves null, and the next
    // call tries again.
    thread_local std::unordered_map<const char *, Converter> converters;
    Converter &converter = converters[name];
    if (!converter)
        converter = openStrict(name);
    return converter.get();
}

} // namespace

Codec::Codec(Encoding encoding)
    : m_encoding(encoding)
{
    const Entry &entry = entryOf(encoding);
    if (!entry.icu) {
        // No tables are made here, so next(), encode() and startsLonger() must deal with these
        // encodings before they touch m_tables.
        m_singleByte = encoding != Encoding::Utf8;
        return;
    }
    m_singleByte = !entry.multiByte;
    auto tables = std::make_unique<Tables>();
    // When this is null the tables hold no character and no lead byte; ASCII still works, because
    // next() and encode() settle it before any lookup.
    const Converter converter = openStrict(entry.icu);
    tables->single.fill(kNoCharacter);
    auto remember = [&](const unsigned char *bytes, int length, char32_t character) {
        tables->reverse.emplace(character, packed(bytes, length));
    };
    for (int b = 0; b < 256; ++b) {
        const unsigned char byte[1] = {static_cast<unsigned char>(b)};
        const char32_t character = converter ? decodeExactly(converter.get(), reinterpret_cast<const char *>(byte), 1)
                                             : kNoCharacter;
        tables->single[std::size_t(b)] = character;
        if (character != kNoCharacter)
            remember(byte, 1, character);
    }
    if (entry.multiByte && converter) {
        tables->pairs.assign(256 * 256, kNoCharacter);
        // Trail bytes are never below "0": a CR, an LF or a zero byte always
        // stands for itself.
        for (int lead = 0x80; lead < 256; ++lead) {
            // next() tries the single byte first, so a pair under such a lead could never be
            // reached.
            if (tables->single[std::size_t(lead)] != kNoCharacter)
                continue;
            for (int trail = 0x30; trail < 256; ++trail) {
                const unsigned char pair[2] = {static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)};
                const char32_t character = decodeExactly(converter.get(), reinterpret_cast<const char *>(pair), 2);
                if (character == kNoCharacter)
                    continue;
                tables->pairs[std::size_t(lead * 256 + trail)] = character;
                // A set flag also tells next() that `pairs` is filled and can be indexed.
                tables->lead[std::size_t(lead)] = true;
                remember(pair, 2, character);
            }
        }
        if (encoding == Encoding::EucJp) {
            // Filled for EUC-JP alone: next() and startsLonger() take a non-empty table as the
            // sign of that encoding.
            tables->triples.assign(256 * 256, kNoCharacter);
            for (int second = 0xA1; second < 0xFF; ++second) {
                for (int third = 0xA1; third < 0xFF; ++third) {
                    const unsigned char triple[3] = {0x8F, static_cast<unsigned char>(second),
                                                     static_cast<unsigned char>(third)};
                    const char32_t character = decodeExactly(converter.get(), reinterpret_cast<const char *>(triple),
                                                             3);
                    if (character == kNoCharacter)
                        continue;
                    tables->triples[std::size_t(second * 256 + third)] = character;
                    remember(triple, 3, character);
                }
            }
        }
        if (encoding == Encoding::Gb18030)
            tables->fourByteConverter = entry.icu;
    }
    m_tables = tables.release();
}

// Must stay below the definition of Tables: deleting an incomplete type would not run its
// destructor.
Codec::~Codec() { delete m_tables; }

const Codec &Codec::of(Encoding encoding)
{
    static std::array<std::once_flag, table::kEncodingCount> made;
    static std::array<std::unique_ptr<Codec>, table::kEncodingCount> codecs;
    const auto index = std::size_t(encoding);
    // Each encoding has its own flag, so threads wait only for the codec they ask for. If the
    // constructor throws, the flag stays unset and the next call tries again.
    std::call_once(made[index], [&] { codecs[index].reset(new Codec(encoding)); });
    return *codecs[index];
}

// Needs `p` < `end`. The length is at least 1 even when nothing matches, so a caller's loop always
// moves on and the bytes after a bad one are tried afresh.
Codec::Unit Codec::next(const unsigned char *p, const unsigned char *end) const
{
    const unsigned char b = *p;
    // No encoding here has a character that starts with an ASCII byte and
    // goes on.
    if (b < 0x80)
        return {b, 1};
    switch (m_encoding) {
    case Encoding::Utf8: {
        const int length = codepage::utf8SequenceLength(p, end);
        if (length == 0)
            return {kNoCharacter, 1};
        return {codepage::decodeUtf8Sequence(p, length), length};
    }
    case Encoding::Windows1252:
        return {codepage::windows1252ToUnicode(b), 1};
    default:
        break;
    }
    const Tables &t = *m_tables;
    if (const char32_t character = t.single[b]; character != kNoCharacter)
        return {character, 1};
    const auto left = end - p;
    // A pair without a character falls through instead of failing: in GB18030, 81 30 is no pair
    // but may begin a four-byte character, tested below.
    if (t.lead[b] && left >= 2) {
        if (const char32_t character = t.pairs[std::size_t(b) * 256 + p[1]]; character != kNoCharacter)
            return {character, 2};
    }
    if (b == 0x8F && !t.triples.empty() && left >= 3) {
        if (const char32_t character = t.triples[std::size_t(p[1]) * 256 + p[2]]; character != kNoCharacter)
            return {character, 3};
    }
    if (t.fourByteConverter && left >= 4 && isGb18030FourByte(p)) {
        if (UConverter *converter = threadConverter(t.fourByteConverter)) {
            const char32_t character = decodeExactly(converter, reinterpret_cast<const char *>(p), 4);
            if (character != kNoCharacter)
                return {character, 4};
        }
    }
    return {kNoCharacter, 1};
}

int Codec::encode(char32_t character, char *out) const
{
    if (character < 0x80) {
        out[0] = char(character);
        return 1;
    }
    if (m_encoding == Encoding::Utf8) {
        // appendUtf8() does not check its input and would write ill-formed bytes for these.
        if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
            return 0;
        std::string bytes;
        codepage::appendUtf8(bytes, character);
        std::memcpy(out, bytes.data(), bytes.size());
        return int(bytes.size());
    }
    if (m_encoding == Encoding::Windows1252) {
        for (int b = 0x80; b < 0x100; ++b) {
            if (codepage::windows1252ToUnicode(static_cast<unsigned char>(b)) == character) {
                out[0] = char(b);
                return 1;
            }
        }
        return 0;
    }
    const Tables &t = *m_tables;
    if (const auto found = t.reverse.find(character); found != t.reverse.end()) {
        // Undoes packed(): 0x0200A2A4 gives length 2, then A4 and A2.
        const int length = int(found->second >> 24);
        for (int i = 0; i < length; ++i)
            out[i] = char((found->second >> (8 * i)) & 0xFF);
        return length;
    }
    if (t.fourByteConverter && character <= 0x10FFFF && !(character >= 0xD800 && character <= 0xDFFF)) {
        UConverter *converter = threadConverter(t.fourByteConverter);
        if (!converter)
            return 0;
        UChar units[2];
        int32_t count = 0;
        UBool failed = false;
        // Makes one UTF-16 unit, or two above U+FFFF: U+1F600 becomes D83D DE00.
        U16_APPEND(units, count, 2, UChar32(character), failed);
        char bytes[8];
        UErrorCode error = U_ZERO_ERROR;
        const int32_t written = ucnv_fromUChars(converter, bytes, sizeof bytes, units, count, &error);
        // Only what reads back as the same character is written.
        if (failed || U_FAILURE(error) || written != 4 || decodeExactly(converter, bytes, 4) != character)
            return 0;
        std::memcpy(out, bytes, 4);
        return 4;
    }
    return 0;
}

// Tells whether the last bytes of a piece may be a character cut short, so that more input could
// complete it. A sequence that is already whole gives false.
bool Codec::startsLonger(const unsigned char *p, const unsigned char *end) const
{
    const auto size = end - p;
    // No character is longer than four bytes, and startsUtf8Sequence() copies what it gets into a
    // buffer of four.
    if (size < 1 || size > 3)
        return false;
    if (m_encoding == Encoding::Utf8)
        return codepage::startsUtf8Sequence(p, end);
    if (m_singleByte)
        return false;
    const Tables &t = *m_tables;
    const bool lead = p[0] >= 0x80 && t.single[p[0]] == kNoCharacter;
    if (size == 1 && lead && (t.lead[p[0]] || (p[0] == 0x8F && !t.triples.empty()) || t.fourByteConverter))
        return true;
    if (!t.triples.empty() && p[0] == 0x8F)
        return size == 2 && p[1] >= 0xA1 && p[1] <= 0xFE;
    // A lone lead byte has already returned true, so p[1] is readable here. 81 30 and 81 30 81 can
    // still grow to four bytes; 81 30 41 cannot.
    if (t.fourByteConverter && lead && p[0] <= 0xFE && p[1] >= 0x30 && p[1] <= 0x39)
        return size == 2 || (p[2] >= 0x81 && p[2] <= 0xFE);
    return false;
}

std::string toUtf8(std::string_view bytes, Encoding encoding)
{
    if (encoding == Encoding::Utf8 && codepage::isValidUtf8(bytes))
        return std::string(bytes);
    const Codec &codec = Codec::of(encoding);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    while (p < end) {
        const Codec::Unit unit = codec.next(p, end);
        // Each undecodable byte gives its own U+FFFD: as UTF-8, E2 82 41 becomes two of them and
        // then "A".
        codepage::appendUtf8(out, unit.character == Codec::kNoCharacter ? char32_t(0xFFFD) : unit.character);
        p += unit.length;
    }
    return out;
}

} // namespace charset
