#pragma once

// The 16-byte lanes type of the block loop, made of SSE2 instructions. Both
// the SSE2 path and the SSSE3 path use it, each compiled for its own
// instruction set, so it lives in an unnamed namespace.

#include <cstddef>
#include <cstdint>
#include <emmintrin.h>

namespace formdata::detail {
namespace {

struct Sse2Lanes
{
    using Vec = __m128i;
    static constexpr std::size_t kWidth = 16;

    static Vec load(const char *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); }
    static void store(char *p, Vec v) { _mm_storeu_si128(reinterpret_cast<__m128i *>(p), v); }
    static Vec splat(char c) { return _mm_set1_epi8(c); }
    static Vec equal(Vec a, Vec b) { return _mm_cmpeq_epi8(a, b); }
    static Vec both(Vec a, Vec b) { return _mm_and_si128(a, b); }
    static Vec either(Vec a, Vec b) { return _mm_or_si128(a, b); }
    static Vec select(Vec mask, Vec a, Vec b)
    {
        return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
    }
    static Vec add(Vec a, Vec b) { return _mm_add_epi8(a, b); }
    static Vec sub(Vec a, Vec b) { return _mm_sub_epi8(a, b); }
    static Vec minUnsigned(Vec a, Vec b) { return _mm_min_epu8(a, b); }
    // Lanes hold 0-15, so a 16-bit shift moves no bits across lanes.
    static Vec shiftNibbleUp(Vec v) { return _mm_slli_epi16(v, 4); }
    static std::uint64_t bits(Vec mask) { return static_cast<std::uint32_t>(_mm_movemask_epi8(mask)); }
};

} // namespace
} // namespace formdata::detail
