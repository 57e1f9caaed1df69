// The x86-64 decoding paths: SSE2, which every x86-64 processor has, and
// AVX2 when the processor reports it. Both run the block loop of
// DecodeBlocks.h and leave the last few bytes to the scalar decoder. SSE2
// has no byte shuffle, so it writes blocks with specials out in runs.

#include "DecodeBlocks.h"
#include "DecodePaths.h"
#include "DecodeX86.h"

#include <emmintrin.h>

namespace formdata::detail {
namespace {

struct Sse2Lanes {
    using Vec = __m128i;
    static constexpr std::size_t kWidth = 16;

    static Vec load(const char *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); }
    static void store(char *p, Vec v) { _mm_storeu_si128(reinterpret_cast<__m128i *>(p), v); }
    static Vec splat(char c) { return _mm_set1_epi8(c); }
    static Vec equal(Vec a, Vec b) { return _mm_cmpeq_epi8(a, b); }
    static Vec both(Vec a, Vec b) { return _mm_and_si128(a, b); }
    static Vec either(Vec a, Vec b) { return _mm_or_si128(a, b); }
    static Vec select(Vec mask, Vec a, Vec b) { return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b)); }
    static Vec add(Vec a, Vec b) { return _mm_add_epi8(a, b); }
    static Vec sub(Vec a, Vec b) { return _mm_sub_epi8(a, b); }
    static Vec minUnsigned(Vec a, Vec b) { return _mm_min_epu8(a, b); }
    // Lanes hold 0-15, so a 16-bit shift moves no bits across lanes.
    static Vec shiftNibbleUp(Vec v) { return _mm_slli_epi16(v, 4); }
    static std::uint64_t bits(Vec mask) { return static_cast<std::uint32_t>(_mm_movemask_epi8(mask)); }
};

// Runs a vector loop and lets the scalar decoder finish the input.
template <BlockProgress (*decodeBlocksOf)(const char *, std::size_t, char *)>
std::size_t decodeWithTail(std::string_view text, char *out)
{
    const BlockProgress done = decodeBlocksOf(text.data(), text.size(), out);
    return done.written + decodeIntoScalar(text.substr(done.read), out + done.written);
}

BlockProgress decodeBlocksSse2(const char *in, std::size_t size, char *out)
{
    return decodeBlocks<Sse2Lanes>(in, size, out, RunEmitter<Sse2Lanes>());
}

} // namespace

std::vector<DecodePath> processorPaths()
{
    std::vector<DecodePath> paths{{"sse2", &decodeWithTail<&decodeBlocksSse2>}};
    if (__builtin_cpu_supports("avx2"))
        paths.push_back({"avx2", &decodeWithTail<&decodeBlocksAvx2>});
    return paths;
}

} // namespace formdata::detail
