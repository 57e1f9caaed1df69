#include "GraphemeClusters.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace pagelayout {
namespace {

// Below U+0300 (where the combining diacritical marks begin) no character
// joins the one before it, except LF after CR, which is split here anyway.
constexpr char32_t kFirstJoining = 0x300;
constexpr char32_t kFirstPrintable = 32;

void eachOnItsOwn(std::u32string_view text, const std::function<void(std::u32string_view)> &each)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        each(text.substr(i, 1));
}

} // namespace

void forEachGraphemeCluster(std::u32string_view text, const std::function<void(std::u32string_view)> &each)
{
    if (std::all_of(text.begin(), text.end(), [](char32_t c) { return c < kFirstJoining; })) {
        eachOnItsOwn(text, each);
        return;
    }
    // Every code point becomes one UTF-16 unit, or two for a valid one
    // beyond U+FFFF (anything invalid becomes U+FFFD), so counting the units
    // that are not low surrogates maps the finder's positions back.
    const QString utf16 = QString::fromUcs4(text.data(), qsizetype(text.size()));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, utf16);
    std::size_t start = 0;
    qsizetype from = 0;
    while (from < utf16.size()) {
        qsizetype to = finder.toNextBoundary();
        if (to < 0 || to > utf16.size())
            to = utf16.size();
        std::size_t count = 0;
        for (qsizetype i = from; i < to; ++i) {
            if (!utf16.at(i).isLowSurrogate())
                ++count;
        }
        const std::u32string_view cluster = text.substr(start, count);
        if (cluster.front() < kFirstPrintable)
            eachOnItsOwn(cluster, each);
        else
            each(cluster);
        start += count;
        from = to;
    }
}

} // namespace pagelayout
