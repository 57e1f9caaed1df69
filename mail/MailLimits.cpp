/*
 * Weighs a mail's size and shape with a comparison and one scan over its lines, stopping at the
 * first limit passed; an empty phrase means nothing is over.
 */
#include "MailLimits.h"

namespace mail {

std::string groupedNumber(std::size_t number)
{
    std::string digits = std::to_string(number);
    // Working from the right keeps the positions still to come valid: 1234567 becomes 1234,567,
    // then 1,234,567.
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

phrase::Phrase sizeOverLimit(std::size_t size)
{
    if (size <= kMaxMailBytes)
        return {};
    return {"Mail",
            QT_TRANSLATE_NOOP("Mail", "it is larger than %1 MiB, the limit for a mail file"),
            {phrase::Phrase::number(kMaxMailBytes >> 20)}};
}

phrase::Phrase overLimits(std::string_view message)
{
    std::size_t headerLines = 0;
    // The message itself is the first part, so the 25,000th line beginning with "--" is the one
    // refused.
    std::size_t parts = 1;
    bool inHeaders = true;
    const auto over = [](const char *words, std::size_t limit) {
        return phrase::Phrase("Mail", words, {phrase::Phrase::number(limit)});
    };
    for (std::size_t pos = 0; pos < message.size();) {
        const std::size_t found = message.find('\n', pos);
        const std::size_t end = found == std::string_view::npos ? message.size() : found;
        std::string_view line = message.substr(pos, end - pos);
        pos = end + 1;
        // With its CR left on, an empty CR LF line would not end the headers, and body lines would
        // count towards their limit.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty()) {
            inHeaders = false;
        } else if (line.starts_with("--")) {
            if (++parts > kMaxParts)
                return over(QT_TRANSLATE_NOOP("Mail", "more parts than the limit of %1"), kMaxParts);
            inHeaders = true;
        } else if (inHeaders && ++headerLines > kMaxHeaderLines) {
            return over(QT_TRANSLATE_NOOP("Mail", "more header lines than the limit of %1"), kMaxHeaderLines);
        }
    }
    return {};
}

} // namespace mail
