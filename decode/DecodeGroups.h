#pragma once

// Writes a decoded block out four lanes at a time without branches, for the
// paths that have a byte shuffle (SSSE3 and AVX2): the four lanes' kinds
// (kept, dropped digit of an escape, "&") pick a shuffle from a table, which
// gives up to eight output bytes with an LF after each "&". The files that
// include it are compiled for SSSE3 or later, each with its own copy.

#include <tmmintrin.h>

namespace formdata::detail {
namespace {

// The shuffle for one group of four lanes. Its index has two bits per lane,
// lane 0 lowest: the low bit says the lane is dropped, the high bit that it
// is an "&".
struct GroupShuffle
{
    alignas(16) char order[8]; // source lane of each output byte; -128 gives zero
    char lineFeeds[8];         // LF where an "&" gets its LF, zero elsewhere
};

struct GroupTable
{
    GroupShuffle shuffles[256];
    unsigned char lengths[256];
};

constexpr GroupTable makeGroupTable()
{
    GroupTable table{};
    for (unsigned index = 0; index < 256; ++index) {
        GroupShuffle &shuffle = table.shuffles[index];
        unsigned length = 0;
        for (unsigned lane = 0; lane < 4; ++lane) {
            const bool dropped = (index >> (2 * lane)) & 1;
            const bool ampersand = (index >> (2 * lane + 1)) & 1;
            if (dropped)
                continue;
            shuffle.order[length++] = static_cast<char>(lane);
            if (ampersand) {
                shuffle.order[length] = static_cast<char>(-128);
                shuffle.lineFeeds[length++] = '\n';
            }
        }
        for (unsigned k = length; k < 8; ++k)
            shuffle.order[k] = static_cast<char>(-128);
        table.lengths[index] = static_cast<unsigned char>(length);
    }
    return table;
}

constexpr GroupTable kGroups = makeGroupTable();

// Writes the four lanes of a 16-byte vector that start at lane kFirst.
template <int kFirst>
char *emitGroup(__m128i lanes, unsigned index, char *out)
{
    const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i *>(&kGroups.shuffles[index]));
    const __m128i picked = _mm_shuffle_epi8(_mm_srli_si128(lanes, kFirst), shuffle);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_or_si128(picked, _mm_unpackhi_epi64(shuffle, shuffle)));
    return out + kGroups.lengths[index];
}

} // namespace
} // namespace formdata::detail
