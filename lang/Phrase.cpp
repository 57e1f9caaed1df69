/*
 * Keeps a message as a small tree of texts, counts and nested parts, and puts it into words only
 * when a Translator is handed in. The constructors and factories just record a kind with its
 * fields; in() then walks the tree, passing the same translator down to each part. The English
 * translator answers that it has no translation, which makes in() fall back on the source text
 * held by the phrase. Context and source are kept as bare pointers, so they must outlive the
 * phrase, as string literals do.
 */
#include "Phrase.h"

#include <algorithm>
#include <climits>

namespace phrase {
namespace {

class English : public Translator
{
public:
    std::optional<std::string> translate(const char *, const char *, int) const override { return std::nullopt; }
    std::string number(std::uint64_t number) const override
    {
        std::string digits = std::to_string(number);
        // Works from the right, so that an inserted comma does not shift the positions still to
        // come: 1234567 gets one at 4, then at 1, and becomes 1,234,567. Three digits or fewer get
        // none.
        for (std::size_t at = digits.size(); at > 3; at -= 3)
            digits.insert(at - 3, 1, ',');
        return digits;
    }
};

} // namespace

const Translator &english()
{
    static const English language;
    return language;
}

Phrase::Phrase(std::string text)
    : m_text(std::move(text))
{}

// A null pointer becomes an empty text, since a std::string must not be built from one.
Phrase::Phrase(const char *text)
    : m_text(text ? text : "")
{}

Phrase::Phrase(const char *context, const char *source, std::vector<Phrase> parts)
    : m_kind(Kind::Source)
    , m_context(context)
    , m_source(source)
    , m_parts(std::move(parts))
{}

Phrase Phrase::count(const char *context, const char *source, const char *one, std::uint64_t count,
                     std::vector<Phrase> parts)
{
    Phrase phrase(context, source, std::move(parts));
    phrase.m_kind = Kind::Count;
    phrase.m_one = one;
    phrase.m_count = count;
    return phrase;
}

Phrase Phrase::number(std::uint64_t number)
{
    Phrase phrase;
    phrase.m_kind = Kind::Number;
    phrase.m_count = number;
    return phrase;
}

std::string Phrase::in(const Translator &language) const
{
    switch (m_kind) {
    case Kind::Text:
        return m_text;
    case Kind::Number:
        return language.number(m_count);
    case Kind::Source:
    case Kind::Count:
        break;
    }
    const bool counted = m_kind == Kind::Count;
    // Qt's plural choice takes an int; a larger count takes the form of the
    // largest, which is "many" in every language shipped.
    const int n = counted ? int(std::min<std::uint64_t>(m_count, INT_MAX)) : -1;
    const std::optional<std::string> translated = language.translate(m_context, m_source, n);
    // Without a translation the plural is chosen here: m_one for a count of exactly 1, m_source
    // for others, 0 included.
    const std::string text = translated ? *translated : counted && m_count == 1 ? m_one : m_source;
    // One pass, so that a part's own text is never read for places.
    std::string said;
    said.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 1 < text.size()) {
            const char next = text[at + 1];
            // %1 stands for m_parts[0]. A place without a part, such as %3 when there are two,
            // stays in the text as written.
            if (next >= '1' && next <= '9' && std::size_t(next - '1') < m_parts.size()) {
                said += m_parts[std::size_t(next - '1')].in(language);
                ++at;
                continue;
            }
            if (counted && next == 'n') {
                said += language.number(m_count);
                ++at;
                continue;
            }
            if (counted && next == 'L' && at + 2 < text.size() && text[at + 2] == 'n') {
                said += language.number(m_count);
                at += 2;
                continue;
            }
        }
        said += text[at];
    }
    return said;
}

Phrase joined(const std::vector<Phrase> &phrases, const char *context, const char *pair)
{
    Phrase all;
    // Folds from the left: a, b and c with the pair "%1; %2" nest as (a; b); c and read "a; b; c".
    for (const Phrase &phrase : phrases)
        all = all.empty() ? phrase : Phrase(context, pair, {all, phrase});
    return all;
}

} // namespace phrase
