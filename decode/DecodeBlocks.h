#pragma once

// The vector decoding loop, written once over a "lanes" type that supplies
// the handful of byte-wise operations it needs (16 lanes made of SSE2
// instructions, or 32 lanes of AVX2). Each x86-64 decoder file instantiates
// it with its own lanes type, emitter and compiler flags.
// Everything is in an unnamed namespace so that each file keeps its own copy
// compiled for its own instruction set.
//
// How a block of W bytes is decoded:
//   - "+" becomes a blank by a select over the whole block;
//   - a block without "%" and "&" is then stored as it is, which is the
//     common case in long values and the only case in plain text;
//   - otherwise each "%" with two hexadecimal digits after it gets its byte
//     computed in its own lane (the digits come from the same block loaded
//     one and two bytes further on), and each "&" becomes CR;
//   - an emitter then writes the block out, dropping the lanes that hold the
//     digits of an escape and putting an LF after each "&".
// Whether a "%" starts an escape depends only on the two bytes after it: the
// digits of an escape are never "%", so no escape starts inside another, and
// every lane can be decided at once. An escape near the end of a block
// reaches into the next block, which drops its digits.

#include "DecodeX86.h"

#include <cstdint>

namespace formdata::detail {
namespace {

template <class Lanes>
struct HexDigits
{
    typename Lanes::Vec value; // 0-15 in lanes that hold a hexadecimal digit, 0 elsewhere
    typename Lanes::Vec valid; // all ones in lanes that hold a hexadecimal digit
};

template <class Lanes>
HexDigits<Lanes> hexDigits(typename Lanes::Vec v)
{
    // Unsigned "x - low <= span" by min: SSE2 has no unsigned comparison.
    const auto digit = Lanes::sub(v, Lanes::splat('0'));
    const auto isDigit = Lanes::equal(Lanes::minUnsigned(digit, Lanes::splat(9)), digit);
    const auto letter = Lanes::sub(Lanes::either(v, Lanes::splat(0x20)), Lanes::splat('a'));
    const auto isLetter = Lanes::equal(Lanes::minUnsigned(letter, Lanes::splat(5)), letter);
    const auto letterValue = Lanes::add(letter, Lanes::splat(10));
    return {Lanes::either(Lanes::both(isDigit, digit), Lanes::both(isLetter, letterValue)),
            Lanes::either(isDigit, isLetter)};
}

// A decoded block as the emitters get it. The vectors hold all ones in the
// lanes they name; the masks hold one bit per lane, lane 0 lowest.
template <class Lanes>
struct DecodedBlock
{
    typename Lanes::Vec bytes;   // each lane's output byte: escapes decoded, "&" as CR, "+" as blank
    typename Lanes::Vec escapes; // lanes where an escape starts
    typename Lanes::Vec ampersands;
    std::uint64_t escapeMask;
    std::uint64_t ampersandMask;
    // Lanes 0 and 1 when they hold the digits of an escape that starts in
    // the block before; they are dropped like the other digits.
    std::uint64_t carriedMask;
    const char *source; // the block's input, which holds two blocks' worth of bytes
};

// Writes a block out in runs between the lanes that need more than a copy:
// an escape, the digits after it, and "&". A run holds input bytes with "+"
// as blank, so it is one unaligned load from the input and one unaligned
// store; the next run's store overwrites whatever lies past the end of the
// current one. The special lane itself then gets its byte from a staging
// copy of the block (one byte, which the processor forwards from the store).
template <class Lanes>
class RunEmitter
{
public:
    char *operator()(const DecodedBlock<Lanes> &block, char *out)
    {
        constexpr std::size_t kWidth = Lanes::kWidth;
        constexpr std::uint64_t kAllLanes = (std::uint64_t{1} << kWidth) - 1;
        const std::uint64_t digits = ((block.escapeMask << 1) | (block.escapeMask << 2) | block.carriedMask)
            & kAllLanes;
        std::uint64_t irregular = block.escapeMask | digits | block.ampersandMask;
        Lanes::store(m_staging, block.bytes);
        std::size_t lane = 0;
        while (irregular != 0) {
            const auto k = static_cast<std::size_t>(__builtin_ctzll(irregular));
            irregular &= irregular - 1;
            Lanes::store(out, plainRun(block.source + lane));
            out += k - lane;
            // An escape keeps its byte, an "&" its CR and an LF, a digit
            // lane nothing.
            out[0] = m_staging[k];
            out[1] = '\n';
            out += ((block.escapeMask >> k) & 1) + 2 * ((block.ampersandMask >> k) & 1);
            lane = k + 1;
        }
        Lanes::store(out, plainRun(block.source + lane));
        return out + kWidth - lane;
    }

private:
    static typename Lanes::Vec plainRun(const char *from)
    {
        const auto v = Lanes::load(from);
        return Lanes::select(Lanes::equal(v, Lanes::splat('+')), Lanes::splat(' '), v);
    }

    alignas(64) char m_staging[Lanes::kWidth];
};

template <class Lanes, class Emitter>
BlockProgress decodeBlocks(const char *in, std::size_t size, char *out, Emitter emit)
{
    constexpr std::size_t kWidth = Lanes::kWidth;
    char *const start = out;
    std::size_t i = 0;
    // Digits at the start of this block that belong to an escape at the end
    // of the last one. Dropping them here, rather than starting this block
    // after them, keeps each load independent of the block before.
    std::uint64_t carried = 0;
    // Two blocks of input must remain: the digit loads read two bytes past
    // the block, and an emitter may write up to a block past the output of
    // the bytes it has decoded, which must stay within the output room of
    // maxDecodedSize(size).
    while (i + 2 * kWidth <= size) {
        const auto v = Lanes::load(in + i);
        const auto plus = Lanes::equal(v, Lanes::splat('+'));
        const auto amp = Lanes::equal(v, Lanes::splat('&'));
        const auto percent = Lanes::equal(v, Lanes::splat('%'));
        auto decoded = Lanes::select(plus, Lanes::splat(' '), v);
        if ((Lanes::bits(Lanes::either(amp, percent)) | carried) == 0) {
            Lanes::store(out, decoded);
            out += kWidth;
            i += kWidth;
            continue;
        }

        const auto high = hexDigits<Lanes>(Lanes::load(in + i + 1));
        const auto low = hexDigits<Lanes>(Lanes::load(in + i + 2));
        const auto escape = Lanes::both(percent, Lanes::both(high.valid, low.valid));
        const auto escapedByte = Lanes::either(Lanes::shiftNibbleUp(high.value), low.value);
        decoded = Lanes::select(escape, escapedByte, decoded);
        decoded = Lanes::select(amp, Lanes::splat('\r'), decoded);
        const std::uint64_t escapes = Lanes::bits(escape);
        out = emit(DecodedBlock<Lanes>{decoded, escape, amp, escapes, Lanes::bits(amp), carried, in + i}, out);
        // An escape in the next-to-last lane has its second digit in the next
        // block's lane 0, one in the last lane both digits in lanes 0 and 1.
        carried = (((escapes >> (kWidth - 2)) | (escapes >> (kWidth - 1))) & 1)
            | (((escapes >> (kWidth - 1)) & 1) << 1);
        i += kWidth;
    }
    // The scalar decoder takes over after the digits the last block left.
    return {i + static_cast<std::size_t>(__builtin_popcountll(carried)), static_cast<std::size_t>(out - start)};
}

} // namespace
} // namespace formdata::detail
