// The AVX-512 decoding path, for processors with byte compress (VBMI2) and
// byte permutes (VBMI). This file alone is compiled for them, and the x86-64
// path list calls into it only when the processor has them.
//
// A block of 64 bytes is decoded in its lanes as in the other vector paths:
// "+" becomes a blank, each "%" with two hexadecimal digits after it gets its
// byte, each "&" becomes CR. What differs is how it is written out: a byte
// permute gives each lane of half a block two places, its byte and an LF
// after it, and one compress per half keeps the byte of every lane that is
// not a digit of an escape and the LF of every CR. The same loop can make
// the text's line breaks CR LF on the way, so that the stream decoder reads
// a file with line breaks once instead of copying it first.
//
// Every block is decoded in full, specials or not: a branch on whether a
// block has any costs more in mispredictions on ordinary form data than it
// saves on plain text. And each block starts 64 bytes after the last
// one: the digits of an escape at the end of a block are dropped from the
// next block instead of moving its start, so the loads never wait for the
// block before.

#include "DecodeX86.h"

#include <cstdint>
#include <immintrin.h>

namespace formdata::detail {
namespace {

constexpr std::size_t kWidth = 64;
constexpr std::uint64_t kEvenBits = 0x5555555555555555;

// The value of each hexadecimal digit, 0xFF for every other 7-bit character;
// bytes from 0x80 up are ruled out before the lookup.
struct HexTable
{
    alignas(64) unsigned char values[128];
};

constexpr HexTable makeHexTable()
{
    HexTable table{};
    for (unsigned c = 0; c < 128; ++c) {
        if (c >= '0' && c <= '9')
            table.values[c] = static_cast<unsigned char>(c - '0');
        else if (c >= 'A' && c <= 'F')
            table.values[c] = static_cast<unsigned char>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            table.values[c] = static_cast<unsigned char>(c - 'a' + 10);
        else
            table.values[c] = 0xFF;
    }
    return table;
}

constexpr HexTable kHex = makeHexTable();

struct HexDigits
{
    __m512i value; // 0-15 where `valid` is set
    __mmask64 valid;
};

HexDigits hexDigits(__m512i v, __m512i tableLow, __m512i tableHigh)
{
    const __m512i value = _mm512_permutex2var_epi8(tableLow, v, tableHigh);
    const __mmask64 ascii = ~_mm512_movepi8_mask(v);
    return {value, _mm512_mask_cmpneq_epu8_mask(ascii, value, _mm512_set1_epi8(static_cast<char>(0xFF)))};
}

// The byte permutes that give each lane of half a block two places: place
// 2k holds lane k of the block (32 + k for the high half), place 2k + 1 an
// LF, taken from the second vector of the permute.
struct PairTables
{
    alignas(64) unsigned char low[64];
    alignas(64) unsigned char high[64];
};

constexpr PairTables makePairTables()
{
    PairTables tables{};
    for (unsigned k = 0; k < 32; ++k) {
        tables.low[2 * k] = static_cast<unsigned char>(k);
        tables.high[2 * k] = static_cast<unsigned char>(32 + k);
        tables.low[2 * k + 1] = tables.high[2 * k + 1] = 64;
    }
    return tables;
}

constexpr PairTables kPairs = makePairTables();

// The block loop of both entry points below. With kLines, the line breaks
// of the text are made CR LF on the way, as the viewer makes them: a CR is
// treated like "&" (its lane gives CR and an LF follows), an LF after a CR is
// dropped like a digit, and any other LF is treated like "&" too. Line
// breaks are never digits, so they change nothing about the escapes.
// `afterCarriageReturn` says whether the byte before `in` was a CR and is
// updated to the last byte the loop took.
template <bool kLines>
BlockProgress decodeBlocks(const char *in, std::size_t size, char *out, bool &afterCarriageReturn)
{
    const __m512i tableLow = _mm512_load_si512(kHex.values);
    const __m512i tableHigh = _mm512_load_si512(kHex.values + 64);
    const __m512i blank = _mm512_set1_epi8(' ');
    const __m512i cr = _mm512_set1_epi8('\r');
    const __m512i lineFeed = _mm512_set1_epi8('\n');
    const __m512i pairLow = _mm512_load_si512(kPairs.low);
    const __m512i pairHigh = _mm512_load_si512(kPairs.high);
    char *const start = out;
    std::size_t i = 0;
    std::uint64_t carried = 0; // digits at the start of this block that belong to an escape in the last
    std::uint64_t carriageReturnBefore = afterCarriageReturn ? 1 : 0; // lane 0's byte follows a CR
    // Two blocks of input must remain: the digit loads read two bytes past
    // the block, and a block may write up to 128 bytes, which stays within
    // the output room of maxDecodedSize(size) only while a block of input is
    // left after this one.
    while (i + 2 * kWidth <= size) {
        const __m512i v = _mm512_loadu_si512(in + i);
        const __mmask64 plus = _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('+'));
        const __mmask64 percent = _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('%'));
        std::uint64_t breaks = _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('&'));
        std::uint64_t dropped = carried;
        if constexpr (kLines) {
            // Form data rarely has line breaks at all, so one comparison
            // for bytes up to CR lets most blocks skip the rest.
            if (_mm512_cmple_epu8_mask(v, cr) != 0) {
                const std::uint64_t carriageReturns = _mm512_cmpeq_epi8_mask(v, cr);
                const std::uint64_t lineFeeds = _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('\n'));
                const std::uint64_t afterCarriageReturns = (carriageReturns << 1) | carriageReturnBefore;
                breaks |= carriageReturns | (lineFeeds & ~afterCarriageReturns);
                dropped |= lineFeeds & afterCarriageReturns;
                carriageReturnBefore = carriageReturns >> (kWidth - 1);
            } else {
                carriageReturnBefore = 0;
            }
        }
        __m512i decoded = _mm512_mask_mov_epi8(v, plus, blank);
        const HexDigits high = hexDigits(_mm512_loadu_si512(in + i + 1), tableLow, tableHigh);
        const HexDigits low = hexDigits(_mm512_loadu_si512(in + i + 2), tableLow, tableHigh);
        const std::uint64_t escapes = percent & high.valid & low.valid;
        // The shift is a 16-bit one, so a lane's neighbour must hold no
        // bits above its low four: the values of non-digits are cleared.
        const __m512i escaped = _mm512_or_si512(_mm512_slli_epi16(_mm512_maskz_mov_epi8(high.valid, high.value), 4),
                                                low.value);
        decoded = _mm512_mask_mov_epi8(decoded, escapes, escaped);
        decoded = _mm512_mask_mov_epi8(decoded, breaks, cr);
        const std::uint64_t keep = ~((escapes << 1) | (escapes << 2) | dropped);
        // An escape in lane 62 has its second digit in the next block's lane
        // 0, one in lane 63 both digits in lanes 0 and 1. A digit is never a
        // special, so the next block decodes those lanes as plain bytes and
        // only has to drop them.
        carried = (((escapes >> (kWidth - 2)) | (escapes >> (kWidth - 1))) & 1)
            | (((escapes >> (kWidth - 1)) & 1) << 1);
        i += kWidth;

        if (breaks == 0) {
            _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(keep, decoded));
            out += _mm_popcnt_u64(keep);
            continue;
        }
        // Each lane gets two places, its byte and an LF after it, and one
        // compress per half block keeps the byte of every kept lane and the
        // LF of every break.
        const std::uint64_t placesLow = _pdep_u64(keep & 0xFFFFFFFF, kEvenBits)
            | (_pdep_u64(breaks & 0xFFFFFFFF, kEvenBits) << 1);
        const std::uint64_t placesHigh = _pdep_u64(keep >> 32, kEvenBits) | (_pdep_u64(breaks >> 32, kEvenBits) << 1);
        _mm512_storeu_si512(
            out, _mm512_maskz_compress_epi8(placesLow, _mm512_permutex2var_epi8(decoded, pairLow, lineFeed)));
        out += _mm_popcnt_u64(placesLow);
        _mm512_storeu_si512(
            out, _mm512_maskz_compress_epi8(placesHigh, _mm512_permutex2var_epi8(decoded, pairHigh, lineFeed)));
        out += _mm_popcnt_u64(placesHigh);
    }
    // Digits carried past the last block follow a "%", not a CR, so the last
    // block's last lane tells.
    if (kLines && i > 0)
        afterCarriageReturn = carriageReturnBefore != 0;
    // The scalar decoder takes over after the digits the last block left.
    return {i + static_cast<std::size_t>(_mm_popcnt_u64(carried)), static_cast<std::size_t>(out - start)};
}

} // namespace

BlockProgress decodeBlocksAvx512(const char *in, std::size_t size, char *out)
{
    bool unused = false;
    return decodeBlocks<false>(in, size, out, unused);
}

BlockProgress decodeLineBlocksAvx512(const char *in, std::size_t size, char *out, bool &afterCarriageReturn)
{
    return decodeBlocks<true>(in, size, out, afterCarriageReturn);
}

} // namespace formdata::detail
