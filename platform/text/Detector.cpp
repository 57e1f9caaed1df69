#include "Charset.h"

#include "CharsetTable.h"
#include "CodePage.h"

#include <uchardet/uchardet.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace charset {

using table::Entry;
using table::entryOf;

namespace {

// How much of a text the guess and the weighing look at: a few pages say
// as much as a whole book.
constexpr std::size_t kHeadBytes = std::size_t(1) << 20;
// Fewer bytes above ASCII than this are a short text, whose guess says too
// little to overrule the user's own code page.
constexpr std::uint64_t kShortEvidence = 16;
// A valid UTF-8 text with at most this many characters above ASCII may
// still be a short legacy text that happens to be valid UTF-8.
constexpr std::uint64_t kShortUtf8 = 16;

struct Reading
{
    bool clean = true;
    std::size_t nonAscii = 0;
    std::size_t letters = 0;
    // Characters that text hardly ever holds, and a wrong code page often
    // makes: C1 controls, the currency sign, box drawing.
    std::size_t unlikely = 0;
    std::vector<int> scripts;

    long long score() const { return static_cast<long long>(letters) - 4 * static_cast<long long>(unlikely); }
};

bool isUnlikely(char32_t c) { return (c >= 0x80 && c < 0xA0) || c == 0xA4 || (c >= 0x2500 && c < 0x25A0); }

bool isLetter(char32_t c) { return u_isalpha(UChar32(c)) || (U_GET_GC_MASK(UChar32(c)) & U_GC_M_MASK) != 0; }

Reading readAs(std::string_view bytes, Encoding encoding)
{
    Reading reading;
    const Codec &codec = Codec::of(encoding);
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    while (p < end) {
        const Codec::Unit unit = codec.next(p, end);
        p += unit.length;
        if (unit.character == Codec::kNoCharacter) {
            reading.clean = false;
            continue;
        }
        if (unit.character < 0x80)
            continue;
        ++reading.nonAscii;
        if (isLetter(unit.character))
            ++reading.letters;
        else if (isUnlikely(unit.character))
            ++reading.unlikely;
        UErrorCode error = U_ZERO_ERROR;
        const int script = uscript_getScript(UChar32(unit.character), &error);
        if (U_SUCCESS(error)
            && std::find(reading.scripts.begin(), reading.scripts.end(), script) == reading.scripts.end())
            reading.scripts.push_back(script);
    }
    return reading;
}

bool latinGroup(Group group)
{
    switch (group) {
    case Group::Western:
    case Group::CentralEuropean:
    case Group::SouthEuropean:
    case Group::Nordic:
    case Group::Baltic:
    case Group::Turkish:
    case Group::Vietnamese:
        return true;
    default:
        return false;
    }
}

} // namespace

struct Detector::State
{
    Encoding legacy = Encoding::Windows1252;
    // Made when first needed: most texts are decided before the guess, and
    // tables decide one for each of many thousands of submissions.
    mutable uchardet_t guesser = nullptr;
    std::string head;
    bool cut = false;
    bool validUtf8 = true;
    // The start of a UTF-8 sequence that the next piece completes.
    std::string carry;
    std::uint64_t highBytes = 0;
    std::uint64_t utf8Characters = 0;
    mutable std::optional<std::pair<Encoding, Reason>> decided;

    void checkUtf8(std::string_view bytes);
    std::pair<Encoding, Reason> decide() const;
};

Detector::Detector(Encoding legacy)
    : m_state(new State)
{
    m_state->legacy = legacy;
}

Detector::~Detector()
{
    if (m_state->guesser)
        uchardet_delete(m_state->guesser);
    delete m_state;
}

void Detector::State::checkUtf8(std::string_view bytes)
{
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    if (!carry.empty()) {
        // The sequence begun in the last piece, completed from this one.
        std::string joined = carry + std::string(bytes.substr(0, 4 - carry.size()));
        auto q = reinterpret_cast<const unsigned char *>(joined.data());
        const int length = codepage::utf8SequenceLength(q, q + joined.size());
        if (length == 0) {
            if (joined.size() < 4 && codepage::startsUtf8Sequence(q, q + joined.size())) {
                carry = std::move(joined);
                return;
            }
            validUtf8 = false;
            return;
        }
        ++utf8Characters;
        p += std::size_t(length) - carry.size();
        carry.clear();
    }
    while ((p = codepage::skipAscii(p, end)) < end) {
        const int length = codepage::utf8SequenceLength(p, end);
        if (length == 0) {
            if (end - p < 4 && codepage::startsUtf8Sequence(p, end))
                carry.assign(reinterpret_cast<const char *>(p), std::size_t(end - p));
            else
                validUtf8 = false;
            return;
        }
        ++utf8Characters;
        p += length;
    }
}

void Detector::feed(std::string_view bytes)
{
    State &s = *m_state;
    s.decided.reset();
    for (const char c : bytes)
        s.highBytes += static_cast<unsigned char>(c) >> 7;
    if (s.validUtf8)
        s.checkUtf8(bytes);
    if (s.head.size() < kHeadBytes) {
        const std::string_view taken = bytes.substr(0, kHeadBytes - s.head.size());
        s.head.append(taken);
        if (taken.size() < bytes.size())
            s.cut = true;
    } else if (!bytes.empty()) {
        s.cut = true;
    }
}

