// The AVX2 decoding path. This file alone is compiled for AVX2, and the
// x86-64 path list calls into it only when the processor has AVX2.
//
// A block with specials is written out four lanes at a time without
// branches: the four lanes' kinds (kept, dropped digit of an escape, "&")
// pick a byte shuffle from a table, which gives up to eight output bytes
// with an LF after each "&".

#include "DecodeBlocks.h"
#include "DecodeX86.h"

#include <immintrin.h>

namespace formdata::detail {
namespace {

struct Avx2Lanes {
    using Vec = __m256i;
    static constexpr std::size_t kWidth = 32;

    static Vec load(const char *p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)); }
    static void store(char *p, Vec v) { _mm256_storeu_si256(reinterpret_cast<__m256i *>(p), v); }
    static Vec splat(char c) { return _mm256_set1_epi8(c); }
    static Vec equal(Vec a, Vec b) { return _mm256_cmpeq_epi8(a, b); }
    static Vec both(Vec a, Vec b) { return _mm256_and_si256(a, b); }
    static Vec either(Vec a, Vec b) { return _mm256_or_si256(a, b); }
    static Vec select(Vec mask, Vec a, Vec b) { return _mm256_blendv_epi8(b, a, mask); }
    static Vec add(Vec a, Vec b) { return _mm256_add_epi8(a, b); }
    static Vec sub(Vec a, Vec b) { return _mm256_sub_epi8(a, b); }
    static Vec minUnsigned(Vec a, Vec b) { return _mm256_min_epu8(a, b); }
    // Lanes hold 0-15, so a 16-bit shift moves no bits across lanes.
    static Vec shiftNibbleUp(Vec v) { return _mm256_slli_epi16(v, 4); }
    static std::uint64_t bits(Vec mask) { return static_cast<std::uint32_t>(_mm256_movemask_epi8(mask)); }
};

// The shuffle for one group of four lanes. Its index has two bits per lane,
// lane 0 lowest: the low bit says the lane is dropped, the high bit that it
// is an "&".
struct GroupShuffle {
    alignas(16) char order[8]; // source lane of each output byte; -128 gives zero
    char lineFeeds[8];         // LF where an "&" gets its LF, zero elsewhere
};

struct GroupTable {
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

// Writes the four lanes of `half` that start at byte kFirst.
template <int kFirst>
char *emitGroup(__m128i half, unsigned index, char *out)
{
    const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i *>(&kGroups.shuffles[index]));
    const __m128i picked = _mm_shuffle_epi8(_mm_srli_si128(half, kFirst), shuffle);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_or_si128(picked, _mm_unpackhi_epi64(shuffle, shuffle)));
    return out + kGroups.lengths[index];
}

struct GroupEmitter {
    char *operator()(const DecodedBlock<Avx2Lanes> &block, char *out) const
    {
        // The digits of an escape are the escape lanes moved up by one and
        // by two lanes, across the middle of the block too.
        const __m256i below = _mm256_permute2x128_si256(block.escapes, block.escapes, 0x08);
        const __m256i dropped = _mm256_or_si256(_mm256_alignr_epi8(block.escapes, below, 15),
                                                _mm256_alignr_epi8(block.escapes, below, 14));
        // Interleaving the two masks bytewise gives each group its index as
        // one byte of a movemask. AVX2 interleaves within each 128-bit half,
        // so `first` covers lanes 0-7 and 16-23 and `second` 8-15 and 24-31.
        const auto first = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_unpacklo_epi8(dropped, block.ampersands)));
        const auto second = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_unpackhi_epi8(dropped, block.ampersands)));
        const __m128i low = _mm256_castsi256_si128(block.bytes);
        const __m128i high = _mm256_extracti128_si256(block.bytes, 1);
        out = emitGroup<0>(low, first & 0xFF, out);
        out = emitGroup<4>(low, (first >> 8) & 0xFF, out);
        out = emitGroup<8>(low, second & 0xFF, out);
        out = emitGroup<12>(low, (second >> 8) & 0xFF, out);
        out = emitGroup<0>(high, (first >> 16) & 0xFF, out);
        out = emitGroup<4>(high, first >> 24, out);
        out = emitGroup<8>(high, (second >> 16) & 0xFF, out);
        return emitGroup<12>(high, second >> 24, out);
    }
};

} // namespace

BlockProgress decodeBlocksAvx2(const char *in, std::size_t size, char *out)
{
    return decodeBlocks<Avx2Lanes>(in, size, out, GroupEmitter());
}

} // namespace formdata::detail
