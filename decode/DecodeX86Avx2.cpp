// The AVX2 decoding path. This file alone is compiled for AVX2, and the
// x86-64 path list calls into it only when the processor has AVX2.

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

} // namespace

BlockProgress decodeBlocksAvx2(const char *in, std::size_t size, char *out)
{
    return decodeBlocks<Avx2Lanes>(in, size, out);
}

} // namespace formdata::detail
