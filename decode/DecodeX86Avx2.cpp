// The AVX2 decoding path. This file alone is compiled for AVX2, and the
// x86-64 path list calls into it only when the processor has AVX2. Blocks
// with specials are written out four lanes at a time (DecodeGroups.h).

#include "DecodeBlocks.h"
#include "DecodeGroups.h"
#include "DecodeX86.h"

#include <immintrin.h>

namespace formdata::detail {
namespace {

struct Avx2Lanes
{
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

struct GroupEmitter
{
    char *operator()(const DecodedBlock<Avx2Lanes> &block, char *out) const
    {
        // The digits of an escape are the escape lanes moved up by one and
        // by two lanes, across the middle of the block too.
        const __m256i below = _mm256_permute2x128_si256(block.escapes, block.escapes, 0x08);
        const __m256i dropped = _mm256_or_si256(_mm256_alignr_epi8(block.escapes, below, 15),
                                                _mm256_alignr_epi8(block.escapes, below, 14));
        // Interleaving the two masks bytewise gives each group its index as
        // one byte of a movemask (see GroupShuffle). AVX2 interleaves within
        // each 128-bit half, so `first` covers lanes 0-7 and 16-23 and
        // `second` 8-15 and 24-31.
        // Lanes 0 and 1, when carried, are bits 0 and 2 of the first group's
        // index.
        const auto first = static_cast<std::uint32_t>(
                               _mm256_movemask_epi8(_mm256_unpacklo_epi8(dropped, block.ampersands)))
            | static_cast<std::uint32_t>((block.carriedMask & 1) | ((block.carriedMask & 2) << 1));
        const auto second = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_unpackhi_epi8(dropped, block.ampersands)));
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
