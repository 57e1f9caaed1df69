#pragma once

// Line breaks in mail files. The viewer reads every file with each line
// break (CR LF, a lone LF, a lone CR) made CR LF; mails are read the same
// way, so that a form shows the same whether it came alone or in a mail.
// GMime itself takes a lone LF for a line break but a lone CR for none, so
// only a file with a lone CR needs its line breaks made CR LF before it is
// parsed; the other parts' text is made CR LF once it is taken out.

#include <string>
#include <string_view>

namespace mail {

// True when every line break of `bytes` is CR LF.
bool hasOnlyCrLf(std::string_view bytes);

// True when `bytes` has a CR that is not followed by an LF.
bool hasLoneCr(std::string_view bytes);

// `bytes` with every line break (CR LF, a lone LF, a lone CR) made CR LF, as
// the viewer loads a file.
std::string withCrLf(std::string_view bytes);

// The same, appended to `text`.
void appendWithCrLf(std::string_view bytes, std::string &text);

} // namespace mail
