#pragma once

// The question a save asks when the text has characters that the encoding it
// is shown in cannot hold. A saved file has one encoding: the text is saved
// in the encoding it is shown in, or as a whole in UTF-8 when the user agrees,
// never in a mix of both.

#include "TextCodec.h"

#include <optional>

class ByteTextEdit;
class QWidget;

namespace saveencoding {

// The encoding to save the editor's text in: the one it is shown in when
// every character fits; else UTF-8 when the user answers Yes to "Save the
// whole text as UTF-8?"; nothing when the user answers No, and then nothing
// is to be saved.
std::optional<textcodec::Encoding> choose(QWidget *parent, const ByteTextEdit &editor);

} // namespace saveencoding
