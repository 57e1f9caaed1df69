#pragma once

// Comparing ASCII words (field names, file name endings) without regard to
// case, the same in every locale. Shared by both halves of the mail reader.

#include <cstddef>
#include <string_view>

namespace mail {

inline char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

inline bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

} // namespace mail
