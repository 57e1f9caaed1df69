// The SSSE3 decoding path, for processors with a byte shuffle but without
// AVX2. This file alone is compiled for SSSE3, and the x86-64 path list calls
// into it only when the processor has SSSE3. Blocks with specials are
// written out four lanes at a time (DecodeGroups.h).

#include "DecodeBlocks.h"
#include "DecodeGroups.h"
#include "DecodeSse2Lanes.h"
#include "DecodeX86.h"

namespace formdata::detail {
namespace {

struct GroupEmitter
{
    char *operator()(const DecodedBlock<Sse2Lanes> &block, char *out) const
    {
        // The digits of an escape are the escape lanes moved up by one and
        // by two lanes.
        const __m128i dropped = _mm_or_si128(_mm_slli_si128(block.escapes, 1), _mm_slli_si128(block.escapes, 2));
        // Interleaving the two masks bytewise gives each group its index as
        // one byte of a movemask (see GroupShuffle).
        // Lanes 0 and 1, when carried, are bits 0 and 2 of the first group's
        // index.
        const auto first = static_cast<unsigned>(_mm_movemask_epi8(_mm_unpacklo_epi8(dropped, block.ampersands)))
            | static_cast<unsigned>((block.carriedMask & 1) | ((block.carriedMask & 2) << 1));
        const auto second = static_cast<unsigned>(_mm_movemask_epi8(_mm_unpackhi_epi8(dropped, block.ampersands)));
        out = emitGroup<0>(block.bytes, first & 0xFF, out);
        out = emitGroup<4>(block.bytes, first >> 8, out);
        out = emitGroup<8>(block.bytes, second & 0xFF, out);
        return emitGroup<12>(block.bytes, second >> 8, out);
    }
};

} // namespace

BlockProgress decodeBlocksSsse3(const char *in, std::size_t size, char *out)
{
    return decodeBlocks<Sse2Lanes>(in, size, out, GroupEmitter());
}

} // namespace formdata::detail
