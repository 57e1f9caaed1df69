#pragma once

// A message for the user from code without Qt (the mail and table readers,
// the companion tool): an English text marked for the catalogues, with its
// parts (%1 to %9) filled in by other phrases or by texts shown as they are
// (a file's name, the system's reason). It is put into words only where it
// is shown: in English by english(), in the user's language by a Translator
// over the program's catalogue (lang/Language.h). The English is exactly
// the text the code names, so a phrase said in English reads as before.
//
// The texts are marked with QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP, which
// lupdate finds; without Qt they are defined here to do nothing.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace phrase {

// Puts phrases into one language.
class Translator
{
public:
    virtual ~Translator() = default;
    // The translation of `source` in `context`, in UTF-8, for the count `n`
    // (-1 for a text without one); nothing when the catalogue has none.
    virtual std::optional<std::string> translate(const char *context, const char *source, int n) const = 0;
    // `number` as the language writes a count ("1,234" in English).
    virtual std::string number(std::uint64_t number) const = 0;
};

// English, the source language: every text as written, counts grouped by
// commas.
const Translator &english();

class Phrase
{
public:
    Phrase() = default;
    // A text shown as it is, in any language: a file's name, a number, the
    // system's reason.
    Phrase(std::string text);
    Phrase(const char *text);
    // The text `source` of the catalogue's `context` (both marked with
    // QT_TRANSLATE_NOOP), each %1 to %9 in it replaced by `parts`.
    Phrase(const char *context, const char *source, std::vector<Phrase> parts = {});

    // A text with a count (marked with QT_TRANSLATE_N_NOOP): %n in it is the
    // count as the language writes it, and the language chooses the plural
    // form. `source` is the English for any count but one, `one` for one.
    static Phrase count(const char *context, const char *source, const char *one, std::uint64_t count,
                        std::vector<Phrase> parts = {});
    // A count on its own, as the language writes it.
    static Phrase number(std::uint64_t number);

    bool empty() const { return m_kind == Kind::Text && m_text.empty(); }

    // The phrase in words.
    std::string in(const Translator &language) const;
    std::string english() const { return in(phrase::english()); }

private:
    enum class Kind { Text, Source, Count, Number };
    Kind m_kind = Kind::Text;
    std::string m_text;
    const char *m_context = nullptr;
    const char *m_source = nullptr;
    const char *m_one = nullptr;
    std::uint64_t m_count = 0;
    std::vector<Phrase> m_parts;
};

// An error whose reason is a phrase: what() is the reason in English, for
// logs and tests; whoever shows it to the user says reason() in the user's
// language.
class Error : public std::runtime_error
{
public:
    explicit Error(Phrase reason)
        : std::runtime_error(reason.english())
        , m_reason(std::move(reason))
    {}
    const Phrase &reason() const { return m_reason; }

private:
    Phrase m_reason;
};

// Phrases joined into one, two at a time, by `pair` (a text of the
// catalogue such as "%1; %2"), for a list of reasons. Nothing for none.
Phrase joined(const std::vector<Phrase> &phrases, const char *context, const char *pair);

} // namespace phrase