std::pair<Encoding, Detector::Reason> Detector::State::decide() const
{
    const bool utf8 = validUtf8 && carry.empty();
    if (highBytes == 0)
        return {legacy, Reason::Ascii};
    if (utf8) {
        // A short text that is valid UTF-8 only by chance: the user's code
        // page reads it as letters of its own script, where UTF-8 makes
        // letters of another (Ukrainian "Ні" in Windows-1251 is UTF-8 for
        // the archaic Greek "ͳ"). Weighed only where that code page is not
        // a Latin one: there a UTF-8 text's "П" or "ü" reads as letters
        // too often ("ĐŹ", "Ã¼") to be told apart.
        if (!cut && utf8Characters <= kShortUtf8 && !latinGroup(info(legacy).group)) {
            const Reading asLegacy = readAs(head, legacy);
            if (asLegacy.clean && asLegacy.letters == asLegacy.nonAscii) {
                const Reading asUtf8 = readAs(head, Encoding::Utf8);
                const bool foreign = std::any_of(asUtf8.scripts.begin(), asUtf8.scripts.end(), [&](int script) {
                    return script != USCRIPT_COMMON && script != USCRIPT_INHERITED && script != USCRIPT_LATIN
                        && std::find(asLegacy.scripts.begin(), asLegacy.scripts.end(), script)
                        == asLegacy.scripts.end();
                });
                if (foreign)
                    return {legacy, Reason::ShortUtf8ReadAsLegacy};
            }
        }
        return {Encoding::Utf8, Reason::Utf8};
    }
    // uchardet's guess, from the head of the text.
    std::optional<Encoding> guess;
    if (!guesser)
        guesser = uchardet_new();
    if (guesser) {
        uchardet_reset(guesser);
        uchardet_handle_data(guesser, head.data(), head.size());
        uchardet_data_end(guesser);
        const char *name = uchardet_get_charset(guesser);
        if (name && *name)
            guess = fromName(name);
    }
    if (guess == Encoding::Utf8)
        guess.reset();
    const Reading asLegacy = readAs(head, legacy);
    if (guess && *guess != legacy && !readAs(head, *guess).clean)
        guess.reset();
    if (!guess && !asLegacy.clean)
        return {Encoding::Windows1252, Reason::Default};
    // A short text says too little for the guess to overrule the user's
    // code page, unless that cannot read it; only a code page of the same
    // script that reads it without the characters a wrong one makes (the
    // "¤" that Windows-1252 makes of ISO-8859-15's "€") does.
    if (highBytes < kShortEvidence) {
        if (!asLegacy.clean)
            return {*guess, Reason::Guess};
        Encoding best = legacy;
        Reading bestReading = asLegacy;
        for (const Entry &entry : table::entries()) {
            if (entry.info.group != info(legacy).group || entry.multiByte != entryOf(legacy).multiByte
                || entry.info.encoding == legacy)
                continue;
            const Reading reading = readAs(head, entry.info.encoding);
            if (reading.clean && reading.unlikely < bestReading.unlikely && reading.letters >= bestReading.letters) {
                best = entry.info.encoding;
                bestReading = reading;
            }
        }
        return {best, best == legacy ? Reason::Legacy : Reason::Guess};
    }
    if (!guess)
        guess = legacy;
    // A longer one goes by the guess, unless another code page of the same
    // script as the guess or the user's reads it clearly better: uchardet
    // knows neither KOI8-U nor ISO-8859-15, and tells ISO-8859-2 from
    // Windows-1250 by little ("ś" is a letter in one, a control in the
    // other).
    constexpr long long kClearlyBetter = 2;
    Encoding best = *guess;
    long long bestScore = readAs(head, *guess).score();
    for (const Entry &entry : table::entries()) {
        const Encoding candidate = entry.info.encoding;
        // Letters are counted by characters: a single-byte code page reads
        // more of them in a text of two-byte ones, so those are not weighed
        // against each other.
        if (candidate == *guess || candidate == Encoding::Utf8 || entry.multiByte != entryOf(*guess).multiByte
            || (entry.info.group != info(*guess).group && entry.info.group != info(legacy).group))
            continue;
        const Reading reading = candidate == legacy ? asLegacy : readAs(head, candidate);
        // The user's own code page needs only to read better than the guess.
        const long long margin = candidate == legacy ? 1 : kClearlyBetter;
        if (reading.clean && reading.score() >= bestScore + margin) {
            best = candidate;
            bestScore = reading.score();
        }
    }
    return {best, best == legacy ? Reason::Legacy : Reason::Guess};
}

Encoding Detector::result() const
{
    if (!m_state->decided)
        m_state->decided = m_state->decide();
    return m_state->decided->first;
}

Detector::Reason Detector::reason() const
{
    result();
    return m_state->decided->second;
}

Encoding decide(std::string_view bytes, std::string_view charsetField, std::string_view declaredCharset,
                Encoding legacy)
{
    if (const std::optional<Encoding> declared = declaredEncoding(charsetField, declaredCharset))
        return *declared;
    Detector detector(legacy);
    detector.feed(bytes);
    return detector.result();
}

Encoding decide(std::string_view bytes, std::string_view charsetField, std::string_view declaredCharset)
{
    return decide(bytes, charsetField, declaredCharset, userLegacyEncoding());
}

} // namespace charset