#pragma once

// The Print command's work on the preview dialog: a fresh document in the
// dialog's preview component, the zoom at 50 in both places, the editor's
// text and the footer laid out on the pages, the page selector filled and
// its first entry selected. Showing the dialog is left to the command.
//
// A layout that is stopped through its WorkProgress leaves no part of the
// message behind: the preview is idle and empty, as "Empty" in its page
// status says, and the page selector has no entries.

#include "TextCodec.h"

#include <QByteArrayView>

class TForm2;
class WorkProgress;

// Records `editorText`, bytes in `encoding`, at four times `editorPoints` on `dialog`'s pages and
// returns true; returns false, with nothing recorded, when `progress` asked
// to stop or the preview was busy recording or printing another document.
// Throws OutOfMemoryError when a page cannot be made.
bool RecordMessage(TForm2 &dialog, QByteArrayView editorText, textcodec::Encoding encoding, int editorPoints,
                   WorkProgress *progress = nullptr);
