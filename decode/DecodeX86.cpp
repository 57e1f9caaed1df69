// The x86-64 decoding paths: SSE2, which every x86-64 processor has, and
// SSSE3, AVX2 and AVX-512 when the processor reports them. All leave the last
// few bytes to the scalar decoder. The first three run the block loop of
// DecodeBlocks.h; SSE2 has no byte shuffle, so it writes blocks with
// specials out in runs. AVX-512 has a loop of its own built on byte
// compress (DecodeX86Avx512.cpp).

#include "DecodeBlocks.h"
#include "DecodePaths.h"
#include "DecodeSse2Lanes.h"
#include "DecodeX86.h"

namespace formdata::detail {
namespace {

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

std::size_t decodeLinesAvx512(std::string_view text, char *out, bool &afterCarriageReturn)
{
    const BlockProgress done = decodeLineBlocksAvx512(text.data(), text.size(), out, afterCarriageReturn);
    return done.written + decodeLinesIntoScalar(text.substr(done.read), out + done.written, afterCarriageReturn);
}

} // namespace

std::vector<DecodePath> processorPaths()
{
    // Makes the checks below valid even during static initialisation.
    __builtin_cpu_init();
    std::vector<DecodePath> paths{{"sse2", &decodeWithTail<&decodeBlocksSse2>}};
    if (__builtin_cpu_supports("ssse3"))
        paths.push_back({"ssse3", &decodeWithTail<&decodeBlocksSsse3>});
    if (__builtin_cpu_supports("avx2"))
        paths.push_back({"avx2", &decodeWithTail<&decodeBlocksAvx2>});
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi")
        && __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt"))
        paths.push_back({"avx512", &decodeWithTail<&decodeBlocksAvx512>, &decodeLinesAvx512});
    return paths;
}

} // namespace formdata::detail
