#pragma once

// The editor's accessible interface. Qt's own interface for a plain text
// editor reads the document's blocks, and so would give a line break where
// the editor split a long paragraph; this one gives the text as it reads,
// with offsets counted in it, and edits as the user does.

namespace editoraccessible {

// Makes the editor's interface the one for every ByteTextEdit; once is
// enough, more calls change nothing.
void install();

} // namespace editoraccessible
