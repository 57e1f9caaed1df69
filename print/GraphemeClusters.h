#pragma once

// Splits text into what a reader sees as one character each: a grapheme
// cluster, that is a base character with the combining marks and other
// extenders that belong to it ("e" and a combining acute accent are one "é"),
// by the Unicode rules. The page layout measures and draws each cluster as
// one character, and the recorded pages play it back as one; how a cluster
// is shaped into glyphs is left to the page faces.
//
// A control character (code below 32: CR, LF, tab, ...) is always a cluster
// of its own, even CR LF, so that the layout sees every line-break byte.

#include <functional>
#include <string_view>

namespace pagelayout {

void forEachGraphemeCluster(std::u32string_view text, const std::function<void(std::u32string_view cluster)> &each);

} // namespace pagelayout
